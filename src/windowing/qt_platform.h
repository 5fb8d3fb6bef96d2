#pragma once

#include "windowing/platform.h"

#include <QPointer>
#include <QWidget>

// The platform on real Qt widgets: QMessageBox and QFileDialog; the
// previous-instance test reads the claim the process made at start
// (windowing/native.h).
class QtPlatform : public Platform
{
public:
    // The window that boxes and the dialog are modal to.
    void setWindow(QWidget *window) { window_ = window; }

    // "desc|pattern|desc|pattern" as QFileDialog's "desc (pattern);;…".
    static QString QtFilter(const QString &filter);

protected:
    MsgBoxAnswer showMsgBox(const QString &prompt, const QString &informative, MsgBoxStyle style,
                            const QString &title) override;
    QString showOpenDialog(const QString &title, const QString &filter, const QString &initDir,
                           const QStringList &places) override;
    void showUnhandledError(const QString &description, const QString &title) override;
    bool prevInstance() override;
    QString appPath() override;
    CopyPlace copyPlace() override;
    QString homeFolder() override;
    QStringList steamGameFolders() override;
    QStringList recentFiles() override;
    void keepRecentFiles(const QStringList &files) override;
    DiskCalls &disk() override;
    void openFolder(const QString &folder, std::function<void()> whenItFails) override;
    ProtectedFolders adminOnlyFolders() override;
    void Quit(int exitCode) override;

private:
    QPointer<QWidget> window_;
};
