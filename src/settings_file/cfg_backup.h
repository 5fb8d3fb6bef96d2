#pragma once

#include "settings_file/disk_calls.h"

#include <QByteArray>
#include <QString>

class QFileDevice;

// The copy of a settings file that is made before the editor first writes
// over it: the file's bytes as they are on disk, in "<name>.bak" beside it.
struct CfgBackupOutcome
{
    bool written; // otherwise reason says why, and an older backup is left as it was
    QString backupPath;
    QString reason;
};

QString CfgBackupPath(const QString &path);

// Copies the open file at path, from its first byte, to CfgBackupPath(path).
// The copy is written into a temporary file beside the backup, flushed to
// the device and given the file's permissions and owner; only then does it
// take the backup's place, whatever stood there: an older backup, or a link,
// which is replaced and never followed. So a backup that fails partway (a
// full disk) never leaves a cut-short copy in place of a good one, nor a
// temporary file behind, and no file but the backup is ever written.
CfgBackupOutcome WriteCfgBackup(QFileDevice &file, const QString &path, DiskCalls &disk);

// The same, with bytes of its own in place of the file's: the backup that a
// restore that failed puts back.
CfgBackupOutcome WriteCfgBackupBytes(const QByteArray &bytes, QFileDevice &file,
                                     const QString &path, DiskCalls &disk);
