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
    // The locale that a shell gives its programs, as the C library reads
    // it for messages (on Windows too, where a shell such as Git's sets
    // it); the system's own otherwise.
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString locale = qEnvironmentVariable(name);
        if (!locale.isEmpty())
            return locale.startsWith(QLatin1String("zh")) ? MessageLanguage::Chinese
                                                          : MessageLanguage::English;
    }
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
