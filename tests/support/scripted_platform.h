#pragma once

#include "windowing/platform.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// A platform for tests: every modal answer comes from a script, and every
// call is recorded in order.
class ScriptedPlatform : public Platform
{
public:
    enum class CallKind {
        MsgBox,
        OpenDialog,
        PrevInstance,
        AppPath,
        UnhandledError,
        OpenFolder,
        Quit,
    };

    struct Call
    {
        CallKind kind;
        QString text; // the prompt, the dialog's title, the error description or the folder
        QString title; // the box's title as shown (the application's when none was given)
        MsgBoxStyle style = MsgBoxStyle::OkOnly;
        QString filter;
        QString initDir;
        QString informative; // a box's text below its prompt
        QStringList places; // the dialog's side bar
    };

    // The names the open dialog gives, one per ShowOpen; an empty name (or
    // running out of answers) is a cancel.
    std::deque<QString> openAnswers;
    // The answers to Yes/No questions, one per question; No once they run out.
    std::deque<MsgBoxAnswer> questionAnswers;
    // Whether the system's file manager shows a folder it is asked to.
    bool folderShown = true;
    bool previousInstance = false;
    QString programFolder = QStringLiteral("/opt/cfg-editor");
    // Where the copy was put, and what the system says of where games are.
    CopyPlace place = CopyPlace::BesideTheGame;
    QString home = QStringLiteral("/home/player");
    QStringList steamFolders;
    // The recent files as the platform keeps them, newest first.
    QStringList recent;
    // While set, every flush to the device fails with this reason, as a
    // failing disk's does; otherwise the system's own calls run.
    QString flushFailure;
    // The folders Windows protects: none, as on a system but Windows.
    ProtectedFolders windowsFolders;

    // Run while a box or the dialog is open, to look at or act on the window
    // as a player could not, before the modal call returns. When what it runs
    // ends the program, the handler that opened the box goes no further, as
    // on the real platform.
    std::function<void(const Call &)> whileModal;

    std::vector<Call> calls;

    // The recorded calls of one kind, and the texts of the boxes shown.
    std::vector<Call> callsOf(CallKind kind) const;
    QStringList boxPrompts() const;

protected:
    MsgBoxAnswer showMsgBox(const QString &prompt, const QString &informative, MsgBoxStyle style,
                            const QString &title) override;
    QString showOpenDialog(const QString &title, const QString &filter, const QString &initDir,
                           const QStringList &places) override;
    void showUnhandledError(const QString &description, const QString &title) override;
    bool prevInstance() override;
    QString appPath() override;
    CopyPlace copyPlace() override { return place; }
    QString homeFolder() override { return home; }
    QStringList steamGameFolders() override { return steamFolders; }
    QStringList recentFiles() override { return recent; }
    void keepRecentFiles(const QStringList &files) override { recent = files; }
    DiskCalls &disk() override { return disk_; }
    void openFolder(const QString &folder, std::function<void()> whenItFails) override;
    ProtectedFolders adminOnlyFolders() override { return windowsFolders; }
    void Quit(int exitCode) override;

private:
    // The system's calls, but for a flush told to fail.
    class Disk : public DiskCalls
    {
    public:
        explicit Disk(const QString &flushFailure) : flushFailure_(flushFailure) { }
        QString flushToDevice(QFileDevice &file) override;
        QString flushFolder(const QString &path) override;
        LockAttempt tryLockForSaving(QFileDevice &file) override;
        void unlock(QFileDevice &file) override;
        bool isSameFile(QFileDevice &file, const QString &path) override;
        void shareOwner(QFileDevice &original, QFileDevice &copy) override;

    private:
        const QString &flushFailure_;
    };

    void record(const Call &call);

    Disk disk_ { flushFailure };
};
