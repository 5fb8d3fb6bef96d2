#include "editor_window/money.h"

#include "editor_window/texts.h"
#include "settings_file/cfg_backup.h"

#include "editor_window/controls.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace {

// When the backup was written, the same in both languages.
QString writtenAt(const QFileInfo &backup)
{
    return backup.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

void Money::fillPathMenu(QMenu &menu)
{
    const MessageLanguage language = interfaceLanguage();
    const QFileInfo backup(CfgBackupPath(CfgPath()));
    // A link whose file is gone is no backup: there is nothing to restore.
    const bool there = backup.exists();
    QAction *restore = menu.addAction(there ? Texts::RestoreItem.in(language).arg(writtenAt(backup))
                                            : Texts::NoBackupItem.in(language),
                                      this, [this] { handle(&Money::restoreBackup); });
    restore->setEnabled(there);
    menu.addAction(Texts::OpenFolderItem.in(language), this,
                   [this] { handle(&Money::openContainingFolder); });
    addRecentFiles(menu, language);
}

void Money::addRecentFiles(QMenu &menu, MessageLanguage language)
{
    QStringList others = platform_.RecentFiles();
    others.removeAll(CfgPath()); // the one open is on the path line
    if (others.isEmpty())
        return;
    menu.addSection(Texts::RecentFilesSection.in(language));
    int number = 0;
    for (const QString &file : others.mid(0, RecentFilesKept - 1)) {
        // A digit picks the item from the keyboard; an & in the path is
        // shown as it is.
        QString text = file;
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = menu.addAction(QStringLiteral("&%1 %2").arg(++number).arg(text), this,
                                       [this, file] { openRecentFile(file); });
        // A file that is gone (its card taken out) cannot be opened.
        item->setEnabled(QFileInfo::exists(file));
    }
}

void Money::openRecentFile(const QString &file)
{
    RunHandler(platform_, [this, file] { openChosenFile(file); });
}

void Money::showPathMenu(const QPoint &global, bool fromKeyboard)
{
    QMenu menu(this);
    fillPathMenu(menu);
    if (fromKeyboard) {
        for (QAction *item : menu.actions()) {
            if (item->isEnabled()) {
                menu.setActiveAction(item);
                break;
            }
        }
    }
    menu.exec(global);
}

void Money::contextMenuEvent(QContextMenuEvent *event)
{
    // What reaches the window has found no menu on its way up: a text box
    // shows its edit menu and keeps the event. A right-click beside the
    // controls shows nothing, as before; the keyboard's menu is the path
    // line's, below it, where the player's eye finds it.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    if (QApplication::focusWidget() == ui_.resolutions) {
        ui_.resolutions->openMenu(); // the resolution button's own menu
        return;
    }
    showPathMenu(ui_.path->mapToGlobal(QPoint(0, ui_.path->height())), true);
}

void Money::keyPressEvent(QKeyEvent *event)
{
    // Windows makes Shift+F10 a context menu itself; X11 gives the key, and
    // no control takes it, so it comes up to here. It opens the menu of the
    // control with the focus, as the Menu key does: a text box's edit menu,
    // or else the path line's.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    QWidget *focus = QApplication::focusWidget();
    if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier && focus) {
        const QPoint at = focus->rect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        QApplication::sendEvent(focus, &menuEvent);
        return;
    }
    QWidget::keyPressEvent(event);
}

void Money::restoreBackup()
{
    const QString backupPath = CfgBackupPath(CfgPath());
    if (tell(Said(Texts::RestoreQuestion,
                  { CfgPath(), backupPath, writtenAt(QFileInfo(backupPath)) }),
             MsgBoxStyle::YesNoWarning, Texts::RestoreTitle)
        != MsgBoxAnswer::Yes) {
        return;
    }
    const CfgSaveOutcome outcome
            = RestoreCfgBackup(loaded_, platform_.Disk(), [this] { waitForAnotherSave(); });
    endWaitForAnotherSave();
    if (outcome.kind != CfgSaveOutcome::Saved) {
        tell(SaidAbout(Texts::NotRestored, outcome.reason), MsgBoxStyle::OkOnly,
             Texts::RestoreTitle);
        return;
    }
    // The backup now holds the file from before the restore, and the next
    // save backs up the restored file: the backup always holds the file as
    // it was just before the editor's latest change to it.
    backedUp_.remove(CfgPath());
    showLoadedFile();
}

void Money::openContainingFolder()
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(CfgPath()).absolutePath());
    // Told in a box of its own, later when the system says so after this
    // handler has returned.
    platform_.OpenFolder(folder, [this, folder] {
        RunHandler(platform_, [this, folder] {
            tell(Said(Texts::FolderNotShown, { folder }), MsgBoxStyle::OkOnly,
                 Texts::OpenFolderItem.chinese);
        });
    });
}
