#include "settings_file/cfg_backup.h"

#include "settings_file/cfg_texts.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace {

// Large files are copied in pieces, so that a backup never holds a second
// whole image in memory.
constexpr qint64 CopyChunk = qint64(1) << 20;

// Copies the source into the open copy from the source's first byte; an
// empty text once done, otherwise why not.
QString copyBytes(QIODevice &source, QFileDevice &copy)
{
    if (!source.seek(0))
        return source.errorString();
    while (true) {
        const QByteArray chunk = source.read(CopyChunk);
        if (chunk.isEmpty()) {
            const auto *file = qobject_cast<const QFileDevice *>(&source);
            const bool failed = file && file->error() != QFileDevice::NoError;
            return failed ? source.errorString() : QString();
        }
        if (copy.write(chunk) != chunk.size())
            return copy.errorString();
    }
}

// A new file beside another, under a name of its own, for the user alone
// until it is given other permissions; taken away again unless kept. (A
// QTemporaryFile keeps its handle open on Windows until it is destroyed,
// and an open file cannot be renamed there.)
class SideFile
{
public:
    explicit SideFile(const QString &beside)
    {
        for (int attempt = 0; attempt < 8 && !created_; ++attempt) {
            file_.setFileName(QStringLiteral("%1.%2").arg(beside).arg(
                    QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            created_ = file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (!created_ && QFileInfo::exists(file_.fileName()))
                continue; // the name was taken: another one
            if (!created_)
                break;
        }
    }
    ~SideFile()
    {
        if (created_ && !kept_) {
            file_.close();
            file_.remove();
        }
    }
    SideFile(const SideFile &) = delete;
    SideFile &operator=(const SideFile &) = delete;

    bool created() const { return created_; }
    QFile &file() { return file_; }
    void keep() { kept_ = true; }

private:
    QFile file_;
    bool created_ = false;
    bool kept_ = false;
};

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

namespace {

// Writes the source's bytes as the backup of the file at path, with file's
// permissions and owner.
CfgBackupOutcome writeBackup(QIODevice &source, QFileDevice &file, const QString &path,
                             DiskCalls &disk)
{
    const QString backupPath = CfgBackupPath(path);
    const auto failed = [&backupPath](const QString &reason) {
        return CfgBackupOutcome { false, backupPath, reason };
    };
    const QFileInfo standing(backupPath);
    if (standing.isDir() && !standing.isSymLink())
        return failed(Say(FileTexts::BackupFolder));

    SideFile side(backupPath);
    QFile &copy = side.file();
    if (!side.created())
        return failed(copy.errorString());
    if (const QString reason = copyBytes(source, copy); !reason.isEmpty())
        return failed(reason);
    // A backup of a private file stays private: it gets the file's mode
    // (the copy starts as the user's alone) and, where this process may, its
    // owner and group.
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
    side.keep(); // it is the backup now
    return { true, backupPath, {} };
}

} // namespace

CfgBackupOutcome WriteCfgBackup(QFileDevice &file, const QString &path, DiskCalls &disk)
{
    return writeBackup(file, file, path, disk);
}

CfgBackupOutcome WriteCfgBackupBytes(const QByteArray &bytes, QFileDevice &file,
                                     const QString &path, DiskCalls &disk)
{
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    return writeBackup(source, file, path, disk);
}
