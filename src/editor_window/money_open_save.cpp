#include "editor_window/money.h"

#include "editor_window/controls.h"
#include "editor_window/texts.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include <optional>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

void Money::startUp(const QString &fileToOpen)
{
    platform_.MsgBox(text(Texts::StartWarning));
    if (platform_.PrevInstance()) {
        platform_.MsgBox(text(Texts::AlreadyRunning), MsgBoxStyle::OkInformation,
                         text(Texts::AlreadyRunningTitle));
        platform_.End();
    }
    CommonDialog1.DialogTitle = text(Texts::DialogTitle);
    CommonDialog1.Filter = text(Texts::DialogFilter);
    CommonDialog1.InitDir = platform_.AppPath();
    if (fileToOpen.isEmpty())
        openAnotherFile();
    else
        openChosenFile(fileToOpen);
}

void Money::openAnotherFile()
{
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
    showLoadedFile();
}

QString Money::fileTheGameReads(const QString &chosen)
{
    const QString path = CfgFullPath(chosen);
    const std::optional<QString> copy = VirtualStoreCopy(path, platform_.AdminOnlyFolders());
    if (!copy || !QFileInfo(*copy).isFile())
        return chosen;
    const MsgBoxAnswer answer
            = platform_.MsgBox(text(Texts::VirtualStoreQuestion).arg(path, *copy),
                               MsgBoxStyle::YesNoWarning, text(Texts::VirtualStoreTitle));
    return answer == MsgBoxAnswer::Yes ? *copy : chosen;
}

bool Money::acceptCfgFile(const QString &chosen)
{
    const CfgOpenOutcome outcome = OpenCfgFile(loaded_, chosen);
    switch (outcome.kind) {
    case CfgOpenOutcome::Accepted:
        return true;
    case CfgOpenOutcome::CannotRead:
        platform_.MsgBox(text(Texts::CannotRead).arg(outcome.reason), MsgBoxStyle::OkOnly,
                         text(Texts::RefusedTitle));
        return false;
    case CfgOpenOutcome::TooShort:
    case CfgOpenOutcome::FieldsBeyondEnd: // as unusable as a short file
        platform_.MsgBox(text(Texts::TooShort), MsgBoxStyle::OkOnly, text(Texts::RefusedTitle));
        return false;
    case CfgOpenOutcome::BadSwitchByte:
        platform_.MsgBox(text(Texts::BadSwitchByte).arg(outcome.offset).arg(outcome.value),
                         MsgBoxStyle::OkOnly, text(Texts::RefusedTitle));
        return false;
    }
    return false;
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
        platform_.MsgBox(text(Texts::CannotStore)
                                 .arg(text(field.meaning), error.shownValue(), error.detail()),
                         MsgBoxStyle::OkOnly, text(Texts::SaveFailedTitle));
        return;
    }
    // The file is backed up before the first save over it in a run; a later
    // save must not put the edited file in place of that copy.
    const bool firstSave = !backedUp_.contains(CfgPath());
    const CfgSaveOutcome outcome
            = SaveCfgFile(loaded_, edits, firstSave ? CfgBackup::First : CfgBackup::Skip,
                          saveQuestions(), platform_.Disk());
    if (outcome.backupDone)
        backedUp_.insert(CfgPath());
    if (outcome.kind != CfgSaveOutcome::Saved) {
        tellNotSaved(outcome);
        return;
    }
    setCaption(*ui_.status, text(Texts::Saved));
    Timer1.start();
}

CfgSaveQuestions Money::saveQuestions()
{
    // No is the safe answer to both: nothing is written, and every edit stays.
    return {
        [this] {
            return platform_.MsgBox(text(Texts::ChangedOnDisk).arg(CfgPath()),
                                    MsgBoxStyle::YesNoWarning, text(Texts::ChangedOnDiskTitle))
                    == MsgBoxAnswer::Yes;
        },
        [this](const QString &backupPath, const QString &reason) {
            return platform_.MsgBox(text(Texts::BackupFailed).arg(backupPath, reason),
                                    MsgBoxStyle::YesNoWarning, text(Texts::BackupFailedTitle))
                    == MsgBoxAnswer::Yes;
        },
    };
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
            platform_.MsgBox(text(Texts::NotSaved).arg(outcome.reason)
                                     + text(Texts::ProtectedFolderHint).arg(*root),
                             MsgBoxStyle::OkOnly, text(Texts::SaveFailedTitle));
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
    platform_.MsgBox(text(Texts::NotSaved).arg(outcome.reason), MsgBoxStyle::OkOnly,
                     text(Texts::SaveFailedTitle));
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
    setCaption(*ui_.status, text(Texts::StatusWarning));
    Timer1.stop();
}
