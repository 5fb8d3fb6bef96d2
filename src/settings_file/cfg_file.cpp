#include "settings_file/cfg_file.h"

#include "settings_file/cfg_backup.h"
#include "settings_file/cfg_error.h"
#include "settings_file/cfg_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

QString CfgFullPath(const QString &chosen)
{
    return QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
}

CfgOpenOutcome OpenCfgFile(CfgFile &file, const QString &chosen)
{
    const QString path = CfgFullPath(chosen);
    // Taken before the read, so that a change made while it reads shows.
    const CfgFileStamp stamp = StampCfgFile(path);
    CfgImage image;
    QString imagePath;
    try {
        if (LoadCfgFile(image, imagePath, path) == LoadResult::TooShort)
            return { CfgOpenOutcome::TooShort };
    } catch (const CfgError &error) {
        if (error.kind() != CfgErrorKind::FileError)
            throw;
        return { CfgOpenOutcome::CannotRead, -1, 0, error.detail() };
    }
    const CfgFieldsCheck check = CheckCfgFields(image);
    switch (check.kind) {
    case CfgFieldsCheck::Showable:
        break;
    case CfgFieldsCheck::FieldsBeyondEnd:
        return { CfgOpenOutcome::FieldsBeyondEnd, check.offset };
    case CfgFieldsCheck::BadSwitchByte:
        return { CfgOpenOutcome::BadSwitchByte, check.offset, check.value };
    }
    CfgDiskReference onDisk(stamp, image);
    file = CfgFile { std::move(image), std::move(imagePath), std::move(onDisk) };
    return { CfgOpenOutcome::Accepted };
}

namespace {

// Where the fields' bytes begin and end: a save writes this span and
// nothing else.
qint32 fieldsBegin()
{
    qint32 begin = CfgFieldsEnd();
    for (const CfgField &field : CfgFields)
        begin = std::min(begin, field.offset);
    return begin;
}

// Opens the file for writing in place, never truncating it. A missing file is
// created, and only then is true returned, so that a save that fails can
// take away what it made and no one else's file. A link whose file is gone
// is followed to where that file was.
bool openForSaving(QFile &file, const QString &path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        file.setFileName(path);
        if (file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly))
            return false;
        const QFileInfo info(path);
        if (info.exists())
            break; // there, but it cannot be opened
        file.setFileName(info.isSymLink() ? info.symLinkTarget() : path);
        if (file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::NewOnly))
            return true;
        if (!QFileInfo::exists(file.fileName()))
            break; // still missing: the creation failed for a reason of its own
        // Another program created the file just now: open that one.
    }
    if (QFileInfo(path).isDir())
        throw CfgFileError(path, Say(FileTexts::Folder));
    throw CfgFileError(path, Say(FileTexts::CannotOpenForWriting).arg(file.errorString()));
}

// The save lock, held from the look at the file to its flush.
class SaveLock
{
public:
    SaveLock(QFileDevice &file, const QString &path, DiskCalls &disk) : file_(file), disk_(disk)
    {
        const QString reason = disk.lockForSaving(file, SaveLockWait);
        if (!reason.isEmpty()) {
            throw CfgFileError(path, Say(FileTexts::Locked).arg(SaveLockWait.count()).arg(reason));
        }
    }
    ~SaveLock() { release(); }
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

    void release()
    {
        if (held_)
            disk_.unlock(file_);
        held_ = false;
    }

private:
    QFileDevice &file_;
    DiskCalls &disk_;
    bool held_ = true;
};

void closeAfterSaving(QFile &file, const QString &path)
{
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw CfgFileError(path, Say(FileTexts::CloseFailed).arg(file.errorString()));
}

// The bytes before the end of the fields, as the file holds them now.
QByteArray readHead(QFileDevice &file, const QString &path)
{
    QByteArray head(CfgFieldsEnd(), Qt::Uninitialized);
    if (!file.seek(0) || file.read(head.data(), head.size()) != head.size())
        throw CfgFileError(path, Say(FileTexts::ReadFailed).arg(file.errorString()));
    return head;
}

// After a write or a flush that failed: the span as it was is written back,
// as far as the device still takes it.
void putBack(QFileDevice &file, const QByteArray &before, DiskCalls &disk)
{
    const qint32 begin = fieldsBegin();
    if (file.seek(begin)) {
        const QByteArray span = before.mid(begin);
        if (file.write(span) == span.size())
            disk.flushToDevice(file);
    }
}

// A file that is gone is made anew with the whole image and the edits. It is
// taken away again when that fails.
CfgSaveOutcome writeAnew(QFile &file, CfgFile &cfg, const CfgFieldEdits &edits, DiskCalls &disk)
{
    CfgImage head(cfg.CfgData.bytes().left(CfgFieldsEnd()));
    ApplyFieldEdits(head, edits);
    const QByteArray &image = cfg.CfgData.bytes();
    try {
        StoreCfgFile(file, cfg.CfgPath, 0, head.bytes(), disk);
        StoreCfgFile(file, cfg.CfgPath, head.length(),
                     QByteArray::fromRawData(image.constData() + head.length(),
                                             image.size() - head.length()),
                     disk);
    } catch (const CfgError &error) {
        if (!file.remove()) {
            throw CfgError(
                    CfgErrorKind::FileError,
                    Say(FileTexts::CreatedNotRemoved).arg(error.detail(), file.errorString()));
        }
        throw;
    }
    ApplyFieldEdits(cfg.CfgData, edits);
    cfg.onDisk = CfgDiskReference(StampCfgFile(file), cfg.CfgData);
    return { CfgSaveOutcome::Saved, {}, {}, true };
}

CfgSaveOutcome tooShortOnDisk(const QString &path, qint64 length)
{
    return {
        CfgSaveOutcome::TooShortOnDisk,
        CfgFileError(path, Say(FileTexts::TooShortOnDisk).arg(length).arg(CfgFieldsEnd())).detail()
    };
}

CfgSaveOutcome save(CfgFile &cfg, const CfgFieldEdits &edits, CfgBackup backup,
                    const CfgSaveQuestions &ask, DiskCalls &disk)
{
    const QString &path = cfg.CfgPath;
    QFile file;
    const bool created = openForSaving(file, path);
    // A pipe or a device in the file's place would wait, or take the bytes
    // elsewhere; what is not a regular file is refused before anything is
    // read or written.
    if (file.isSequential())
        throw CfgFileError(path, Say(FileTexts::NotRegular));
    SaveLock lock(file, path, disk);
    if (created) {
        CfgSaveOutcome outcome = writeAnew(file, cfg, edits, disk);
        lock.release();
        closeAfterSaving(file, path);
        return outcome;
    }

    if (file.size() < CfgFieldsEnd())
        return tooShortOnDisk(path, file.size());
    const bool unchanged = cfg.onDisk.unchanged(file, path, cfg.CfgData);
    if (!unchanged && !ask.overwriteChangedFile())
        return { CfgSaveOutcome::OverwriteDeclined };

    CfgSaveOutcome saved { CfgSaveOutcome::Saved, {}, {}, true };
    if (backup == CfgBackup::First) {
        const CfgBackupOutcome copy = WriteCfgBackup(file, path, disk);
        if (copy.written)
            saved.backupPath = copy.backupPath;
        else if (!ask.saveWithoutBackup(copy.backupPath, copy.reason))
            return { CfgSaveOutcome::BackupFailed, copy.reason, copy.backupPath, false };
    }

    // Another program's bytes stay: the image becomes the file as it is now.
    std::optional<CfgImage> reread;
    if (!unchanged) {
        reread = ReadOpenCfgFile(file, path);
        if (reread->length() < CfgFieldsEnd())
            return tooShortOnDisk(path, reread->length());
    }
    // Also the bytes between the fields are the file's own, as read under
    // the lock, so that only the fields themselves are written.
    const QByteArray before = readHead(file, path);
    CfgImage head(before);
    ApplyFieldEdits(head, edits);
    const qint32 begin = fieldsBegin();
    try {
        StoreCfgFile(file, path, begin, head.bytes().mid(begin), disk);
    } catch (const CfgError &) {
        putBack(file, before, disk);
        throw;
    }
    const CfgFileStamp written = StampCfgFile(file);
    lock.release();
    closeAfterSaving(file, path);

    CfgImage &image = cfg.CfgData;
    if (reread)
        image = std::move(*reread);
    for (qint32 at = 0; at < head.length(); ++at)
        image.setByte(at, head.byte(at));
    cfg.onDisk = CfgDiskReference(written, image);
    return saved;
}

} // namespace

CfgSaveOutcome SaveCfgFile(CfgFile &file, const CfgFieldEdits &edits, CfgBackup backup,
                           const CfgSaveQuestions &ask, DiskCalls &disk)
{
    try {
        return save(file, edits, backup, ask, disk);
    } catch (const CfgError &error) {
        if (error.kind() != CfgErrorKind::FileError)
            throw;
        return { CfgSaveOutcome::Failed, error.detail() };
    }
}
