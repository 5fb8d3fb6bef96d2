/*
 * Answers modal calls from queues that a test fills, and logs them in calls. Boxes, the open
 * dialog and the error report go through record, which also runs whileModal; the other logged
 * calls are appended directly and do not run it. Disk calls go on to the native ones, except a
 * file flush while a failure is set.
 */
#include "support/scripted_platform.h"

#include "windowing/native.h"

void ScriptedPlatform::record(const Call &call)
{
    // Logged before the hook runs, so the hook finds this call last in the list and whatever it
    // triggers comes after.
    calls.push_back(call);
    if (whileModal
        && (call.kind == CallKind::MsgBox || call.kind == CallKind::OpenDialog
            || call.kind == CallKind::UnhandledError)) {
        whileModal(call);
    }
}

MsgBoxAnswer ScriptedPlatform::showMsgBox(const QString &prompt, const QString &informative,
                                          MsgBoxStyle style, const QString &title)
{
    record({ CallKind::MsgBox, prompt, title, style, {}, {}, informative, {} });
    // Only a question uses up the script: an OkOnly box between two questions leaves
    // questionAnswers as it was.
    if (style != MsgBoxStyle::YesNoWarning)
        return MsgBoxAnswer::Ok;
    // Looked at after record, so whileModal can still queue the answer to the very question it is
    // shown.
    if (questionAnswers.empty())
        return MsgBoxAnswer::No;
    const MsgBoxAnswer answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

QString ScriptedPlatform::showOpenDialog(const QString &title, const QString &filter,
                                         const QString &initDir, const QStringList &places)
{
    record({ CallKind::OpenDialog, title, {}, MsgBoxStyle::OkOnly, filter, initDir, {}, places });
    if (openAnswers.empty())
        return {};
    QString answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

bool ScriptedPlatform::prevInstance()
{
    calls.push_back({ CallKind::PrevInstance, {}, {}, MsgBoxStyle::OkOnly, {}, {}, {}, {} });
    return previousInstance;
}

QString ScriptedPlatform::appPath()
{
    calls.push_back({ CallKind::AppPath, {}, {}, MsgBoxStyle::OkOnly, {}, {}, {}, {} });
    return programFolder;
}

void ScriptedPlatform::showUnhandledError(const QString &description, const QString &title)
{
    record({ CallKind::UnhandledError, description, title, MsgBoxStyle::OkOnly, {}, {}, {}, {} });
}

void ScriptedPlatform::openFolder(const QString &folder, std::function<void()> whenItFails)
{
    calls.push_back({ CallKind::OpenFolder, folder, {}, MsgBoxStyle::OkOnly, {}, {}, {}, {} });
    // Runs before openFolder returns, so the caller must be ready for the failure inside its own
    // call.
    if (!folderShown)
        whenItFails();
}

void ScriptedPlatform::Quit(int exitCode)
{
    // Logs the exit code as text and returns; the test process goes on.
    calls.push_back(
            { CallKind::Quit, QString::number(exitCode), {}, MsgBoxStyle::OkOnly, {}, {}, {}, {} });
}

std::vector<ScriptedPlatform::Call> ScriptedPlatform::callsOf(CallKind kind) const
{
    // Holds copies, which stay valid when later calls make the vector grow.
    std::vector<Call> found;
    for (const Call &call : calls) {
        if (call.kind == kind)
            found.push_back(call);
    }
    return found;
}

QStringList ScriptedPlatform::boxPrompts() const
{
    QStringList prompts;
    for (const Call &call : callsOf(CallKind::MsgBox))
        prompts << call.text;
    return prompts;
}

QString ScriptedPlatform::Disk::flushToDevice(QFileDevice &file)
{
    // flushFailure_ refers to the platform's public field, so a reason set or cleared between two
    // flushes counts at the next one.
    return flushFailure_.isEmpty() ? Native::Disk().flushToDevice(file) : flushFailure_;
}

QString ScriptedPlatform::Disk::flushFolder(const QString &path)
{
    // A set flushFailure does not reach folder flushes.
    return Native::Disk().flushFolder(path);
}

DiskCalls::LockAttempt ScriptedPlatform::Disk::tryLockForSaving(QFileDevice &file)
{
    return Native::Disk().tryLockForSaving(file);
}

bool ScriptedPlatform::Disk::isSameFile(QFileDevice &file, const QString &path)
{
    return Native::Disk().isSameFile(file, path);
}

void ScriptedPlatform::Disk::unlock(QFileDevice &file)
{
    Native::Disk().unlock(file);
}

void ScriptedPlatform::Disk::shareOwner(QFileDevice &original, QFileDevice &copy)
{
    Native::Disk().shareOwner(original, copy);
}
