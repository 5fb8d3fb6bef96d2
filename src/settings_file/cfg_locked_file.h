#pragma once

#include "settings_file/cfg_disk_reference.h"
#include "settings_file/cfg_error.h"
#include "settings_file/disk_calls.h"

#include <QFile>
#include <QString>

#include <chrono>
#include <functional>

// How long a save waits for another save of the same file to finish.
inline constexpr std::chrono::seconds SaveLockWait { 5 };

// A file that is there but may not be opened for writing (no right to it, a
// read-only disk).
class CfgNotWritableError : public CfgError
{
public:
    explicit CfgNotWritableError(const Wording &detail) : CfgError(CfgErrorKind::FileError, detail)
    { }
};

// A settings file held for one save or restore, as its first steps: opened
// for writing in place (never truncated; a missing file is made, and then
// created() is set so that a failure can take away what it made and no one
// else's file), refused unless it is a regular file before a byte is read or
// written (a pipe or a device in its place would wait, or take the bytes
// elsewhere), locked against other saves (waiting at most SaveLockWait for
// one to finish, and calling whileWaiting meanwhile), and refused when it is
// one file with its own backup (a link to its .bak, or two names of one
// file), where a write would change the only copy of what it held. Each
// refusal is a file error naming path; CfgNotWritableError for a file that
// may not be written.
class CfgLockedFile
{
public:
    CfgLockedFile(const QString &path, DiskCalls &disk, const std::function<void()> &whileWaiting);
    ~CfgLockedFile();
    CfgLockedFile(const CfgLockedFile &) = delete;
    CfgLockedFile &operator=(const CfgLockedFile &) = delete;

    QFile &file() { return file_; }
    const QString &path() const { return path_; }
    bool created() const { return created_; }

    // Lets go of the lock and closes the file once it is written and
    // flushed; a close that fails is added to warning, since what was
    // flushed is written all the same. The stamp of what was written, for
    // the next save to compare with.
    CfgFileStamp finish(Wording &warning);

private:
    void open();
    void lock(const std::function<void()> &whileWaiting);
    void release();

    QString path_;
    DiskCalls &disk_;
    QFile file_;
    bool created_ = false;
    bool locked_ = false;
};
