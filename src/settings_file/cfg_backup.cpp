#include "settings_file/cfg_backup.h"

#include "settings_file/cfg_texts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// Large files are copied and compared in pieces, so that the journal never
// holds a second whole image in memory.
constexpr qint64 Chunk = qint64(1) << 20;

// Copies the source into the open copy from the source's first byte; an
// empty text once done, otherwise why not.
QString copyBytes(QFileDevice &source, QFileDevice &copy)
{
    if (!source.seek(0))
        return source.errorString();
    while (true) {
        const QByteArray chunk = source.read(Chunk);
        if (chunk.isEmpty())
            return source.error() != QFileDevice::NoError ? source.errorString() : QString();
        if (copy.write(chunk) != chunk.size())
            return copy.errorString();
    }
}

// Whether the file begins with every byte of the side file (or holds just
// those bytes). Empty reason once both could be read.
bool fileBeginsWith(QFileDevice &file, QFileDevice &side, QString &reason)
{
    if (!file.seek(0) || !side.seek(0)) {
        reason = file.errorString();
        return false;
    }
    while (true) {
        const QByteArray expected = side.read(Chunk);
        if (expected.isEmpty()) {
            if (side.error() != QFileDevice::NoError)
                reason = side.errorString();
            return reason.isEmpty();
        }
        const QByteArray found = file.read(expected.size());
        if (file.error() != QFileDevice::NoError) {
            reason = file.errorString();
            return false;
        }
        if (found != expected)
            return false;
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

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

QString CfgBackupPath(const QString &path)
{
    return path + QStringLiteral(".bak");
}

QString CfgSidePath(const QString &path)
{
    const QFileInfo backup(CfgBackupPath(path));
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(backup.fileName()),
                                                       QCryptographicHash::Sha1)
                                      .toHex()
                                      .left(16);
    const QString name = QStringLiteral(".cfg-editor-%1.tmp").arg(QString::fromLatin1(digest));
    return QDir::toNativeSeparators(QDir(backup.absolutePath()).filePath(name));
}

CfgJournal::CfgJournal(QFileDevice &file, const QString &path, DiskCalls &disk)
    : file_(file), disk_(disk), backupPath_(CfgBackupPath(path))
{
    side_.setFileName(CfgSidePath(path));
}

CfgJournal::~CfgJournal()
{
    if (copied_ && !committed_ && !kept_)
        removeSideFile();
}

QString CfgJournal::removeSideFile()
{
    side_.close();
    return side_.remove() ? QString() : side_.errorString();
}

Wording CfgJournal::settleLeftOver()
{
    const QFileInfo left(side_.fileName());
    if (!left.exists() && !left.isSymLink())
        return {};
    // Only a regular file can be a side file of ours; a link there is
    // removed itself, never followed.
    if (left.isSymLink())
        return Wording::same(removeSideFile());
    if (!left.isFile())
        return Wording(FileTexts::SideFileNotAFile).arg(side_.fileName());
    if (!side_.open(QIODevice::ReadOnly))
        return Wording::same(side_.errorString());
    QString reason;
    const bool unused = fileBeginsWith(file_, side_, reason);
    side_.close();
    if (!reason.isEmpty())
        return Wording::same(reason);
    if (unused)
        return Wording::same(removeSideFile());
    // The file was changed after its copy was made, and the kill came
    // before the commit: finish it. A restore killed between writing the
    // backup's bytes and cutting the file to their length left the file
    // beginning with the backup and running on: the cut comes first.
    if (const QString failed = cutToARestoredBackup(); !failed.isEmpty())
        return Wording::same(failed);
    if (const QString failed = renameOver(side_.fileName(), backupPath_); !failed.isEmpty())
        return Wording::same(failed);
    disk_.flushFolder(folderOf(backupPath_)); // as good as the killed run's own commit
    return {};
}

QString CfgJournal::cutToARestoredBackup()
{
    QFile backup(backupPath_);
    if (QFileInfo(backupPath_).isSymLink() || !backup.open(QIODevice::ReadOnly)
        || backup.size() >= file_.size())
        return {};
    QString reason;
    if (!fileBeginsWith(file_, backup, reason))
        return reason;
    if (!file_.resize(backup.size()))
        return file_.errorString();
    return disk_.flushToDevice(file_);
}

Wording CfgJournal::copyFileAsItIs()
{
    const QFileInfo standing(backupPath_);
    if (standing.isDir() && !standing.isSymLink())
        return Wording(FileTexts::BackupFolder);
    // For the user alone until it has the file's own permissions.
    if (!side_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return Wording::same(side_.errorString());
    const auto failed = [this](const QString &reason) {
        removeSideFile();
        return Wording::same(reason);
    };
    if (const QString reason = copyBytes(file_, side_); !reason.isEmpty())
        return failed(reason);
    // A backup of a private file stays private: it gets the file's mode and,
    // where this process may, its owner and group.
    disk_.shareOwner(file_, side_);
    if (!side_.setPermissions(file_.permissions()))
        return failed(side_.errorString());
    if (const QString reason = disk_.flushToDevice(side_); !reason.isEmpty())
        return failed(reason);
    // Closed before its rename: Windows renames no open file.
    side_.close();
    if (side_.error() != QFileDevice::NoError)
        return failed(side_.errorString());
    copied_ = true;
    return {};
}

Wording CfgJournal::commit()
{
    if (const QString reason = renameOver(side_.fileName(), backupPath_); !reason.isEmpty())
        return Wording::same(reason);
    committed_ = true;
    folderNotFlushed_ = disk_.flushFolder(folderOf(backupPath_));
    return {};
}
