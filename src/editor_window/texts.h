#pragma once

#include "program_name.h"
#include "settings_file/cfg_texts.h"

#include <QString>
#include <QStringList>

// The texts the window shows the player outside its layout and caption
// tables, each defined once; those that follow the interface language, and
// every message box's, in both of its languages. The tables use the
// captions that also appear here (the status line's warning) from this
// header too.
namespace Texts {

// The window's title: Chinese until English is chosen, and English from
// then on (choosing Chinese again keeps it).
inline constexpr Message WindowTitle { "分辨率及游戏设置编辑器-Steam版",
                                       "Game Option - Orv Steam Version" };

// The credit line at the window's foot, and what a screen reader calls it.
inline constexpr auto CreditLine = Joined(ProgramName, " · 自由软件 · 修改前请备份");
inline constexpr char CreditName[] = "说明";

// The status line.
inline constexpr char StatusWarning[] = "本程序会直接保存，请注意备份！";
inline constexpr char Saved[] = "保存完毕！";

// Start-up.
inline constexpr Message StartWarning {
    "注意~此功能将改变游戏设置数据~请注意备份~",
    "Note: this changes the game's settings file. Keep a backup of it."
};
inline constexpr Message AlreadyRunning { "程序已经运行！", "The editor is already running." };
inline constexpr char AlreadyRunningTitle[] = "凸 -_- 凸";
inline constexpr char DialogTitle[] = "选择要打开的cfg文件！";
inline constexpr char DialogFilter[] = "cfg文件(*.cfg)|*.cfg";

// A file that cannot be opened, and why.
inline constexpr char RefusedTitle[] = "程序终止";

// A save that does not go through.
inline constexpr char SaveFailedTitle[] = "保存失败";
inline constexpr Message CannotStore {
    "“%1”的值“%2”无法保存：%3\n文件没有改动。",
    "The value “%2” of “%1” cannot be stored: %3\nThe file is unchanged."
};
inline constexpr Message NotSaved { "文件没有保存成功！\n%1", "The file was not saved.\n%1" };
inline constexpr char ChangedOnDiskTitle[] = "文件已被改动";
inline constexpr Message ChangedOnDisk {
    "打开之后，这个文件已被其他程序改动过：\n%1\n\n要用编辑器里的数值覆盖它吗？\n"
    "选“否”则什么也不写入，编辑器里的改动都保留。",
    "Another program has changed this file since it was opened:\n%1\n\n"
    "Write the editor's values over it?\n"
    "否 (No) writes nothing and keeps every change in the editor."
};
inline constexpr char BackupFailedTitle[] = "无法备份";
inline constexpr Message BackupFailed {
    "无法写入备份文件：\n%1\n%2\n\n要不备份直接保存吗？\n"
    "选“否”则什么也不写入，编辑器里的改动都保留。",
    "The backup cannot be written:\n%1\n%2\n\nSave without a backup?\n"
    "否 (No) writes nothing and keeps every change in the editor."
};

// The copy of a file under Program Files that Windows keeps for the game.
inline constexpr char VirtualStoreTitle[] = "Windows 保存的副本";
inline constexpr Message VirtualStoreQuestion {
    "Windows 为这个文件另存了一份副本，游戏读取的可能是那份副本，而不是这个文件：\n"
    "选中的文件：%1\n副本：%2\n\n要打开副本吗？选“否”则打开选中的文件。",
    "Windows keeps a copy of this file, and the game may read that copy rather than "
    "this file:\nChosen file: %1\nCopy: %2\n\nOpen the copy? 否 (No) opens the chosen file."
};
inline constexpr Message ProtectedFolderHint {
    "\n\n这个文件在 %1 里，写入这个文件夹需要管理员权限：可以用管理员身份运行编辑器，"
    "也可以把游戏文件夹移出 %1。",
    "\n\nThis file is in %1, and writing in that folder needs administrator rights: "
    "run the editor as administrator, or move the game's folder out of %1."
};

// The path line's menu: the backup put back, the file's folder shown.
inline constexpr Message PathMenuTip { "右键单击路径：恢复备份，或打开文件所在的文件夹。",
                                       "Right-click the path to restore the backup or to open "
                                       "the containing folder." };
inline constexpr Message RestoreItem { "恢复备份（%1）", "Restore the backup (%1)" };
inline constexpr Message NoBackupItem { "恢复备份（还没有备份）",
                                        "Restore the backup (there is none yet)" };
inline constexpr Message OpenFolderItem { "打开所在文件夹", "Open the containing folder" };
// Below them, the files opened before, each opened as if picked in the dialog.
inline constexpr Message RecentFilesSection { "最近打开的文件", "Recent files" };
inline constexpr char RestoreTitle[] = "恢复备份";
inline constexpr Message RestoreQuestion {
    "要用备份恢复这个文件吗？\n%1\n备份：%2（%3）\n\n"
    "文件现在的内容会成为新的备份，再恢复一次就能撤销。\n编辑器里没有保存的改动会丢掉。",
    "Restore this file from its backup?\n%1\nBackup: %2 (%3)\n\n"
    "The file as it is now becomes the new backup, so restoring again undoes this.\n"
    "Changes not saved in the editor are lost."
};
inline constexpr Message NotRestored { "没有恢复备份！\n%1", "The backup was not restored.\n%1" };

// The hidden time-limit group, and why a file's time limit cannot be shown.
inline constexpr char TimeLimitTitle[] = "时间限制";
inline constexpr Message NoTimeLimit { "无法显示时间限制：\n%1",
                                       "The time limit cannot be shown:\n%1" };
inline constexpr Message NoTimeLimitMinutes {
    "文件只有 %1 个字节，没有时间限制（第 %2 字节）。",
    "The file has only %1 bytes, so there is no time limit (byte %2)."
};
inline constexpr Message NoTimeLimitOutcome {
    "文件只有 %1 个字节，没有时间限制的结果（第 %2 字节）。",
    "The file has only %1 bytes, so there is no time limit outcome (byte %2)."
};
inline constexpr Message BadTimeLimitOutcome {
    "文件第 %1 字节是 %2，时间限制的结果只能是 0、1 或 2。",
    "Byte %1 of the file holds %2; the time limit outcome can only be 0, 1 or 2."
};

// The errors of a handler that asks for a control the window lacks, or for
// a value a control cannot take; the report of an unhandled error shows them.
inline constexpr char NoSuchControl[] = "窗口上没有控件 %1。";
inline constexpr char WrongKindOfControl[] = "控件 %1 不是这种控件。";
inline constexpr char BadCheckValue[] = "复选框的值只能是 0、1 或 2，不能是 %1。";

// The resolution menu beside the height: its button's name and tooltip, and
// the item for each of the player's screens.
inline constexpr Message ResolutionMenu { "常用分辨率", "Common resolutions" };
inline constexpr Message ThisScreen { "本机屏幕 %1", "This screen %1" };

// The folder that no file manager could show, with its path so that the
// player can go there; titled as the menu's item.
inline constexpr Message FolderNotShown { "没有文件管理器能打开这个文件夹，请自己打开它：\n%1",
                                          "No file manager could show this folder; open it "
                                          "yourself:\n%1" };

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

// A message box's text, its values filled in, with values of their own in
// each language.
inline Wording Said(const Message &message, const QStringList &chinese, const QStringList &english)
{
    return { Filled(message.in(MessageLanguage::Chinese), chinese),
             Filled(message.in(MessageLanguage::English), english) };
}

inline Wording Said(const Message &message, const QStringList &values = {})
{
    return Said(message, values, values);
}

// The message with %1 standing for another message.
inline Wording SaidAbout(const Message &message, const Wording &detail)
{
    return Said(message, { detail.chinese }, { detail.english });
}

inline Wording operator+(const Wording &first, const Wording &second)
{
    return { first.chinese + second.chinese, first.english + second.english };
}
