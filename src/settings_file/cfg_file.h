#pragma once

#include "settings_file/cfg_disk_reference.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_image.h"
#include "settings_file/cfg_locked_file.h"
#include "settings_file/disk_calls.h"

#include "settings_file/cfg_texts.h"

#include <QString>

#include <functional>
#include <optional>

// A settings file as the editor holds it: its image, its full path, and what
// the file held on disk when the editor last read or wrote it. Only an
// accepted open replaces all three together; a save that goes through
// brings the image and the reference up to what it wrote.
struct CfgFile
{
    CfgImage CfgData;
    QString CfgPath;
    CfgDiskReference onDisk;
};

// The full path of a chosen file, in the system's own form, as the open
// dialog gives it: every way of choosing a file (the dialog, a FILE argument,
// a file dropped on the window, the command line) comes through here once.
QString CfgFullPath(const QString &chosen);

// Why a file cannot be shown in the window, however it came to be read: the
// one refusal of an open (by the window or the command line) and of a
// restore's backup.
struct CfgRefusal
{
    enum Kind {
        CannotRead, // detail is the file error: the path and why
        TooShort, // fewer than MinCfgLength bytes, or too few for the fields
        BadSwitchByte, // offset is the switch byte's, value what it holds
    };
    Kind kind;
    Wording detail = {};
    qint32 offset = -1;
    int value = 0;
};

// What a refusal says to the player.
Wording CfgRefusalText(const CfgRefusal &refusal);

// Reads the chosen file whole. Only when every field can be shown does it
// replace file, whose path is then CfgFullPath(chosen); otherwise file keeps
// what it held and the refusal says why.
std::optional<CfgRefusal> OpenCfgFile(CfgFile &file, const QString &chosen);

// What a save asks while it holds the file, for the caller to decide.
struct CfgSaveQuestions
{
    // Another program has written the file since it was read: write the
    // fields into the file as it is now, keeping its other bytes?
    std::function<bool()> overwriteChangedFile;
    // The backup at backupPath cannot be written: save without one?
    std::function<bool(const QString &backupPath, const Wording &reason)> saveWithoutBackup;
    // Called again and again while another save holds the file's lock.
    std::function<void()> whileWaiting = {};
};

enum class CfgBackup {
    Skip,
    First, // the file as it was becomes its .bak once the save is in it
};

struct CfgSaveOutcome
{
    enum Kind {
        Saved,
        OverwriteDeclined, // the file had changed and the answer was no
        BackupFailed, // and the answer to saving without one was no
        TooShortOnDisk, // the file has been cut short below the fields
        NotWritable, // the file is there but may not be written (no right to it, a read-only disk)
        NoUsableBackup, // a restore's backup is missing, not a regular file, or unusable
        Failed, // any other file error
    };
    Kind kind;
    Wording reason = {}; // why, but for Saved and OverwriteDeclined
    QString backupPath = {}; // for BackupFailed, and for a backup written
    // The backup step is behind this save: a copy was written, there was no
    // file to copy, or the answer was to save without one.
    bool backupDone = false;
    // For Saved: what the player should still know of a save that went
    // through (a backup whose folder could not be flushed or that did not
    // take the file's mode, a close that failed once the bytes were on the
    // disk); empty otherwise.
    Wording warning = {};
};

// The one way a settings file is written. Its steps: the file held
// (CfgLockedFile: opened for writing, a regular file, locked, not its own
// backup); what a killed save left settled (CfgJournal); a look at what the
// file holds now (a file cut short below the fields is refused; a file
// another program has written since the editor read it is written only if
// ask says so); with backup, the file as it is copied aside; the edited
// fields written into it in place and flushed; with backup, the copy made
// the .bak (cfg_backup.h); let go. Only the bytes of the edited fields
// change: the file's other bytes and its length stay as they are on disk
// now. A file that is gone is written anew, whole, from the image. Whatever
// fails leaves the file and its backup as they were.
CfgSaveOutcome SaveCfgFile(CfgFile &file, const CfgFieldEdits &edits, CfgBackup backup,
                           const CfgSaveQuestions &ask, DiskCalls &disk);

// Puts the backup back: the bytes of CfgBackupPath(file.CfgPath) go into the
// file in place (it takes the backup's length), and the file's bytes from
// before become the new backup, so that a second restore undoes the first.
// It takes the same steps as a save, the backup's bytes in place of the
// edits. It refuses, and writes nothing, when there is no backup, when the
// backup is not a regular file (a folder, a link, a pipe) or when it could
// not be shown (too short for the fields, a switch no check box has).
// Whatever fails leaves both files as they were. Once restored, file holds
// the backup's image.
CfgSaveOutcome RestoreCfgBackup(CfgFile &file, DiskCalls &disk,
                                const std::function<void()> &whileWaiting = {});
