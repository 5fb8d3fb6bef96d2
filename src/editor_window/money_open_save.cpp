#include "editor_window/money.h"

#include "editor_window/controls.h"
#include "editor_window/texts.h"
#include "settings_file/cfg_error.h"
#include "windowing/native.h"

#include <QLabel>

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

void Money::Form_Load(const QString &fileToOpen)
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
        Command1_Click();
    else
        openChosenFile(fileToOpen);
}

void Money::Command1_Click()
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

void Money::Command2_Click()
{
    // Every field is encoded before any byte of the image changes, so a text
    // that cannot be stored leaves the image and the file as they were.
    try {
        EncodeFields(loaded_.CfgData, [this](int row) { return readField(row); });
    } catch (const FieldEncodeError &error) {
        Timer1_Timer(); // no "saved" from an earlier save stays on the status line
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
    try {
        StoreCfgFile(CfgData(), CfgPath(), Native::FlushToDevice);
    } catch (const CfgError &error) {
        rethrowUnless(error, CfgErrorKind::FileError);
        Timer1_Timer(); // no "saved" from an earlier save stays on the status line
        platform_.MsgBox(text(Texts::NotSaved).arg(error.detail()), MsgBoxStyle::OkOnly,
                         text(Texts::SaveFailedTitle));
        return false;
    }
    return true;
}

void Money::Timer1_Timer()
{
    setCaption(*ui_.status, text(Texts::StatusWarning));
    Timer1.stop();
}
