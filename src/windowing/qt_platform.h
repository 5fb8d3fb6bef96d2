#pragma once

#include "windowing/platform.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QScreen;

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
    void useQtTexts();
    // The window, once it is on the screen: the parent of boxes and the
    // dialog, which they are centred over; none before, when they are the
    // program's first sight and centred on the screen.
    QWidget *shownWindow() const;
    const QScreen *screen() const;
    void centreWhenShown(QWidget &box) const;
    // Makes the dialog no larger than the screen's free area.
    void fitOnScreen(QWidget &dialog) const;

    QPointer<QWidget> window_;
    // The language Qt's own texts are in, once they have been loaded.
    std::optional<MessageLanguage> qtTextsIn_;
};
