#pragma once

#include "settings_file/disk_calls.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QString>

// A save's system calls for the data tests, which look at the bytes a save
// leaves and not at the device under them: the flushes do not reach the
// device, the lock is taken at once and the two names of one file are told
// apart by the system's own calls. Each fails on cue.
class TestDisk : public DiskCalls
{
public:
    QString flushFailure; // while set, every flush of a file fails with it
    QString folderFlushFailure; // while set, every flush of a folder fails with it
    int busyTries = 0; // so many tries at the lock find it held by another save
    int flushes = 0;
    qint64 flushedSize = -1; // the size of the file last flushed
    bool locked = false;

    QString flushToDevice(QFileDevice &file) override
    {
        ++flushes;
        flushedSize = file.isOpen() ? file.size() : -1;
        return flushFailure;
    }
    QString flushFolder(const QString &) override { return folderFlushFailure; }
    LockAttempt tryLockForSaving(QFileDevice &) override
    {
        if (busyTries > 0) {
            --busyTries;
            return LockAttempt::HeldByAnotherSave;
        }
        locked = true;
        return LockAttempt::Locked;
    }
    void unlock(QFileDevice &) override { locked = false; }
    // Two names of one file by their paths: a link to the entry at path, or
    // the entry itself (two hard links are the real calls' to tell).
    bool isSameFile(QFileDevice &file, const QString &path) override
    {
        const QFileInfo entry(path);
        return entry.exists() && !entry.isSymLink()
                && QFileInfo(file.fileName()).canonicalFilePath() == entry.canonicalFilePath();
    }
    void shareOwner(QFileDevice &, QFileDevice &) override { }
};
