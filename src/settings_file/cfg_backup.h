#pragma once

#include "settings_file/cfg_texts.h"
#include "settings_file/disk_calls.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The backup ("<name>.bak" beside the file) and the journal that changes
// the file and its backup as one transaction: README.md beside this file
// gives its steps, its record and what a failure or a kill leaves.

QString CfgBackupPath(const QString &path);

// How many places beside a file its journal may take: a place that another
// user's file (or anything else the editor did not make) holds is passed
// over, so that nobody can keep a save from finding one.
inline constexpr int CfgJournalPlaces = 8;

// The side file and the record of the file at path in one of those places:
// in the backup's folder, under names of fixed, short length made from the
// backup's name, so that any name that can be saved can have them and the
// next save finds what a killed one left.
QString CfgSidePath(const QString &path, int place = 0);
QString CfgRecordPath(const QString &path, int place = 0);

// One change of the open, locked file at path, with its backup.
class CfgJournal
{
public:
    CfgJournal(QFileDevice &file, const QString &path, DiskCalls &disk);
    // A side file and a record that are neither committed nor kept are
    // removed.
    ~CfgJournal();
    CfgJournal(const CfgJournal &) = delete;
    CfgJournal &operator=(const CfgJournal &) = delete;

    // Finishes, undoes or drops what a killed save or restore of this file
    // left, as its record says, before this one begins. Empty once done,
    // otherwise why not; settled() then says what it changed, if anything.
    Wording settleLeftOver();
    const Wording &settled() const { return settled_; }

    // Step 1: copies the file as it is now (a whole state, read until two
    // reads agree) to the side file, flushed, with the file's mode and
    // owner. Empty once done, otherwise why not; the older backup is
    // untouched either way. A file that keeps changing is a file error; a
    // file too short for the fields is not copied (copied() stays false).
    Wording copyFileAsItIs();
    bool copied() const { return copied_; }
    // The copy is not to be the backup after all: it goes, with its record.
    void dropCopy();

    // Before step 2: the change about to be made (bytes written at at, then
    // the file cut or grown to length) goes into the record, which is
    // flushed, so that a kill during the change can be finished or undone.
    Wording recordChange(qint64 at, const QByteArray &bytes, qint64 length);

    // Step 3, once the new bytes are in the file and flushed: the side file
    // becomes the backup. Empty once done, otherwise why not (the backup
    // is then as it was, and the caller puts the file's bytes back).
    Wording commit();
    // What a save that went through has to warn of: a backup whose folder
    // could not be flushed, or that did not take the file's mode.
    const Wording &warning() const { return warning_; }

    // A change that failed and whose bytes could not be put back into the
    // file: the side file and the record stay, as the only copy of the file
    // as it was, for the next save to put back.
    void keepSideFile() { kept_ = true; }

    QString backupPath() const { return backupPath_; }
    QString sidePath() const { return side_.fileName(); }

private:
    Wording settlePlace(int place);
    Wording takePlace();
    Wording copyOnce(QByteArray &digest, qint64 &length);
    void removeOurs();

    QFileDevice &file_;
    DiskCalls &disk_;
    QString stored_; // the file's path with its name as the folder stores it
    QString backupPath_;
    QFile side_;
    QFile record_;
    QByteArray copiedDigest_;
    qint64 copiedLength_ = -1;
    bool placed_ = false;
    bool copied_ = false;
    bool committed_ = false;
    bool kept_ = false;
    Wording settled_;
    Wording warning_;
};
