#include "windowing/native.h"

#include <QFileDevice>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtGlobal>

#ifdef Q_OS_WIN

#include <windows.h>

#include <aclapi.h>
#include <io.h>
#include <sddl.h>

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

SingleCopyClaim claimOnce()
{
    const std::vector<BYTE> userPart = tokenPart(TokenUser);
    if (userPart.empty())
        return SingleCopyClaim::Unavailable;
    const PSID user = reinterpret_cast<const TOKEN_USER *>(userPart.data())->User.Sid;
    const std::wstring userName = sidText(user);
    if (userName.empty())
        return SingleCopyClaim::Unavailable;

    const std::wstring name = L"Local\\cfg-editor-" + userName;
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

} // namespace

QString FlushToDevice(QFileDevice &file)
{
    // QFile's handle is a C runtime descriptor; the flush wants the system's.
    const intptr_t handle = _get_osfhandle(file.handle());
    if (handle == intptr_t(INVALID_HANDLE_VALUE))
        return qt_error_string(ERROR_INVALID_HANDLE);
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(handle)))
        return qt_error_string(int(GetLastError()));
    return {};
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

// The system's own message font: 9 points (12 pixels at 96 dots per inch,
// and Qt keeps logical pixels at any scaling), Segoe UI or Microsoft YaHei UI
// with Microsoft YaHei for the Chinese glyphs. Its digits are about 6.8
// pixels wide, so the tightest caption still fits; the player's own choice
// of font stays.
QFont InterfaceFont()
{
    return QGuiApplication::font();
}

} // namespace Native

#else // POSIX

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
// is a real folder of this user that nobody else may enter (a link in its
// place is not followed), and the file a regular file of this user (a link
// in its place is not followed, so whatever it points at is neither made nor
// locked). Anything else means no claim can be made: the editor then runs
// without one rather than keep the player out.
//
// The claim has a folder to itself: the editor's cache folder may be shared
// with other tools of the project and made by them with any mode.
constexpr const char *ClaimFolderPath[]
        = { "/.cache", "/.cache/cfg-editor", "/.cache/cfg-editor/single-copy" };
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

// The claim folder, opened: made on first use, and refused (-1) unless it is
// this user's own folder that no one else may enter.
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
        || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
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

SingleCopyClaim claimOnce()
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

} // namespace

QString FlushToDevice(QFileDevice &file)
{
    int result = 0;
    do {
        result = ::fsync(file.handle());
    } while (result != 0 && errno == EINTR);
    return result == 0 ? QString() : qt_error_string(errno);
}

void UseParentConsole()
{
    // A program here always has the streams it was started with.
}

// Without a desktop theme Qt picks DejaVu Sans, which has no Chinese glyphs
// and wide digits: the fallback's captions run under their text boxes. The
// package depends on WenQuanYi Micro Hei, whose digits are 6.6 pixels wide
// at a 12-pixel em and whose line is 14 pixels high. The other families are
// for systems without it, in the order they come closest to those metrics.
// One family is set, the first installed: Qt asks fontconfig for the
// fallbacks of a list of families at once, but for a single family only
// when a character is missing from it.
QFont InterfaceFont()
{
    static const char *const Families[] = {
        "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Source Han Sans SC", "Droid Sans Fallback",
        "WenQuanYi Zen Hei",   "PingFang SC",      "Heiti SC",
    };
    QFont font = QGuiApplication::font();
    for (const char *family : Families) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            font.setFamily(QString::fromLatin1(family));
            break;
        }
    }
    // Pixels, not points: the layout is in pixels, whatever the screen's
    // dots per inch.
    font.setPixelSize(12);
    return font;
}

} // namespace Native

#endif

namespace Native {

SingleCopyClaim ClaimSingleCopy()
{
    static const SingleCopyClaim claim = claimOnce();
    return claim;
}

} // namespace Native
