#include "settings_file/cfg_file.h"

#include "settings_file/cfg_backup.h"
#include "settings_file/cfg_error.h"
#include "settings_file/cfg_locked_file.h"
#include "settings_file/cfg_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>
#include <optional>
#include <utility>
#include <variant>

QString CfgFullPath(const QString &chosen)
{
    return QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
}

namespace {

// The file at path as the window would show it: its image, or why not. A
// file too short to load at all is refused as one too short for its fields.
std::variant<CfgImage, CfgRefusal> readShowable(const QString &path)
{
    CfgImage image;
    try {
        image = ReadCfgFile(path);
    } catch (const CfgError &error) {
        if (error.kind() != CfgErrorKind::FileError)
            throw;
        return CfgRefusal { CfgRefusal::CannotRead, error.detail() };
    }
    const CfgFieldsCheck check = CheckCfgFields(image);
    switch (check.kind) {
    case CfgFieldsCheck::Showable:
        break;
    case CfgFieldsCheck::FieldsBeyondEnd:
        return CfgRefusal { CfgRefusal::TooShort };
    case CfgFieldsCheck::BadSwitchByte:
        return CfgRefusal { CfgRefusal::BadSwitchByte, {}, check.offset, check.value };
    }
    return image;
}

} // namespace

Wording CfgRefusalText(const CfgRefusal &refusal)
{
    switch (refusal.kind) {
    case CfgRefusal::CannotRead:
        return Wording(FileTexts::RefusedCannotRead).arg(refusal.detail);
    case CfgRefusal::TooShort:
        return FileTexts::RefusedTooShort;
    case CfgRefusal::BadSwitchByte:
        break;
    }
    return Wording(FileTexts::RefusedBadSwitchByte).arg(refusal.offset).arg(refusal.value);
}

std::optional<CfgRefusal> OpenCfgFile(CfgFile &file, const QString &chosen)
{
    const QString path = CfgFullPath(chosen);
    // Taken before the read, so that a change made while it reads shows.
    const CfgFileStamp stamp = StampCfgFile(path);
    std::variant<CfgImage, CfgRefusal> read = readShowable(path);
    if (const auto *refused = std::get_if<CfgRefusal>(&read))
        return *refused;
    CfgImage image = std::get<CfgImage>(std::move(read));
    CfgDiskReference onDisk(stamp, image);
    file = CfgFile { std::move(image), path, std::move(onDisk) };
    return std::nullopt;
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

// The bytes before the end of the fields, as the file holds them now.
QByteArray readHead(QFileDevice &file, const QString &path)
{
    QByteArray head(CfgFieldsEnd(), Qt::Uninitialized);
    if (!file.seek(0))
        throw CfgFileError(path, Wording(FileTexts::ReadFailed).arg(file.errorString()));
    const qint64 read = file.read(head.data(), head.size());
    if (read < 0 || file.error() != QFileDevice::NoError)
        throw CfgFileError(path, Wording(FileTexts::ReadFailed).arg(file.errorString()));
    if (read != head.size()) // another program cut it short just now
        throw CfgFileError(path,
                           Wording(FileTexts::ShrankDuringSave).arg(read).arg(CfgFieldsEnd()));
    return head;
}

// Makes the open file hold bytes from at on, and have length bytes in all
// (for a length of its own), flushed.
void writeInPlace(QFileDevice &file, const QString &path, qint64 at, const QByteArray &bytes,
                  qint64 length, DiskCalls &disk)
{
    StoreCfgFile(file, path, at, bytes, disk);
    if (length < 0 || file.size() == length)
        return;
    if (!file.resize(length))
        throw CfgFileError(path, Wording(FileTexts::CannotCut).arg(length).arg(file.errorString()));
    if (const QString reason = disk.flushToDevice(file); !reason.isEmpty())
        throw CfgFileError(path, Wording(FileTexts::NotFlushed).arg(reason));
}

// After a change that failed: the bytes as they were go back, as far as the
// device still takes them. Whether the file holds them again (it may never
// have lost them: a write that failed may have written nothing).
bool putBack(QFileDevice &file, qint64 at, const QByteArray &before, qint64 length, DiskCalls &disk)
{
    if (file.seek(at) && file.write(before) == before.size()) {
        if (length >= 0 && file.size() != length)
            file.resize(length);
        disk.flushToDevice(file); // a device that fails it has already failed the change
    }
    return (length < 0 || file.size() == length) && file.seek(at)
            && file.read(before.size()) == before;
}

// A commit that failed with the file's bytes put back as they were: the
// backup alone failed, and the save may go on without one.
struct BackupNotCommitted
{
    Wording reason;
};

// Steps 2 and 3 of the journal: the new bytes into the file in place,
// flushed, then the journal's copy of the file committed as its backup.
// Whatever fails puts the bytes as they were back and leaves the older
// backup; should they not go back, the side file and its record stay as the
// one copy of the file as it was, for the next save to put back, and the
// error says so.
void changeInPlace(QFileDevice &file, const QString &path, qint64 at, const QByteArray &bytes,
                   qint64 length, const QByteArray &before, qint64 lengthBefore,
                   CfgJournal &journal, DiskCalls &disk)
{
    const auto undo = [&](const Wording &told) {
        if (putBack(file, at, before, lengthBefore, disk))
            return;
        if (!journal.copied())
            throw CfgError(CfgErrorKind::FileError,
                           Wording(FileTexts::NotPutBackWithoutCopy).arg(told));
        journal.keepSideFile();
        throw CfgError(CfgErrorKind::FileError,
                       Wording(FileTexts::NotPutBack).arg(told, journal.sidePath()));
    };
    Wording uncommitted;
    try {
        writeInPlace(file, path, at, bytes, length, disk);
        if (!journal.copied())
            return;
        uncommitted = journal.commit();
        if (uncommitted.isEmpty())
            return;
    } catch (const CfgError &error) {
        undo(error.detail());
        throw;
    } catch (const std::bad_alloc &) {
        undo(CfgFileError(path, FileTexts::OutOfMemory).detail());
        throw;
    }
    undo(CfgFileError(path,
                      Wording(FileTexts::BackupNotCommitted).arg(journal.backupPath(), uncommitted))
                 .detail());
    throw BackupNotCommitted { uncommitted };
}

// Before a save or a restore begins: what a killed one left is settled.
void settleLeftOver(CfgJournal &journal, const QString &path)
{
    if (const Wording reason = journal.settleLeftOver(); !reason.isEmpty()) {
        throw CfgFileError(path,
                           Wording(FileTexts::LeftOverNotSettled)
                                   .arg(CfgSidePath(path), journal.backupPath(), reason));
    }
}

// A run that fails after its settle finished or undid a cut-off one says
// so, since that much was written.
template<typename Step>
CfgSaveOutcome afterSettle(const CfgJournal &journal, Step &&step)
{
    try {
        CfgSaveOutcome outcome = step();
        if (outcome.kind != CfgSaveOutcome::Saved)
            outcome.reason = outcome.reason.followedBy(journal.settled());
        return outcome;
    } catch (const CfgError &error) {
        if (journal.settled().isEmpty() || error.kind() != CfgErrorKind::FileError)
            throw;
        throw CfgError(error.kind(), error.detail().followedBy(journal.settled()));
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
                    Wording(FileTexts::CreatedNotRemoved).arg(error.detail(), file.errorString()));
        }
        throw;
    }
}

CfgSaveOutcome tooShortOnDisk(const QString &path, qint64 length)
{
    return { CfgSaveOutcome::TooShortOnDisk,
             CfgFileError(path, Wording(FileTexts::TooShortOnDisk).arg(length).arg(CfgFieldsEnd()))
                     .detail() };
}

CfgSaveOutcome saved(const CfgJournal &journal, const Wording &warning)
{
    CfgSaveOutcome outcome { CfgSaveOutcome::Saved, {}, {}, true, warning };
    if (journal.copied())
        outcome.backupPath = journal.backupPath();
    return outcome;
}

CfgSaveOutcome saveAnew(CfgFile &cfg, CfgLockedFile &held, const CfgFieldEdits &edits,
                        DiskCalls &disk)
{
    writeAnew(held.file(), cfg, edits, disk);
    Wording warning;
    const CfgFileStamp written = held.finish(warning);
    ApplyFieldEdits(cfg.CfgData, edits);
    cfg.onDisk = CfgDiskReference(written, cfg.CfgData);
    return { CfgSaveOutcome::Saved, {}, {}, true, warning };
}

CfgSaveOutcome backupFailed(const CfgJournal &journal, const Wording &reason)
{
    return { CfgSaveOutcome::BackupFailed, reason, journal.backupPath(), false };
}

CfgSaveOutcome saveHeld(CfgFile &cfg, CfgLockedFile &held, CfgJournal &journal,
                        const CfgFieldEdits &edits, CfgBackup backup, const CfgSaveQuestions &ask,
                        DiskCalls &disk)
{
    const QString &path = cfg.CfgPath;
    QFile &file = held.file();
    if (file.size() < CfgFieldsEnd())
        return tooShortOnDisk(path, file.size());
    const bool unchanged = cfg.onDisk.unchanged(file, path, cfg.CfgData);
    if (!unchanged && !ask.overwriteChangedFile())
        return { CfgSaveOutcome::OverwriteDeclined };

    Wording backupFailure;
    if (backup == CfgBackup::First) {
        backupFailure = journal.copyFileAsItIs();
        if (backupFailure.isEmpty() && !journal.copied())
            return tooShortOnDisk(path, file.size()); // cut short by another program just now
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
    const QByteArray change = head.bytes().mid(begin);
    if (journal.copied())
        backupFailure = journal.recordChange(begin, change, -1);

    const auto withoutBackup = [&](const Wording &reason) {
        journal.dropCopy();
        return ask.saveWithoutBackup(journal.backupPath(), reason);
    };
    if (!backupFailure.isEmpty() && !withoutBackup(backupFailure))
        return backupFailed(journal, backupFailure);
    // A game that rewrites its file may have cut it short while the record
    // was flushed: the fields never go past the end of a file so cut, where
    // they would make a stump that the next save keeps as the backup.
    if (file.size() < CfgFieldsEnd())
        return tooShortOnDisk(path, file.size());
    try {
        changeInPlace(file, path, begin, change, -1, before.mid(begin), -1, journal, disk);
    } catch (const BackupNotCommitted &failed) {
        if (!withoutBackup(failed.reason))
            return backupFailed(journal, failed.reason);
        changeInPlace(file, path, begin, change, -1, before.mid(begin), -1, journal, disk);
    }
    Wording warning = journal.warning();
    const CfgFileStamp written = held.finish(warning);

    CfgImage &image = cfg.CfgData;
    if (reread)
        image = std::move(*reread);
    for (qint32 at = 0; at < head.length(); ++at)
        image.setByte(at, head.byte(at));
    cfg.onDisk = CfgDiskReference(written, image);
    return saved(journal, warning);
}

CfgSaveOutcome save(CfgFile &cfg, const CfgFieldEdits &edits, CfgBackup backup,
                    const CfgSaveQuestions &ask, DiskCalls &disk)
{
    CfgLockedFile held(cfg.CfgPath, disk, ask.whileWaiting);
    if (held.created())
        return saveAnew(cfg, held, edits, disk);
    CfgJournal journal(held.file(), cfg.CfgPath, disk);
    settleLeftOver(journal, cfg.CfgPath);
    return afterSettle(journal,
                       [&] { return saveHeld(cfg, held, journal, edits, backup, ask, disk); });
}

CfgSaveOutcome noUsableBackup(const Wording &reason)
{
    return { CfgSaveOutcome::NoUsableBackup, reason };
}

// The backup as a restore can use it, or why it cannot: it must be a regular
// file itself (not a link to one), one the window could show, and, once the
// file is held, not another user's.
std::variant<CfgImage, CfgSaveOutcome>
usableBackup(const QString &backupPath, QFileDevice *held = nullptr, DiskCalls *disk = nullptr)
{
    const QFileInfo backup(backupPath);
    if (!backup.exists() && !backup.isSymLink())
        return noUsableBackup(Wording(FileTexts::NoBackupToRestore).arg(backupPath));
    if (backup.isSymLink() || !backup.isFile())
        return noUsableBackup(Wording(FileTexts::BackupNotRegular).arg(backupPath));
    if (held && disk->ownerOf(backupPath, *held) == DiskCalls::Owner::Another)
        return noUsableBackup(Wording(FileTexts::BackupOfAnother).arg(backupPath));
    std::variant<CfgImage, CfgRefusal> read = readShowable(backupPath);
    if (const auto *refused = std::get_if<CfgRefusal>(&read)) {
        return noUsableBackup(
                Wording(FileTexts::BackupNotUsable).arg(backupPath, CfgRefusalText(*refused)));
    }
    return std::get<CfgImage>(std::move(read));
}

CfgSaveOutcome restoreHeld(CfgFile &cfg, CfgLockedFile &held, CfgJournal &journal, DiskCalls &disk)
{
    const QString &path = cfg.CfgPath;
    const QString backupPath = CfgBackupPath(path);
    QFile &file = held.file();
    std::variant<CfgImage, CfgSaveOutcome> backup = usableBackup(backupPath, &file, &disk);
    if (const auto *refused = std::get_if<CfgSaveOutcome>(&backup)) {
        if (held.created())
            file.remove();
        return *refused;
    }
    const CfgImage restored = std::get<CfgImage>(std::move(backup));

    // What the file holds now becomes the backup, so that a second restore
    // undoes the first; a file that is gone, or too short to be a settings
    // file, leaves the backup as it is.
    QByteArray before;
    if (!held.created()) {
        Wording reason = journal.copyFileAsItIs();
        before = ReadOpenCfgFile(file, path).bytes();
        if (reason.isEmpty() && journal.copied())
            reason = journal.recordChange(0, restored.bytes(), restored.length());
        if (!reason.isEmpty())
            return backupFailed(journal, reason);
    }
    try {
        changeInPlace(file, path, 0, restored.bytes(), restored.length(), before, before.size(),
                      journal, disk);
    } catch (const BackupNotCommitted &failed) {
        return backupFailed(journal, failed.reason);
    } catch (const CfgError &) {
        if (held.created())
            file.remove();
        throw;
    }
    Wording warning = journal.warning();
    const CfgFileStamp written = held.finish(warning);
    cfg.CfgData = restored;
    cfg.onDisk = CfgDiskReference(written, restored);
    return saved(journal, warning);
}

CfgSaveOutcome restore(CfgFile &cfg, DiskCalls &disk, const std::function<void()> &whileWaiting)
{
    // Looked at first, so that a restore refused makes no file; and again
    // once the file is held, when no other save can be changing it.
    const std::variant<CfgImage, CfgSaveOutcome> early = usableBackup(CfgBackupPath(cfg.CfgPath));
    if (const auto *refused = std::get_if<CfgSaveOutcome>(&early))
        return *refused;
    CfgLockedFile held(cfg.CfgPath, disk, whileWaiting);
    CfgJournal journal(held.file(), cfg.CfgPath, disk);
    if (!held.created())
        settleLeftOver(journal, cfg.CfgPath);
    return afterSettle(journal, [&] { return restoreHeld(cfg, held, journal, disk); });
}

// Runs a save or a restore; a file error becomes the outcome.
template<typename Step>
CfgSaveOutcome outcomeOf(Step &&step)
{
    try {
        return step();
    } catch (const CfgNotWritableError &error) {
        return { CfgSaveOutcome::NotWritable, error.detail() };
    } catch (const CfgError &error) {
        if (error.kind() != CfgErrorKind::FileError)
            throw;
        return { CfgSaveOutcome::Failed, error.detail() };
    } catch (const std::bad_alloc &) {
        // The change, if begun, was put back on the way here.
        return { CfgSaveOutcome::Failed, FileTexts::OutOfMemory };
    }
}

} // namespace

CfgSaveOutcome SaveCfgFile(CfgFile &file, const CfgFieldEdits &edits, CfgBackup backup,
                           const CfgSaveQuestions &ask, DiskCalls &disk)
{
    return outcomeOf([&] { return save(file, edits, backup, ask, disk); });
}

CfgSaveOutcome RestoreCfgBackup(CfgFile &file, DiskCalls &disk,
                                const std::function<void()> &whileWaiting)
{
    return outcomeOf([&] { return restore(file, disk, whileWaiting); });
}
