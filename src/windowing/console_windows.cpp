#include "windowing/console.h"

#include <QByteArray>
#include <QDir>

#include <windows.h>

#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace Console {
namespace {

// The handle that the C runtime writes the stream to: the one the program
// was started with, or the console's once a windowed program has attached
// to its parent's (Native::UseParentConsole).
HANDLE handleOf(Stream stream)
{
    std::FILE *file = stream == Stream::Output ? stdout : stderr;
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// Line ends as Windows' own programs write them.
QString withWindowsLineEnds(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The code page of the console's output (936 for a Chinese Windows, 65001
// after "chcp 65001"); the ANSI code page where the program has no console.
UINT outputCodePage()
{
    const UINT page = GetConsoleOutputCP();
    return page != 0 ? page : GetACP();
}

std::optional<QString> lastError()
{
    return qt_error_string(int(GetLastError()));
}

} // namespace

QStringList ProgramArguments(int, char **)
{
    QStringList arguments;
    int count = 0;
    LPWSTR *words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(words[i]);
    LocalFree(words);
    return arguments;
}

std::optional<QString> ArgumentNotAsGiven(int, char **)
{
    return std::nullopt;
}

QByteArray AsTheTerminalReads(const QString &text)
{
    const std::wstring wide = withWindowsLineEnds(text).toStdWString();
    if (wide.empty())
        return {};
    const UINT page = outputCodePage();
    const int size = WideCharToMultiByte(page, 0, wide.data(), int(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(page, 0, wide.data(), int(wide.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

std::optional<QString> Write(Stream stream, const QString &text)
{
    const HANDLE handle = handleOf(stream);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return lastError();
    }
    if (isConsole(handle)) {
        const std::wstring wide = withWindowsLineEnds(text).toStdWString();
        for (std::size_t done = 0; done < wide.size();) {
            DWORD written = 0;
            if (!WriteConsoleW(handle, wide.data() + done, DWORD(wide.size() - done), &written,
                               nullptr)
                || written == 0)
                return lastError();
            done += written;
        }
        return std::nullopt;
    }
    const QByteArray bytes = AsTheTerminalReads(text);
    for (qsizetype done = 0; done < bytes.size();) {
        DWORD written = 0;
        if (!WriteFile(handle, bytes.constData() + done, DWORD(bytes.size() - done), &written,
                       nullptr)
            || written == 0)
            return lastError();
        done += written;
    }
    return std::nullopt;
}

std::optional<int> Columns(Stream stream)
{
    CONSOLE_SCREEN_BUFFER_INFO info {};
    if (!GetConsoleScreenBufferInfo(handleOf(stream), &info))
        return std::nullopt;
    return int(info.srWindow.Right - info.srWindow.Left + 1);
}

WindowRun RunWindowProgram(const char *windowProgram, char **)
{
    std::vector<wchar_t> own(32768);
    const DWORD length = GetModuleFileNameW(nullptr, own.data(), DWORD(own.size()));
    std::wstring path(own.data(), length);
    path = path.substr(0, path.find_last_of(L"\\/") + 1)
            + QString::fromUtf8(windowProgram).toStdWString();
    WindowRun run { 0, QDir::toNativeSeparators(QString::fromStdWString(path)), {} };

    // Started from Explorer, this program has a console of its own, which
    // would stay open behind the window: it goes. Started from cmd or
    // PowerShell, it shares theirs and keeps it.
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) == 1)
        FreeConsole();

    // The command line as it was given, quotes and all.
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        run.status = 127;
        run.failure = *lastError();
        return run;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    run.status = int(status);
    return run;
}

} // namespace Console
