#include "editor_window/controls.h"
#include "editor_window/editor_fixture.h"
#include "editor_window/texts.h"
#include "settings_file/cfg_error.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

// Paths and texts where systems differ: Windows' backslashes and its limit of
// 260 characters, and code pages other than UTF-8. The suite runs under
// Wine in Chinese locales as well as on Linux.

namespace {

QByteArray sampleCfg()
{
    QByteArray bytes = patternedCfg(64);
    bytes[36] = char(60);
    return bytes;
}

struct PathCase
{
    const char *name;
    QString folder; // below the test's private folder
    QString file;
};

QString longFolder()
{
    // Four levels of 60 characters: with the temporary folder in front, the
    // file's path is well over 260 characters.
    QStringList levels;
    for (int level = 0; level < 4; ++level)
        levels << QStringLiteral("level%1-").arg(level) + QString(53, QLatin1Char('x'));
    levels << QStringLiteral("游戏 设置");
    return levels.join(QLatin1Char('/'));
}

class Paths : public ::testing::TestWithParam<PathCase>
{
protected:
    // The file in its folder, named as the system names it: the open dialog
    // hands the window native separators.
    QString makeFile(const QByteArray &bytes)
    {
        const PathCase &c = GetParam();
        EXPECT_TRUE(QDir(files.path({})).mkpath(c.folder));
        return QDir::toNativeSeparators(files.write(c.folder + QLatin1Char('/') + c.file, bytes));
    }

    TempFiles files;
};

} // namespace

TEST_P(Paths, OpensShowsTheNativePathAndSavesOnlyTheEditedByte)
{
    const QString path = makeFile(sampleCfg());
    Editor editor;
    ASSERT_TRUE(editor.start(path)) << path.toStdString();
    EXPECT_EQ(editor.shownPath(), path);
    EXPECT_EQ(editor.window.CfgPath(), path);
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("60"));

    editor.text("Text9").setText(QStringLiteral("80"));
    ASSERT_TRUE(editor.save());
    // Only the start-up warning: no box told of a failure.
    EXPECT_EQ(editor.platform.boxPrompts(),
              QStringList { Texts::StartWarning.in(ChineseLanguage()) });
    QByteArray expected = sampleCfg();
    expected[36] = char(80);
    EXPECT_EQ(TempFiles::read(path), expected);
}

TEST_P(Paths, AMissingFileIsToldWithItsPathWhole)
{
    const QString path = makeFile(sampleCfg());
    ASSERT_TRUE(QFile::remove(path));
    Editor editor;
    EXPECT_FALSE(editor.start(path));
    const QString expected = FileTexts::RefusedCannotRead.in(ChineseLanguage())
                                     .arg(path + QStringLiteral("\n文件不存在。"));
    EXPECT_EQ(editor.platform.boxPrompts().value(1), expected);
}

INSTANTIATE_TEST_SUITE_P(
        Folders, Paths,
        ::testing::Values(PathCase { "Blanks", QStringLiteral("my game/saved  settings"),
                                     QStringLiteral("game settings.cfg") },
                          PathCase { "Chinese", QStringLiteral("游戏/设置"),
                                     QStringLiteral("存档 一.cfg") },
                          PathCase { "LongerThan260", longFolder(), QStringLiteral("game.cfg") }),
        [](const ::testing::TestParamInfo<PathCase> &info) {
            return std::string(info.param.name);
        });

// The program's texts are UTF-8 in the source and must reach the screen as
// the same characters whatever the build machine's locale or the player's
// code page: each is compared with its characters written as code points.
TEST(Texts, AreTheCharactersTheSourceHolds)
{
    struct Case
    {
        QString shown;
        const char16_t *codePoints;
    };
    const Case cases[] = {
        { Texts::SaveFailedTitle.in(ChineseLanguage()), u"\u4fdd\u5b58\u5931\u8d25" },
        { Texts::AlreadyRunning.in(ChineseLanguage()),
          u"\u7a0b\u5e8f\u5df2\u7ecf\u8fd0\u884c\uff01" },
        { Texts::AlreadyRunningTitle.in(ChineseLanguage()), u"\u51f8 -_- \u51f8" },
        { Texts::DialogTitle.in(ChineseLanguage()),
          u"\u9009\u62e9\u8981\u6253\u5f00\u7684cfg\u6587\u4ef6\uff01" },
        { Texts::DialogFilter.in(ChineseLanguage()), u"cfg\u6587\u4ef6(*.cfg)|*.cfg" },
        { CfgErrorName(CfgErrorKind::Overflow), u"\u6ea2\u51fa" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        EXPECT_EQ(c.shown, QString::fromUtf16(c.codePoints));
    }
}

// A path longer than the path line keeps its start and the file's name, the
// folders between given up for an ellipsis; it always fits. A name too long
// itself keeps its end, where ".cfg" is.
TEST(ElidedPath, KeepsTheStartAndTheFileNameAndFits)
{
    const QFontMetrics metrics { QFont() };
    const int width = metrics.horizontalAdvance(QStringLiteral("/home/deck/.local/share/Steam/xx"));
    const QString ellipsis(QChar(0x2026));
    const struct
    {
        const char *what;
        QString path;
        QString start; // what it begins with
        QString end; // what it ends with
    } cases[] = {
        { "Proton's folders",
          QStringLiteral("/home/deck/.local/share/Steam/steamapps/compatdata/1234/pfx/drive_c/"
                         "users/steamuser/Documents/Game/Settings.cfg"),
          QStringLiteral("/home/"), ellipsis + QStringLiteral("/Settings.cfg") },
        { "Windows' separators",
          QStringLiteral("C:\\Program Files (x86)\\Steam\\steamapps\\common\\Game\\Settings.cfg"),
          QStringLiteral("C:\\"), ellipsis + QStringLiteral("\\Settings.cfg") },
        { "a name too long for the line",
          QStringLiteral("/games/") + QString(60, QLatin1Char('n')) + QStringLiteral(".cfg"),
          ellipsis, QStringLiteral("nnn.cfg") },
        { "no folder", QString(60, QLatin1Char('n')) + QStringLiteral(".cfg"), ellipsis,
          QStringLiteral("nnn.cfg") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = ElidedPath(c.path, metrics, width);
        EXPECT_TRUE(shown.startsWith(c.start)) << qPrintable(shown);
        EXPECT_TRUE(shown.endsWith(c.end)) << qPrintable(shown);
        EXPECT_LE(metrics.horizontalAdvance(shown), width) << qPrintable(shown);
    }
    const QString whole = QStringLiteral("/games/Settings.cfg");
    EXPECT_EQ(ElidedPath(whole, metrics, width), whole);
}

// On the window: the path line shows the file's name of a long path, and
// keeps the whole path as its text and in its tooltip.
TEST(PathLine, ShowsTheFileNameOfALongPathAndKeepsItWhole)
{
    TempFiles files;
    const QString folder = QStringLiteral("steamapps/compatdata/1234/pfx/drive_c/users/steamuser");
    ASSERT_TRUE(QDir(files.path({})).mkpath(folder));
    const QString path = QDir::toNativeSeparators(
            files.write(folder + QStringLiteral("/Settings.cfg"), sampleCfg()));
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    const QLabel &line = editor.window.label("SS");
    EXPECT_EQ(line.text(), path);
    EXPECT_TRUE(line.toolTip().contains(path)) << qPrintable(line.toolTip());
    const QString shown = ElidedPath(path, line.fontMetrics(), line.contentsRect().width());
    EXPECT_NE(shown, path);
    EXPECT_TRUE(shown.endsWith(QDir::toNativeSeparators(QStringLiteral("/Settings.cfg"))));
    // What is drawn is that text: the line's picture is that of a path
    // line beside it that is given the shortened text, which fits.
    PathLine same(line.parentWidget());
    same.setFont(line.font());
    same.setFrameStyle(line.frameStyle());
    same.setAlignment(line.alignment());
    same.setAutoFillBackground(line.autoFillBackground());
    same.setGeometry(line.geometry());
    same.setText(shown);
    EXPECT_EQ(const_cast<QLabel &>(line).grab().toImage(), same.grab().toImage());
}
