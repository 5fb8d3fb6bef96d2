#pragma once

#include "settings_file/disk_calls.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <system_error>

// A save's system calls for the data tests, which look at the bytes a save
// leaves and not at the device under them: the flushes do not reach the
// device, the lock is taken at once and the two names of one file are told
// apart by the system's own calls; every entry is the user's own but those
// named as another user's. Each fails on cue.
class TestDisk : public DiskCalls
{
public:
    QString flushFailure; // while set, every flush of a file fails with it
    QString folderFlushFailure; // while set, every flush of a folder fails with it
    QString modeFailure; // while set, giving a copy the file's mode fails with it
    QString renameFailure; // while set, every rename fails with it
    QStringList othersEntries; // the names of entries that are another user's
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
    QString shareOwnerAndMode(QFileDevice &original, QFileDevice &copy) override
    {
        if (!modeFailure.isEmpty())
            return modeFailure;
        return copy.setPermissions(original.permissions()) ? QString() : copy.errorString();
    }
    QString renameOver(const QString &from, const QString &to) override
    {
        if (!renameFailure.isEmpty())
            return renameFailure;
        std::error_code error;
        std::filesystem::rename(QFileInfo(from).filesystemFilePath(),
                                QFileInfo(to).filesystemFilePath(), error);
        return error ? QString::fromLocal8Bit(error.message().c_str()) : QString();
    }
    QString openEntry(QFile &entry, const QString &path) override
    {
        if (QFileInfo(path).isSymLink())
            return QStringLiteral("a link");
        entry.setFileName(path);
        return entry.open(QIODevice::ReadOnly) ? QString() : entry.errorString();
    }
    Owner ownerOf(const QString &path, QFileDevice &) override
    {
        const QFileInfo entry(path);
        if (!entry.exists() && !entry.isSymLink())
            return Owner::NoEntry;
        return othersEntries.contains(entry.fileName()) ? Owner::Another : Owner::Ours;
    }
    QString identityOf(QFileDevice &file) override
    {
        return QFileInfo(file.fileName()).canonicalFilePath();
    }
    QString nameAsStored(QFileDevice &, const QString &path) override
    {
        return QFileInfo(path).fileName();
    }
};
