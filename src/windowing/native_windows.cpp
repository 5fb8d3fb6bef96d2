#include "windowing/native_p.h"

#include <QFileDevice>
#include <QtGlobal>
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

} // namespace Native
