#include "settings_file/cfg_error.h"
#include "support/scripted_platform.h"
#include "windowing/platform.h"
#include "windowing/qt_platform.h"
#include "windowing/qt_texts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>

namespace {

using CallKind = ScriptedPlatform::CallKind;

// Drops everything but the kind of each call and keeps their order, so that a test can compare the
// whole sequence at once and an extra or misplaced call fails it.
std::vector<CallKind> kinds(const ScriptedPlatform &platform)
{
    std::vector<CallKind> found;
    for (const ScriptedPlatform::Call &call : platform.calls)
        found.push_back(call.kind);
    return found;
}

} // namespace

TEST(RunHandler, AnEscapingErrorIsReportedOnceAndEndsTheProgram)
{
    // Stands outside the table because the handlers throw it by reference capture and the expected
    // report is taken from its own description().
    const CfgError overflow(CfgErrorKind::Overflow, Wording::same(QStringLiteral("60000 太大")));
    struct Case
    {
        const char *name;
        std::function<void(Platform &)> handler;
        // What RunHandler has to return. It also says whether the program is still running
        // afterwards, so the checks on HasEnded() and on the later handler derive from it.
        bool returns;
        QString report; // empty: no report
        int exitCode;
    };
    const Case cases[] = {
        { "returns", [](Platform &) {}, true, {}, 0 },
        { "CfgError", [&](Platform &) { throw overflow; }, false, overflow.description(), 1 },
        { "std::exception", [](Platform &) { throw std::runtime_error("boom"); }, false,
          QStringLiteral("boom"), 1 },
        // The program's descriptions are UTF-8 whatever the system's code page.
        { "std::exception in Chinese",
          [](Platform &) { throw std::runtime_error("文件太大，无法读入"); }, false,
          QStringLiteral("文件太大，无法读入"), 1 },
        { "CfgError caught as std::exception", [&](Platform &) { throw overflow; }, false,
          overflow.description(), 1 },
        { "End()", [](Platform &platform) { platform.End(); }, false, {}, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new platform for each case, since an ended one runs no further handler and would spoil
        // the cases after it.
        ScriptedPlatform platform;
        EXPECT_EQ(RunHandler(platform, [&] { c.handler(platform); }), c.returns);
        const auto reports = platform.callsOf(CallKind::UnhandledError);
        // Stops the test on a wrong count, because reports[0] is read just below.
        ASSERT_EQ(reports.size(), c.report.isEmpty() ? 0u : 1u);
        if (!c.report.isEmpty()) {
            EXPECT_EQ(reports[0].text, c.report);
            EXPECT_EQ(reports[0].title, Platform::AppTitle());
        }
        EXPECT_EQ(platform.HasEnded(), !c.returns);
        if (!c.returns) {
            EXPECT_EQ(platform.ExitCode(), c.exitCode);
            ASSERT_FALSE(platform.calls.empty());
            // Quit has to be the last call, so an error is reported before the program is told to
            // leave. For a CfgError the report comes first and then Quit with the text "1"; End()
            // gives Quit with "0" and no report.
            EXPECT_EQ(platform.calls.back().kind, CallKind::Quit);
            EXPECT_EQ(platform.calls.back().text, QString::number(c.exitCode));
        }

        // A second handler on the same platform shows that the end lasts: after an error or End()
        // it is not run, RunHandler returns false and nothing more is called. In the "returns"
        // case the program still runs, so the handler runs and true comes back.
        const std::size_t callsSoFar = platform.calls.size();
        bool laterRan = false;
        EXPECT_EQ(RunHandler(platform, [&] { laterRan = true; }), c.returns);
        EXPECT_EQ(laterRan, c.returns);
        EXPECT_EQ(platform.calls.size(), callsSoFar);
    }
}

// The nested handler ends the program while the outer one waits in MsgBox or ShowOpen. That call
// must then not return to the outer handler, which would otherwise go on working in a program that
// has ended.
TEST(RunHandler, AProgramEndedWhileABoxIsOpenGoesNoFurtherThanTheBox)
{
    struct Case
    {
        const char *name;
        std::function<void(Platform &)> nested;
        int exitCode;
    };
    const Case cases[] = {
        { "error",
          [](Platform &) {
              throw CfgError(CfgErrorKind::SubscriptOutOfRange,
                             Wording::same(QStringLiteral("264")));
          },
          1 },
        { "End()", [](Platform &platform) { platform.End(); }, 0 },
    };
    for (const Case &c : cases) {
        for (const bool dialog : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (dialog ? " in the dialog" : " in a box"));
            ScriptedPlatform platform;
            // The dialog has a file to answer with, so the empty FileName checked below shows that
            // the answer was dropped and not that there was none.
            platform.openAnswers = { QStringLiteral("/games/a.cfg") };
            // This hook also runs for the error report that the nested handler itself brings up.
            // The test on the kind keeps it from starting yet another handler from inside that
            // report.
            platform.whileModal = [&](const ScriptedPlatform::Call &call) {
                if (call.kind != CallKind::UnhandledError)
                    RunHandler(platform, [&] { c.nested(platform); });
            };
            CommonDialog dialogControl(platform);
            bool wentOn = false;
            EXPECT_FALSE(RunHandler(platform, [&] {
                if (dialog)
                    dialogControl.ShowOpen();
                else
                    platform.MsgBox(QStringLiteral("注意"));
                // Reached only if the box or dialog returns normally, which it must not do here.
                wentOn = true;
            }));
            EXPECT_FALSE(wentOn);
            EXPECT_TRUE(dialogControl.FileName.isEmpty());
            EXPECT_EQ(platform.ExitCode(), c.exitCode);
            // Both the nested and the outer RunHandler see the end, yet the platform is told to
            // quit once.
            EXPECT_EQ(platform.callsOf(CallKind::Quit).size(), 1u);
        }
    }
}

TEST(RunHandler, NoHandlerRunsWhileTheErrorReportIsOpen)
{
    // A timer keeps firing while the report waits for the player; its handler
    // must not run (and fail, and report) again.
    ScriptedPlatform platform;
    int timerRuns = 0;
    // Plays the timer: it fires from inside the open report, and RunHandler has to refuse it
    // without calling the handler.
    platform.whileModal = [&](const ScriptedPlatform::Call &) {
        EXPECT_FALSE(RunHandler(platform, [&] {
            ++timerRuns;
            throw CfgError(CfgErrorKind::SubscriptOutOfRange, Wording::same(QStringLiteral("264")));
        }));
    };
    EXPECT_FALSE(RunHandler(platform, [] {
        throw CfgError(CfgErrorKind::SubscriptOutOfRange, Wording::same(QStringLiteral("264")));
    }));
    EXPECT_EQ(timerRuns, 0);
    // The full sequence is compared, so a second report or a second Quit would show here even if
    // timerRuns stayed 0.
    EXPECT_EQ(kinds(platform), (std::vector { CallKind::UnhandledError, CallKind::Quit }));
}

TEST(CommonDialog, ShowOpenAsksWithItsPropertiesAndKeepsTheAnswer)
{
    ScriptedPlatform platform;
    // Two answers for three calls: the empty string is a cancel, and the third call finds the list
    // used up.
    platform.openAnswers = { QStringLiteral("/games/settings.cfg"), QString() };
    CommonDialog dialog(platform);
    dialog.DialogTitle = QStringLiteral("选择要打开的cfg文件！");
    dialog.Filter = QStringLiteral("cfg文件(*.cfg)|*.cfg");
    dialog.InitDir = QStringLiteral("/opt/cfg-editor");
    EXPECT_TRUE(dialog.FileName.isEmpty());

    const QString answers[] = { QStringLiteral("/games/settings.cfg"), QString(), QString() };
    for (const QString &answer : answers) { // a choice, a cancel, a cancel once out of answers
        dialog.ShowOpen();
        // After the first round FileName holds a path, so the second round also shows that a
        // cancel clears it instead of leaving the earlier choice in place.
        EXPECT_EQ(dialog.FileName, answer);
    }
    const auto asked = platform.callsOf(CallKind::OpenDialog);
    ASSERT_EQ(asked.size(), 3u);
    for (const ScriptedPlatform::Call &call : asked) {
        EXPECT_EQ(call.text, dialog.DialogTitle);
        EXPECT_EQ(call.filter, dialog.Filter);
        EXPECT_EQ(call.initDir, dialog.InitDir);
    }
}

// One contract, run against every platform: what a box shows, what it
// answers, and that a program ended while it is open goes no further than
// the box. Each driver plays the player on its own platform.
struct ShownBox
{
    QString title;
    QString text;
    MsgBoxStyle style = MsgBoxStyle::OkOnly;
};

struct ScriptedDriver
{
    ScriptedPlatform platform;

    // Runs look on the box while it is open; a question gets answer.
    void whileBoxOpen(MsgBoxAnswer answer, const std::function<void(const ShownBox &)> &look)
    {
        // Replaces the whole list, so an answer left unused by an earlier box cannot reach this
        // one.
        platform.questionAnswers = { answer };
        // Takes a copy of look, because the hook is kept after this function returns and the
        // caller's function object may be gone by then.
        platform.whileModal = [look](const ScriptedPlatform::Call &call) {
            look({ call.title, call.text, call.style });
        };
    }
    // Does nothing here, but must exist so that the typed tests can call it on either driver.
    void reset() { }
};

struct QtDriver
{
    QtPlatform platform;

    void whileBoxOpen(MsgBoxAnswer answer, const std::function<void(const ShownBox &)> &look)
    {
        // The zero timer fires only once an event loop runs, which is the box's own loop when
        // MsgBox blocks. Both values are captured by copy since this function has long returned by
        // then.
        QTimer::singleShot(0, [answer, look] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The style is worked out backwards from the icon; an icon that is neither Information
            // nor Warning counts as OkOnly.
            MsgBoxStyle style = MsgBoxStyle::OkOnly;
            if (box->icon() == QMessageBox::Information)
                style = MsgBoxStyle::OkInformation;
            else if (box->icon() == QMessageBox::Warning)
                style = MsgBoxStyle::YesNoWarning;
            // The buttons speak Chinese as the boxes do.
            for (QAbstractButton *button : box->buttons())
                EXPECT_FALSE(
                        button->text().contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
                        << button->text().toStdString();
            if (style == MsgBoxStyle::YesNoWarning) {
                EXPECT_NE(box->button(QMessageBox::Yes), nullptr);
                // No is the default, so that a player who just presses Enter does not agree to
                // what the warning asks. The cast gives both sides the same pointer type.
                EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()),
                          box->button(QMessageBox::No));
            }
            // Runs while the box is still open, which is what lets a test end the program from
            // inside it. The box is closed only afterwards.
            look({ box->windowTitle(), box->text(), style });
            box->done(answer == MsgBoxAnswer::Yes          ? QMessageBox::Yes
                              : answer == MsgBoxAnswer::No ? QMessageBox::No
                                                           : QMessageBox::Ok);
        });
    }
    // QCoreApplication::exit leaves every later event loop at once until the
    // application's own loop has run; run it briefly so later tests get
    // boxes that wait again.
    void reset()
    {
        // Queued before exec(), which would otherwise never return.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
};

template<typename Driver>
class PlatformContract : public ::testing::Test
{
protected:
    Driver driver;
    // Hands out the base class, so the contract tests can use only what both platforms share.
    Platform &platform() { return driver.platform; }
};

using Drivers = ::testing::Types<ScriptedDriver, QtDriver>;
// Gives the typed suites readable names, "Scripted" and "Qt", in place of the index numbers
// GoogleTest would use.
class DriverNames
{
public:
    template<typename T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, ScriptedDriver> ? "Scripted" : "Qt";
    }
};
TYPED_TEST_SUITE(PlatformContract, Drivers, DriverNames);

TYPED_TEST(PlatformContract, ABoxShowsItsTitleOrTheApplicationsAndAnswers)
{
    struct Case
    {
        MsgBoxStyle style;
        const char *title;
        // The title expected on the box: the given one, or the application's "cfg-editor" where
        // the given one is empty.
        const char *shownTitle;
        MsgBoxAnswer pressed;
        MsgBoxAnswer answer;
    };
    const Case cases[] = {
        { MsgBoxStyle::OkOnly, "", "cfg-editor", MsgBoxAnswer::Ok, MsgBoxAnswer::Ok },
        { MsgBoxStyle::OkInformation, "凸 -_- 凸", "凸 -_- 凸", MsgBoxAnswer::Ok,
          MsgBoxAnswer::Ok },
        { MsgBoxStyle::YesNoWarning, "问题", "问题", MsgBoxAnswer::Yes, MsgBoxAnswer::Yes },
        { MsgBoxStyle::YesNoWarning, "", "cfg-editor", MsgBoxAnswer::No, MsgBoxAnswer::No },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shownTitle);
        // Guards the checks inside the look: if no box came up they would not run, and the test
        // would pass without having looked at anything.
        bool shown = false;
        this->driver.whileBoxOpen(c.pressed, [&](const ShownBox &box) {
            shown = true;
            EXPECT_EQ(box.title, QString::fromUtf8(c.shownTitle));
            EXPECT_EQ(box.text, QStringLiteral("程序已经运行！"));
            EXPECT_EQ(box.style, c.style);
        });
        EXPECT_EQ(this->platform().MsgBox(QStringLiteral("程序已经运行！"), c.style,
                                          QString::fromUtf8(c.title)),
                  c.answer);
        EXPECT_TRUE(shown);
    }
}

TYPED_TEST(PlatformContract, AnEndWhileABoxIsOpenLeavesTheHandlerThatOpenedIt)
{
    Platform &platform = this->platform();
    this->driver.whileBoxOpen(MsgBoxAnswer::Ok, [&platform](const ShownBox &) {
        RunHandler(platform, [&platform] { platform.End(); });
    });
    bool wentOn = false;
    EXPECT_FALSE(RunHandler(platform, [&] {
        platform.MsgBox(QStringLiteral("注意~此功能将改变游戏设置数据~请注意备份~"));
        wentOn = true;
    }));
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(platform.HasEnded());
    EXPECT_EQ(platform.ExitCode(), 0);
    // Comes last, after the checks on the ended platform. Without it the Qt application would
    // still be leaving its event loops, and boxes in later tests would close at once.
    this->driver.reset();
}

TYPED_TEST(PlatformContract, TheErrorReportCarriesTheApplicationsTitle)
{
    // Only recorded while the report is open and compared afterwards; it stays empty if no report
    // appears.
    QString shownTitle;
    this->driver.whileBoxOpen(MsgBoxAnswer::Ok,
                              [&shownTitle](const ShownBox &box) { shownTitle = box.title; });
    EXPECT_FALSE(RunHandler(this->platform(), [] {
        throw CfgError(CfgErrorKind::Overflow, Wording::same(QStringLiteral("文件第 36 字节")));
    }));
    EXPECT_EQ(shownTitle, Platform::AppTitle());
    this->driver.reset();
}

// A save's calls: the lock holds a second save of the file back for the
// time it may wait, and no longer than the first holds it; the flush of a
// written file goes through.
TYPED_TEST(PlatformContract, TheSaveLockHoldsOneSaveOfAFileAtATime)
{
    DiskCalls &disk = this->platform().Disk();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.cfg"));
    QFile first(path);
    // A second handle on the same path plays the other save, so the lock has to tell two open
    // handles of one process apart.
    QFile second(path);
    ASSERT_TRUE(first.open(QIODevice::ReadWrite));
    ASSERT_TRUE(second.open(QIODevice::ReadWrite));
    ASSERT_EQ(first.write("settings"), 8);
    // An empty string means the flush succeeded; otherwise the text says why it failed.
    EXPECT_EQ(disk.flushToDevice(first), QString());

    using Attempt = DiskCalls::LockAttempt;
    EXPECT_EQ(disk.tryLockForSaving(first), Attempt::Locked);
    EXPECT_EQ(disk.tryLockForSaving(second), Attempt::HeldByAnotherSave);
    disk.unlock(first);
    // The second handle was refused a moment ago and gets the lock now, so unlocking the first is
    // what let it in.
    EXPECT_EQ(disk.tryLockForSaving(second), Attempt::Locked);
    disk.unlock(second);
    EXPECT_EQ(disk.flushFolder(folder.path()), QString());
}

// Two names of one file are told as one, whatever the names; a file beside
// it is another.
TYPED_TEST(PlatformContract, TwoNamesOfOneFileAreOneFile)
{
    DiskCalls &disk = this->platform().Disk();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.cfg"));
    const QString other = folder.filePath(QStringLiteral("other.cfg"));
    const QString second = folder.filePath(QStringLiteral("game.cfg.bak"));
    // Both files must exist before they are compared; each is closed again at the end of its
    // round.
    for (const QString &name : { path, other }) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_TRUE(disk.isSameFile(file, path));
    EXPECT_FALSE(disk.isSameFile(file, other));
    // A name with no file behind it is simply another file, not an error.
    EXPECT_FALSE(disk.isSameFile(file, folder.filePath(QStringLiteral("missing.cfg"))));
    // With an error code the call does not throw, so a file system without hard links leads to a
    // skip. The checks above have already run by then.
    std::error_code error;
    std::filesystem::create_hard_link(QFileInfo(path).filesystemFilePath(),
                                      QFileInfo(second).filesystemFilePath(), error);
    if (error)
        GTEST_SKIP() << "no hard links here: " << error.message();
    // A hard link has a path of its own that resolves to itself, so comparing paths, even
    // canonical ones, would not find the match; the files' identity has to be compared.
    EXPECT_TRUE(disk.isSameFile(file, second));
}

TEST(QtPlatform, QtFilterTurnsDescriptionPatternPairsIntoQtsForm)
{
    struct Case
    {
        const char *filter;
        const char *qt;
    };
    // Pairs are joined by ";;" and the ";" between patterns becomes a blank, so
    // "Settings|*.cfg;*.ini|All|*.*" gives "Settings (*.cfg *.ini);;All (*.*)". A description that
    // already shows its pattern does not get it twice, a description without a pattern is dropped,
    // and an empty filter stays empty.
    const Case cases[] = {
        { "cfg文件(*.cfg)|*.cfg", "cfg文件(*.cfg)" },
        { "Settings|*.cfg", "Settings (*.cfg)" },
        { "Settings|*.cfg;*.ini|All|*.*", "Settings (*.cfg *.ini);;All (*.*)" },
        { "Settings|*.cfg|dangling", "Settings (*.cfg)" },
        { "", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(QtPlatform::QtFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.qt));
    }
}

// The open dialog speaks the window's language, where Qt has its
// translation: no English word in Chinese, Qt's English in English.
TEST(QtTexts, TheOpenDialogSpeaksTheWindowsLanguage)
{
    // Where Qt has no translations (a static build, as on Windows, whose
    // dialog is the system's own anyway) its texts stay English.
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(translations + QStringLiteral("/qtbase_zh_CN.qm")))
        GTEST_SKIP() << "no Chinese translation of Qt in " << translations.toStdString();
    const auto buttonTexts = [] {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        QStringList texts;
        if (const auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
            for (const QAbstractButton *button : buttons->buttons())
                texts << button->text();
        }
        return texts;
    };
    ASSERT_TRUE(UseQtTextsIn(EnglishLanguage()));
    EXPECT_TRUE(buttonTexts().contains(QStringLiteral("Cancel")))
            << buttonTexts().join(' ').toStdString();
    ASSERT_TRUE(UseQtTextsIn(ChineseLanguage()));
    const QStringList chinese = buttonTexts();
    ASSERT_FALSE(chinese.isEmpty());
    for (const QString &text : chinese) {
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
                << text.toStdString();
    }
}

// A question in the window's other language says each answer in it too,
// after the Chinese that the box always speaks; in Chinese, Chinese alone.
TEST(QtTexts, AQuestionsButtonsSayTheirWordInTheWindowsLanguage)
{
    const struct
    {
        MessageLanguage language;
        const char *yes;
        const char *no;
    } cases[] = {
        { ChineseLanguage(), "是(&Y)", "否(&N)" },
        { EnglishLanguage(), "是(&Y) Yes", "否(&N) No" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language.name().toStdString());
        // Modal to a window, as the editor's boxes are: the window passes
        // Qt's notice of the new language on to the box.
        QWidget window;
        window.show();
        QtPlatform platform;
        platform.setWindow(&window);
        platform.SetLanguage(c.language);
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Whatever Qt still has to tell the box has reached it.
            QCoreApplication::processEvents();
            shown << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
            box->done(QMessageBox::No);
        });
        platform.MsgBox(QStringLiteral("要覆盖吗？"), MsgBoxStyle::YesNoWarning, {},
                        QStringLiteral("Overwrite it?"));
        EXPECT_EQ(shown, (QStringList { QString::fromUtf8(c.yes), QString::fromUtf8(c.no) }));
    }
    UseQtTextsIn(ChineseLanguage());
}

// The folder is shown by the system's xdg-open, whose exit status tells
// whether a file manager took it: missing, failing or killed, the caller is
// told; one that worked or still runs (a file manager in the foreground)
// is no failure.
TEST(QtPlatform, AFolderThatNoFileManagerShowsIsToldToTheCaller)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows' shell answers at once, and Wine's always opens";
#else
    // Serves twice: as the only folder on PATH and as the folder to be shown. The script therefore
    // gets it as $1 and leaves its "asked" marker in it.
    QTemporaryDir bin;
    const QString folder = bin.path();
    const QByteArray path = qgetenv("PATH");
    const struct
    {
        const char *what;
        const char *opener; // the xdg-open on PATH, none if null
        bool told;
        // Has to match the opener's sleep, since the wait at the end of the round is reckoned from
        // it.
        int runsFor = 0; // milliseconds after it has been asked
    } cases[] = {
        { "no xdg-open", nullptr, true },
        { "no handler for folders", "exit 3", true },
        { "killed", "kill -9 $$", true },
        { "shown", "exit 0", false },
        { "a file manager that goes on", "/bin/sleep 1", false, 1000 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString opener = bin.filePath(QStringLiteral("xdg-open"));
        // Clears away the opener of the round before, so that a case with a null opener really
        // finds none.
        QFile::remove(opener);
        if (c.opener) {
            QFile file(opener);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The tools are named by full path because PATH holds nothing but this folder when the
            // script starts. The marker is made first, so it is there whatever the opener line
            // does next.
            file.write(QByteArray("#!/bin/sh\n/usr/bin/touch \"$1/asked\"\n") + c.opener + "\n");
            // Closed before it is run: the text must be on file, and Linux refuses to execute a
            // file that is still open for writing.
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // A marker from an earlier round would end the wait below before this opener had been
        // asked.
        QFile::remove(bin.filePath(QStringLiteral("asked")));
        // Hides the system's own xdg-open. PATH is put back right after OpenFolder returns, so the
        // command has to be looked up during that call.
        qputenv("PATH", bin.path().toLocal8Bit());
        // Lives outside the inner block, because the callback refers to it and it is read again
        // after the platform is gone.
        int told = 0;
        {
            // Declared before the platform, so it is destroyed after it and the platform's pointer
            // to the window stays valid throughout.
            QWidget window;
            QtPlatform platform;
            platform.setWindow(&window);
            platform.OpenFolder(folder, [&told] { ++told; });
            qputenv("PATH", path);
            if (c.told) {
                EXPECT_TRUE(QTest::qWaitFor([&told] { return told > 0; }, 10000));
            } else {
                EXPECT_TRUE(QTest::qWaitFor(
                        [&bin] { return QFile::exists(bin.filePath(QStringLiteral("asked"))); },
                        10000));
                // Silence gives no event to wait for, so once the opener has been asked a wrong
                // call gets another 300 ms to arrive.
                QTest::qWait(300);
            }
            EXPECT_EQ(told, c.told ? 1 : 0);
        } // a xdg-open that still runs goes on, and tells nobody
        // Outlasts an opener that still runs: 1000 + 100 = 1100 ms for the one that sleeps a
        // second, 100 ms for the others. Events are handled meanwhile, so a late or repeated call
        // would raise the count checked next.
        QTest::qWait(c.runsFor + 100);
        EXPECT_EQ(told, c.told ? 1 : 0);
    }
#endif
}

// The journal's calls on real files: a file's identity outlives its
// openings, its own new files are the user's, an entry is opened as it is,
// a rename replaces what is at its target, and the name of a file opened in
// another case, where the system ignores case, is the name it was made with.
TYPED_TEST(PlatformContract, TheJournalsCallsTellFilesApartAndReplaceWhole)
{
    DiskCalls &disk = this->platform().Disk();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Game.cfg"));
    const QString other = folder.filePath(QStringLiteral("other.cfg"));
    for (const QString &name : { path, other }) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QFileInfo(name).fileName().toUtf8()),
                  QFileInfo(name).fileName().size());
    }
    QFile file(path);
    QFile again(path);
    QFile beside(other);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    ASSERT_TRUE(beside.open(QIODevice::ReadOnly));
    EXPECT_FALSE(disk.identityOf(file).isEmpty());
    EXPECT_EQ(disk.identityOf(file), disk.identityOf(again));
    EXPECT_NE(disk.identityOf(file), disk.identityOf(beside));

    using Owner = DiskCalls::Owner;
    EXPECT_EQ(disk.ownerOf(other, file), Owner::Ours);
    EXPECT_EQ(disk.ownerOf(folder.filePath(QStringLiteral("missing")), file), Owner::NoEntry);

    QFile entry;
    EXPECT_EQ(disk.openEntry(entry, other), QString());
    EXPECT_EQ(entry.readAll(), QByteArray("other.cfg"));
    entry.close();
    QFile missing;
    EXPECT_NE(disk.openEntry(missing, folder.filePath(QStringLiteral("missing"))), QString());

    beside.close();
    const QString target = folder.filePath(QStringLiteral("Game.cfg.bak"));
    {
        QFile older(target);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        ASSERT_EQ(older.write("an older backup"), 15);
    }
    EXPECT_EQ(disk.renameOver(other, target), QString());
    EXPECT_FALSE(QFileInfo::exists(other));
    QFile renamed(target);
    ASSERT_TRUE(renamed.open(QIODevice::ReadOnly));
    EXPECT_EQ(renamed.readAll(), QByteArray("other.cfg"));

    EXPECT_EQ(disk.nameAsStored(file, path), QStringLiteral("Game.cfg"));
#ifdef Q_OS_WIN
    QFile otherCase(folder.filePath(QStringLiteral("GAME.CFG")));
    ASSERT_TRUE(otherCase.open(QIODevice::ReadOnly));
    EXPECT_EQ(disk.nameAsStored(otherCase, otherCase.fileName()), QStringLiteral("Game.cfg"));
#endif
}
