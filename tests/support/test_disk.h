#pragma once

#include "settings_file/disk_calls.h"

#include <QFileDevice>
#include <QString>

// A save's system calls for the data tests, which look at the bytes a save
// leaves and not at the device under them: the flush does not reach the
// device and the lock is taken at once. Either fails on cue.
class TestDisk : public DiskCalls
{
public:
    QString flushFailure; // while set, every flush fails with it
    QString lockFailure; // while set, every lock fails with it
    int flushes = 0;
    qint64 flushedSize = -1; // the size of the file last flushed
    bool locked = false;

    QString flushToDevice(QFileDevice &file) override
    {
        ++flushes;
        flushedSize = file.isOpen() ? file.size() : -1;
        return flushFailure;
    }
    QString lockForSaving(QFileDevice &, std::chrono::milliseconds) override
    {
        locked = lockFailure.isEmpty();
        return lockFailure;
    }
    void unlock(QFileDevice &) override { locked = false; }
    void shareOwner(QFileDevice &, QFileDevice &) override { }
};
