#include "editor_window/money.h"

#include "editor_window/controls.h"
#include "editor_window/texts.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <optional>

void Money::startUp(const QString &fileToOpen)
{
    tell(Said(Texts::StartWarning));
    if (platform_.PrevInstance()) {
        tell(Said(Texts::AlreadyRunning), MsgBoxStyle::OkInformation, Texts::AlreadyRunningTitle);
        platform_.End();
    }
    CommonDialog1.DialogTitle = QString::fromUtf8(Texts::DialogTitle);
    CommonDialog1.Filter = QString::fromUtf8(Texts::DialogFilter);
    if (fileToOpen.isEmpty())
        openAnotherFile();
    else
        openChosenFile(fileToOpen);
}

void Money::openAnotherFile()
{
    // Found each time the dialog opens: for an installed copy it starts
    // where the file opened last is, and a card with a library may have
    // come or gone.
    CommonDialog1.InitDir = platform_.DialogFolder();
    CommonDialog1.Places = platform_.SteamGameFolders();
    CommonDialog1.ShowOpen();
    openChosenFile(CommonDialog1.FileName);
}

void Money::openChosenFile(const QString &chosen)
{
    // Nothing chosen, or the file turned down: at start-up there is nothing to
    // show, so the program ends; later the loaded file simply stays.
    if (chosen.isEmpty() || !acceptCfgFile(fileTheGameReads(chosen))) {
        if (!isVisible())
            platform_.End();
        return;
    }
    platform_.RememberOpened(CfgPath());
    showLoadedFile();
}

QString Money::fileTheGameReads(const QString &chosen)
{
    const QString path = CfgFullPath(chosen);
    const std::optional<QString> copy = VirtualStoreCopy(path, platform_.AdminOnlyFolders());
    if (!copy || !QFileInfo(*copy).isFile())
        return chosen;
    const MsgBoxAnswer answer = tell(Said(Texts::VirtualStoreQuestion, { path, *copy }),
                                     MsgBoxStyle::YesNoWarning, Texts::VirtualStoreTitle);
    return answer == MsgBoxAnswer::Yes ? *copy : chosen;
}

bool Money::acceptCfgFile(const QString &chosen)
{
    const std::optional<CfgRefusal> refused = OpenCfgFile(loaded_, chosen);
    if (refused) {
        tell(CfgRefusalText(*refused), MsgBoxStyle::OkOnly, Texts::RefusedTitle);
    }
    return !refused;
}

void Money::showLoadedFile()
{
    setCaption(*ui_.path, CfgPath());
    for (int row = 0; row < int(CfgFields.size()); ++row)
        showField(row, DecodeField(CfgData(), row));
}

void Money::save()
{
    // Every field is encoded before anything is written, so a text that
    // cannot be stored leaves the image and the file as they were.
    CfgFieldEdits edits;
    try {
        edits = EncodeFieldEdits([this](int row) { return std::optional(readField(row)); });
    } catch (const FieldEncodeError &error) {
        restoreStatusLine(); // no "saved" from an earlier save stays on the status line
        const CfgField &field = CfgFields[std::size_t(error.row())];
        // In English the field goes by its English name, as scripts know it.
        tell(Said(Texts::CannotStore,
                  { QString::fromUtf8(field.meaning), error.shownValue(), error.detail().chinese },
                  { QString::fromUtf8(field.name), error.shownValue(), error.detail().english }),
             MsgBoxStyle::OkOnly, Texts::SaveFailedTitle);
        return;
    }
    // The file is backed up before the first save over it in a run; a later
    // save must not put the edited file in place of that copy.
    const bool firstSave = !backedUp_.contains(CfgPath());
    const CfgSaveOutcome outcome
            = SaveCfgFile(loaded_, edits, firstSave ? CfgBackup::First : CfgBackup::Skip,
                          saveQuestions(), platform_.Disk());
    endWaitForAnotherSave();
    if (outcome.backupDone)
        backedUp_.insert(CfgPath());
    if (outcome.kind != CfgSaveOutcome::Saved) {
        tellNotSaved(outcome);
        return;
    }
    setCaption(*ui_.status, QString::fromUtf8(Texts::Saved));
    Timer1.start();
}

CfgSaveQuestions Money::saveQuestions()
{
    // No is the safe answer to both: nothing is written, and every edit stays.
    return {
        [this] {
            return tell(Said(Texts::ChangedOnDisk, { CfgPath() }), MsgBoxStyle::YesNoWarning,
                        Texts::ChangedOnDiskTitle)
                    == MsgBoxAnswer::Yes;
        },
        [this](const QString &backupPath, const Wording &reason) {
            return tell(Said(Texts::BackupFailed, { backupPath, reason.chinese },
                             { backupPath, reason.english }),
                        MsgBoxStyle::YesNoWarning, Texts::BackupFailedTitle)
                    == MsgBoxAnswer::Yes;
        },
        [this] { waitForAnotherSave(); },
    };
}

void Money::waitForAnotherSave()
{
    // The window goes on painting and answering while another program's
    // save holds the file, but takes no clicks or keys: the save that waits
    // is still the handler running.
    if (!waitingForAnotherSave_) {
        waitingForAnotherSave_ = true;
        ui_.save->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Money::endWaitForAnotherSave()
{
    if (!waitingForAnotherSave_)
        return;
    waitingForAnotherSave_ = false;
    ui_.save->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void Money::tellNotSaved(const CfgSaveOutcome &outcome)
{
    restoreStatusLine(); // no "saved" from an earlier save stays on the status line
    switch (outcome.kind) {
    case CfgSaveOutcome::OverwriteDeclined:
    case CfgSaveOutcome::BackupFailed: // the player has just said no in a box
        return;
    case CfgSaveOutcome::NotWritable:
        // Under Program Files the lack of rights has a cause the player can
        // do something about.
        if (const std::optional<QString> root
            = ProtectedRootOf(CfgPath(), platform_.AdminOnlyFolders())) {
            tell(SaidAbout(Texts::NotSaved, outcome.reason)
                         + Said(Texts::ProtectedFolderHint, { *root }),
                 MsgBoxStyle::OkOnly, Texts::SaveFailedTitle);
            return;
        }
        break;
    case CfgSaveOutcome::TooShortOnDisk:
    case CfgSaveOutcome::NoUsableBackup:
    case CfgSaveOutcome::Failed:
        break;
    case CfgSaveOutcome::Saved:
        return;
    }
    tell(SaidAbout(Texts::NotSaved, outcome.reason), MsgBoxStyle::OkOnly, Texts::SaveFailedTitle);
}

namespace {

// The one local file that a drag carries, or an empty text.
QString draggedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    return urls.first().toLocalFile();
}

} // namespace

void Money::dragEnterEvent(QDragEnterEvent *event)
{
    if (!draggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Money::dropEvent(QDropEvent *event)
{
    const QString file = draggedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    RunHandler(platform_, [this, file] { openChosenFile(file); });
}

void Money::restoreStatusLine()
{
    setCaption(*ui_.status, QString::fromUtf8(Texts::StatusWarning));
    Timer1.stop();
}
