#include "settings_file/cfg_backup.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Large files are copied in pieces, so that a backup never holds a second
// whole image in memory.
constexpr qint64 CopyChunk = qint64(1) << 20;

CfgBackupOutcome failed(const QString &backupPath, const QString &reason)
{
    return { CfgBackupOutcome::Failed, backupPath, reason };
}

} // namespace

QString CfgBackupPath(const QString &path)
{
    return path + QStringLiteral(".bak");
}

CfgBackupOutcome WriteCfgBackup(const QString &path, const FlushToDevice &flush)
{
    const QString backupPath = CfgBackupPath(path);
    if (!QFileInfo(path).isFile())
        return { CfgBackupOutcome::NoFile, backupPath, {} };

    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return failed(backupPath, source.errorString());

    // QSaveFile writes a temporary file beside the backup and renames it over
    // the older one only in commit(). Its own sync there passes over a
    // failure, so the copy is flushed to the device first.
    // Unbuffered: a write that the buffer would pass on only inside commit()
    // could fail there unseen, and the cut-short copy would still be put in
    // place of the older backup.
    QSaveFile backup(backupPath);
    if (!backup.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(backupPath, backup.errorString());

    QByteArray chunk;
    while (true) {
        chunk = source.read(CopyChunk);
        if (chunk.isEmpty()) {
            if (source.error() != QFileDevice::NoError)
                return failed(backupPath, source.errorString());
            break;
        }
        if (backup.write(chunk) != chunk.size())
            return failed(backupPath, backup.errorString());
    }
    if (const QString reason = flush(backup); !reason.isEmpty())
        return failed(backupPath, reason);
    if (!backup.commit())
        return failed(backupPath, backup.errorString());
    return { CfgBackupOutcome::Written, backupPath, {} };
}
