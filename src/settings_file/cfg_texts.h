#pragma once

#include <QString>

#include <utility>

// The language the program's messages are told in. The window speaks
// Chinese, as its boxes always have; the command line speaks the system's
// language when that is Chinese, and English otherwise. One process is one
// or the other, so the choice is made once, at start.
enum class MessageLanguage {
    Chinese,
    English,
};

void SetMessageLanguage(MessageLanguage language);
MessageLanguage CurrentMessageLanguage();

// Chinese when the locale is (zh, zh_CN, zh_TW...), English otherwise. The
// locale is the first of LC_ALL, LC_MESSAGES and LANG that is set, or else
// the system's.
MessageLanguage SystemMessageLanguage();

// One message in both languages, as UTF-8; %1, %2... stand for the same
// values in both.
struct Message
{
    const char *chinese;
    const char *english;

    QString in(MessageLanguage language) const;
};

// The message in the current language.
QString Say(const Message &message);

// A text in both languages with its values filled in: what an error, a
// refusal or a save's outcome says, so that each reader takes the language
// it speaks (the window shows both, the command line its own).
struct Wording
{
    QString chinese;
    QString english;

    Wording() = default;
    Wording(QString inChinese, QString inEnglish)
        : chinese(std::move(inChinese)), english(std::move(inEnglish))
    { }
    // The message as it stands, its %1, %2... still to be filled in.
    Wording(const Message &message)
        : chinese(message.in(MessageLanguage::Chinese)),
          english(message.in(MessageLanguage::English))
    { }
    // A text the same in both, such as the system's own reason for a
    // failed call.
    static Wording same(const QString &text) { return { text, text }; }

    QString in(MessageLanguage language) const
    {
        return language == MessageLanguage::Chinese ? chinese : english;
    }
    // In the current language.
    QString said() const { return in(CurrentMessageLanguage()); }
    bool isEmpty() const { return chinese.isEmpty() && english.isEmpty(); }
    // This text, and next on a line of its own (either may be empty).
    Wording followedBy(const Wording &next) const
    {
        if (isEmpty())
            return next;
        if (next.isEmpty())
            return *this;
        return { chinese + QLatin1Char('\n') + next.chinese,
                 english + QLatin1Char('\n') + next.english };
    }

    // QString::arg in each language: a Wording among the values gives each
    // language its own text; any other value is the same in both.
    template<typename... Values>
    Wording arg(const Values &...values) const
    {
        return { chinese.arg(valueIn(values, MessageLanguage::Chinese)...),
                 english.arg(valueIn(values, MessageLanguage::English)...) };
    }

private:
    static const QString &valueIn(const Wording &value, MessageLanguage language)
    {
        return language == MessageLanguage::Chinese ? value.chinese : value.english;
    }
    template<typename Value>
    static const Value &valueIn(const Value &value, MessageLanguage)
    {
        return value;
    }
};

// The file layer's messages, each defined once.
namespace FileTexts {

// Why a file cannot be shown; the window's box shows the Chinese text as it
// always has.
inline constexpr Message RefusedCannotRead { "无法读取文件！\n%1", "Cannot read the file: %1" };
inline constexpr Message RefusedTooShort { "文件长度太小！",
                                           "The file is too short for a settings file." };
inline constexpr Message RefusedBadSwitchByte {
    "文件第 %1 字节的开关值是 %2，只能是 0、1 或 2！",
    "The switch at byte %1 of the file holds %2; it can only be 0, 1 or 2."
};

// A name whose bytes no text gives back: opening the text's name would open
// another file, or none. The command line and a drop on the window refuse it.
inline constexpr Message NameNotInEncoding {
    "文件名“%1”不是 UTF-8 编码，无法原样使用；请先把文件改名",
    "the name \"%1\" is not in UTF-8, so it cannot be used as it is; rename the file first"
};
inline constexpr Message NoSuchFile { "文件不存在。", "there is no such file" };
inline constexpr Message LinkLoop { "这是一圈互相指向的符号链接，找不到文件。",
                                    "this is a loop of symbolic links that lead to no file" };
inline constexpr Message Folder { "这是一个文件夹，不是文件。", "this is a folder, not a file" };
inline constexpr Message NotRegular {
    "这不是普通文件（而是管道、套接字、设备之类），无法读取。",
    "this is not a regular file (but a pipe, a socket, a device or the like)"
};
inline constexpr Message TooLarge { "文件太大，无法读入。", "the file is too large to read in" };
inline constexpr Message TooLargeSized { "文件太大，无法读入（%1 字节）。",
                                         "the file is too large to read in (%1 bytes)" };
inline constexpr Message CannotOpen { "无法打开文件：%1", "cannot open the file: %1" };
inline constexpr Message CannotOpenForWriting { "无法打开文件写入：%1",
                                                "cannot open the file for writing: %1" };
inline constexpr Message ReadFailed { "读取文件时出错：%1", "reading the file failed: %1" };
inline constexpr Message WroteOnly { "只写入了 %1 / %2 个字节：%3",
                                     "only %1 of %2 bytes were written: %3" };
inline constexpr Message CannotCut { "无法把文件截短到 %1 个字节：%2",
                                     "cannot cut the file to %1 bytes: %2" };
inline constexpr Message NotFlushed { "写入的内容没能存到磁盘上：%1",
                                      "what was written did not reach the disk: %1" };
inline constexpr Message CloseFailed {
    "已保存，写入的内容也已存到磁盘上，但关闭文件时出错：%1",
    "saved, and what was written had reached the disk, but closing the file gave an error: %1"
};
inline constexpr Message CreatedNotRemoved { "%1\n这次保存新建的文件也没能删掉：%2",
                                             "%1\nthe file this save created could not be removed "
                                             "either: %2" };
inline constexpr Message CannotCompare { "%1\n无法读取文件，不能确认它是否被改动：%2",
                                         "%1\ncannot read the file to see whether it was changed: "
                                         "%2" };
inline constexpr Message Locked { "另一个程序正在保存这个文件，等了 %1 秒也没有等到它保存完。",
                                  "another program is saving this file; waited %1 seconds for it "
                                  "to finish" };
inline constexpr Message FileIsItsBackup {
    "这个文件和它的备份 %1 是同一个文件（链接），写入它就会改掉唯一的副本，所以什么也没有写入。",
    "this file and its backup %1 are one file (a link), so writing it would change the only copy; "
    "nothing was written"
};
inline constexpr Message ShrankDuringSave {
    "保存时另一个程序把这个文件改短了，只剩 %1 个字节（字段需要 %2 个字节），什么也没有写入。",
    "another program cut the file short during the save, to %1 bytes (the fields need %2); "
    "nothing was written"
};
inline constexpr Message TooShortOnDisk {
    "这个文件已被改短，只有 %1 个字节，放不下编辑器的数值（需要 %2 个字节）。",
    "the file has been cut short to %1 bytes, too short for the fields (they need %2 bytes)"
};
inline constexpr Message BackupFolder { "备份的位置是一个文件夹。",
                                        "a folder stands where the backup goes" };
inline constexpr Message BackupNotCommitted { "无法把旧内容存为备份 %1：%2",
                                              "cannot make the file's earlier bytes its backup %1: "
                                              "%2" };
inline constexpr Message NotPutBack {
    "%1\n文件没能恢复原样；它原来的内容保存在 %2，下次保存或恢复时会把它放回文件，或者存为备份。",
    "%1\nthe file could not be put back as it was; its earlier bytes are kept in %2, and the "
    "next save or restore puts them back or makes them the backup"
};
inline constexpr Message NotPutBackWithoutCopy { "%1\n文件没能恢复原样，里面可能有一部分新内容。",
                                                 "%1\nthe file could not be put back as it was; "
                                                 "it may hold part of the new bytes" };
inline constexpr Message NotAsItWasAfterAll { "写回之后，文件仍然和原来不一样。",
                                              "once written back, the file still differs from "
                                              "what it was" };
inline constexpr Message BackupOfAnother {
    "备份 %1 属于另一个用户，编辑器不会替换它。",
    "the backup %1 belongs to another user, so the editor does not replace it"
};
inline constexpr Message BackupNameTooLong {
    "文件名太长，加上“.bak”就超出了文件夹允许的 %1 字节。",
    "the file's name is too long to take \".bak\": a folder allows %1 bytes for a name"
};
inline constexpr Message JournalPlacesTaken {
    "备份用的临时文件的位置（%1 和它旁边的几个）都被别的文件占着。",
    "the places for the backup's copy (%1 and the few beside it) are all taken by other files"
};
inline constexpr Message BeingWritten {
    "另一个程序（多半是游戏）正在写这个文件，等了 %1 秒它还在变；请等它写完再试。",
    "another program (most likely the game) is writing the file: it was still changing after "
    "%1 seconds; try again once it has finished"
};
inline constexpr Message SettledFinished {
    "开始之前，先完成了上次被中断的保存：%1 现在是那次保存之前的文件。",
    "before it began, a save cut off earlier was finished: %1 now holds the file as it was "
    "before that save"
};
inline constexpr Message SettledUndone {
    "开始之前，先撤回了上次只写了一半就被中断的保存：文件恢复成了那次保存之前的样子。",
    "before it began, a save cut off halfway earlier was undone: the file is as it was before "
    "that save"
};
inline constexpr Message ModeNotShared {
    "已保存，但备份没能得到文件的权限（%1），现在只有你自己能读写它。",
    "saved, but the backup could not be given the file's permissions (%1): only you can read "
    "and write it"
};
inline constexpr Message OutOfMemory { "内存不够，做不完这一步。",
                                       "there is not enough memory left for it" };
inline constexpr Message LeftOverNotSettled {
    "上次被中断的保存留下了 %1，无法把它收拾好（它可能是 %2 要用的备份）：%3",
    "a save that was cut off left %1 behind, and it cannot be settled (it may be the backup "
    "that %2 should hold): %3"
};
inline constexpr Message SideFileNotAFile { "%1 不是普通文件。", "%1 is not a regular file" };
inline constexpr Message FolderNotFlushed {
    "已保存，但备份在文件夹里的位置可能还没有写到磁盘上：%1",
    "saved, but the backup's entry in its folder may not be on the disk yet: %1"
};
inline constexpr Message NoBackupToRestore { "没有可以恢复的备份：%1 不存在。",
                                             "there is no backup to restore: %1 does not exist" };
inline constexpr Message BackupNotRegular {
    "备份 %1 不是普通文件（而是文件夹、链接之类），不能用来恢复。",
    "the backup %1 is not a regular file (but a folder, a link or the like), so it cannot be "
    "restored"
};
inline constexpr Message BackupNotUsable { "备份 %1 不能用来恢复：%2",
                                           "the backup %1 cannot be restored: %2" };
inline constexpr Message NoByte { "文件只有 %1 个字节，没有第 %2 字节。",
                                  "the file has only %1 bytes, so there is no byte %2" };

} // namespace FileTexts

// The codec's reasons for a value that cannot be stored.
namespace CodecTexts {

inline constexpr Message OutOfRange { "%1 超出了 -2147483648 到 2147483647 的范围。",
                                      "%1 lies outside -2147483648 to 2147483647" };
inline constexpr Message NegativeByte { "负数 %1 无法存成字节（只有 16777216 的倍数可以）。",
                                        "the negative number %1 cannot be stored as bytes (only "
                                        "multiples of 16777216 can)" };
inline constexpr Message NotANumber { "不是一个数。", "not a number" };

} // namespace CodecTexts

// The standing names of the run-time errors, as the error report shows them.
namespace ErrorTexts {

inline constexpr Message RunTimeError { "运行时错误 '%1'：%2", "run-time error '%1': %2" };
inline constexpr Message Overflow { "溢出", "overflow" };
inline constexpr Message SubscriptOutOfRange { "下标越界", "subscript out of range" };
inline constexpr Message InvalidPropertyValue { "无效的属性值", "invalid property value" };
inline constexpr Message MissingArrayElement { "控件数组元素不存在",
                                               "control array element does not exist" };
inline constexpr Message FileError { "文件读写错误", "file error" };

} // namespace ErrorTexts
