/*
 * Pairs of wordings, Chinese first and English second, for errors, help, the parser's complaints
 * and the window's failures to start. There is no logic here: %1, %2 and %3 are places that the
 * code showing a message fills, so both wordings of a pair must keep the same places with the same
 * meaning. Option names, FILE.bak and the count of sixteen fields are plain text inside the
 * sentences, so a change to any of them has to be carried through here by hand.
 */
#pragma once

#include "settings_file/cfg_texts.h"

// What the command line tells on standard error, in both of its languages,
// each defined once.
namespace CommandTexts {

// Goes round another message, put in at %1. NoDisplay already ends with this same pointer to
// --help, so wrapping it too would show the pointer twice.
inline constexpr Message Hint { "%1（cfg-editor --help 列出所有选项）",
                                "%1 (cfg-editor --help lists the options)" };
inline constexpr Message FileMissing { "没有给出 FILE", "FILE is missing" };
inline constexpr Message OneFileOnly { "只能给一个 FILE，而不是 %1 个：%2",
                                       "one FILE only, not %1: %2" };
inline constexpr Message WindowOneFile { "窗口只能打开一个 FILE，而不是 %1 个",
                                         "the window opens one FILE, not %1" };
inline constexpr Message OneCommand { "%1 只能用其中一个", "only one of %1 at a time" };
// Only --set can skip its backup; RestoreBackup takes no such switch, as the old bytes it keeps
// are what a second restore needs.
inline constexpr Message NoBackupAlone { "--no-backup 只能和 --set 一起用",
                                         "--no-backup goes only with --set" };
inline constexpr Message ExpectedAssignment { "--set %1：应当写成 NAME=VALUE",
                                              "--set %1: expected NAME=VALUE" };
// %1 and %2 hold what the user typed, which may itself contain a place mark. With chained
// QString::arg calls, an assignment "a%2=1" would have its own %2 replaced in the second call; one
// call with all three texts avoids that.
inline constexpr Message NoSuchField { "--set %1：没有叫“%2”的字段；字段有 %3",
                                       "--set %1: no field is called \"%2\"; the fields are %3" };
// A repeated name is an error, not a case of the last value winning, and nothing is written.
inline constexpr Message SetTwice { "--set %1：%2 设了两次", "--set %1: %2 is set twice" };
inline constexpr Message NotASwitch { "--set %1：开关只能是 0（关）、1（开）或 2（灰）",
                                      "--set %1: a switch is 0 (off), 1 (on) or 2 (grayed)" };
// About the form of the value, not its size: "12abc" belongs here, while a number too large for
// its field wraps, as HelpTail tells.
inline constexpr Message NotANumber {
    "--set %1：这不是一个完整的数（数字，可带正负号、一个小数点和指数）",
    "--set %1: not a number in full (digits, with a sign, one decimal point and an exponent if "
    "need be)"
};
inline constexpr Message CannotStore { "--set %1：这个值无法保存：%2",
                                       "--set %1: the value cannot be stored: %2" };
// The copy comes before the save, so when it fails FILE still has its old bytes.
inline constexpr Message BackupFailed {
    "无法写入备份 %1：%2；什么也没有保存（--no-backup 可以不备份直接保存）",
    "cannot write the backup %1: %2; nothing was saved (--no-backup saves without one)"
};
inline constexpr Message RestoreBackupFailed {
    "无法把文件现在的内容存为备份 %1：%2；什么也没有恢复",
    "cannot keep the file as it is now as the backup %1: %2; nothing was restored"
};
// A QString cannot hold bytes that are not valid UTF-8: decoding puts replacement characters in
// their place, and encoding again gives a different name, which would reach another file or none.
inline constexpr Message NameNotInEncoding {
    "文件名“%1”不是 UTF-8 编码，无法原样使用；请先把文件改名",
    "the name \"%1\" is not in UTF-8, so it cannot be used as it is; rename the file first"
};
inline constexpr Message CannotWrite { "无法写入文件：%1", "cannot write the file: %1" };
inline constexpr Message CannotPrint { "无法写到标准输出：%1",
                                       "cannot write to standard output: %1" };

// The help. Each line longer than the terminal is broken where it is
// shown, its parts indented as its text begins after a run of blanks.
inline constexpr Message UsageLine { "用法：cfg-editor [选项] [FILE]",
                                     "Usage: cfg-editor [options] [FILE]" };
// The explanations start at column 39 in both languages, and the run of blanks before them is what
// WrappedToWidth indents by. The --set line is too long for that column, so its explanation has a
// line of its own. A line that must be broken keeps the column down to 55 columns (55 - 39 = 16,
// the least room); at 54 its text moves below, six columns in.
inline constexpr Message Description {
    "修改游戏的二进制设置文件（*.cfg）里的分辨率、音量和开关设置。\n\n"
    "  cfg-editor [FILE]                    打开窗口；给出 FILE 时直接打开这个文件，不再询问\n"
    "  cfg-editor --print [--json] FILE     打印十六个字段\n"
    "  cfg-editor --set NAME=VALUE... [--no-backup] FILE\n"
    "                                       修改字段并就地保存 FILE\n"
    "  cfg-editor --restore FILE            恢复 FILE.bak（并把 FILE 存为 FILE.bak）\n\n"
    "这些命令不需要显示器，也不打开窗口。",
    "Edits the resolution, volume and switch settings in a game's binary settings file "
    "(*.cfg).\n\n"
    "  cfg-editor [FILE]                    open the window; with FILE, open that file at once "
    "instead of asking for one\n"
    "  cfg-editor --print [--json] FILE     print the sixteen fields\n"
    "  cfg-editor --set NAME=VALUE... [--no-backup] FILE\n"
    "                                       change fields and save FILE in place\n"
    "  cfg-editor --restore FILE            put FILE.bak back (and FILE into FILE.bak)\n\n"
    "The commands need no display and open no window."
};
inline constexpr Message OptionsHeading { "选项：", "Options:" };
inline constexpr Message ArgumentsHeading { "参数：", "Arguments:" };
inline constexpr Message PrintOption { "打印 FILE 的十六个字段，每行一个 NAME=VALUE。",
                                       "Print the sixteen fields of FILE, one NAME=VALUE a line." };
inline constexpr Message JsonOption { "改为把字段打印成一个 JSON 对象（有没有 --print 都行）。",
                                      "Print the fields as one JSON object instead (with or "
                                      "without --print)." };
inline constexpr Message SetOption {
    "把字段 NAME 改为 VALUE，先把 FILE 复制为 FILE.bak，再就地保存 FILE。每个字段给一次 "
    "--set；VALUE 按窗口读取输入框的规则来读。",
    "Change the field NAME to VALUE and save FILE in place, after copying it to FILE.bak. Give "
    "--set once for each field; VALUE is read as the window reads a box."
};
// An older FILE.bak stays as it is, so a later --restore goes back to that one, not to the state
// just before this save.
inline constexpr Message NoBackupOption { "与 --set 一起用：不写 FILE.bak 直接保存。",
                                          "With --set: save without writing FILE.bak." };
// The two files trade contents: with A in FILE and B in FILE.bak, one restore leaves B and A, and
// the second leaves A and B again.
inline constexpr Message RestoreOption {
    "把 FILE.bak 就地放回 FILE，并把 FILE 原来的内容留作新的 FILE.bak：再来一次 --restore "
    "就撤销了第一次。",
    "Put FILE.bak back into FILE in place, and keep FILE as it was as the new FILE.bak: a "
    "second --restore undoes the first."
};
inline constexpr Message HelpOption { "显示本帮助后退出。", "Show this help and exit." };
inline constexpr Message VersionOption { "显示版本后退出。", "Show the version and exit." };
inline constexpr Message FileArgument { "设置文件。", "The settings file." };
inline constexpr Message FieldsHeading { "\n字段（--set 用的 NAME，与 --print 显示的一样）：\n",
                                         "\nFields (NAME for --set, as --print shows them):\n" };
inline constexpr Message SwitchField { "开关：0 关，1 开，2 灰", "switch: 0 off, 1 on, 2 grayed" };
// Separate from NumberFieldOfBytes only for the English singular; the Chinese wordings are the
// same.
inline constexpr Message NumberFieldOfAByte { "数，%1 个字节", "number, %1 byte" };
inline constexpr Message NumberFieldOfBytes { "数，%1 个字节", "number, %1 bytes" };
inline constexpr Message FieldRow { "%1（第 %2 字节）", "%1 (byte %2)" };
// %1, %2 and %3 follow the order of ExitStatus: Done (0), FileProblem (1), BadArguments (2). %1
// stands twice, and QString::arg fills both places with one argument.
inline constexpr Message HelpTail {
    "\nVALUE 要是一个完整的数，按窗口读取输入框的规则来读：可以有空格、全角数字、正负号、"
    "一个小数点和指数；超出字段宽度的数会按宽度回绕。开关是 0、1 或 2。\n"
    "\n--set 第一次写入 FILE 之前，会把 FILE 复制为旁边的 FILE.bak；要撤销修改，运行 "
    "--restore FILE。\n"
    "\n退出状态：%1 完成，%2 文件无法读取、使用或写入，%3 命令行有误。状态不是 %1 "
    "时什么也不写入。\n",
    "\nA VALUE is a number in full, read as the window reads a box: blanks, full-width digits, "
    "a sign, one decimal point and an exponent are allowed, and a number too large for its "
    "field wraps to its width. A switch is 0, 1 or 2.\n"
    "\nBefore --set first writes over FILE, it copies FILE to FILE.bak beside it; to undo the "
    "change, run --restore FILE.\n"
    "\nExit status: %1 done, %2 the file cannot be read, used or written, %3 the command line "
    "is wrong. Nothing is written unless the status is %1.\n"
};

// The parser's messages, %1 the option as given.
inline constexpr Message UnknownOption { "没有“%1”这个选项", "Unknown option '%1'." };
inline constexpr Message UnknownOptions { "没有这些选项：%1", "Unknown options: %1." };
inline constexpr Message MissingValue { "“%1”后面缺少值", "Missing value after '%1'." };
// For an option that takes no value but is given one, as in --json=1.
inline constexpr Message UnexpectedValue { "“%1”后面不能带值", "Unexpected value after '%1'." };

// The command-line program could not start the window's.
inline constexpr Message CannotStartWindow { "无法启动窗口程序 %1：%2",
                                             "cannot start the window's program %1: %2" };

// The window started where there is no display to open it on.
inline constexpr Message NoDisplay {
    "窗口需要图形界面（X11 或 Wayland），但没有可以打开的显示；不开窗口时请用 --print 查看、"
    "--set 修改（cfg-editor --help 列出所有选项）",
    "the window needs a graphical session (X11 or Wayland), and no display could be opened; "
    "without one, --print shows the values and --set changes them (cfg-editor --help lists the "
    "options)"
};
// The portable window's program needs a library that the system lacks.
inline constexpr Message MissingLibrary {
    "窗口需要系统库 %1，但系统里没有：请先安装 Debian 软件包 %2（或其他发行版里提供它的软件包），"
    "再启动编辑器；不开窗口时 --print 和 --set 不需要它",
    "the window needs the system library %1, which this system lacks: install the Debian "
    "package %2 (or the one that has it on another distribution) and start the editor again; "
    "--print and --set work without it"
};

} // namespace CommandTexts
