#pragma once

#include <QString>

class QFile;
class QFileDevice;

// What a save asks of the operating system where systems differ. The
// windowing layer gives the system's own calls; tests give calls that fail
// on cue. Those that give a text give an empty one once done, otherwise the
// system's reason.
class DiskCalls
{
public:
    virtual ~DiskCalls() = default;

    // Pushes what has been written to the open file down to its storage
    // device, past the system's caches, so that a save told as done outlives
    // a power cut.
    virtual QString flushToDevice(QFileDevice &file) = 0;

    // Makes a rename within the folder at path outlive a power cut, where
    // the system asks for that.
    virtual QString flushFolder(const QString &path) = 0;

    // One try at the save lock on the open file, without waiting; the wait
    // for another save to finish is the data layer's (CfgLockedFile). Only
    // other saves heed it: a game reading or writing the file is not held
    // up. It lasts until unlock() or until the file is closed.
    enum class LockAttempt {
        Locked,
        HeldByAnotherSave,
        NoLocksHere, // the file system has none: saving goes on without one
    };
    virtual LockAttempt tryLockForSaving(QFileDevice &file) = 0;
    virtual void unlock(QFileDevice &file) = 0;

    // Whether the open file and the entry at path are one file (one inode,
    // or one file index on Windows), that entry itself and not what it may
    // link to.
    virtual bool isSameFile(QFileDevice &file, const QString &path) = 0;

    // Gives copy the owner and group of original, as far as this process
    // may (where it may not, or the system has no owners, copy stays as
    // made), and then original's permissions. Empty once copy has them,
    // otherwise why not: a folder that keeps no modes (FAT, exFAT) refuses
    // the change, and copy then stays for the user alone.
    virtual QString shareOwnerAndMode(QFileDevice &original, QFileDevice &copy) = 0;

    // Renames the entry from over to, replacing whatever is at to: a link
    // there is replaced itself, never followed. Empty once done.
    virtual QString renameOver(const QString &from, const QString &to) = 0;

    // Opens the entry at path for reading, that entry itself: a link there
    // is not followed, and a pipe does not hold the open up. Empty once
    // open, otherwise why not.
    virtual QString openEntry(QFile &entry, const QString &path) = 0;

    // Whose the entry at path itself is (a link's own owner, not its
    // target's): this process's user's or the open file's owner's (Ours),
    // someone else's, or nobody's (there is no entry).
    enum class Owner {
        NoEntry,
        Ours,
        Another,
    };
    virtual Owner ownerOf(const QString &path, QFileDevice &file) = 0;

    // What tells the open file from every other file of the machine while
    // it lasts (its device and inode, its volume and file index on Windows).
    virtual QString identityOf(QFileDevice &file) = 0;

    // The name of the open file, opened as path, as its folder stores it:
    // where names are told apart without their case, the case it was made
    // with, whatever case path gives.
    virtual QString nameAsStored(QFileDevice &file, const QString &path) = 0;
};
