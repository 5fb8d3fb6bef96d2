// The command line for scripts, run as the real program on real files and
// with no display: what it prints, its exit status, and what it leaves on
// disk.

#include "command_line/command_line.h"
#include "command_line/help_layout.h"
#include "support/cfg_lengths.h"
#include "support/printers.h"
#include "support/temp_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The fields hold values that are easy to read back: 1920 x 1080, a grayed
// hardware cursor.
QByteArray sampleCfg(int length = 64)
{
    QByteArray bytes = patternedCfg(length);
    constexpr qint32 Width = OffsetOf("resolution-width");
    constexpr qint32 Height = OffsetOf("resolution-height");
    const std::pair<int, int> fields[] = {
        { Width, 128 },
        { Width + 1, 7 },
        { Height, 56 },
        { Height + 1, 4 },
        { OffsetOf("shadow"), 3 },
        { OffsetOf("mouse"), 5 },
        { OffsetOf("hotkey"), 6 },
        { OffsetOf("minimap"), 1 },
        { OffsetOf("screen-shake"), 0 },
        { OffsetOf("hw-cursor"), 2 },
        { OffsetOf("vblank"), 0 },
        { OffsetOf("unknown-28"), 7 },
        { OffsetOf("music"), 60 },
        { OffsetOf("sound"), 70 },
        { OffsetOf("fx"), 80 },
        { OffsetOf("fx-on"), 1 },
        { OffsetOf("sound-on"), 0 },
        { OffsetOf("music-on"), 1 },
    };
    for (const auto &[offset, value] : fields) {
        if (offset < length)
            bytes[offset] = char(value);
    }
    return bytes;
}

QByteArray sampleWith(std::initializer_list<std::pair<int, int>> changes, int length = 64)
{
    QByteArray bytes = sampleCfg(length);
    for (const auto &[offset, value] : changes)
        bytes[offset] = char(value);
    return bytes;
}

const QByteArray SampleLines = "resolution-width=1920\n"
                               "resolution-height=1080\n"
                               "shadow=3\n"
                               "mouse=5\n"
                               "hotkey=6\n"
                               "minimap=1\n"
                               "screen-shake=0\n"
                               "hw-cursor=2\n"
                               "vblank=0\n"
                               "unknown-28=7\n"
                               "music=60\n"
                               "sound=70\n"
                               "fx=80\n"
                               "fx-on=1\n"
                               "sound-on=0\n"
                               "music-on=1\n";

// In --print's order.
const QByteArray SampleJson
        = R"({"resolution-width":1920,"resolution-height":1080,"shadow":3,"mouse":5,"hotkey":6,)"
          R"("minimap":1,"screen-shake":0,"hw-cursor":2,"vblank":0,"unknown-28":7,"music":60,)"
          R"("sound":70,"fx":80,"fx-on":1,"sound-on":0,"music-on":1})"
          "\n";

struct Result
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The program's environment with no display at all, unless the case needs
// one: a command that tried to open a window would fail here. It runs in
// locale, and so speaks English unless that is Chinese; whatever locale the
// suite itself runs in, the program's messages are known.
QProcessEnvironment editorEnvironment(const QTemporaryDir &runtime, bool display,
                                      const QString &locale = QStringLiteral("C.UTF-8"))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QString::fromLatin1(name));
    if (display) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    }
    for (const char *name : { "LANGUAGE", "LC_MESSAGES" })
        environment.remove(QString::fromLatin1(name));
    // A shell that says nothing of a locale missing here (script(1) starts one).
    environment.insert(QStringLiteral("SHELL"), QStringLiteral("/bin/sh"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    return environment;
}

// Starts the program (the editor unless another is named). Under Wine,
// with the other locales' suites running beside, a process now and then
// fails to start at all (the program never runs, so nothing of it is
// tried): such a start is made once more, and any other failure stands.
void startEditor(QProcess &program, const QStringList &arguments,
                 const QString &executable = QStringLiteral(CFG_EDITOR_EXECUTABLE))
{
    program.start(executable, arguments);
    if (!program.waitForStarted(60000) && program.error() == QProcess::FailedToStart)
        program.start(executable, arguments);
}

#ifdef Q_OS_WIN
// What the program wrote to a pipe, in the console's code page, as UTF-8.
QByteArray fromConsoleCodePage(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return bytes;
    std::wstring wide(std::size_t(bytes.size()), L'\0');
    const int length = MultiByteToWideChar(GetConsoleOutputCP(), 0, bytes.constData(),
                                           int(bytes.size()), wide.data(), int(wide.size()));
    return QString::fromWCharArray(wide.data(), length).toUtf8();
}
#endif

// Whether Chinese reaches a pipe whole: on Windows the console's code page
// must hold it (936 or 65001, as under a Chinese locale).
bool chineseReachesAPipe()
{
#ifdef Q_OS_WIN
    const UINT page = GetConsoleOutputCP();
    return page == 936 || page == 54936 || page == 65001;
#else
    return true;
#endif
}

Result runEditor(const QStringList &arguments, bool display = false,
                 const QString &locale = QStringLiteral("C.UTF-8"),
                 const QString &executable = QStringLiteral(CFG_EDITOR_EXECUTABLE))
{
    QTemporaryDir runtime; // 0700, as Qt wants the runtime folder
    QProcess program;
    program.setProcessEnvironment(editorEnvironment(runtime, display, locale));
    startEditor(program, arguments, executable);
    EXPECT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().data();
    Result result { program.exitCode(), program.readAllStandardOutput(),
                    program.readAllStandardError() };
#ifdef Q_OS_WIN
    // A pipe gets the console's code page, and each line ends with CR LF.
    result.out = fromConsoleCodePage(result.out).replace("\r\n", "\n");
    result.err = fromConsoleCodePage(result.err).replace("\r\n", "\n");
#endif
    return result;
}

struct CommandRun
{
    const char *name;
    QStringList arguments; // FILE stands for the settings file's path
    std::optional<QByteArray> before; // the file laid down, if any
    int status;
    QByteArray out; // all of standard output
    const char *err; // a part of standard error; "" when it must stay empty
    std::optional<QByteArray> after; // the file afterwards, if there is one
    std::optional<QByteArray> backup; // FILE.bak afterwards, if there is one
    std::function<void(const QString &file)> prepare = {};
    bool display = false;
};

const QString File = QStringLiteral("FILE");

void makeFolder(const QString &path)
{
    QDir().mkpath(path);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

const CommandRun CommandRuns[] = {
    // Printing.
    { "Print", { "--print", File }, sampleCfg(), 0, SampleLines, "", sampleCfg(), {} },
    { "Json", { "--json", File }, sampleCfg(), 0, SampleJson, "", sampleCfg(), {} },
    { "PrintJson", { "--print", "--json", File }, sampleCfg(), 0, SampleJson, "", sampleCfg(), {} },
    { "PrintAFileOfExactlyTheFields",
      { "--print", File },
      sampleCfg(CfgFieldsEnd()),
      0,
      SampleLines,
      "",
      sampleCfg(CfgFieldsEnd()),
      {} },

    // Setting, with the window's reading of a box and the backup.
    { "SetNumbersAndASwitch",
      { "--set", "music=80", "--set", "resolution-width=2560", "--set", "hw-cursor=0", File },
      sampleCfg(),
      0,
      "",
      "",
      sampleWith({ { 36, 80 }, { 16, 0 }, { 17, 10 }, { 26, 0 } }),
      sampleCfg() },
    // Blanks, full-width forms, a decimal point and an exponent, rounded and
    // wrapped to the field's width.
    { "SetReadsAValueAsTheWindowReadsABox",
      { "--set", "shadow=2.5", "--set", "mouse=１２", "--set", "hotkey=+0", "--set", "sound=300",
        "--set", "resolution-height=70000", "--set", "fx=1 5", "--set", "unknown-28=1e2", File },
      sampleCfg(),
      0,
      "",
      "",
      sampleWith({ { 4, 2 },
                   { 8, 12 },
                   { 12, 0 },
                   { 40, 44 },
                   { 20, 112 },
                   { 21, 17 },
                   { 44, 15 },
                   { 28, 100 } }),
      sampleCfg() },
    { "SetSwitchStates",
      { "--set", "minimap=２", "--set", "vblank=1.0", "--set", "music-on=0", File },
      sampleCfg(),
      0,
      "",
      "",
      sampleWith({ { 24, 2 }, { 27, 1 }, { 56, 0 } }),
      sampleCfg() },
    { "SetANegativeMultipleOf16777216",
      { "--set", "resolution-width=-16777216", File },
      sampleCfg(),
      0,
      "",
      "",
      sampleWith({ { 16, 0 }, { 17, 0 } }),
      sampleCfg() },
    { "SetKeepsTheBytesAfterTheFields",
      { "--set", "music=1", File },
      sampleCfg(300),
      0,
      "",
      "",
      sampleWith({ { 36, 1 } }, 300),
      sampleCfg(300) },
    { "SetWithoutBackup",
      { "--set", "music=1", "--no-backup", File },
      sampleCfg(),
      0,
      "",
      "",
      sampleWith({ { 36, 1 } }),
      {} },
    { "SetReplacesAnOlderBackup",
      { "--set", "music=1", File },
      sampleCfg(),
      0,
      "",
      "",
      sampleWith({ { 36, 1 } }),
      sampleCfg(),
      [](const QString &file) { writeFile(file + ".bak", "an older backup"); } },

    // What is wrong with the command line: status 2, nothing written.
    { "UnknownName",
      { "--set", "musik=1", File },
      sampleCfg(),
      2,
      "",
      "\"musik\"",
      sampleCfg(),
      {} },
    { "NoEqualsSign",
      { "--set", "music", File },
      sampleCfg(),
      2,
      "",
      "NAME=VALUE",
      sampleCfg(),
      {} },
    { "NameSetTwice",
      { "--set", "music=1", "--set", "music=2", File },
      sampleCfg(),
      2,
      "",
      "twice",
      sampleCfg(),
      {} },
    { "ValueThatCannotBeStored",
      { "--set", "sound=50", "--set", "music=-1", File },
      sampleCfg(),
      2,
      "",
      "music=-1",
      sampleCfg(),
      {} },
    { "ValueBeyondTheRange",
      { "--set", "resolution-width=2147483648", File },
      sampleCfg(),
      2,
      "",
      "resolution-width=2147483648",
      sampleCfg(),
      {} },
    { "SwitchStateThatNoCheckBoxHas",
      { "--set", "minimap=3", File },
      sampleCfg(),
      2,
      "",
      "minimap=3",
      sampleCfg(),
      {} },
    { "SwitchGivenAsAWord",
      { "--set", "music-on=on", File },
      sampleCfg(),
      2,
      "",
      "music-on=on",
      sampleCfg(),
      {} },
    { "SwitchBetweenTwoStates",
      { "--set", "music-on=1.5", File },
      sampleCfg(),
      2,
      "",
      "music-on=1.5",
      sampleCfg(),
      {} },
    // A script's typo is refused, not stored as what its first characters
    // read: the window would store 0 for "abc" and 8 for "8O".
    { "NumberGivenAsAWord",
      { "--set", "music=abc", File },
      sampleCfg(),
      2,
      "",
      "music=abc: not a number",
      sampleCfg(),
      {} },
    { "NumberWithALetterAfterIt",
      { "--set", "sound=5", "--set", "music=8O", File },
      sampleCfg(),
      2,
      "",
      "music=8O",
      sampleCfg(),
      {} },
    { "NumberLeftEmpty",
      { "--set", "music=", File },
      sampleCfg(),
      2,
      "",
      "music=",
      sampleCfg(),
      {} },
    { "FileMissingFromTheCommandLine",
      { "--print" },
      std::nullopt,
      2,
      "",
      "FILE",
      std::nullopt,
      {} },
    { "TwoFiles", { "--print", File, File }, sampleCfg(), 2, "", "one FILE", sampleCfg(), {} },
    { "PrintWithSet",
      { "--print", "--set", "music=1", File },
      sampleCfg(),
      2,
      "",
      "--set",
      sampleCfg(),
      {} },
    { "NoBackupWithoutSet",
      { "--print", "--no-backup", File },
      sampleCfg(),
      2,
      "",
      "--no-backup",
      sampleCfg(),
      {} },
    { "UnknownOption",
      { "--print", "--frobnicate", File },
      sampleCfg(),
      2,
      "",
      "frobnicate",
      sampleCfg(),
      {} },

    // What is wrong with the file: status 1, nothing written or created.
    { "PrintShortFile",
      { "--print", File },
      sampleCfg(CfgLengths::TooShortToLoad),
      1,
      "",
      "too short",
      sampleCfg(CfgLengths::TooShortToLoad),
      {} },
    { "SetFileShorterThanItsFields",
      { "--set", "music=1", File },
      sampleCfg(52),
      1,
      "",
      "too short",
      sampleCfg(52),
      {} },
    { "SetDamagedSwitch",
      { "--set", "music=1", File },
      sampleWith({ { 24, 3 } }),
      1,
      "",
      "byte 24",
      sampleWith({ { 24, 3 } }),
      {} },
    { "PrintMissingFile",
      { "--print", File },
      std::nullopt,
      1,
      "",
      "Cannot read",
      std::nullopt,
      {} },
    { "SetMissingFile",
      { "--set", "music=1", File },
      std::nullopt,
      1,
      "",
      "Cannot read",
      std::nullopt,
      {} },
    { "PrintFolder",
      { "--print", File },
      std::nullopt,
      1,
      "",
      "Cannot read",
      std::nullopt,
      {},
      makeFolder },
    // A backup that cannot be written (here a folder is in its place) stops
    // the save, unless the backup is left out.
    { "BackupCannotBeWritten",
      { "--set", "music=1", File },
      sampleCfg(),
      1,
      "",
      ".bak",
      sampleCfg(),
      {},
      [](const QString &file) { makeFolder(file + ".bak"); } },
    { "BackupLeftOut",
      { "--set", "music=1", "--no-backup", File },
      sampleCfg(),
      0,
      "",
      "",
      sampleWith({ { 36, 1 } }),
      {},
      [](const QString &file) { makeFolder(file + ".bak"); } },

    // The backup put back, and the file as it was kept as the new backup.
    { "Restore",
      { "--restore", File },
      sampleCfg(),
      0,
      "",
      "",
      sampleWith({ { 36, 30 } }, 100),
      sampleCfg(),
      [](const QString &file) {
          writeFile(file + ".bak", sampleWith({ { 36, 30 } }, 100));
      } },
    { "RestoreWithoutABackup",
      { "--restore", File },
      sampleCfg(),
      1,
      "",
      "there is no backup to restore",
      sampleCfg(),
      {} },
    { "RestoreFromAFolder",
      { "--restore", File },
      sampleCfg(),
      1,
      "",
      "not a regular file",
      sampleCfg(),
      {},
      [](const QString &file) { makeFolder(file + ".bak"); } },
    { "RestoreFromABackupTooShort",
      { "--restore", File },
      sampleCfg(),
      1,
      "",
      "cannot be restored: The file is too short",
      sampleCfg(),
      sampleCfg(CfgLengths::LongestWithoutEveryField),
      [](const QString &file) {
          writeFile(file + ".bak", sampleCfg(CfgLengths::LongestWithoutEveryField));
      } },
    { "RestoreWithSet",
      { "--restore", "--set", "music=1", File },
      sampleCfg(),
      2,
      "",
      "only one of",
      sampleCfg(),
      {} },

    // The window's own command line is checked before a window is made,
    // with a display or without one.
    { "WindowTakesOneFile",
      { File, File },
      sampleCfg(),
      2,
      "",
      "one FILE",
      sampleCfg(),
      {},
      {},
      true },
#ifndef Q_OS_WIN
    // A link that leads back to itself is told as such, not as a file that
    // is missing. (Windows makes a shortcut file of a link.)
    { "PrintALinkLoop",
      { "--print", File },
      std::nullopt,
      1,
      "",
      "a loop of symbolic links",
      std::nullopt,
      {},
      [](const QString &file) { QFile::link(file, file); } },
#endif
    { "UnknownOptionWithoutADisplay",
      { "--bogus", File },
      sampleCfg(),
      2,
      "",
      "Unknown option 'bogus'",
      sampleCfg(),
      {} },
};

class CommandLine : public ::testing::TestWithParam<CommandRun>
{
};

} // namespace

TEST_P(CommandLine, PrintsExitsAndLeavesTheFile)
{
    const CommandRun &c = GetParam();
    TempFiles files;
    const QString file = files.path("game.cfg");
    if (c.before)
        files.write("game.cfg", *c.before);
    if (c.prepare)
        c.prepare(file);
    QStringList arguments;
    for (const QString &argument : c.arguments)
        arguments << (argument == File ? file : argument);

    const Result result = runEditor(arguments, c.display);
    EXPECT_EQ(result.status, c.status) << result.err.data();
    EXPECT_EQ(result.out, c.out);
    if (*c.err) {
        EXPECT_TRUE(result.err.contains(c.err)) << result.err.data();
    } else {
        EXPECT_EQ(result.err, QByteArray());
    }
    if (c.status != 0) {
        EXPECT_TRUE(result.err.startsWith("cfg-editor: ")) << result.err.data();
    }

    EXPECT_EQ(QFileInfo(file).isFile(), c.after.has_value());
    if (c.after) {
        EXPECT_EQ(TempFiles::read(file), *c.after);
    }
    const QString backup = file + ".bak";
    if (c.backup) {
        EXPECT_EQ(TempFiles::read(backup), *c.backup);
    } else if (!c.prepare) {
        EXPECT_FALSE(QFileInfo::exists(backup));
    }
    // Nothing but the file and its backup is ever left in the folder.
    for (const QString &name :
         QDir(files.path({})).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        EXPECT_TRUE(name == "game.cfg" || name == "game.cfg.bak") << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, CommandLine, ::testing::ValuesIn(CommandRuns),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CommandLineHelp, ListsEveryUseEveryOptionAndEveryField)
{
    for (const char *option : { "--help", "-h" }) {
        SCOPED_TRACE(option);
        const Result result = runEditor({ QString::fromLatin1(option) });
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, QByteArray());
        const QString help = QString::fromUtf8(result.out);
        for (const char *part : { "cfg-editor [FILE]",
                                  "--print",
                                  "--json",
                                  "--set",
                                  "NAME=VALUE",
                                  "--no-backup",
                                  "--restore",
                                  "--help",
                                  "--version",
                                  "FILE.bak",
                                  "resolution-width",
                                  "resolution-height",
                                  "shadow",
                                  "mouse",
                                  "hotkey",
                                  "minimap",
                                  "screen-shake",
                                  "hw-cursor",
                                  "vblank",
                                  "unknown-28",
                                  "music",
                                  "sound",
                                  "fx",
                                  "fx-on",
                                  "sound-on",
                                  "music-on",
                                  "Exit status" }) {
            EXPECT_TRUE(help.contains(QString::fromLatin1(part))) << part;
        }
    }
    const Result version = runEditor({ QStringLiteral("--version") });
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QByteArray("cfg-editor " CFG_EDITOR_VERSION "\n"));
}

// The window's file is named by the whole command line, the windowing
// platform's own options left out; after "--" every argument is a name, and
// the platform is given only the arguments before it.
TEST(WindowArguments, NameTheFileAsGiven)
{
    const struct
    {
        const char *name;
        std::vector<const char *> arguments;
        QString file;
        int windowing; // the arguments the platform sees
    } cases[] = {
        { "NoFile", { "cfg-editor" }, {}, 1 },
        { "EmptyFile", { "cfg-editor", "" }, {}, 2 },
        { "FullPath", { "cfg-editor", "/games/x/game.cfg" }, "/games/x/game.cfg", 2 },
        { "RelativePath", { "cfg-editor", "game.cfg" }, "game.cfg", 2 },
        { "PlatformOption", { "cfg-editor", "-platform", "xcb", "game.cfg" }, "game.cfg", 4 },
        { "ReverseAfterDashes", { "cfg-editor", "--", "-reverse" }, "-reverse", 1 },
        { "PlatformAfterDashes", { "cfg-editor", "--", "-platform" }, "-platform", 1 },
        { "OptionsBeforeDashes",
          { "cfg-editor", "-style", "fusion", "--", "--print" },
          "--print",
          3 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList arguments;
        for (const char *argument : c.arguments)
            arguments << QString::fromUtf8(argument);
        EXPECT_EQ(WindowFile(arguments), c.file);
        std::vector<char *> argv;
        for (const char *argument : c.arguments)
            argv.push_back(const_cast<char *>(argument));
        EXPECT_EQ(WindowingArgumentCount(int(argv.size()), argv.data()), c.windowing);
    }
}

// A line's columns count a Chinese letter or a full-width mark as two; a
// line too wide breaks between words or letters, never before a closing
// mark, and goes on under its text.
TEST(HelpLayout, MeasuresAndBreaksAsATerminalShowsIt)
{
    const struct
    {
        const char *text;
        int width;
    } widths[] = { { "", 0 },          { "--print", 7 }, { "打印字段", 8 },
                   { "（*.cfg）", 9 }, { "８０", 4 },    { "“%1”", 4 } };
    for (const auto &w : widths)
        EXPECT_EQ(DisplayWidth(QString::fromUtf8(w.text)), w.width) << w.text;

    const struct
    {
        const char *name;
        const char *text;
        int columns;
        const char *wrapped;
    } cases[] = {
        { "FitsAsItIs", "  --json  one line", 18, "  --json  one line" },
        { "UnderItsDescription", "  --json  Print the fields as JSON", 28,
          "  --json  Print the fields\n          as JSON" },
        { "BelowWhereTheColumnHasNoRoom", "  --json          Print the fields", 30,
          "  --json\n      Print the fields" },
        { "BetweenChineseLetters", "选项：打印字段", 10, "选项：打印\n字段" },
        { "NeverBeforeAClosingMark", "打印字段，每行一个", 8, "打印字\n段，每行\n一个" },
        { "NeverAfterAnOpeningMark", "一二三（四）", 8, "一二三\n（四）" },
        { "AWordLongerThanTheLine", "abc defghijkl", 5, "abc\ndefghijkl" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrappedToWidth(QString::fromUtf8(c.text), c.columns).toStdString(), c.wrapped);
    }
}

// The help as a terminal of each width shows it, in each language: no line
// wider than 80 columns (or than a narrower terminal), and in Chinese no
// heading left in English. A terminal is a pseudo-terminal of that width
// (script), the rest a pipe.
TEST(CommandLineHelp, FitsTheTerminalInBothLanguages)
{
    const struct
    {
        const char *locale;
        const char *heading;
        std::vector<const char *> english; // what may not be there
    } languages[] = {
        { "C.UTF-8", "Options:", {} },
        { "zh_CN.UTF-8", "选项：", { "Usage:", "Options:", "Arguments:", "Exit status" } },
    };
    const int terminals[] = { 0, 40, 60, 80, 132 }; // 0: a pipe
    for (const auto &language : languages) {
        if (!language.english.empty() && !chineseReachesAPipe())
            continue;
        for (const int columns : terminals) {
            SCOPED_TRACE(std::string(language.locale) + " at " + std::to_string(columns));
            QByteArray out;
            if (columns == 0) {
                out = runEditor({ QStringLiteral("--help") }, false,
                                QString::fromLatin1(language.locale))
                              .out;
            } else {
#ifdef Q_OS_WIN
                continue; // scripts/test-windows shows it in Wine's console
#else
                if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
                    GTEST_SKIP() << "no script(1) to give the help a terminal";
                const Result shown = runEditor(
                        { QStringLiteral("-qec"),
                          QStringLiteral("stty cols %1 rows 50; exec %2 --help")
                                  .arg(columns)
                                  .arg(QStringLiteral(CFG_EDITOR_EXECUTABLE)),
                          QStringLiteral("/dev/null") },
                        false, QString::fromLatin1(language.locale), QStringLiteral("script"));
                out = shown.out;
                out.replace("\r\n", "\n");
#endif
            }
            const QString help = QString::fromUtf8(out);
            EXPECT_TRUE(help.contains(QString::fromUtf8(language.heading))) << out.toStdString();
            const int widest = columns == 0 ? 80 : std::clamp(columns, 40, 80);
            for (const QString &line : help.split(QLatin1Char('\n')))
                EXPECT_LE(DisplayWidth(line), widest) << line.toStdString();
            for (const char *english : language.english)
                EXPECT_FALSE(help.contains(QString::fromLatin1(english))) << english;
        }
    }
}

// The parser's own messages are in the messages' language too.
TEST(CommandLineLanguage, TheParsersMessagesInChinese)
{
    const struct
    {
        QStringList arguments;
        const char *english;
        const char *chinese;
    } cases[] = {
        { { "--bogus", "game.cfg" }, "Unknown option 'bogus'.", "没有“bogus”这个选项" },
        { { "--bogus", "-x", "game.cfg" }, "Unknown options: bogus, x.", "没有这些选项：bogus, x" },
        { { "--print", "--set" }, "Missing value after '--set'.", "“--set”后面缺少值" },
        { { "--print=1", "game.cfg" },
          "Unexpected value after '--print'.",
          "“--print”后面不能带值" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english);
        const Result english = runEditor(c.arguments);
        EXPECT_EQ(english.status, 2);
        EXPECT_EQ(english.err.toStdString(),
                  std::string("cfg-editor: ") + c.english
                          + " (cfg-editor --help lists the options)\n");
        if (!chineseReachesAPipe())
            continue;
        const Result chinese = runEditor(c.arguments, false, QStringLiteral("zh_CN.UTF-8"));
        EXPECT_EQ(chinese.status, 2);
        EXPECT_EQ(chinese.err.toStdString(),
                  std::string("cfg-editor: ") + c.chinese + "（cfg-editor --help 列出所有选项）\n");
    }
}

// The command line speaks the system's language when it is Chinese
// (Traditional where the locale is), and English otherwise; the reasons the
// file layer gives follow it.
TEST(CommandLineLanguage, EnglishUnlessTheLocaleIsChinese)
{
    TempFiles files;
    const QString folder = files.path("folder.cfg");
    QDir().mkpath(folder);
    const struct
    {
        const char *locale;
        const char *told;
        bool chinese;
    } cases[] = {
        { "C.UTF-8", "Cannot read the file: %1: this is a folder, not a file", false },
        { "en_GB.UTF-8", "Cannot read the file: %1: this is a folder, not a file", false },
        { "zh_CN.UTF-8", "无法读取文件！: %1: 这是一个文件夹，不是文件。", true },
        { "zh_TW.UTF-8", "無法讀取檔案！: %1: 這是一個資料夾，不是檔案。", true },
        { "zh_HK.UTF-8", "無法讀取檔案！: %1: 這是一個資料夾，不是檔案。", true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        if (c.chinese && !chineseReachesAPipe())
            continue;
        const Result result = runEditor({ QStringLiteral("--print"), folder }, false,
                                        QString::fromLatin1(c.locale));
        EXPECT_EQ(result.status, 1);
        const QString told = QString::fromUtf8(result.err);
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told).arg(QDir::toNativeSeparators(folder))))
                << told.toStdString();
        const bool anyChinese = std::any_of(told.begin(), told.end(),
                                            [](QChar ch) { return ch.unicode() >= 0x2E80; });
        EXPECT_EQ(anyChinese, c.chinese) << told.toStdString();
    }
}

// Chinese is written in the terminal's encoding, as the locale names it; the
// help speaks the same language as the messages.
TEST(CommandLineLanguage, ChineseInTheTerminalsEncodingAndInTheHelp)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows writes in the console's code page (scripts/test-windows)";
#endif
    TempFiles files;
    const QString folder = files.path("folder.cfg");
    QDir().mkpath(folder);
    QStringEncoder gb18030("GB18030");
    if (!gb18030.isValid())
        GTEST_SKIP() << "this Qt cannot write GB18030";
    const Result result = runEditor({ QStringLiteral("--print"), folder }, false,
                                    QStringLiteral("zh_CN.GB18030"));
    EXPECT_EQ(result.status, 1);
    const QByteArray expected
            = gb18030.encode(QStringLiteral("无法读取文件！: %1: 这是一个文件夹，不是文件。")
                                     .arg(QDir::toNativeSeparators(folder)));
    EXPECT_TRUE(result.err.contains(expected)) << result.err.toStdString();

    EXPECT_TRUE(QString::fromUtf8(runEditor({ QStringLiteral("--help") }, false,
                                            QStringLiteral("zh_CN.UTF-8"))
                                          .out)
                        .contains(QStringLiteral("退出状态")));
    EXPECT_TRUE(runEditor({ QStringLiteral("--help") }).out.contains("Exit status"));
}

// Where the locale is installed, its codeset is the one the C library
// gives it, named or not: "zh_CN" alone is GB2312. The locale is made for
// the test in a folder of its own (LOCPATH).
TEST(CommandLineLanguage, TheInstalledLocalesCodeset)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no locales on Windows";
#else
    TempFiles files;
    const QString locales = files.path("locales");
    QDir().mkpath(locales);
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    { "--no-archive", "-c", "-i", "zh_CN", "-f", "GB2312", locales + "/zh_CN" });
    if (!localedef.waitForFinished(60000) || !QFileInfo::exists(locales + "/zh_CN/LC_CTYPE"))
        GTEST_SKIP() << "localedef cannot make zh_CN here";
    const QString folder = files.path("文件夹.cfg");
    QDir().mkpath(folder);

    QTemporaryDir runtime;
    QProcessEnvironment environment = editorEnvironment(runtime, false, QStringLiteral("zh_CN"));
    environment.insert(QStringLiteral("LOCPATH"), locales);
    QProcess program;
    program.setProcessEnvironment(environment);
    startEditor(program, { QStringLiteral("--print"), folder });
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 1);
    QStringEncoder gb2312("GB2312");
    if (!gb2312.isValid())
        GTEST_SKIP() << "this Qt cannot write GB2312 to compare";
    const QByteArray told = program.readAllStandardError();
    const QByteArray expected = gb2312.encode(
            QStringLiteral("无法读取文件！: %1: 这是一个文件夹，不是文件。").arg(folder));
    EXPECT_TRUE(told.contains(expected)) << told.toStdString();
#endif
}

// The window started with no display at all, as over SSH: Qt would abort with
// a hint to reinstall; the program says what it needs and what works
// without, in the command line's language, and ends with status 1.
TEST(CommandLineNoDisplay, TheWindowSaysItNeedsAGraphicalSession)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows always has its desktop";
#endif
    TempFiles files;
    const QString file = files.write("game.cfg", patternedCfg(64));
    const char *english = "cfg-editor: the window needs a graphical session (X11 or Wayland), "
                          "and no display could be opened; without one, --print shows the values "
                          "and --set changes them (cfg-editor --help lists the options)\n";
    const char *chinese = "cfg-editor: 窗口需要图形界面（X11 或 Wayland），但没有可以打开的显示；"
                          "不开窗口时请用 --print 查看、--set 修改（cfg-editor --help "
                          "列出所有选项）\n";
    const char *traditional
            = "cfg-editor: 視窗需要圖形介面（X11 或 Wayland），但沒有可以開啟的顯示；"
              "不開視窗時請用 --print 檢視、--set 修改（cfg-editor --help "
              "列出所有選項）\n";
    // In the terminal's encoding, as the command line writes.
    const struct
    {
        const char *lcAll, *lcMessages, *lang;
        const char *told;
        const char *encoding = "UTF-8";
    } cases[] = {
        { nullptr, nullptr, "C.UTF-8", english },
        { nullptr, nullptr, "zh_CN.UTF-8", chinese },
        { nullptr, "zh_CN.UTF-8", "C.UTF-8", chinese },
        { nullptr, "C.UTF-8", "zh_CN.UTF-8", english },
        { "C.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", english },
        { "zh_TW.UTF-8", nullptr, "C.UTF-8", traditional },
        { "zh_CN.GB18030", nullptr, nullptr, chinese, "GB18030" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("LC_ALL=%1 LC_MESSAGES=%2 LANG=%3")
                             .arg(c.lcAll, c.lcMessages, c.lang)
                             .toStdString());
        QTemporaryDir runtime;
        QProcessEnvironment environment = editorEnvironment(runtime, false);
        const std::pair<const char *, const char *> settings[]
                = { { "LC_ALL", c.lcAll }, { "LC_MESSAGES", c.lcMessages }, { "LANG", c.lang } };
        for (const auto &[name, value] : settings) {
            if (value)
                environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
            else
                environment.remove(QString::fromLatin1(name));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        startEditor(program, { file });
        ASSERT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
        const QByteArray told = program.readAllStandardError();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << told.data();
        EXPECT_EQ(program.exitCode(), 1) << told.data();
        // Qt's reason may come first; the program's own line ends what is told.
        QStringEncoder encoder(c.encoding);
        ASSERT_TRUE(encoder.isValid()) << c.encoding;
        const QByteArray expected = encoder.encode(QString::fromUtf8(c.told));
        EXPECT_TRUE(told.endsWith(expected)) << told.data();
        EXPECT_FALSE(told.contains("einstall")) << told.data();
    }
    EXPECT_EQ(TempFiles::read(file), patternedCfg(64));
    EXPECT_FALSE(QFile::exists(file + ".bak"));
}

// Two scripts that set different fields of one file at the same moment both
// say they are done, and both changes are there: each save holds the lock
// from its look at the file to its flush and writes only its own field.
TEST(CommandLineTogether, TwoScriptsAtOnceLoseNoChange)
{
    TempFiles files;
    const QString path = files.write("game.cfg", sampleCfg(5 << 20));
    QTemporaryDir runtime;
    const QProcessEnvironment environment = editorEnvironment(runtime, false);
    for (int round = 1; round <= 20 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        QProcess music;
        QProcess mouse;
        for (QProcess *program : { &music, &mouse })
            program->setProcessEnvironment(environment);
        startEditor(music, { "--no-backup", "--set", QStringLiteral("music=%1").arg(round), path });
        startEditor(mouse,
                    { "--no-backup", "--set", QStringLiteral("mouse=%1").arg(round + 100), path });
        for (QProcess *program : { &music, &mouse }) {
            EXPECT_TRUE(program->waitForFinished(60000)) << program->errorString().toStdString();
            EXPECT_EQ(program->exitCode(), 0) << program->readAllStandardError().data();
        }
        const QByteArray bytes = TempFiles::read(path);
        EXPECT_EQ(quint8(bytes[36]), round);
        EXPECT_EQ(quint8(bytes[8]), round + 100);
        EXPECT_EQ(bytes.size(), 5 << 20);
    }
}

#ifdef Q_OS_LINUX
// What is printed must reach its reader: a full device or a closed standard
// output fails the command, with the reason on standard error.
TEST(CommandLineOutput, OutputThatCannotBeWrittenFails)
{
    TempFiles files;
    const QString path = files.write("game.cfg", sampleCfg());
    const struct
    {
        const char *name;
        const char *redirect; // for the shell
        const char *reason;
    } cases[] = {
        { "FullDevice", ">/dev/full", "No space left on device" },
        { "ClosedOutput", ">&-", "Bad file descriptor" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *command : { "--print", "--json", "--help", "--version" }) {
            SCOPED_TRACE(command);
            QTemporaryDir runtime;
            QProcess shell;
            shell.setProcessEnvironment(editorEnvironment(runtime, false));
            shell.start(QStringLiteral("/bin/sh"),
                        { "-c", QStringLiteral("exec \"$0\" \"$@\" %1").arg(c.redirect),
                          QStringLiteral(CFG_EDITOR_EXECUTABLE), command, path });
            EXPECT_TRUE(shell.waitForFinished(60000));
            EXPECT_EQ(shell.exitCode(), 1);
            const QByteArray told = shell.readAllStandardError();
            EXPECT_TRUE(told.contains(QByteArray("cannot write to standard output: ") + c.reason))
                    << told.data();
        }
        EXPECT_EQ(TempFiles::read(path), sampleCfg());
    }
}
#endif

TEST(CommandLineRestore, ASecondRestoreUndoesTheFirst)
{
    TempFiles files;
    const QString path = files.write("game.cfg", sampleCfg());
    ASSERT_EQ(runEditor({ "--set", "music=80", path }).status, 0);
    const QByteArray set = TempFiles::read(path);
    ASSERT_EQ(runEditor({ "--restore", path }).status, 0);
    EXPECT_EQ(TempFiles::read(path), sampleCfg());
    EXPECT_EQ(TempFiles::read(path + ".bak"), set);
    ASSERT_EQ(runEditor({ "--restore", path }).status, 0);
    EXPECT_EQ(TempFiles::read(path), set);
    EXPECT_EQ(TempFiles::read(path + ".bak"), sampleCfg());
}
