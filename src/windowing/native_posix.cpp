#include "windowing/native_p.h"

#include "program_name.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QtGlobal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

namespace Native {
namespace {

// The claim is an flock() on a file in a folder of the user's home. The
// kernel drops the lock when the process ends, killed or not, so a copy that
// crashed never leaves a claim behind, and no process id is taken for a sign
// of life. The home comes from the password database, not from HOME or the
// XDG variables, so every copy of one user finds the same file whatever its
// environment; and no other user may write there, so nobody else can make
// the file first. (An abstract socket with its peer's uid checked is freed
// at death as well, but any user of the machine can bind our name before
// us, and it exists on Linux only.)
//
// The folder and the file are checked before the lock is taken: the folder
// is a real folder of this user that nobody else may write (a link in its
// place is not followed; a folder others may read, as a umask of 022 or a
// "mkdir -p" makes, is fit: what matters is that nobody else can put a file
// there first), and the file a regular file of this user (a link
// in its place is not followed, so whatever it points at is neither made nor
// locked). Anything else means no claim can be made: the editor then runs
// without one rather than keep the player out.
//
// The claim has a folder to itself: the editor's cache folder may be shared
// with other tools of the project and made by them with any mode.
constexpr auto CacheFolder = Joined("/.cache/", ProgramName);
constexpr auto SingleCopyFolder = Joined(CacheFolder, "/single-copy");
constexpr const char *ClaimFolderPath[]
        = { "/.cache", CacheFolder.data(), SingleCopyFolder.data() };
constexpr char ClaimFile[] = "lock";

// Open for the life of the process; the kernel closes it at the end.
int claimedFile = -1;

// The user's home from the password database; empty when there is none.
std::string homeOfUser()
{
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd *found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (!found || !found->pw_dir || found->pw_dir[0] != '/')
        return {};
    return found->pw_dir;
}

bool ownedByUs(const struct stat &status)
{
    return status.st_uid == getuid();
}

// The claim folder, opened: made on first use, for the user alone, and
// refused (-1) unless it is this user's own folder that no one else may
// write.
int openClaimFolder(const std::string &home)
{
    std::string folder;
    for (const char *step : ClaimFolderPath) {
        folder = home + step;
        ::mkdir(folder.c_str(), 0700); // the checks below tell whether it is fit
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Checked on the open folder itself, so it cannot be swapped after the
    // check.
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode) || !ownedByUs(status)
        || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The claim file in that folder, opened: made on first use, never
// truncated, and refused (-1) unless it is a regular file of this user.
int openClaimFile(int folder)
{
    // O_NONBLOCK: a pipe in its place must not hold the start-up.
    const int fd
            = ::openat(folder, ClaimFile,
                       O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0)
        return -1;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || !ownedByUs(status)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

SingleCopyClaim System::claimSingleCopy()
{
    const std::string home = homeOfUser();
    if (home.empty())
        return SingleCopyClaim::Unavailable;
    const int folder = openClaimFolder(home);
    if (folder < 0)
        return SingleCopyClaim::Unavailable;
    const int file = openClaimFile(folder);
    ::close(folder);
    if (file < 0)
        return SingleCopyClaim::Unavailable;
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
        claimedFile = file;
        return SingleCopyClaim::Claimed;
    }
    const int error = errno;
    ::close(file);
    // Any other failure (a file system without locks) claims nothing.
    return error == EWOULDBLOCK ? SingleCopyClaim::HeldByAnotherCopy : SingleCopyClaim::Unavailable;
}

namespace {

QString systemReason(int error)
{
    return qt_error_string(error);
}

int retryOnInterrupt(const std::function<int()> &call)
{
    int result = 0;
    do {
        result = call();
    } while (result != 0 && errno == EINTR);
    return result;
}

// A save's calls: fsync, and flock() for the save lock. flock() locks are
// advisory: only other saves of this program take them, so a game that
// reads or writes the file meanwhile is never held up.
class PosixDisk : public DiskCalls
{
public:
    QString flushToDevice(QFileDevice &file) override
    {
        const int handle = file.handle();
        if (retryOnInterrupt([handle] { return ::fsync(handle); }) != 0)
            return systemReason(errno);
        return {};
    }

    // A rename is an entry of the folder: it is on the disk once the folder
    // is flushed.
    QString flushFolder(const QString &path) override
    {
        const int folder
                = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return systemReason(errno);
        const int flushed = retryOnInterrupt([folder] { return ::fsync(folder); });
        const int error = errno;
        ::close(folder);
        // Some file systems cannot flush a folder at all; their renames are
        // as safe as they make them.
        if (flushed != 0 && error != EINVAL && error != EROFS)
            return systemReason(error);
        return {};
    }

    LockAttempt tryLockForSaving(QFileDevice &file) override
    {
        const int handle = file.handle();
        if (retryOnInterrupt([handle] { return ::flock(handle, LOCK_EX | LOCK_NB); }) == 0)
            return LockAttempt::Locked;
        return errno == EWOULDBLOCK ? LockAttempt::HeldByAnotherSave : LockAttempt::NoLocksHere;
    }

    void unlock(QFileDevice &file) override { ::flock(file.handle(), LOCK_UN); }

    bool isSameFile(QFileDevice &file, const QString &path) override
    {
        struct stat open;
        struct stat entry;
        return ::fstat(file.handle(), &open) == 0
                && ::lstat(QFile::encodeName(path).constData(), &entry) == 0
                && open.st_dev == entry.st_dev && open.st_ino == entry.st_ino;
    }

    QString shareOwnerAndMode(QFileDevice &original, QFileDevice &copy) override
    {
        struct stat status;
        if (::fstat(original.handle(), &status) != 0)
            return systemReason(errno);
        // Only root may give a file away; anyone may give it a group of
        // their own. Where neither is allowed the copy stays the user's.
        if (::fchown(copy.handle(), status.st_uid, status.st_gid) != 0)
            ::fchown(copy.handle(), uid_t(-1), status.st_gid);
        if (::fchmod(copy.handle(), status.st_mode & 07777) != 0)
            return systemReason(errno);
        return {};
    }

    QString renameOver(const QString &from, const QString &to) override
    {
        if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
            return systemReason(errno);
        return {};
    }

    QString openEntry(QFile &entry, const QString &path) override
    {
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return systemReason(errno);
        entry.setFileName(path);
        if (!entry.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return entry.errorString();
        }
        return {};
    }

    Owner ownerOf(const QString &path, QFileDevice &file) override
    {
        struct stat entry;
        // An entry that cannot be looked at (a name too long, a folder that
        // may not be searched) is nobody's here: what the caller then does
        // with it fails with its own reason.
        if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
            return Owner::NoEntry;
        struct stat open;
        const bool fileOwners = ::fstat(file.handle(), &open) == 0 && open.st_uid == entry.st_uid;
        return entry.st_uid == ::geteuid() || fileOwners ? Owner::Ours : Owner::Another;
    }

    QString identityOf(QFileDevice &file) override
    {
        struct stat status;
        if (::fstat(file.handle(), &status) != 0)
            return {};
        return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
    }

    QString nameAsStored(QFileDevice &, const QString &path) override
    {
        return QFileInfo(path).fileName();
    }
};

} // namespace

DiskCalls &Disk()
{
    static PosixDisk disk;
    return disk;
}

void UseParentConsole()
{
    // A program here always has the streams it was started with.
}

ProtectedFolders AdminOnlyFolders()
{
    return {};
}

void GuardStandardStreams()
{
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is the one just found closed. Read-only,
        // so that a write to it fails (EBADF) as it did while it was closed.
        const int standIn = ::open("/dev/null", O_RDONLY);
        if (standIn >= 0 && standIn != stream)
            ::close(standIn);
    }
}

} // namespace Native
