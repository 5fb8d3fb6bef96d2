#include "settings_file/cfg_texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Every id the sources name a text by: a Message made of one id, "group.name".
QSet<QString> idsInTheSources()
{
    const QRegularExpression id(QStringLiteral(R"re(\{ "([a-z]+\.[a-z0-9-]+)" \})re"));
    QSet<QString> ids;
    QDirIterator files(QStringLiteral(CFG_SOURCE_DIR "/src"), { "*.h", "*.cpp" }, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : id.globalMatch(source))
            ids.insert(match.captured(1));
    }
    return ids;
}

QStringList placeholders(const QString &text)
{
    QStringList found;
    for (const QRegularExpressionMatch &match :
         QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// The locale variables set for one test, and put back after it.
class LocaleSet
{
public:
    explicit LocaleSet(const char *locale) : saved_(qgetenv("LC_ALL"))
    {
        qputenv("LC_ALL", locale);
    }
    ~LocaleSet() { qputenv("LC_ALL", saved_); }

private:
    QByteArray saved_;
};

} // namespace

// A catalogue that lacks a text would show the English one, or nothing;
// one whose text drops or adds a %1 would lose a value or show "%1".
TEST(Catalogues, EachHoldsEveryTextTheCodeNamesWithTheSameValues)
{
    if (!QDir(QStringLiteral(CFG_SOURCE_DIR)).exists())
        GTEST_SKIP() << "the sources are not where the build found them (a Wine drive)";
    const QSet<QString> ids = idsInTheSources();
    ASSERT_GT(ids.size(), 100);
    ASSERT_GE(MessageLanguage::all().size(), 3);
    for (const MessageLanguage language : MessageLanguage::all()) {
        SCOPED_TRACE(language.name().toStdString());
        for (const QString &id : ids) {
            const QByteArray key = id.toUtf8();
            const QString text = language.text(key.constData());
            EXPECT_FALSE(text.isEmpty()) << key.constData();
            EXPECT_EQ(placeholders(text), placeholders(EnglishLanguage().text(key.constData())))
                    << key.constData();
        }
        // Nor does a catalogue hold texts that nothing shows.
        EXPECT_EQ(language.texts().size(), ids.size());
    }
}

TEST(Catalogues, TheLocaleChoosesTheWindowsChineseAndTheCommandLinesLanguage)
{
    const struct
    {
        const char *locale;
        const char *chinese; // the window's Chinese
        const char *system; // the command line's
        const char *second; // the window's other option
    } cases[] = {
        { "zh_TW.UTF-8", "zh_TW", "zh_TW", "en" },
        { "zh_HK.UTF-8", "zh_TW", "zh_TW", "en" },
        { "zh_MO.UTF-8", "zh_TW", "zh_TW", "en" },
        { "zh_CN.UTF-8", "zh_CN", "zh_CN", "en" },
        { "zh_SG.UTF-8", "zh_CN", "zh_CN", "en" },
        { "zh_CN.GB18030", "zh_CN", "zh_CN", "en" },
        { "en_US.UTF-8", "zh_CN", "en", "en" },
        { "C.UTF-8", "zh_CN", "en", "en" },
        // No catalogue of its own: English, and the window's Chinese Simplified.
        { "fr_FR.UTF-8", "zh_CN", "en", "en" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        const LocaleSet locale(c.locale);
        EXPECT_EQ(ChineseLanguage().name(), QLatin1String(c.chinese));
        EXPECT_EQ(SystemMessageLanguage().name(), QLatin1String(c.system));
        EXPECT_EQ(SecondLanguage().name(), QLatin1String(c.second));
    }
}

// The Traditional catalogue is Traditional throughout: none of its texts
// holds a character that only the Simplified script writes so.
TEST(Catalogues, TheTraditionalTextsHoldNoSimplifiedCharacter)
{
    const QString simplifiedOnly = QStringLiteral(
            "这个们设开关选择显无读写错误数备简图声响乐标键热级画动时间钮会说运对话实际机进还"
            "压长处门节码应该专业态变换让认证帮续绝没为块档资讯录阴览启辑权库载滚");
    const MessageLanguage traditional
            = MessageLanguage::forLocale(QLocale(QStringLiteral("zh_TW")));
    ASSERT_EQ(traditional.name(), QLatin1String("zh_TW"));
    for (const QString &text : traditional.texts()) {
        for (const QChar ch : text)
            EXPECT_FALSE(simplifiedOnly.contains(ch)) << text.toStdString();
    }
    EXPECT_EQ(LanguageName.in(traditional), QStringLiteral("繁體中文"));
}

// A reason inside a message takes each language's own text; a plain value
// is the same in all.
TEST(Catalogues, AWordingFillsEachLanguageWithItsOwnValues)
{
    const Wording reason = Wording(FileTexts::BackupNotUsable)
                                   .arg(QStringLiteral("a.cfg.bak"), Wording(FileTexts::Folder));
    EXPECT_EQ(reason.in(EnglishLanguage()),
              QStringLiteral(
                      "the backup a.cfg.bak cannot be restored: this is a folder, not a file"));
    const LocaleSet locale("zh_CN.UTF-8");
    EXPECT_EQ(reason.in(ChineseLanguage()),
              QStringLiteral("备份 a.cfg.bak 不能用来恢复：这是一个文件夹，不是文件。"));
    EXPECT_TRUE(Wording().isEmpty());
    EXPECT_EQ(Wording(QStringLiteral("Input/output error")).in(ChineseLanguage()),
              QStringLiteral("Input/output error"));
}
