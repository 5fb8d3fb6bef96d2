/*
 * Both answers are constants here: neither the folder nor the disk is consulted.
 */
#include "windowing/dialog_folders.h"

CopyPlace PlaceOfProgram(const QString &)
{
    return CopyPlace::BesideTheGame;
}

QStringList SystemSteamGameFolders()
{
    return {};
}
