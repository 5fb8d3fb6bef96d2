#include "windowing/native_p.h"

#include "program_name.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>
#include <windows.h>

#include <aclapi.h>
#include <fcntl.h>
#include <io.h>
#include <sddl.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace Native {
namespace {

// The claim is a named mutex in the user's session ("Local\"), named after
// the user's SID so that each user has one of their own. The system destroys
// it when its last handle closes, which happens when the process ends however
// it ends: a copy that was killed never leaves a claim behind, and no process
// id is taken for a sign of life.

// The handle of the claimed mutex: never closed, the system closes it at the
// end of the process.
HANDLE claimedMutex = nullptr;

// One part of this process's token (TokenUser or TokenOwner); empty when it
// cannot be read.
std::vector<BYTE> tokenPart(TOKEN_INFORMATION_CLASS part)
{
    std::vector<BYTE> buffer;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return buffer;
    DWORD size = 0;
    GetTokenInformation(token, part, nullptr, 0, &size);
    buffer.resize(size);
    if (size == 0 || !GetTokenInformation(token, part, buffer.data(), size, &size))
        buffer.clear();
    CloseHandle(token);
    return buffer;
}

std::wstring sidText(PSID sid)
{
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text))
        return {};
    std::wstring result(text);
    LocalFree(text);
    return result;
}

// Whether a mutex that already had our name is this user's own: its owner is
// the user or the owner that this user's objects get (for an elevated copy,
// the administrators' group). One planted under our name by someone else
// must not keep the player out. When the owner cannot be read, the name,
// which only this user's copies use, decides.
bool ownedByThisUser(HANDLE mutex, PSID user, PSID objectOwner)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(mutex, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                        nullptr, nullptr, &descriptor)
        != ERROR_SUCCESS)
        return true;
    const bool ours = !owner || !IsValidSid(owner) || EqualSid(owner, user)
            || (objectOwner && EqualSid(owner, objectOwner));
    LocalFree(descriptor);
    return ours;
}

} // namespace

SingleCopyClaim System::claimSingleCopy()
{
    const std::vector<BYTE> userPart = tokenPart(TokenUser);
    if (userPart.empty())
        return SingleCopyClaim::Unavailable;
    const PSID user = reinterpret_cast<const TOKEN_USER *>(userPart.data())->User.Sid;
    const std::wstring userName = sidText(user);
    if (userName.empty())
        return SingleCopyClaim::Unavailable;

    const std::wstring name
            = L"Local\\" + QString::fromUtf8(ProgramName).toStdWString() + L"-" + userName;
    SetLastError(ERROR_SUCCESS);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    const DWORD error = GetLastError();
    // No handle at all: the name is taken by an object we may not open (one
    // that another user made) or there is no session namespace.
    if (!mutex)
        return SingleCopyClaim::Unavailable;
    if (error != ERROR_ALREADY_EXISTS) {
        claimedMutex = mutex;
        return SingleCopyClaim::Claimed;
    }
    const std::vector<BYTE> ownerPart = tokenPart(TokenOwner);
    const PSID objectOwner = ownerPart.empty()
            ? nullptr
            : reinterpret_cast<const TOKEN_OWNER *>(ownerPart.data())->Owner;
    const bool anotherCopy = ownedByThisUser(mutex, user, objectOwner);
    CloseHandle(mutex);
    return anotherCopy ? SingleCopyClaim::HeldByAnotherCopy : SingleCopyClaim::Unavailable;
}

namespace {

// The system's handle of an open file; QFile's is a C runtime descriptor.
HANDLE systemHandle(QFileDevice &file)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
}

const wchar_t *wide(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

// The entry at path itself, not what a link or junction there points at.
HANDLE openItself(const QString &path, DWORD access)
{
    return CreateFileW(wide(QDir::toNativeSeparators(path)), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                       nullptr);
}

// The save lock is one byte far beyond the end of any settings file.
// Windows' byte locks are binding for every reader and writer of the bytes
// they cover: a lock on the file's own bytes would make the game's reads
// fail while a save waits in a question box. No program reads or writes at
// that offset, so only the saves of this program, which lock the same byte,
// hold each other up.
OVERLAPPED saveLockPlace()
{
    OVERLAPPED place {};
    place.Offset = 0xFFFFFFFE;
    place.OffsetHigh = 0x7FFFFFFF;
    return place;
}

class WindowsDisk : public DiskCalls
{
public:
    QString flushToDevice(QFileDevice &file) override
    {
        const HANDLE handle = systemHandle(file);
        if (handle == INVALID_HANDLE_VALUE)
            return qt_error_string(ERROR_INVALID_HANDLE);
        if (!FlushFileBuffers(handle))
            return qt_error_string(int(GetLastError()));
        return {};
    }

    QString flushFolder(const QString &) override
    {
        // Windows gives programs no flush of a folder's entries: its file
        // systems keep a rename in their own journal.
        return {};
    }

    LockAttempt tryLockForSaving(QFileDevice &file) override
    {
        OVERLAPPED place = saveLockPlace();
        if (LockFileEx(systemHandle(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                       1, 0, &place))
            return LockAttempt::Locked;
        const DWORD error = GetLastError();
        return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING
                ? LockAttempt::HeldByAnotherSave
                : LockAttempt::NoLocksHere;
    }

    void unlock(QFileDevice &file) override
    {
        OVERLAPPED place = saveLockPlace();
        UnlockFileEx(systemHandle(file), 0, 1, 0, &place);
    }

    bool isSameFile(QFileDevice &file, const QString &path) override
    {
        // The entry itself, not what a link there points at.
        const HANDLE entry = openItself(path, 0);
        if (entry == INVALID_HANDLE_VALUE)
            return false;
        BY_HANDLE_FILE_INFORMATION open {};
        BY_HANDLE_FILE_INFORMATION other {};
        const bool same = GetFileInformationByHandle(systemHandle(file), &open)
                && GetFileInformationByHandle(entry, &other)
                && open.dwVolumeSerialNumber == other.dwVolumeSerialNumber
                && open.nFileIndexHigh == other.nFileIndexHigh
                && open.nFileIndexLow == other.nFileIndexLow;
        CloseHandle(entry);
        return same;
    }

    QString shareOwnerAndMode(QFileDevice &original, QFileDevice &copy) override
    {
        // A new file takes its folder's permissions, which the backup shares
        // with the file beside it; of the file's own, only read-only is kept.
        if (!copy.setPermissions(original.permissions()))
            return copy.errorString();
        return {};
    }

    QString renameOver(const QString &from, const QString &to) override
    {
        if (!MoveFileExW(wide(QDir::toNativeSeparators(from)), wide(QDir::toNativeSeparators(to)),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return qt_error_string(int(GetLastError()));
        return {};
    }

    QString openEntry(QFile &entry, const QString &path) override
    {
        const HANDLE handle = openItself(path, GENERIC_READ);
        if (handle == INVALID_HANDLE_VALUE)
            return qt_error_string(int(GetLastError()));
        BY_HANDLE_FILE_INFORMATION info {};
        if (!GetFileInformationByHandle(handle, &info)
            || (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))
                    != 0) {
            CloseHandle(handle);
            return qt_error_string(ERROR_CANT_ACCESS_FILE);
        }
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY);
        if (fd < 0) {
            CloseHandle(handle);
            return qt_error_string(ERROR_INVALID_HANDLE);
        }
        entry.setFileName(path);
        if (!entry.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            _close(fd);
            return entry.errorString();
        }
        return {};
    }

    Owner ownerOf(const QString &path, QFileDevice &file) override
    {
        const HANDLE entry = openItself(path, READ_CONTROL);
        if (entry == INVALID_HANDLE_VALUE)
            return Owner::NoEntry;
        const std::vector<BYTE> userPart = tokenPart(TokenUser);
        const std::vector<BYTE> ownerPart = tokenPart(TokenOwner);
        PSID owner = nullptr;
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        PSID fileOwner = nullptr;
        PSECURITY_DESCRIPTOR fileDescriptor = nullptr;
        const bool known = GetSecurityInfo(entry, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                                           &owner, nullptr, nullptr, nullptr, &descriptor)
                        == ERROR_SUCCESS
                && owner && IsValidSid(owner);
        CloseHandle(entry);
        GetSecurityInfo(systemHandle(file), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &fileOwner,
                        nullptr, nullptr, nullptr, &fileDescriptor);
        const auto is = [owner](PSID other) {
            return other && IsValidSid(other) && EqualSid(owner, other);
        };
        // An owner that cannot be read is taken for ours: the folders of a
        // Windows game are seldom shared, and a save must not stop there.
        const bool ours = !known
                || (!userPart.empty()
                    && is(reinterpret_cast<const TOKEN_USER *>(userPart.data())->User.Sid))
                || (!ownerPart.empty()
                    && is(reinterpret_cast<const TOKEN_OWNER *>(ownerPart.data())->Owner))
                || is(fileOwner);
        if (descriptor)
            LocalFree(descriptor);
        if (fileDescriptor)
            LocalFree(fileDescriptor);
        return ours ? Owner::Ours : Owner::Another;
    }

    QString identityOf(QFileDevice &file) override
    {
        BY_HANDLE_FILE_INFORMATION info {};
        if (!GetFileInformationByHandle(systemHandle(file), &info))
            return {};
        return QStringLiteral("%1:%2:%3")
                .arg(info.dwVolumeSerialNumber)
                .arg(info.nFileIndexHigh)
                .arg(info.nFileIndexLow);
    }

    QString nameAsStored(QFileDevice &file, const QString &path) override
    {
        std::vector<wchar_t> buffer(32768);
        const DWORD length
                = GetFinalPathNameByHandleW(systemHandle(file), buffer.data(), DWORD(buffer.size()),
                                            FILE_NAME_NORMALIZED | VOLUME_NAME_NONE);
        if (length == 0 || length >= buffer.size())
            return QFileInfo(path).fileName();
        return QFileInfo(QDir::fromNativeSeparators(
                                 QString::fromWCharArray(buffer.data(), int(length))))
                .fileName();
    }
};

} // namespace

DiskCalls &Disk()
{
    static WindowsDisk disk;
    return disk;
}

ProtectedFolders AdminOnlyFolders()
{
    ProtectedFolders folders;
    for (const char *name : { "ProgramFiles", "ProgramFiles(x86)", "ProgramW6432", "SystemRoot" }) {
        const QString folder = qEnvironmentVariable(name);
        if (!folder.isEmpty())
            folders.roots << folder;
    }
    folders.localAppData = qEnvironmentVariable("LOCALAPPDATA");
    return folders;
}

void GuardStandardStreams()
{
    // A program here gets no numbers for its streams that a file could take.
}

void UseParentConsole()
{
    // A windowed program starts without a console. Started from one, it
    // writes there; output already sent to a file or a pipe stays there.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    const struct
    {
        DWORD handle;
        FILE *stream;
    } Streams[] = { { STD_OUTPUT_HANDLE, stdout }, { STD_ERROR_HANDLE, stderr } };
    for (const auto &stream : Streams) {
        const HANDLE current = GetStdHandle(stream.handle);
        if (current == nullptr || current == INVALID_HANDLE_VALUE
            || GetFileType(current) == FILE_TYPE_UNKNOWN) {
            if (std::freopen("CONOUT$", "w", stream.stream))
                std::setvbuf(stream.stream, nullptr, _IONBF, 0);
        }
    }
}

} // namespace Native
