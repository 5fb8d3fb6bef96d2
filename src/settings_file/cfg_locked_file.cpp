#include "settings_file/cfg_locked_file.h"

#include "settings_file/cfg_backup.h"
#include "settings_file/cfg_image.h"
#include "settings_file/cfg_texts.h"

#include <QFileInfo>
#include <QThread>

CfgLockedFile::CfgLockedFile(const QString &path, DiskCalls &disk,
                             const std::function<void()> &whileWaiting)
    : path_(path), disk_(disk)
{
    open();
    if (file_.isSequential())
        throw CfgFileError(path_, Wording(FileTexts::NotRegular));
    lock(whileWaiting);
    if (disk_.isSameFile(file_, CfgBackupPath(path_)))
        throw CfgFileError(path_, Wording(FileTexts::FileIsItsBackup).arg(CfgBackupPath(path_)));
}

CfgLockedFile::~CfgLockedFile()
{
    release();
}

// Opens the file for writing in place. A link whose file is gone is
// followed to where that file was.
void CfgLockedFile::open()
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        file_.setFileName(path_);
        if (file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly))
            return;
        const QFileInfo info(path_);
        if (info.exists())
            break; // there, but it cannot be opened
        file_.setFileName(info.isSymLink() ? info.symLinkTarget() : path_);
        if (file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::NewOnly)) {
            created_ = true;
            return;
        }
        if (!QFileInfo::exists(file_.fileName()))
            break; // still missing: the creation failed for a reason of its own
        // Another program created the file just now: open that one.
    }
    const QFileInfo info(path_);
    if (info.isDir())
        throw CfgFileError(path_, Wording(FileTexts::Folder));
    const CfgError error = CfgFileError(
            path_, Wording(FileTexts::CannotOpenForWriting).arg(file_.errorString()));
    if (info.exists())
        throw CfgNotWritableError(error.detail());
    throw error;
}

void CfgLockedFile::lock(const std::function<void()> &whileWaiting)
{
    const auto deadline = std::chrono::steady_clock::now() + SaveLockWait;
    while (true) {
        switch (disk_.tryLockForSaving(file_)) {
        case DiskCalls::LockAttempt::Locked:
            locked_ = true;
            return;
        case DiskCalls::LockAttempt::NoLocksHere:
            // A file system that has no locks cannot hold a save back:
            // saving there goes on without one, as it always had.
            return;
        case DiskCalls::LockAttempt::HeldByAnotherSave:
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            throw CfgFileError(path_, Wording(FileTexts::Locked).arg(SaveLockWait.count()));
        if (whileWaiting)
            whileWaiting();
        QThread::msleep(10);
    }
}

void CfgLockedFile::release()
{
    if (locked_)
        disk_.unlock(file_);
    locked_ = false;
}

CfgFileStamp CfgLockedFile::finish(Wording &warning)
{
    const CfgFileStamp written = StampCfgFile(file_);
    release();
    file_.close();
    // The bytes were flushed to the device before: a close that fails now
    // cannot take them back, and the change stands.
    if (file_.error() != QFileDevice::NoError)
        warning = warning.followedBy(Wording(FileTexts::CloseFailed).arg(file_.errorString()));
    return written;
}
