/*
 * Answers window requests without showing anything: each one is logged in calls, and answers come
 * from values set beforehand. Boxes and the open dialog go through record(), which may run
 * whileModal as if the box were still open; leaveIfEnded() then stops the caller if the program
 * ended meanwhile.
 */
#include "windowing/scripted_platform.h"

void ScriptedPlatform::record(const Call &call)
{
    // Logged before the hook runs, so calls made from inside whileModal come after the box that
    // was open.
    calls.push_back(call);
    if (whileModal
        && (call.kind == CallKind::MsgBox || call.kind == CallKind::OpenDialog
            || call.kind == CallKind::UnhandledError)) {
        whileModal(call);
    }
}

void ScriptedPlatform::MsgBox(const QString &prompt, MsgBoxStyle style, const QString &title)
{
    record({ CallKind::MsgBox, prompt, title.isEmpty() ? AppTitle() : title, style, {}, {} });
    leaveIfEnded();
}

QString ScriptedPlatform::ShowOpenDialog(const QString &title, const QString &filter,
                                         const QString &initDir)
{
    record({ CallKind::OpenDialog, title, {}, MsgBoxStyle::OkOnly, filter, initDir });
    // Checked before an answer is taken, so a dialog cut short by the program's end leaves
    // openAnswers untouched.
    leaveIfEnded();
    // With no answers left, the dialog counts as cancelled.
    if (openAnswers.empty())
        return {};
    QString answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

bool ScriptedPlatform::PrevInstance()
{
    calls.push_back({ CallKind::PrevInstance, {}, {}, MsgBoxStyle::OkOnly, {}, {} });
    return previousInstance;
}

QString ScriptedPlatform::AppPath()
{
    calls.push_back({ CallKind::AppPath, {}, {}, MsgBoxStyle::OkOnly, {}, {} });
    return appPath;
}

void ScriptedPlatform::ReportUnhandledError(const QString &description)
{
    // No leaveIfEnded() follows, so this returns normally even when the program has already ended.
    record({ CallKind::UnhandledError, description, AppTitle(), MsgBoxStyle::OkOnly, {}, {} });
}

void ScriptedPlatform::Quit(int exitCode)
{
    calls.push_back({ CallKind::Quit, QString::number(exitCode), {}, MsgBoxStyle::OkOnly, {}, {} });
}

std::vector<ScriptedPlatform::Call> ScriptedPlatform::callsOf(CallKind kind) const
{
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
