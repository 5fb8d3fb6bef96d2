#pragma once

#include "program_name.h"
#include "settings_file/cfg_texts.h"

#include <QString>
#include <QStringList>

// The texts the window shows the player outside its layout and caption
// tables, each named once by its id in the catalogues
// (translations/cfg-editor_<language>.ts), which hold it in every language.
// The tables use the captions that also appear here (the status line's
// warning) from this header too.
namespace Texts {

// The window's title: Chinese until English is chosen, and English from
// then on (choosing Chinese again keeps it).
inline constexpr Message WindowTitle { "window.window-title" };

// The credit line at the window's foot (%1 the program's name), and what a
// screen reader calls it.
inline constexpr Message CreditLine { "window.credit-line" };
inline constexpr Message CreditName { "window.credit-name" };

// The status line.
inline constexpr Message StatusWarning { "window.status-warning" };
inline constexpr Message Saved { "window.saved" };

// Start-up.
inline constexpr Message StartWarning { "window.start-warning" };
inline constexpr Message AlreadyRunning { "window.already-running" };
inline constexpr Message AlreadyRunningTitle { "window.already-running-title" };
inline constexpr Message DialogTitle { "window.dialog-title" };
inline constexpr Message DialogFilter { "window.dialog-filter" };

// A file that cannot be opened, and why.
inline constexpr Message RefusedTitle { "window.refused-title" };

// A save that does not go through.
inline constexpr Message SaveFailedTitle { "window.save-failed-title" };
inline constexpr Message CannotStore { "window.cannot-store" };
inline constexpr Message NotSaved { "window.not-saved" };
inline constexpr Message ChangedOnDiskTitle { "window.changed-on-disk-title" };
inline constexpr Message ChangedOnDisk { "window.changed-on-disk" };
inline constexpr Message BackupFailedTitle { "window.backup-failed-title" };
inline constexpr Message BackupFailed { "window.backup-failed" };

// The copy of a file under Program Files that Windows keeps for the game.
inline constexpr Message VirtualStoreTitle { "window.virtual-store-title" };
inline constexpr Message VirtualStoreQuestion { "window.virtual-store-question" };
inline constexpr Message ProtectedFolderHint { "window.protected-folder-hint" };

// The path line's menu: the backup put back, the file's folder shown.
inline constexpr Message PathMenuTip { "window.path-menu-tip" };
inline constexpr Message RestoreItem { "window.restore-item" };
inline constexpr Message NoBackupItem { "window.no-backup-item" };
inline constexpr Message OpenFolderItem { "window.open-folder-item" };
// Below them, the files opened before, each opened as if picked in the dialog.
inline constexpr Message RecentFilesSection { "window.recent-files-section" };
inline constexpr Message RestoreTitle { "window.restore-title" };
inline constexpr Message RestoreQuestion { "window.restore-question" };
// On the status line after a restore, until the warning comes back.
inline constexpr Message Restored { "window.restored" };
inline constexpr Message NotRestored { "window.not-restored" };

// The hidden time-limit group, and why a file's time limit cannot be shown.
inline constexpr Message TimeLimitTitle { "window.time-limit-title" };
inline constexpr Message NoTimeLimit { "window.no-time-limit" };
inline constexpr Message NoTimeLimitMinutes { "window.no-time-limit-minutes" };
inline constexpr Message NoTimeLimitOutcome { "window.no-time-limit-outcome" };
inline constexpr Message BadTimeLimitOutcome { "window.bad-time-limit-outcome" };

// What a screen reader says of the controls out of sight below the window:
// the start of each one's name, before the captions around it, and what it
// does, as its description.
inline constexpr Message OutOfSight { "window.out-of-sight" };
inline constexpr Message OutOfSightInert { "window.out-of-sight-inert" };
inline constexpr Message OutOfSightField { "window.out-of-sight-field" };
inline constexpr Message OutOfSightMinimap { "window.out-of-sight-minimap" };
inline constexpr Message OutOfSightTimeLimit { "window.out-of-sight-time-limit" };

// The errors of a handler that asks for a control the window lacks, or for
// a value a control cannot take; the report of an unhandled error shows them.
inline constexpr Message NoSuchControl { "window.no-such-control" };
inline constexpr Message WrongKindOfControl { "window.wrong-kind-of-control" };
inline constexpr Message BadCheckValue { "window.bad-check-value" };

// The resolution menu beside the height: its button's name and tooltip, and
// the item for each of the player's screens.
inline constexpr Message ResolutionMenu { "window.resolution-menu" };
inline constexpr Message ThisScreen { "window.this-screen" };

// The folder that no file manager could show, with its path so that the
// player can go there; titled as the menu's item.
inline constexpr Message FolderNotShown { "window.folder-not-shown" };

} // namespace Texts

// The message with %1, %2... standing for the values, each put in once as it
// is (a value that holds a % sign is not filled in again).
inline QString Filled(const QString &text, const QStringList &values)
{
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int number = i + 1 < text.size() && text.at(i) == QLatin1Char('%')
                ? text.at(i + 1).digitValue()
                : -1;
        if (number >= 1 && number <= values.size()) {
            filled += values.at(number - 1);
            ++i;
        } else {
            filled += text.at(i);
        }
    }
    return filled;
}

// A message box's text, its values filled in: a value that is a Wording
// gives each language its own text.
inline Wording Said(const Message &message, const QList<Wording> &values = {})
{
    Wording said;
    for (const MessageLanguage language : MessageLanguage::all()) {
        QStringList filled;
        for (const Wording &value : values)
            filled << value.in(language);
        said.set(language, Filled(message.in(language), filled));
    }
    return said;
}

// The message with %1 standing for another message.
inline Wording SaidAbout(const Message &message, const Wording &detail)
{
    return Said(message, { detail });
}
