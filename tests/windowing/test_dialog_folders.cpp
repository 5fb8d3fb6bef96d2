// Where the open dialog starts and which Steam libraries its side bar
// lists: Steam's own list of libraries read, the libraries found in a
// scratch home (the native, the Flatpak Steam, a card under a scratch
// media folder), and the first folder for each kind of copy, recent file
// and libraries. Nothing outside the test's folder is looked at.

#include "support/printers.h"
#include "support/temp_files.h"
#include "windowing/dialog_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A folder made inside the scratch folder, as its real path.
QString folderIn(const TempFiles &files, const QString &name)
{
    EXPECT_TRUE(QDir().mkpath(files.path(name)));
    return QFileInfo(files.path(name)).canonicalFilePath();
}

// A Steam library at name: its steamapps/common, where the games are.
QString libraryIn(const TempFiles &files, const QString &name)
{
    return folderIn(files, name + QStringLiteral("/steamapps/common"));
}

void writeList(const TempFiles &files, const QString &steam, const QByteArray &vdf)
{
    folderIn(files, steam + QStringLiteral("/steamapps"));
    files.write(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), vdf);
}

// The list as Steam writes it now: one block for each library, with the
// apps it holds (whose ids are numbered keys as well) and other keys.
QByteArray currentList(const QStringList &libraries)
{
    QByteArray vdf = "\"libraryfolders\"\n{\n";
    for (int i = 0; i < libraries.size(); ++i) {
        vdf += "\t\"" + QByteArray::number(i) + "\"\n\t{\n";
        vdf += "\t\t\"path\"\t\t\"" + libraries[i].toUtf8() + "\"\n";
        vdf += "\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"4242\"\n";
        vdf += "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"123\"\n\t\t}\n\t}\n";
    }
    return vdf + "}\n";
}

} // namespace

TEST(SteamLibraryList, NamesEachLibraryFolderInOrder)
{
    const struct
    {
        const char *what;
        QByteArray vdf;
        QStringList libraries;
    } cases[] = {
        { "the current form, apps and other keys passed over",
          currentList({ "/home/p/.local/share/Steam", "/run/media/mmcblk0p1" }),
          { "/home/p/.local/share/Steam", "/run/media/mmcblk0p1" } },
        { "the older form, a numbered key for each folder, and its other keys",
          "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n"
          "\t\"ContentStatsID\"\t\t\"-123\"\n\t\"1\"\t\t\"/mnt/games\"\n}\n",
          { "/mnt/games" } },
        { "Windows' folders, each backslash written twice, and a quote in a name",
          "\"libraryfolders\" { \"0\" { \"path\" \"C:\\\\Program Files (x86)\\\\Steam\" }"
          " \"1\" { \"PATH\" \"D:\\\\Games \\\"A\\\"\" } }",
          { "C:\\Program Files (x86)\\Steam", "D:\\Games \"A\"" } },
        { "a comment, an empty path, and a path deeper than a library's",
          "// written by Steam\n\"libraryfolders\"\n{\n\t\"0\" { \"path\" \"\" }\n"
          "\t\"1\" { \"apps\" { \"path\" \"/not/a/library\" } \"path\" \"/games\" }\n}\n",
          { "/games" } },
        { "a file cut short",
          "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/g",
          { "/g" } },
        { "no list at all", "garbage {{ }}} \"", {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SteamLibrariesIn(c.vdf), c.libraries);
    }
}

// The native Steam's two names for one folder, a second library that the
// list names, the Flatpak Steam and a card, each found once; a library the
// list names that is gone, and a folder without one, are not.
TEST(SteamLibraries, AreFoundInEveryPlaceSteamKeepsThemEachOnce)
{
    TempFiles files;
    const QString home = folderIn(files, QStringLiteral("home"));
    const QString media = folderIn(files, QStringLiteral("media"));
    const QString native = libraryIn(files, QStringLiteral("home/.local/share/Steam"));
    folderIn(files, QStringLiteral("home/.steam"));
    ASSERT_TRUE(QFile::link(home + QStringLiteral("/.local/share/Steam"),
                            home + QStringLiteral("/.steam/steam")));
    const QString second = libraryIn(files, QStringLiteral("disk/SteamLibrary"));
    writeList(files, QStringLiteral("home/.local/share/Steam"),
              currentList({ home + QStringLiteral("/.local/share/Steam"),
                            files.path(QStringLiteral("disk/SteamLibrary")),
                            files.path(QStringLiteral("gone")) }));
    const QString flatpak = libraryIn(
            files, QStringLiteral("home/.var/app/com.valvesoftware.Steam/.local/share/Steam"));
    const QString card = libraryIn(files, QStringLiteral("media/mmcblk0p1"));
    const QString userCard = libraryIn(files, QStringLiteral("media/deck/SDCARD"));
    folderIn(files, QStringLiteral("media/usb-stick/photos"));

    EXPECT_EQ(SteamGameFolders(LinuxSteamInstalls(home), LinuxCardFolders(media)),
              (QStringList { native, second, flatpak, userCard, card }));
    EXPECT_TRUE(SteamGameFolders(LinuxSteamInstalls(files.path(QStringLiteral("nobody"))),
                                 LinuxCardFolders(files.path(QStringLiteral("no-media"))))
                        .isEmpty());
}

// Program folders × the file opened last × the Steam libraries found.
TEST(DialogFolder, StartsBesideTheGameOrWhereTheGameIs)
{
    TempFiles files;
    const QString program = folderIn(files, QStringLiteral("cfg-editor-1.1.0"));
    const QString home = folderIn(files, QStringLiteral("home"));
    const QString lastFolder = folderIn(files, QStringLiteral("game/Config"));
    const QString last = lastFolder + QStringLiteral("/Settings.cfg");
    const QString gone = files.path(QStringLiteral("card/Settings.cfg"));
    const QString library = libraryIn(files, QStringLiteral("Steam"));
    const QStringList none;

    const struct
    {
        const char *what;
        CopyPlace place;
        QStringList recent;
        QStringList libraries;
        QString first;
    } cases[] = {
        { "an unpacked copy, with nothing known", CopyPlace::BesideTheGame, none, none, program },
        { "an unpacked copy, whatever was opened and found",
          CopyPlace::BesideTheGame,
          { last },
          { library },
          program },
        { "an installed copy: the folder of the file opened last",
          CopyPlace::Installed,
          { last, files.path(QStringLiteral("older.cfg")) },
          { library },
          lastFolder },
        { "an installed copy whose last file's folder is gone: the one before",
          CopyPlace::Installed,
          { gone, last },
          { library },
          lastFolder },
        { "an installed copy, nothing opened yet: the first Steam library",
          CopyPlace::Installed,
          none,
          { library, home },
          library },
        { "an installed copy, only gone files: the Steam library",
          CopyPlace::Installed,
          { gone },
          { library },
          library },
        { "an installed copy, nothing opened or found: home", CopyPlace::Installed, none, none,
          home },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FirstDialogFolder({ c.place, program, c.recent, c.libraries, home }),
                  QDir::toNativeSeparators(c.first));
    }
}

TEST(RecentFiles, PutTheOneOpenedFirstEachOnceAndKeepSix)
{
    const QStringList six { "/f", "/e", "/d", "/c", "/b", "/a" };
    const struct
    {
        const char *what;
        QStringList before;
        QString opened;
        QStringList after;
    } cases[] = {
        { "the first file", {}, "/a", { "/a" } },
        { "the one open again", { "/a", "/b" }, "/a", { "/a", "/b" } },
        { "an older one moves up", { "/a", "/b", "/c" }, "/c", { "/c", "/a", "/b" } },
        { "a seventh drops the oldest", six, "/g", { "/g", "/f", "/e", "/d", "/c", "/b" } },
        { "a name the list already holds twice", { "/a", "/b", "/a" }, "/b", { "/b", "/a" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WithFileOpened(c.before, c.opened), c.after);
    }
}

#ifndef Q_OS_WIN
// A copy in the folder the build installs into is installed; any other is
// where the player put it, a folder whose name only begins alike included.
TEST(CopyPlace, IsInstalledInTheBuildsOwnInstallFolder)
{
    const QString prefix = QDir::cleanPath(QString::fromUtf8(CFG_INSTALL_PREFIX));
    EXPECT_EQ(PlaceOfProgram(prefix + QStringLiteral("/bin")), CopyPlace::Installed);
    EXPECT_EQ(PlaceOfProgram(prefix + QStringLiteral("/lib/cfg-editor")), CopyPlace::Installed);
    EXPECT_EQ(PlaceOfProgram(prefix + QStringLiteral("-games/bin")), CopyPlace::BesideTheGame);
    EXPECT_EQ(PlaceOfProgram(QStringLiteral("/home/player/cfg-editor-1.1.0")),
              CopyPlace::BesideTheGame);
}
#endif
