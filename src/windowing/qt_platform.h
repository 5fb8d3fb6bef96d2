#pragma once

#include "windowing/platform.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLockFile;

// The platform on real Qt widgets: QMessageBox, QFileDialog and a per-user
// lock file for the single-copy rule.
class QtPlatform : public Platform
{
public:
    QtPlatform();
    ~QtPlatform() override;

    // The window that boxes and the dialog are modal to.
    void setWindow(QWidget *window) { window_ = window; }

    // "desc|pattern|desc|pattern" as QFileDialog's "desc (pattern);;…".
    static QString QtFilter(const QString &filter);
    // Where the single-copy lock lives: a folder only this user can write.
    static QString InstanceLockPath();

protected:
    MsgBoxAnswer showMsgBox(const QString &prompt, MsgBoxStyle style,
                            const QString &title) override;
    QString showOpenDialog(const QString &title, const QString &filter,
                           const QString &initDir) override;
    void showUnhandledError(const QString &description, const QString &title) override;
    bool prevInstance() override;
    QString appPath() override;
    void Quit(int exitCode) override;

private:
    QPointer<QWidget> window_;
    std::unique_ptr<QLockFile> instanceLock_;
};
