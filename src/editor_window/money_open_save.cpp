#include "editor_window/money.h"

#include "editor_window/controls.h"
#include "settings_file/cfg_error.h"

#include <QLabel>

namespace {

const QString WarningText = QStringLiteral("本程序会直接保存，请注意备份！");
const QString RefusedTitle = QStringLiteral("程序终止");
const QString SaveFailedTitle = QStringLiteral("保存失败");

// Only the expected failure of each step is told here; any other error goes
// on to the report of an unhandled error.
void rethrowUnless(const CfgError &error, CfgErrorKind expected)
{
    if (error.kind() != expected)
        throw error;
}

} // namespace

void Money::Form_Load()
{
    platform_.MsgBox(QStringLiteral("注意~此功能将改变游戏设置数据~请注意备份~"));
    if (platform_.PrevInstance()) {
        platform_.MsgBox(QStringLiteral("程序已经运行！"), MsgBoxStyle::OkInformation,
                         QStringLiteral("凸 -_- 凸"));
        platform_.End();
    }
    CommonDialog1.DialogTitle = QStringLiteral("选择要打开的cfg文件！");
    CommonDialog1.Filter = QStringLiteral("cfg文件(*.cfg)|*.cfg");
    CommonDialog1.InitDir = platform_.AppPath();
    Command1_Click();
}

void Money::Command1_Click()
{
    CommonDialog1.ShowOpen();
    const QString chosen = CommonDialog1.FileName;
    // Nothing chosen, or the file turned down: at start-up there is nothing to
    // show, so the program ends; later the loaded file simply stays.
    if (chosen.isEmpty() || !acceptCfgFile(chosen)) {
        if (!isVisible())
            platform_.End();
        return;
    }
    label("SS").setText(CfgPath);
    for (int row = 0; row < int(CfgFields.size()); ++row)
        showField(row, DecodeField(CfgData, row));
}

bool Money::acceptCfgFile(const QString &chosen)
{
    std::optional<CfgRefusal> refusal;
    const auto showable = [&refusal](const CfgImage &image) {
        refusal = CheckCfgFields(image);
        return !refusal;
    };
    LoadResult result;
    try {
        result = LoadCfgFile(CfgData, CfgPath, chosen, showable);
    } catch (const CfgError &error) {
        rethrowUnless(error, CfgErrorKind::FileError);
        platform_.MsgBox(QStringLiteral("无法读取文件！\n%1").arg(error.detail()),
                         MsgBoxStyle::OkOnly, RefusedTitle);
        return false;
    }
    if (result == LoadResult::Accepted)
        return true;
    // A file whose fields run past its end is as unusable as a short one.
    if (result == LoadResult::TooShort || refusal->reason == CfgRefusal::FieldsBeyondEnd) {
        platform_.MsgBox(QStringLiteral("文件长度太小！"), MsgBoxStyle::OkOnly, RefusedTitle);
    } else {
        platform_.MsgBox(QStringLiteral("文件第 %1 字节的开关值是 %2，只能是 0、1 或 2！")
                                 .arg(refusal->offset)
                                 .arg(refusal->value),
                         MsgBoxStyle::OkOnly, RefusedTitle);
    }
    return false;
}

void Money::Command2_Click()
{
    // Every field is encoded before any byte of the image changes, so a text
    // that cannot be stored leaves the image and the file as they were.
    try {
        EncodeFields(CfgData, [this](int row) { return readField(row); });
    } catch (const FieldEncodeError &error) {
        const CfgField &field = CfgFields[std::size_t(error.row())];
        platform_.MsgBox(
                QStringLiteral("“%1”的值“%2”无法保存：%3\n文件没有改动。")
                        .arg(QString::fromUtf8(field.meaning), error.shownValue(), error.detail()),
                MsgBoxStyle::OkOnly, SaveFailedTitle);
        return;
    }

    try {
        StoreCfgFile(CfgData, CfgPath);
    } catch (const CfgError &error) {
        rethrowUnless(error, CfgErrorKind::FileError);
        platform_.MsgBox(QStringLiteral("文件没有保存成功！\n%1").arg(error.detail()),
                         MsgBoxStyle::OkOnly, SaveFailedTitle);
        return;
    }
    label("Label1").setText(QStringLiteral("保存完毕！"));
    Timer1.start();
}

void Money::Timer1_Timer()
{
    label("Label1").setText(WarningText);
    Timer1.stop();
}
