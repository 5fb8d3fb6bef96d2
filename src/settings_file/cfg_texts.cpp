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

QString Say(const Message &message)
{
    return QString::fromUtf8(currentLanguage == MessageLanguage::Chinese ? message.chinese
                                                                         : message.english);
}
