#pragma once

#include "settings_file/cfg_texts.h"

// What the command line tells on standard error, in both of its languages,
// each defined once.
namespace CommandTexts {

inline constexpr Message Hint { "%1（cfg-editor --help 列出所有选项）",
                                "%1 (cfg-editor --help lists the options)" };
inline constexpr Message FileMissing { "没有给出 FILE", "FILE is missing" };
inline constexpr Message OneFileOnly { "只能给一个 FILE，而不是 %1 个：%2",
                                       "one FILE only, not %1: %2" };
inline constexpr Message WindowOneFile { "窗口只能打开一个 FILE，而不是 %1 个",
                                         "the window opens one FILE, not %1" };
inline constexpr Message OneCommand { "%1 只能用其中一个", "only one of %1 at a time" };
inline constexpr Message NoBackupAlone { "--no-backup 只能和 --set 一起用",
                                         "--no-backup goes only with --set" };
inline constexpr Message ExpectedAssignment { "--set %1：应当写成 NAME=VALUE",
                                              "--set %1: expected NAME=VALUE" };
inline constexpr Message NoSuchField { "--set %1：没有叫“%2”的字段；字段有 %3",
                                       "--set %1: no field is called \"%2\"; the fields are %3" };
inline constexpr Message SetTwice { "--set %1：%2 设了两次", "--set %1: %2 is set twice" };
inline constexpr Message NotASwitch { "--set %1：开关只能是 0（关）、1（开）或 2（灰）",
                                      "--set %1: a switch is 0 (off), 1 (on) or 2 (grayed)" };
inline constexpr Message NotANumber {
    "--set %1：这不是一个完整的数（数字，可带正负号、一个小数点和指数）",
    "--set %1: not a number in full (digits, with a sign, one decimal point and an exponent if "
    "need be)"
};
inline constexpr Message CannotStore { "--set %1：这个值无法保存：%2",
                                       "--set %1: the value cannot be stored: %2" };
inline constexpr Message CannotRead { "无法读取文件：%1", "cannot read the file: %1" };
inline constexpr Message TooShort { "%1：文件太短，不是设置文件（字段需要 %2 个字节）",
                                    "%1: too short for a settings file (the fields need %2 "
                                    "bytes)" };
inline constexpr Message BadSwitchByte { "%1：文件已损坏：第 %2 字节的开关值是 %3，不是 0、1 或 2",
                                         "%1: damaged: the switch at byte %2 holds %3, not 0, 1 "
                                         "or 2" };
inline constexpr Message BackupFailed {
    "无法写入备份 %1：%2；什么也没有保存（--no-backup 可以不备份直接保存）",
    "cannot write the backup %1: %2; nothing was saved (--no-backup saves without one)"
};
inline constexpr Message CannotWrite { "无法写入文件：%1", "cannot write the file: %1" };
inline constexpr Message CannotPrint { "无法写到标准输出：%1",
                                       "cannot write to standard output: %1" };

// The window started where there is no display to open it on.
inline constexpr Message NoDisplay {
    "窗口需要图形界面（X11 或 Wayland），但没有可以打开的显示；不开窗口时请用 --print 查看、"
    "--set 修改（cfg-editor --help 列出所有选项）",
    "the window needs a graphical session (X11 or Wayland), and no display could be opened; "
    "without one, --print shows the values and --set changes them (cfg-editor --help lists the "
    "options)"
};

} // namespace CommandTexts
