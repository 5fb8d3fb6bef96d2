#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Where the open dialog starts, and the Steam libraries its side bar lists.
// A copy that the player unpacked where he chose (the Windows zip, the
// portable Linux folder, a build) may sit beside the game, and its dialog
// starts in its own folder. An installed copy's folder (/usr/bin) never
// holds a settings file: its dialog starts in the folder of the file opened
// last, else in a Steam library's game folder, else in the home folder.

enum class CopyPlace {
    BesideTheGame, // unpacked where the player chose
    Installed, // in a system folder, where no settings file ever lies
};

struct DialogFolderFacts
{
    CopyPlace place = CopyPlace::BesideTheGame;
    QString programFolder;
    QStringList recentFiles; // newest first
    QStringList steamGameFolders; // each library's steamapps/common, as found
    QString home;
};

// The folder the dialog starts in, in the system's own form.
QString FirstDialogFolder(const DialogFolderFacts &facts);

// The folders of the libraries that a Steam's libraryfolders.vdf names, in
// its order: the "path" of each entry, or an entry's value itself in the
// older form that held only the folders.
QStringList SteamLibrariesIn(const QByteArray &vdf);

// The game folders (steamapps/common) of every Steam library found: each
// Steam install is a library itself and names the others in its
// steamapps/libraryfolders.vdf; each card folder holds a library when it
// has steamapps/common (a Steam Deck's SD card). Only folders that are
// there, each once however many links lead to it, in the system's own form.
QStringList SteamGameFolders(const QStringList &steamInstalls, const QStringList &cardFolders);

// The Steam installs and cards below home and the removable media's folder
// on Linux: the native Steam (~/.steam/steam, ~/.local/share/Steam), the
// Flatpak one below ~/.var/app, and the folders a card is mounted on,
// /run/media/<card> or /run/media/<user>/<card>.
QStringList LinuxSteamInstalls(const QString &home);
QStringList LinuxCardFolders(const QString &mediaFolder);

// This system's own (dialog_folders_posix.cpp, dialog_folders_windows.cpp):
// how this copy of the program was put on the machine, from its folder (on
// Linux a copy in the folder that the build installs into is installed, any
// other was unpacked or built where the player chose; on Windows the
// program is always the one file the player unpacked, often into the game's
// folder); and the game folders of the Steam libraries for the dialog's side
// bar (on Linux those of the native and the Flatpak Steam and of a Steam
// Deck's card; none on Windows, whose own open dialog has no side bar that Qt
// lets a program fill).
CopyPlace PlaceOfProgram(const QString &programFolder);
QStringList SystemSteamGameFolders();

// How many files the recent list keeps: the one open and five before it.
inline constexpr int RecentFilesKept = 6;

// The recent list, newest first, once path has been opened: path first,
// each file once, at most RecentFilesKept.
QStringList WithFileOpened(const QStringList &recent, const QString &path);
