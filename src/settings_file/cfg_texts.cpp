#include "settings_file/cfg_texts.h"

#include <QLocale>

namespace {

MessageLanguage currentLanguage = MessageLanguage::Chinese;

} // namespace

void SetMessageLanguage(MessageLanguage language)
{
    currentLanguage = language;
}

MessageLanguage CurrentMessageLanguage()
{
    return currentLanguage;
}

MessageLanguage SystemMessageLanguage()
{
    return QLocale::system().language() == QLocale::Chinese ? MessageLanguage::Chinese
                                                            : MessageLanguage::English;
}

QString Message::in(MessageLanguage language) const
{
    return QString::fromUtf8(language == MessageLanguage::Chinese ? chinese : english);
}

QString Say(const Message &message)
{
    return message.in(currentLanguage);
}
