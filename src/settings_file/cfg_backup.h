#pragma once

#include "settings_file/cfg_image.h"

#include <QString>

// The copy of a settings file that is made before the editor first writes
// over it: the file's bytes as they are on disk, in "<name>.bak" beside it.
struct CfgBackupOutcome
{
    enum Kind {
        Written, // backupPath holds the file's bytes, flushed to the device
        NoFile, // no file (a folder or a device neither) to copy; nothing written
        Failed, // reason says why; an older backup is left as it was
    };
    Kind kind;
    QString backupPath;
    QString reason;
};

QString CfgBackupPath(const QString &path);

// Copies the file at path to CfgBackupPath(path) and flushes the copy to
// the device, replacing an older backup only once the new one is complete,
// so that a backup that fails partway (a full disk) never leaves a cut-short
// copy in place of a good one.
CfgBackupOutcome WriteCfgBackup(const QString &path, const FlushToDevice &flush);
