#include "settings_file/cfg_backup.h"

#include "settings_file/cfg_texts.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

// Large files are copied in pieces, so that a backup never holds a second
// whole image in memory.
constexpr qint64 CopyChunk = qint64(1) << 20;

// Copies the open file into the open copy from the first byte; an empty text
// once done, otherwise why not.
QString copyBytes(QFileDevice &file, QFileDevice &copy)
{
    if (!file.seek(0))
        return file.errorString();
    while (true) {
        const QByteArray chunk = file.read(CopyChunk);
        if (chunk.isEmpty())
            return file.error() == QFileDevice::NoError ? QString() : file.errorString();
        if (copy.write(chunk) != chunk.size())
            return copy.errorString();
    }
}

// Renames from over to, replacing whatever is at to (on Windows too, where
// Qt's own rename keeps an existing file); a link at to is replaced itself.
QString renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(QFileInfo(from).filesystemFilePath(),
                            QFileInfo(to).filesystemFilePath(), error);
    return error ? QString::fromLocal8Bit(error.message().c_str()) : QString();
}

} // namespace

QString CfgBackupPath(const QString &path)
{
    return path + QStringLiteral(".bak");
}

CfgBackupOutcome WriteCfgBackup(QFileDevice &file, const QString &path, DiskCalls &disk)
{
    const QString backupPath = CfgBackupPath(path);
    const auto failed = [&backupPath](const QString &reason) {
        return CfgBackupOutcome { false, backupPath, reason };
    };
    const QFileInfo standing(backupPath);
    if (standing.isDir() && !standing.isSymLink())
        return failed(Say(FileTexts::BackupFolder));

    // Removed again when anything below fails, and by the rename once it is
    // the backup.
    QTemporaryFile copy(backupPath + QStringLiteral(".XXXXXX"));
    if (!copy.open())
        return failed(copy.errorString());
    if (const QString reason = copyBytes(file, copy); !reason.isEmpty())
        return failed(reason);
    // A backup of a private file stays private: it gets the file's mode
    // (a temporary file starts as the user's alone) and, where this process
    // may, its owner and group.
    disk.shareOwner(file, copy);
    if (!copy.setPermissions(file.permissions()))
        return failed(copy.errorString());
    if (const QString reason = disk.flushToDevice(copy); !reason.isEmpty())
        return failed(reason);
    copy.close();
    if (copy.error() != QFileDevice::NoError)
        return failed(copy.errorString());
    if (const QString reason = renameOver(copy.fileName(), backupPath); !reason.isEmpty())
        return failed(reason);
    copy.setAutoRemove(false); // it is the backup now
    return { true, backupPath, {} };
}
