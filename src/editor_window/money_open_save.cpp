#include "editor_window/money.h"

#include "editor_window/controls.h"
#include "editor_window/texts.h"
#include "settings_file/cfg_backup.h"
#include "settings_file/cfg_error.h"
#include "windowing/native.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Only the expected failure of each step is told here; any other error goes
// on to the report of an unhandled error. Called from a catch block: the bare
// throw passes on the error being handled, whole, not a copy of its base.
void rethrowUnless(const CfgError &error, CfgErrorKind expected)
{
    if (error.kind() != expected)
        throw;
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
    if (chosen.isEmpty() || !acceptCfgFile(chosen)) {
        if (!isVisible())
            platform_.End();
        return;
    }
    showLoadedFile();
}

bool Money::acceptCfgFile(const QString &chosen)
{
    // Taken before the read, so that a change made while it reads shows.
    const CfgFileStamp stamp = StampCfgFile(chosen);
    CfgOpenOutcome outcome;
    try {
        outcome = OpenCfgFile(loaded_.CfgData, loaded_.CfgPath, chosen);
    } catch (const CfgError &error) {
        rethrowUnless(error, CfgErrorKind::FileError);
        platform_.MsgBox(text(Texts::CannotRead).arg(error.detail()), MsgBoxStyle::OkOnly,
                         text(Texts::RefusedTitle));
        return false;
    }
    switch (outcome.kind) {
    case CfgOpenOutcome::Accepted:
        loaded_.onDisk = CfgDiskReference(stamp, CfgData());
        return true;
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
    // Every field is encoded before any byte of the image changes, so a text
    // that cannot be stored leaves the image and the file as they were.
    try {
        EncodeFields(loaded_.CfgData, [this](int row) { return readField(row); });
    } catch (const FieldEncodeError &error) {
        restoreStatusLine(); // no "saved" from an earlier save stays on the status line
        const CfgField &field = CfgFields[std::size_t(error.row())];
        platform_.MsgBox(text(Texts::CannotStore)
                                 .arg(text(field.meaning), error.shownValue(), error.detail()),
                         MsgBoxStyle::OkOnly, text(Texts::SaveFailedTitle));
        return;
    }
    if (!saveImage())
        return;
    setCaption(*ui_.status, text(Texts::Saved));
    Timer1.start();
}

bool Money::saveImage()
{
    // Both questions come before anything is written: No keeps every edit
    // and leaves the disk as it is.
    if (!mayOverwrite() || !backedUpBeforeFirstSave()) {
        restoreStatusLine(); // nothing saved: no "saved" from an earlier save stays
        return false;
    }
    try {
        StoreCfgFile(CfgData(), CfgPath(), Native::FlushToDevice);
    } catch (const CfgError &error) {
        rethrowUnless(error, CfgErrorKind::FileError);
        // What a failed store left on disk is the editor's own doing, not
        // another program's: the next save does not ask about it.
        rememberFileOnDisk();
        notSaved(error);
        return false;
    }
    rememberFileOnDisk();
    return true;
}

void Money::rememberFileOnDisk()
{
    loaded_.onDisk = CfgDiskReference(StampCfgFile(CfgPath()), CfgData());
}

bool Money::mayOverwrite()
{
    CfgDiskReference::State onDisk;
    try {
        onDisk = loaded_.onDisk.compare(CfgPath(), CfgData());
    } catch (const CfgError &error) {
        rethrowUnless(error, CfgErrorKind::FileError);
        notSaved(error);
        return false;
    }
    // A file that is gone is written again, as the store always has.
    return onDisk != CfgDiskReference::State::Changed
            || platform_.MsgBox(text(Texts::ChangedOnDisk).arg(CfgPath()),
                                MsgBoxStyle::YesNoWarning, text(Texts::ChangedOnDiskTitle))
            == MsgBoxAnswer::Yes;
}

bool Money::backedUpBeforeFirstSave()
{
    const QString file = QFileInfo(CfgPath()).absoluteFilePath();
    if (backedUp_.contains(file))
        return true;
    const CfgBackupOutcome backup = WriteCfgBackup(CfgPath(), Native::FlushToDevice);
    if (backup.kind == CfgBackupOutcome::Failed
        && platform_.MsgBox(text(Texts::BackupFailed).arg(backup.backupPath, backup.reason),
                            MsgBoxStyle::YesNoWarning, text(Texts::BackupFailedTitle))
                != MsgBoxAnswer::Yes) {
        return false;
    }
    // Once made (or gone without), a later save in this run must not put the
    // edited file in place of the backup.
    backedUp_.insert(file);
    return true;
}

void Money::notSaved(const CfgError &error)
{
    restoreStatusLine(); // no "saved" from an earlier save stays on the status line
    platform_.MsgBox(text(Texts::NotSaved).arg(error.detail()), MsgBoxStyle::OkOnly,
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
    // In the system's own form, as the dialog gives it.
    return QDir::toNativeSeparators(urls.first().toLocalFile());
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
