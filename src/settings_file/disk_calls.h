#pragma once

#include <QString>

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
    // may; where it may not, or the system has no owners, copy stays as made.
    virtual void shareOwner(QFileDevice &original, QFileDevice &copy) = 0;
};
