/*
 * Puts the rules for ending the program around the platform's virtual calls. An ending travels as
 * a ProgramEnded exception up to RunHandler, which records it in ended_ and exitCode_ before
 * calling Quit. When handlers nest, the inner RunHandler absorbs the exception, so the outer modal
 * call throws it anew from those fields.
 */
#include "windowing/platform.h"

#include "program_name.h"

#include "settings_file/cfg_error.h"

#include <exception>

QString Platform::AppTitle()
{
    return QString::fromUtf8(ProgramName);
}

MsgBoxAnswer Platform::MsgBox(const QString &prompt, MsgBoxStyle style, const QString &title,
                              const QString &informative)
{
    const MsgBoxAnswer answer
            = showMsgBox(prompt, informative, style, title.isEmpty() ? AppTitle() : title);
    leaveIfEnded();
    return answer;
}

QString Platform::ShowOpenDialog(const QString &title, const QString &filter,
                                 const QString &initDir, const QStringList &places)
{
    QString chosen = showOpenDialog(title, filter, initDir, places);
    leaveIfEnded();
    return chosen;
}

QString Platform::DialogFolder()
{
    return FirstDialogFolder(
            { copyPlace(), appPath(), recentFiles(), steamGameFolders(), homeFolder() });
}

void Platform::ReportUnhandledError(const QString &description)
{
    showUnhandledError(description, AppTitle());
}

void Platform::End(int exitCode)
{
    throw ProgramEnded { exitCode };
}

void Platform::leaveIfEnded() const
{
    if (ended_)
        throw ProgramEnded { exitCode_ };
}

bool Platform::beginEnding(int exitCode)
{
    // The first ending wins: after End(3), a later beginEnding(1) returns false, exitCode_ stays 3
    // and Quit is not called again.
    if (ended_)
        return false;
    ended_ = true;
    exitCode_ = exitCode;
    return true;
}

void Platform::markEnded(int exitCode)
{
    if (beginEnding(exitCode))
        Quit(exitCode);
}

bool RunHandler(Platform &platform, const std::function<void()> &handler)
{
    if (platform.HasEnded())
        return false;
    QString unhandled;
    try {
        handler();
        return true;
    } catch (const ProgramEnded &ended) {
        platform.markEnded(ended.exitCode);
        return false;
    } catch (const std::exception &error) {
        unhandled = ErrorDescription(error);
    }
    // False when a nested handler has already ended the program and this one then failed: the
    // error goes unreported and the first exit code stands.
    if (platform.beginEnding(1)) {
        platform.ReportUnhandledError(unhandled);
        platform.Quit(1);
    }
    return false;
}

void CommonDialog::ShowOpen()
{
    // Cancelling replaces an earlier FileName with an empty text.
    FileName = platform_.ShowOpenDialog(DialogTitle, Filter, InitDir, Places);
}
