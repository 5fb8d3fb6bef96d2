#include "editor_window/money.h"

#include "editor_window/texts.h"
#include "settings_file/cfg_backup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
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
        tell(Said(Texts::NotRestored, { outcome.reason }), MsgBoxStyle::OkOnly,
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
    platform_.OpenFolder(QDir::toNativeSeparators(QFileInfo(CfgPath()).absolutePath()));
}
