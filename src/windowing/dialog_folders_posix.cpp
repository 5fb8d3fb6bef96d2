/*
 * Judges the copy by comparing path text alone, without asking the disk, and looks for Steam
 * libraries below the home and /run/media.
 */
#include "windowing/dialog_folders.h"

#include <QDir>

CopyPlace PlaceOfProgram(const QString &programFolder)
{
    // CMake's install prefix: /usr for the Debian package.
    const QString prefix = QDir::cleanPath(QString::fromUtf8(CFG_INSTALL_PREFIX));
    // The added slash keeps a sibling such as /usr2/bin from counting as inside /usr.
    const bool installed
            = programFolder == prefix || programFolder.startsWith(prefix + QLatin1Char('/'));
    return installed ? CopyPlace::Installed : CopyPlace::BesideTheGame;
}

QStringList SystemSteamGameFolders()
{
    return SteamGameFolders(LinuxSteamInstalls(QDir::homePath()),
                            LinuxCardFolders(QStringLiteral("/run/media")));
}
