#include "settings_file/cfg_backup.h"

#include "settings_file/cfg_disk_reference.h"
#include "settings_file/cfg_error.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_image.h"
#include "settings_file/cfg_texts.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

// Large files are copied and compared in pieces, so that the journal never
// holds a second whole image in memory.
constexpr qint64 Chunk = qint64(1) << 20;

// How long a copy of a file that changes while it is read (the game saving
// it at that moment) is tried again before the save gives up.
constexpr std::chrono::milliseconds SteadyWait { 1500 };
constexpr unsigned long SteadyPause = 20; // milliseconds between two tries
// How far apart the two reads that must agree are: a game writes its file
// in a burst of writes, and a read that comes between two of them agrees
// with one that comes at once after it.
constexpr unsigned long SteadyGap = 10; // milliseconds

// The longest name a folder takes: 255 bytes on the file systems of Linux,
// 255 UTF-16 units on Windows'.
constexpr qsizetype LongestName = 255;

constexpr char RecordMark[] = "cfg-editor journal 1\n";

// What a change is about to do, as its record keeps it: which file (by its
// identity, not its name), which side file, the state copied there (its
// length and digest), and the change (bytes written at an offset, then the
// file's length). From these the next save tells whether the file is as it
// was, changed, half changed, or changed since by another program.
struct Record
{
    QString file;
    QString side;
    qint64 lengthBefore = -1;
    QByteArray digestBefore;
    qint64 at = 0;
    QByteArray bytes;
    qint64 lengthAfter = -1;
};

QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The record as it is written: the mark, the digest of what follows (so
// that a record cut short by a kill is told from a whole one), the fields.
QByteArray recordBytes(const Record &record)
{
    QByteArray fields;
    QDataStream out(&fields, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << record.file << record.side << record.lengthBefore << record.digestBefore << record.at
        << record.bytes << record.lengthAfter;
    return QByteArray(RecordMark) + digest(fields) + fields;
}

std::optional<Record> readRecord(const QByteArray &whole)
{
    const qsizetype begin = qsizetype(sizeof RecordMark - 1);
    const qsizetype digestLength = QCryptographicHash::hashLength(QCryptographicHash::Sha256);
    if (!whole.startsWith(RecordMark) || whole.size() < begin + digestLength)
        return std::nullopt;
    const QByteArray fields = whole.mid(begin + digestLength);
    if (digest(fields) != whole.mid(begin, digestLength))
        return std::nullopt;
    QDataStream in(fields);
    in.setVersion(QDataStream::Qt_6_0);
    Record record;
    in >> record.file >> record.side >> record.lengthBefore >> record.digestBefore >> record.at
            >> record.bytes >> record.lengthAfter;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return record;
}

// The length and digest of the whole open file; empty reason once read.
QByteArray digestOf(QFileDevice &device, qint64 &length, QString &reason)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    length = 0;
    if (!device.seek(0)) {
        reason = device.errorString();
        return {};
    }
    while (true) {
        const QByteArray chunk = device.read(Chunk);
        if (chunk.isEmpty()) {
            if (device.error() != QFileDevice::NoError)
                reason = device.errorString();
            return hash.result();
        }
        hash.addData(chunk);
        length += chunk.size();
    }
}

// Where the file stands against a record: as it was (the side file's
// bytes), changed (those bytes with the change made), half changed (each
// byte one or the other, the length between: a change cut off midway), or
// none of these (another program has written it since).
enum class FileState {
    AsItWas,
    Changed,
    HalfChanged,
    ChangedSince,
};

FileState stateOf(QFileDevice &file, QFileDevice &side, const Record &record, QString &reason)
{
    const qint64 length = file.size();
    bool asItWas = length == record.lengthBefore;
    bool changed = length == record.lengthAfter;
    bool half = length >= std::min(record.lengthBefore, record.lengthAfter)
            && length <= std::max(record.lengthBefore, record.lengthAfter);
    if (!file.seek(0) || !side.seek(0)) {
        reason = file.errorString();
        return FileState::ChangedSince;
    }
    const qint64 changeEnd = record.at + record.bytes.size();
    for (qint64 at = 0; at < length && (asItWas || changed || half);) {
        const QByteArray found = file.read(Chunk);
        if (found.isEmpty()) { // an error, or cut short while it is read
            if (file.error() != QFileDevice::NoError)
                reason = file.errorString();
            return FileState::ChangedSince;
        }
        const QByteArray old = side.read(found.size());
        for (qsizetype i = 0; i < found.size(); ++i) {
            const qint64 offset = at + i;
            const bool hasOld = i < old.size();
            // A file grown by a cut to a longer length holds zeros there.
            const char now = offset >= record.at && offset < changeEnd
                    ? record.bytes[qsizetype(offset - record.at)]
                    : (hasOld ? old[i] : '\0');
            const bool isOld = hasOld && old[i] == found[i];
            const bool isNew = offset < record.lengthAfter && now == found[i];
            asItWas = asItWas && isOld;
            changed = changed && isNew;
            half = half && (isOld || isNew);
        }
        at += found.size();
    }
    if (asItWas)
        return FileState::AsItWas;
    if (changed)
        return FileState::Changed;
    return half ? FileState::HalfChanged : FileState::ChangedSince;
}

// Puts the side file's bytes back into the file, at their length, flushed,
// and checks that it holds them. Empty once done, otherwise why not.
QString putSideBack(QFileDevice &file, QFileDevice &side, const Record &record, DiskCalls &disk)
{
    if (!file.seek(0) || !side.seek(0))
        return file.errorString();
    while (true) {
        const QByteArray chunk = side.read(Chunk);
        if (chunk.isEmpty())
            break;
        try {
            WriteCfgBytes(file, chunk);
        } catch (const CfgError &error) {
            return error.detail().said();
        }
    }
    if (side.error() != QFileDevice::NoError)
        return side.errorString();
    if (!file.resize(record.lengthBefore))
        return file.errorString();
    if (const QString reason = disk.flushToDevice(file); !reason.isEmpty())
        return reason;
    QString reason;
    if (stateOf(file, side, record, reason) != FileState::AsItWas && reason.isEmpty())
        reason = Say(FileTexts::NotAsItWasAfterAll);
    return reason;
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

bool entryAt(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

bool nameTooLong(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.size() > LongestName || QFile::encodeName(name).size() > LongestName;
}

// The journal's file of one kind in one place.
QString journalPath(const QString &path, int place, const char *kind)
{
    const QFileInfo backup(CfgBackupPath(path));
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(backup.fileName()),
                                                       QCryptographicHash::Sha1)
                                      .toHex()
                                      .left(16);
    const QString suffix = place == 0 ? QString() : QStringLiteral("-%1").arg(place);
    const QString name = QStringLiteral(".cfg-editor-%1%2.%3")
                                 .arg(QString::fromLatin1(digest), suffix, QLatin1String(kind));
    return QDir::toNativeSeparators(QDir(backup.absolutePath()).filePath(name));
}

// For the user alone until it has the file's own permissions.
bool openPrivateNew(QFile &file)
{
    return file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

QString CfgBackupPath(const QString &path)
{
    return path + QStringLiteral(".bak");
}

QString CfgSidePath(const QString &path, int place)
{
    return journalPath(path, place, "tmp");
}

QString CfgRecordPath(const QString &path, int place)
{
    return journalPath(path, place, "rec");
}

CfgJournal::CfgJournal(QFileDevice &file, const QString &path, DiskCalls &disk)
    : file_(file), disk_(disk), backupPath_(CfgBackupPath(path))
{
    // A folder that ignores case finds what a save of "S.CFG" left for
    // "S.cfg": both names give the name it stores.
    const QString stored = disk_.nameAsStored(file_, path);
    stored_ = QDir::toNativeSeparators(QDir(folderOf(path)).filePath(stored));
}

CfgJournal::~CfgJournal()
{
    if (!committed_ && !kept_)
        removeOurs();
}

void CfgJournal::removeOurs()
{
    if (!placed_)
        return;
    side_.remove();
    record_.remove();
    placed_ = false;
    copied_ = false;
}

void CfgJournal::dropCopy()
{
    removeOurs();
}

Wording CfgJournal::settleLeftOver()
{
    for (int place = 0; place < CfgJournalPlaces; ++place) {
        if (const Wording failed = settlePlace(place); !failed.isEmpty())
            return failed;
    }
    return {};
}

// Only the editor's own files are read, renamed or removed: an entry of
// another user's at a place is left as it is, and the save takes another.
Wording CfgJournal::settlePlace(int place)
{
    const QString sidePath = CfgSidePath(stored_, place);
    const QString recordPath = CfgRecordPath(stored_, place);
    const bool sideOurs = disk_.ownerOf(sidePath, file_) == DiskCalls::Owner::Ours;
    const auto drop = [&] {
        if (sideOurs)
            QFile::remove(sidePath);
        QFile::remove(recordPath);
        return Wording();
    };
    if (disk_.ownerOf(recordPath, file_) != DiskCalls::Owner::Ours) {
        // Without a record the copy was never whole, and so the file was
        // never changed after it.
        if (sideOurs)
            QFile::remove(sidePath);
        return {};
    }
    QFile recordFile;
    if (const QString reason = disk_.openEntry(recordFile, recordPath); !reason.isEmpty())
        return Wording::same(reason);
    if (recordFile.isSequential())
        return {}; // not a file the editor made
    const QByteArray whole = recordFile.readAll();
    if (recordFile.error() != QFileDevice::NoError)
        return Wording::same(recordFile.errorString());
    recordFile.close();
    const std::optional<Record> record = readRecord(whole);
    // A record cut short was being written when the run was killed, before
    // the change began; a record of another file (the game may have saved a
    // new file under this name) says nothing about this one.
    if (!record || record->file != disk_.identityOf(file_))
        return drop();
    if (!sideOurs)
        return drop(); // the side file became the backup: the change is done

    QFile side;
    if (const QString reason = disk_.openEntry(side, sidePath); !reason.isEmpty())
        return Wording::same(reason);
    QString reason;
    qint64 length = -1;
    const QByteArray copied = digestOf(side, length, reason);
    if (!reason.isEmpty())
        return Wording::same(reason);
    if (disk_.identityOf(side) != record->side || length != record->lengthBefore
        || copied != record->digestBefore)
        return drop(); // not the copy that the record was written for

    switch (stateOf(file_, side, *record, reason)) {
    case FileState::AsItWas:
        break;
    case FileState::Changed:
        // Killed before the commit: the commit is finished now.
        side.close();
        if (disk_.ownerOf(backupPath_, file_) == DiskCalls::Owner::Another)
            return Wording(FileTexts::BackupOfAnother).arg(backupPath_);
        if (const QString failed = disk_.renameOver(sidePath, backupPath_); !failed.isEmpty())
            return Wording::same(failed);
        disk_.flushFolder(folderOf(backupPath_)); // as good as the killed run's own commit
        QFile::remove(recordPath);
        settled_ = Wording(FileTexts::SettledFinished).arg(backupPath_);
        return {};
    case FileState::HalfChanged:
        // Killed midway through the change: the file as it was goes back.
        if (const QString failed = putSideBack(file_, side, *record, disk_); !failed.isEmpty())
            return Wording::same(failed);
        settled_ = FileTexts::SettledUndone;
        break;
    case FileState::ChangedSince:
        // Another program has written the file since: the copy is of a
        // state that is gone, and neither it nor the file is touched.
        if (!reason.isEmpty())
            return Wording::same(reason);
        break;
    }
    side.close();
    return drop();
}

Wording CfgJournal::takePlace()
{
    for (int place = 0; place < CfgJournalPlaces; ++place) {
        side_.setFileName(CfgSidePath(stored_, place));
        record_.setFileName(CfgRecordPath(stored_, place));
        if (!openPrivateNew(side_)) {
            if (entryAt(side_.fileName()))
                continue; // another's, or what the settle left alone
            return Wording::same(side_.errorString());
        }
        if (!openPrivateNew(record_)) {
            const QString reason = record_.errorString();
            side_.remove();
            if (entryAt(record_.fileName()))
                continue;
            return Wording::same(reason);
        }
        placed_ = true;
        return {};
    }
    return Wording(FileTexts::JournalPlacesTaken).arg(CfgSidePath(stored_));
}

Wording CfgJournal::copyOnce(QByteArray &copiedDigest, qint64 &length)
{
    if (!file_.seek(0) || !side_.seek(0))
        return Wording(FileTexts::ReadFailed).arg(file_.errorString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    length = 0;
    while (true) {
        const QByteArray chunk = file_.read(Chunk);
        if (chunk.isEmpty()) {
            if (file_.error() != QFileDevice::NoError)
                return Wording(FileTexts::ReadFailed).arg(file_.errorString());
            break;
        }
        hash.addData(chunk);
        try {
            WriteCfgBytes(side_, chunk);
        } catch (const CfgError &error) {
            return error.detail();
        }
        length += chunk.size();
    }
    if (side_.size() != length && !side_.resize(length))
        return Wording::same(side_.errorString());
    copiedDigest = hash.result();
    return {};
}

Wording CfgJournal::copyFileAsItIs()
{
    const QFileInfo standing(backupPath_);
    if (standing.isDir() && !standing.isSymLink())
        return FileTexts::BackupFolder;
    if (nameTooLong(backupPath_))
        return Wording(FileTexts::BackupNameTooLong).arg(LongestName);
    if (disk_.ownerOf(backupPath_, file_) == DiskCalls::Owner::Another)
        return Wording(FileTexts::BackupOfAnother).arg(backupPath_);
    if (const Wording reason = takePlace(); !reason.isEmpty())
        return reason;
    const auto failed = [this](const Wording &reason) {
        removeOurs();
        return reason;
    };
    // A whole state: the copy is taken again until the file, read once
    // more a moment later, gives the same bytes, stamp and length. A game
    // that is writing the file at that moment makes the save wait for it a
    // little, and then give up.
    const auto deadline = std::chrono::steady_clock::now() + SteadyWait;
    while (true) {
        const CfgFileStamp stamp = StampCfgFile(file_);
        if (const Wording reason = copyOnce(copiedDigest_, copiedLength_); !reason.isEmpty())
            return failed(reason);
        QThread::msleep(SteadyGap);
        QString reason;
        qint64 length = -1;
        const QByteArray again = digestOf(file_, length, reason);
        if (!reason.isEmpty())
            return failed(Wording(FileTexts::ReadFailed).arg(reason));
        if (again == copiedDigest_ && length == copiedLength_ && StampCfgFile(file_) == stamp)
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            removeOurs();
            throw CfgError(CfgErrorKind::FileError,
                           Wording(FileTexts::BeingWritten)
                                   .arg(std::chrono::duration<double>(SteadyWait).count()));
        }
        QThread::msleep(SteadyPause);
    }
    // A file too short for the fields is no settings file to go back to.
    if (copiedLength_ < CfgFieldsEnd()) {
        removeOurs();
        return {};
    }
    // A backup of a private file stays private: it gets the file's mode and,
    // where this process may, its owner and group. A folder that keeps no
    // modes leaves it the user's alone, which is said.
    if (const QString reason = disk_.shareOwnerAndMode(file_, side_); !reason.isEmpty())
        warning_ = warning_.followedBy(Wording(FileTexts::ModeNotShared).arg(reason));
    if (const QString reason = disk_.flushToDevice(side_); !reason.isEmpty())
        return failed(Wording(FileTexts::NotFlushed).arg(reason));
    copied_ = true;
    return {};
}

Wording CfgJournal::recordChange(qint64 at, const QByteArray &bytes, qint64 length)
{
    const Record record { disk_.identityOf(file_),
                          disk_.identityOf(side_),
                          copiedLength_,
                          copiedDigest_,
                          at,
                          bytes,
                          length < 0 ? copiedLength_ : length };
    // Closed before its rename: Windows renames no open file.
    side_.close();
    if (side_.error() != QFileDevice::NoError)
        return Wording::same(side_.errorString());
    try {
        WriteCfgBytes(record_, recordBytes(record));
    } catch (const CfgError &error) {
        return error.detail();
    }
    if (const QString reason = disk_.flushToDevice(record_); !reason.isEmpty())
        return Wording(FileTexts::NotFlushed).arg(reason);
    record_.close();
    return {};
}

Wording CfgJournal::commit()
{
    if (disk_.ownerOf(backupPath_, file_) == DiskCalls::Owner::Another)
        return Wording(FileTexts::BackupOfAnother).arg(backupPath_);
    if (const QString reason = disk_.renameOver(side_.fileName(), backupPath_); !reason.isEmpty())
        return Wording::same(reason);
    committed_ = true;
    if (const QString reason = disk_.flushFolder(folderOf(backupPath_)); !reason.isEmpty())
        warning_ = warning_.followedBy(Wording(FileTexts::FolderNotFlushed).arg(reason));
    // A record whose side file is gone is removed by the next save.
    record_.remove();
    return {};
}
