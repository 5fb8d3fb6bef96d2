#include "settings_file/cfg_file.h"
#include "support/temp_files.h"
#include "windowing/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <string>

// The open dialog of the Qt platform, played through by the test: what it
// shows, where it starts, and the path it hands back, in the system's own
// form (backslashes on Windows), for folders with blanks and Chinese names
// and for a path longer than Windows' old limit of 260 characters. Qt's own
// dialog stands in for the system's, which a test cannot press (the
// Windows one is driven by scripts/test-windows).

namespace {

struct DialogCase
{
    const char *name;
    QString folder;
};

QString longFolder()
{
    QStringList levels;
    for (int level = 0; level < 4; ++level)
        levels << QStringLiteral("level%1-").arg(level) + QString(53, QLatin1Char('x'));
    return levels.join(QLatin1Char('/'));
}

struct Seen
{
    bool shown = false;
    QString title;
    QStringList filters;
    QString folder;
    QList<QUrl> sideBar;
    QString complaint;
};

// The settings of the program and of Qt's dialog (~/.config) kept in the
// test's folder while it runs, not in the home of whoever runs the tests.
class ScratchConfigHome
{
public:
    explicit ScratchConfigHome(const QString &folder) : before_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    }
    ~ScratchConfigHome()
    {
        if (before_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", before_);
    }

private:
    QByteArray before_;
};

} // namespace

class OpenDialog : public ::testing::TestWithParam<DialogCase>
{
};

// The name the dialog gives is the file's full path; the window's open makes
// it the system's own form (CfgFullPath), as it does for every file chosen.
TEST_P(OpenDialog, ShowsItsTextsStartsInItsFolderAndAnswersTheFullPath)
{
    TempFiles files;
    const ScratchConfigHome config(files.path(QStringLiteral("config")));
    const QString folder = files.path(GetParam().folder);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = files.write(GetParam().folder + QStringLiteral("/存档 一.cfg"), "cfg");

    // The player, once the dialog is up: it may take a moment to appear
    // (on Windows it first looks at the drives). Whatever the dialog says
    // back (a box that the file is not there) is noted and turned away, and
    // the dialog is cancelled, so that a fault fails the test, not hangs it.
    Seen seen;
    QTimer player;
    player.setInterval(10);
    int ticks = 0;
    QObject::connect(&player, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        ++ticks;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.complaint = box->text();
            box->done(QMessageBox::Ok);
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (dialog && (seen.shown || ticks > 1000)) {
            dialog->reject();
            return;
        }
        if (!dialog)
            return;
        seen.shown = true;
        seen.title = dialog->windowTitle();
        seen.filters = dialog->nameFilters();
        seen.folder = dialog->directory().absolutePath();
        seen.sideBar = dialog->sidebarUrls();
        // Typed in whole, as a player may: picking it from the list would
        // wait for the dialog to have read the folder.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(file);
        static_cast<QDialog *>(dialog)->accept(); // the Open button
    });
    player.start();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QtPlatform platform;
    const QString library = files.path(QStringLiteral("Steam/steamapps/common"));
    ASSERT_TRUE(QDir().mkpath(library));
    const QString chosen = platform.ShowOpenDialog(QStringLiteral("选择要打开的cfg文件！"),
                                                   QStringLiteral("cfg文件(*.cfg)|*.cfg"),
                                                   QDir::toNativeSeparators(folder), { library });

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.complaint, QString());
    EXPECT_EQ(seen.title, QStringLiteral("选择要打开的cfg文件！"));
    EXPECT_EQ(seen.filters, QStringList { QStringLiteral("cfg文件(*.cfg)") });
    EXPECT_EQ(QFileInfo(seen.folder), QFileInfo(folder));
    // The computer and the home folder, as Qt's dialog has them, and the place.
    EXPECT_EQ(seen.sideBar,
              (QList<QUrl> { QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(QDir::homePath()),
                             QUrl::fromLocalFile(QDir::fromNativeSeparators(library)) }));
    EXPECT_EQ(CfgFullPath(chosen), file);
}

// The recent files stay from one run to the next in the settings the
// platform keeps for the program, here below a scratch home.
TEST(RecentFilesKept, FromOneRunToTheNext)
{
    TempFiles files;
    const ScratchConfigHome config(files.path(QStringLiteral("config")));
    {
        QtPlatform platform;
        platform.RememberOpened(QStringLiteral("/games/a.cfg"));
        platform.RememberOpened(QStringLiteral("/games/b.cfg"));
    }
    QtPlatform later;
    EXPECT_EQ(later.RecentFiles(),
              (QStringList { QStringLiteral("/games/b.cfg"), QStringLiteral("/games/a.cfg") }));
#ifndef Q_OS_WIN // where Windows keeps them is the registry
    EXPECT_TRUE(QFileInfo::exists(files.path(QStringLiteral("config/cfg-editor/cfg-editor.conf"))));
#endif
}

INSTANTIATE_TEST_SUITE_P(Folders, OpenDialog,
                         ::testing::Values(DialogCase { "Blanks",
                                                        QStringLiteral("my game/saved  settings") },
                                           DialogCase { "Chinese", QStringLiteral("游戏/设 置") },
                                           DialogCase { "LongerThan260", longFolder() }),
                         [](const ::testing::TestParamInfo<DialogCase> &info) {
                             return std::string(info.param.name);
                         });
