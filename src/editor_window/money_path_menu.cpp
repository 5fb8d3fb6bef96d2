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

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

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
    const bool there = backup.exists() || backup.isSymLink();
    QAction *restore = menu.addAction(there ? Texts::RestoreItem.in(language).arg(writtenAt(backup))
                                            : Texts::NoBackupItem.in(language),
                                      this, [this] { handle(&Money::restoreBackup); });
    restore->setEnabled(there);
    menu.addAction(Texts::OpenFolderItem.in(language), this,
                   [this] { handle(&Money::openContainingFolder); });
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
    if (platform_.MsgBox(text(Texts::RestoreQuestion)
                                 .arg(CfgPath(), backupPath, writtenAt(QFileInfo(backupPath))),
                         MsgBoxStyle::YesNoWarning, text(Texts::RestoreTitle))
        != MsgBoxAnswer::Yes) {
        return;
    }
    const CfgSaveOutcome outcome = RestoreCfgBackup(loaded_, platform_.Disk());
    if (outcome.kind != CfgSaveOutcome::Saved) {
        platform_.MsgBox(text(Texts::NotRestored).arg(outcome.reason), MsgBoxStyle::OkOnly,
                         text(Texts::RestoreTitle));
        return;
    }
    // The backup now holds the file from before the restore: a later save
    // in this run must not put the restored file in its place, or the
    // restore could not be undone.
    backedUp_.insert(CfgPath());
    showLoadedFile();
}

void Money::openContainingFolder()
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(CfgPath()).absolutePath());
    // Told in a box of its own, later when the system says so after this
    // handler has returned.
    platform_.OpenFolder(folder, [this, folder] {
        RunHandler(platform_, [this, folder] {
            platform_.MsgBox(text(Texts::FolderNotShown.chinese).arg(folder), MsgBoxStyle::OkOnly,
                             text(Texts::OpenFolderItem.chinese));
        });
    });
}
