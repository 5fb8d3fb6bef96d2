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
#include <variant>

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

// A file that is there but may not be opened for writing.
class NotWritableError : public CfgError
{
public:
    explicit NotWritableError(const QString &detail) : CfgError(CfgErrorKind::FileError, detail) { }
};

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
    const QFileInfo info(path);
    if (info.isDir())
        throw CfgFileError(path, Say(FileTexts::Folder));
    const CfgError error
            = CfgFileError(path, Say(FileTexts::CannotOpenForWriting).arg(file.errorString()));
    if (info.exists())
        throw NotWritableError(error.detail());
    throw error;
}

// Opens the file for writing, refuses what is not a regular file before a
// byte is read or written (a pipe or a device in the file's place would
// wait, or take the bytes elsewhere), and takes the save lock. Returns
// whether the file had to be made.
bool openAndLock(QFile &file, std::optional<SaveLock> &lock, const QString &path, DiskCalls &disk)
{
    const bool created = openForSaving(file, path);
    if (file.isSequential())
        throw CfgFileError(path, Say(FileTexts::NotRegular));
    lock.emplace(file, path, disk);
    return created;
}

// Ends a save that has written and flushed the file: takes the stamp of
// what it wrote (the next save's reference), lets go of the lock and closes
// the file.
CfgFileStamp finishSaving(QFile &file, SaveLock &lock, const QString &path)
{
    const CfgFileStamp written = StampCfgFile(file);
    lock.release();
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw CfgFileError(path, Say(FileTexts::CloseFailed).arg(file.errorString()));
    return written;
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
void writeAnew(QFile &file, const CfgFile &cfg, const CfgFieldEdits &edits, DiskCalls &disk)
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
    std::optional<SaveLock> lock;
    if (openAndLock(file, lock, path, disk)) {
        writeAnew(file, cfg, edits, disk);
        const CfgFileStamp written = finishSaving(file, *lock, path);
        ApplyFieldEdits(cfg.CfgData, edits);
        cfg.onDisk = CfgDiskReference(written, cfg.CfgData);
        return { CfgSaveOutcome::Saved, {}, {}, true };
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
    const CfgFileStamp written = finishSaving(file, *lock, path);

    CfgImage &image = cfg.CfgData;
    if (reread)
        image = std::move(*reread);
    for (qint32 at = 0; at < head.length(); ++at)
        image.setByte(at, head.byte(at));
    cfg.onDisk = CfgDiskReference(written, image);
    return saved;
}

CfgSaveOutcome noUsableBackup(const QString &reason)
{
    return { CfgSaveOutcome::NoUsableBackup, reason };
}

// The backup as a restore can use it, or why it cannot: it must be a regular
// file itself (not a link to one), and one the window could show.
std::variant<CfgImage, CfgSaveOutcome> usableBackup(const QString &backupPath)
{
    const QFileInfo backup(backupPath);
    if (!backup.exists() && !backup.isSymLink())
        return noUsableBackup(Say(FileTexts::NoBackupToRestore).arg(backupPath));
    if (backup.isSymLink() || !backup.isFile())
        return noUsableBackup(Say(FileTexts::BackupNotRegular).arg(backupPath));
    CfgImage image = ReadCfgFile(backupPath);
    const CfgFieldsCheck check = CheckCfgFields(image);
    switch (check.kind) {
    case CfgFieldsCheck::Showable:
        return image;
    case CfgFieldsCheck::FieldsBeyondEnd:
        return noUsableBackup(Say(FileTexts::BackupTooShort)
                                      .arg(backupPath)
                                      .arg(image.length())
                                      .arg(CfgFieldsEnd()));
    case CfgFieldsCheck::BadSwitchByte:
        break;
    }
    return noUsableBackup(
            Say(FileTexts::BackupDamaged).arg(backupPath).arg(check.offset).arg(check.value));
}

// Makes the open file hold exactly these bytes, flushed.
void writeWhole(QFile &file, const QString &path, const QByteArray &bytes, DiskCalls &disk)
{
    StoreCfgFile(file, path, 0, bytes, disk);
    if (file.size() != bytes.size()) {
        if (!file.resize(bytes.size())) {
            throw CfgFileError(path,
                               Say(FileTexts::CannotCut).arg(bytes.size()).arg(file.errorString()));
        }
        if (const QString reason = disk.flushToDevice(file); !reason.isEmpty())
            throw CfgFileError(path, Say(FileTexts::NotFlushed).arg(reason));
    }
}

CfgSaveOutcome restore(CfgFile &cfg, DiskCalls &disk)
{
    const QString &path = cfg.CfgPath;
    std::variant<CfgImage, CfgSaveOutcome> backup = usableBackup(CfgBackupPath(path));
    if (const auto *refused = std::get_if<CfgSaveOutcome>(&backup))
        return *refused;
    const CfgImage restored = std::get<CfgImage>(std::move(backup));

    QFile file;
    std::optional<SaveLock> lock;
    const bool created = openAndLock(file, lock, path, disk);
    // What the file holds now becomes the backup, so that a second restore
    // undoes the first; a file that is gone leaves the backup as it is.
    QByteArray before;
    CfgSaveOutcome restoredOutcome { CfgSaveOutcome::Saved, {}, {}, true };
    if (!created) {
        before = ReadOpenCfgFile(file, path).bytes();
        const CfgBackupOutcome copy = WriteCfgBackup(file, path, disk);
        if (!copy.written)
            return { CfgSaveOutcome::BackupFailed, copy.reason, copy.backupPath, false };
        restoredOutcome.backupPath = copy.backupPath;
    }
    try {
        writeWhole(file, path, restored.bytes(), disk);
    } catch (const CfgError &) {
        // Both files as they were: the file's bytes back in it, the backup's
        // back in the backup.
        if (created) {
            file.remove();
        } else {
            try {
                writeWhole(file, path, before, disk);
            } catch (const CfgError &) { }
            WriteCfgBackupBytes(restored.bytes(), file, path, disk);
        }
        throw;
    }
    const CfgFileStamp written = finishSaving(file, *lock, path);
    cfg.CfgData = restored;
    cfg.onDisk = CfgDiskReference(written, restored);
    return restoredOutcome;
}

// Runs a save or a restore; a file error becomes the outcome.
template<typename Step>
CfgSaveOutcome outcomeOf(Step &&step)
{
    try {
        return step();
    } catch (const NotWritableError &error) {
        return { CfgSaveOutcome::NotWritable, error.detail() };
    } catch (const CfgError &error) {
        if (error.kind() != CfgErrorKind::FileError)
            throw;
        return { CfgSaveOutcome::Failed, error.detail() };
    }
}

} // namespace

CfgSaveOutcome SaveCfgFile(CfgFile &file, const CfgFieldEdits &edits, CfgBackup backup,
                           const CfgSaveQuestions &ask, DiskCalls &disk)
{
    return outcomeOf([&] { return save(file, edits, backup, ask, disk); });
}

CfgSaveOutcome RestoreCfgBackup(CfgFile &file, DiskCalls &disk)
{
    return outcomeOf([&] { return restore(file, disk); });
}
