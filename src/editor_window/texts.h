#pragma once

#include "settings_file/cfg_texts.h"

#include <QString>

// The texts the window shows the player outside its layout and caption
// tables, each defined once; those that follow the interface language in
// both of its languages. The tables use the captions that also appear
// here (the status line's warning) from this header too.
namespace Texts {

// The status line.
inline constexpr char StatusWarning[] = "本程序会直接保存，请注意备份！";
inline constexpr char Saved[] = "保存完毕！";

// Start-up.
inline constexpr char StartWarning[] = "注意~此功能将改变游戏设置数据~请注意备份~";
inline constexpr char AlreadyRunning[] = "程序已经运行！";
inline constexpr char AlreadyRunningTitle[] = "凸 -_- 凸";
inline constexpr char DialogTitle[] = "选择要打开的cfg文件！";
inline constexpr char DialogFilter[] = "cfg文件(*.cfg)|*.cfg";

// A file that cannot be opened, and why.
inline constexpr char RefusedTitle[] = "程序终止";
inline constexpr char TooShort[] = "文件长度太小！";
inline constexpr char BadSwitchByte[] = "文件第 %1 字节的开关值是 %2，只能是 0、1 或 2！";
inline constexpr char CannotRead[] = "无法读取文件！\n%1";

// A save that does not go through.
inline constexpr char SaveFailedTitle[] = "保存失败";
inline constexpr char CannotStore[] = "“%1”的值“%2”无法保存：%3\n文件没有改动。";
inline constexpr char NotSaved[] = "文件没有保存成功！\n%1";
inline constexpr char ChangedOnDiskTitle[] = "文件已被改动";
inline constexpr char ChangedOnDisk[]
        = "打开之后，这个文件已被其他程序改动过：\n%1\n\n要用编辑器里的数值覆盖它吗？\n"
          "选“否”则什么也不写入，编辑器里的改动都保留。";
inline constexpr char BackupFailedTitle[] = "无法备份";
inline constexpr char BackupFailed[] = "无法写入备份文件：\n%1\n%2\n\n要不备份直接保存吗？\n"
                                       "选“否”则什么也不写入，编辑器里的改动都保留。";

// The copy of a file under Program Files that Windows keeps for the game.
inline constexpr char VirtualStoreTitle[] = "Windows 保存的副本";
inline constexpr char VirtualStoreQuestion[]
        = "Windows 为这个文件另存了一份副本，游戏读取的可能是那份副本，而不是这个文件：\n"
          "选中的文件：%1\n副本：%2\n\n要打开副本吗？选“否”则打开选中的文件。";
inline constexpr char ProtectedFolderHint[]
        = "\n\n这个文件在 %1 里，写入这个文件夹需要管理员权限：可以用管理员身份运行编辑器，"
          "也可以把游戏文件夹移出 %1。";

// The path line's menu: the backup put back, the file's folder shown.
inline constexpr Message PathMenuTip { "右键单击路径：恢复备份，或打开文件所在的文件夹。",
                                       "Right-click the path to restore the backup or to open "
                                       "the containing folder." };
inline constexpr Message RestoreItem { "恢复备份（%1）", "Restore the backup (%1)" };
inline constexpr Message NoBackupItem { "恢复备份（还没有备份）",
                                        "Restore the backup (there is none yet)" };
inline constexpr Message OpenFolderItem { "打开所在文件夹", "Open the containing folder" };
inline constexpr char RestoreTitle[] = "恢复备份";
inline constexpr char RestoreQuestion[]
        = "要用备份恢复这个文件吗？\n%1\n备份：%2（%3）\n\n"
          "文件现在的内容会成为新的备份，再恢复一次就能撤销。\n编辑器里没有保存的改动会丢掉。";
inline constexpr char NotRestored[] = "没有恢复备份！\n%1";

// The hidden time-limit group.
inline constexpr char TimeLimitTitle[] = "时间限制";
inline constexpr char NoTimeLimit[] = "无法显示时间限制：\n%1";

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
