#pragma once

#include <QString>

#include <chrono>

class QFileDevice;

// What a save asks of the operating system where systems differ. The
// windowing layer gives the system's own calls; tests give calls that fail
// on cue. Each gives an empty text once done, otherwise the system's reason.
class DiskCalls
{
public:
    virtual ~DiskCalls() = default;

    // Pushes what has been written to the open file down to its storage
    // device, past the system's caches, so that a save told as done outlives
    // a power cut.
    virtual QString flushToDevice(QFileDevice &file) = 0;

    // Takes the save lock on the open file, waiting at most wait while
    // another save holds it. Only other saves heed it: a game reading or
    // writing the file is not held up. It lasts until unlock() or until the
    // file is closed.
    virtual QString lockForSaving(QFileDevice &file, std::chrono::milliseconds wait) = 0;
    virtual void unlock(QFileDevice &file) = 0;

    // Gives copy the owner and group of original, as far as this process
    // may; where it may not, or the system has no owners, copy stays as made.
    virtual void shareOwner(QFileDevice &original, QFileDevice &copy) = 0;
};
