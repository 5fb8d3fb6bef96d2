#pragma once

#include "settings_file/cfg_virtual_store.h"
#include "settings_file/disk_calls.h"
#include "windowing/dialog_folders.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

enum class MsgBoxStyle {
    OkOnly,
    OkInformation, // OK with the information icon
    YesNoWarning, // a question: Yes and No, with the warning icon
};

enum class MsgBoxAnswer {
    Ok,
    Yes,
    No,
};

// Thrown by Platform::End() to leave every handler at once; RunHandler
// catches it and nothing after the ending step runs.
struct ProgramEnded
{
    int exitCode = 0;
};

// What the window's handlers ask of the windowing platform. The public calls
// hold the contract every platform shares (the application's title for a box
// without one, and no return into a handler once the program has ended while
// a box was open); an implementation only shows. The Qt implementation shows
// real boxes and dialogs; tests script every answer.
class Platform
{
public:
    virtual ~Platform() = default;

    // A modal message box; an empty title shows the application's title.
    // The informative text, where there is one, shows below the prompt.
    // Returns the player's answer: Ok, or Yes or No for a question.
    MsgBoxAnswer MsgBox(const QString &prompt, MsgBoxStyle style = MsgBoxStyle::OkOnly,
                        const QString &title = {}, const QString &informative = {});

    // The modal open-file dialog. filter is in "description|pattern" pairs
    // joined by "|"; places are the folders its side bar lists besides the
    // system's own. Returns the chosen full path, or an empty text when the
    // player cancels.
    QString ShowOpenDialog(const QString &title, const QString &filter, const QString &initDir,
                           const QStringList &places = {});

    // True when another copy of the program is already running for this user.
    bool PrevInstance() { return prevInstance(); }

    // The program's folder: the one that holds the executable, or for the
    // portable Linux build the folder the player unpacked.
    QString AppPath() { return appPath(); }

    // The folder the open dialog starts in (see FirstDialogFolder): the
    // program's folder for a copy unpacked where the player chose, and for
    // an installed one the folder of the file opened last, a Steam
    // library's or the home folder.
    QString DialogFolder();

    // The game folders of the Steam libraries on this machine.
    QStringList SteamGameFolders() { return steamGameFolders(); }

    // The files opened last, newest first, as the platform keeps them for
    // the program from one run to the next; the one opened is put first.
    QStringList RecentFiles() { return recentFiles(); }
    void RememberOpened(const QString &path)
    {
        keepRecentFiles(WithFileOpened(recentFiles(), path));
    }

    // The folders that Windows protects from programs without
    // administrator rights, and the user's own application data; none on
    // other systems.
    ProtectedFolders AdminOnlyFolders() { return adminOnlyFolders(); }

    // Shows the folder in the system's file manager. Where none can show it
    // (none is there, or the one there fails), whenItFails runs: at once, or
    // later from the event loop once the system has said so.
    void OpenFolder(const QString &folder, std::function<void()> whenItFails)
    {
        openFolder(folder, std::move(whenItFails));
    }

    // The system's calls that a save makes (the flush to the device, the
    // save lock), so that a test can make the device fail under the window.
    DiskCalls &Disk() { return disk(); }

    // The box that tells an error no handler dealt with; the program ends
    // after it (RunHandler sees to that).
    void ReportUnhandledError(const QString &description);

    // Ends the program at once: never returns.
    [[noreturn]] void End(int exitCode = 0);

    bool HasEnded() const { return ended_; }
    int ExitCode() const { return exitCode_; }

    static QString AppTitle();

protected:
    // Each shows and waits; the title is already resolved.
    virtual MsgBoxAnswer showMsgBox(const QString &prompt, const QString &informative,
                                    MsgBoxStyle style, const QString &title)
            = 0;
    virtual QString showOpenDialog(const QString &title, const QString &filter,
                                   const QString &initDir, const QStringList &places)
            = 0;
    virtual void showUnhandledError(const QString &description, const QString &title) = 0;
    virtual bool prevInstance() = 0;
    virtual QString appPath() = 0;
    virtual CopyPlace copyPlace() = 0;
    virtual QString homeFolder() = 0;
    virtual QStringList steamGameFolders() = 0;
    virtual QStringList recentFiles() = 0;
    virtual void keepRecentFiles(const QStringList &files) = 0;
    virtual DiskCalls &disk() = 0;
    virtual void openFolder(const QString &folder, std::function<void()> whenItFails) = 0;
    virtual ProtectedFolders adminOnlyFolders() = 0;

    // Stops the event loop (if one runs) once the program has ended.
    virtual void Quit(int exitCode) = 0;

private:
    friend bool RunHandler(Platform &platform, const std::function<void()> &handler);
    // For a modal call that has just returned: a handler run while it was
    // open may have ended the program, and then the handler that opened it
    // must not go on either.
    void leaveIfEnded() const;
    // The program counts as ended from here on, so no handler starts while
    // the report of an unhandled error is still on screen.
    bool beginEnding(int exitCode);
    void markEnded(int exitCode);

    bool ended_ = false;
    int exitCode_ = 0;
};

// Runs one event handler to its end. An error that escapes it goes to the
// report of an unhandled error and ends the program; so does End(). Once the
// program has ended no handler runs again. Returns false when it has ended.
bool RunHandler(Platform &platform, const std::function<void()> &handler);

// The open-file dialog component of the window: its properties are set
// first, ShowOpen asks the platform, FileName holds the answer.
class CommonDialog
{
public:
    explicit CommonDialog(Platform &platform) : platform_(platform) { }

    QString DialogTitle;
    QString Filter;
    QString InitDir;
    // The folders the side bar lists besides the system's own.
    QStringList Places;
    QString FileName;

    void ShowOpen();

private:
    Platform &platform_;
};
