#pragma once

#include "settings_file/cfg_texts.h"
#include "settings_file/disk_calls.h"

#include <QFile>
#include <QString>

// The backup ("<name>.bak" beside the file) and the journal that changes
// the file and its backup as one transaction: README.md beside this file
// gives its three steps and what a failure or a kill leaves.

QString CfgBackupPath(const QString &path);

// The side file of the file at path: in the backup's folder, under a name of
// fixed, short length made from the backup's name, so that any name that can
// be saved can have one and the next save finds what a killed one left.
QString CfgSidePath(const QString &path);

// One change of the open, locked file at path, with its backup.
class CfgJournal
{
public:
    CfgJournal(QFileDevice &file, const QString &path, DiskCalls &disk);
    // A side file that is neither committed nor kept is removed.
    ~CfgJournal();
    CfgJournal(const CfgJournal &) = delete;
    CfgJournal &operator=(const CfgJournal &) = delete;

    // Finishes what a killed save or restore of this file left, before this
    // one begins. Empty once done, otherwise why not.
    Wording settleLeftOver();

    // Step 1: copies the file's bytes as they are now to the side file,
    // flushed, with the file's mode and owner. Empty once done, otherwise
    // why not; the older backup is untouched either way.
    Wording copyFileAsItIs();
    bool copied() const { return copied_; }

    // Step 3, once the new bytes are in the file and flushed: the side file
    // becomes the backup. Empty once done, otherwise why not (the backup
    // is then as it was, and the caller puts the file's bytes back).
    Wording commit();
    // Set when the commit is done but the folder could not be flushed: the
    // new backup may not outlive a power cut.
    QString folderNotFlushed() const { return folderNotFlushed_; }

    // A change that failed and whose bytes could not be put back into the
    // file: the side file stays, as the only copy of the file as it was.
    void keepSideFile() { kept_ = true; }

    QString backupPath() const { return backupPath_; }

private:
    QString removeSideFile();
    QString cutToARestoredBackup();

    QFileDevice &file_;
    DiskCalls &disk_;
    QString backupPath_;
    QFile side_;
    bool copied_ = false;
    bool committed_ = false;
    bool kept_ = false;
    QString folderNotFlushed_;
};
