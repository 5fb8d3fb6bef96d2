#include "windowing/platform.h"

#include "settings_file/cfg_error.h"

#include <exception>

QString Platform::AppTitle()
{
    return QStringLiteral("cfg-editor");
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
    } catch (const CfgError &error) {
        unhandled = error.description();
    } catch (const std::exception &error) {
        unhandled = QString::fromLocal8Bit(error.what());
    }
    if (platform.beginEnding(1)) {
        platform.ReportUnhandledError(unhandled);
        platform.Quit(1);
    }
    return false;
}

void CommonDialog::ShowOpen()
{
    FileName = platform_.ShowOpenDialog(DialogTitle, Filter, InitDir);
}
