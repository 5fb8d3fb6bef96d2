#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// One language the program speaks: a catalogue of its texts, each known by
// an id. The catalogues are translations/cfg-editor_<language>.ts (Qt
// Linguist's format), compiled and built into the program; a new file there
// is a new language, and the code names texts by their ids alone.
class MessageLanguage
{
public:
    // Every catalogue built in, in the order of their names.
    static const QList<MessageLanguage> &all();
    // The catalogue that suits the locale best: of its language, the one
    // of its script (Traditional or Simplified Chinese) and then of its
    // territory; English where none is of its language.
    static MessageLanguage forLocale(const QLocale &locale);

    // The catalogue's name, as in its file's: "zh_CN", "en".
    QString name() const;
    QLocale locale() const;
    bool isChinese() const { return locale().language() == QLocale::Chinese; }
    // The text the catalogue holds for the id; empty where it has none.
    QString text(const char *id) const;
    // Every text the catalogue holds, for what must be drawn.
    QStringList texts() const;
    // Where the language stands in all().
    int index() const { return index_; }

    friend bool operator==(MessageLanguage a, MessageLanguage b) { return a.index_ == b.index_; }
    friend bool operator!=(MessageLanguage a, MessageLanguage b) { return a.index_ != b.index_; }

private:
    explicit MessageLanguage(int index) : index_(index) { }
    int index_;
};

// The language of the system's locale: the first of LC_ALL, LC_MESSAGES
// and LANG that is set, or else the system's own.
MessageLanguage SystemMessageLanguage();

// The Chinese that the window and its boxes speak: the locale's own when it
// is Chinese (Traditional under zh_TW, zh_HK and zh_MO), Simplified
// otherwise.
MessageLanguage ChineseLanguage();

// English: the language of a locale that has no catalogue, and the text of
// an id that a catalogue lacks.
MessageLanguage EnglishLanguage();

// The window's other language: the locale's when it is not Chinese and has
// a catalogue, English otherwise.
MessageLanguage SecondLanguage();

// The language the program's messages are told in: the command line takes
// the system's, the window its Chinese. One process is one or the other, so
// the choice is made once, at start.
void SetMessageLanguage(MessageLanguage language);
MessageLanguage CurrentMessageLanguage();

// Qt's own texts (a dialog's buttons, the command line's headings) in the
// language, where the system has Qt's translation into it; in English
// otherwise. Returns whether Qt speaks the language.
bool UseQtTextsIn(MessageLanguage language);

// One text of the catalogues; %1, %2... stand for the same values in every
// language.
struct Message
{
    const char *id;

    QString in(MessageLanguage language) const;
};

// The message in the current language.
QString Say(const Message &message);

// A text in every language with its values filled in: what an error, a
// refusal or a save's outcome says, so that each reader takes the language
// it speaks (the window's boxes show two, the command line its own).
class Wording
{
public:
    // Empty in every language.
    Wording() = default;
    // The message as it stands, its %1, %2... still to be filled in.
    Wording(const Message &message);
    // A text the same in every language, such as the system's own reason
    // for a failed call, or a path.
    Wording(const QString &text);
    static Wording same(const QString &text) { return Wording(text); }

    QString in(MessageLanguage language) const
    {
        return texts_.empty() ? QString() : texts_.at(language.index());
    }
    void set(MessageLanguage language, const QString &text);
    // In the current language.
    QString said() const { return in(CurrentMessageLanguage()); }
    bool isEmpty() const;
    // This text, and next on a line of its own (either may be empty).
    Wording followedBy(const Wording &next) const;

    // QString::arg in each language: a Wording among the values gives each
    // language its own text; any other value is the same in all.
    template<typename... Values>
    Wording arg(const Values &...values) const
    {
        Wording filled = *this;
        for (std::size_t i = 0; i < texts_.size(); ++i)
            filled.texts_[i] = texts_[i].arg(valueIn(values, i)...);
        return filled;
    }

    friend Wording operator+(const Wording &first, const Wording &second);

private:
    static QString valueIn(const Wording &value, std::size_t language)
    {
        return value.texts_.empty() ? QString() : value.texts_[language];
    }
    template<typename Value>
    static const Value &valueIn(const Value &value, std::size_t)
    {
        return value;
    }

    std::vector<QString> texts_;
};

// The language's own name, on the window's option for it.
inline constexpr Message LanguageName { "language.name" };

// The file layer's messages, each defined once.
namespace FileTexts {

// Why a file cannot be shown; the window's box shows the Chinese text as it
// always has.
inline constexpr Message RefusedCannotRead { "file.refused-cannot-read" };
inline constexpr Message RefusedTooShort { "file.refused-too-short" };
inline constexpr Message RefusedBadSwitchByte { "file.refused-bad-switch-byte" };

// A name whose bytes no text gives back: opening the text's name would open
// another file, or none. The command line and a drop on the window refuse it.
inline constexpr Message NameNotInEncoding { "file.name-not-in-encoding" };
inline constexpr Message NoSuchFile { "file.no-such-file" };
inline constexpr Message LinkLoop { "file.link-loop" };
inline constexpr Message Folder { "file.folder" };
inline constexpr Message NotRegular { "file.not-regular" };
inline constexpr Message TooLarge { "file.too-large" };
inline constexpr Message TooLargeSized { "file.too-large-sized" };
inline constexpr Message CannotOpen { "file.cannot-open" };
inline constexpr Message CannotOpenForWriting { "file.cannot-open-for-writing" };
inline constexpr Message ReadFailed { "file.read-failed" };
inline constexpr Message WroteOnly { "file.wrote-only" };
inline constexpr Message CannotCut { "file.cannot-cut" };
inline constexpr Message NotFlushed { "file.not-flushed" };
inline constexpr Message CloseFailed { "file.close-failed" };
inline constexpr Message CreatedNotRemoved { "file.created-not-removed" };
inline constexpr Message CannotCompare { "file.cannot-compare" };
inline constexpr Message Locked { "file.locked" };
inline constexpr Message FileIsItsBackup { "file.file-is-its-backup" };
inline constexpr Message ShrankDuringSave { "file.shrank-during-save" };
inline constexpr Message TooShortOnDisk { "file.too-short-on-disk" };
inline constexpr Message BackupFolder { "file.backup-folder" };
inline constexpr Message BackupNotCommitted { "file.backup-not-committed" };
inline constexpr Message NotPutBack { "file.not-put-back" };
inline constexpr Message NotPutBackWithoutCopy { "file.not-put-back-without-copy" };
inline constexpr Message NotAsItWasAfterAll { "file.not-as-it-was-after-all" };
inline constexpr Message BackupOfAnother { "file.backup-of-another" };
inline constexpr Message BackupNameTooLong { "file.backup-name-too-long" };
inline constexpr Message JournalPlacesTaken { "file.journal-places-taken" };
inline constexpr Message BeingWritten { "file.being-written" };
inline constexpr Message SettledFinished { "file.settled-finished" };
inline constexpr Message SettledUndone { "file.settled-undone" };
inline constexpr Message ModeNotShared { "file.mode-not-shared" };
inline constexpr Message OutOfMemory { "file.out-of-memory" };
inline constexpr Message LeftOverNotSettled { "file.left-over-not-settled" };
inline constexpr Message SideFileNotAFile { "file.side-file-not-a-file" };
inline constexpr Message FolderNotFlushed { "file.folder-not-flushed" };
inline constexpr Message NoBackupToRestore { "file.no-backup-to-restore" };
inline constexpr Message BackupNotRegular { "file.backup-not-regular" };
inline constexpr Message BackupNotUsable { "file.backup-not-usable" };
inline constexpr Message NoByte { "file.no-byte" };

} // namespace FileTexts

// The codec's reasons for a value that cannot be stored.
namespace CodecTexts {

inline constexpr Message OutOfRange { "codec.out-of-range" };
inline constexpr Message NegativeByte { "codec.negative-byte" };
inline constexpr Message NotANumber { "codec.not-a-number" };

} // namespace CodecTexts

// The standing names of the run-time errors, as the error report shows them.
namespace ErrorTexts {

inline constexpr Message RunTimeError { "error.run-time-error" };
inline constexpr Message Overflow { "error.overflow" };
inline constexpr Message SubscriptOutOfRange { "error.subscript-out-of-range" };
inline constexpr Message InvalidPropertyValue { "error.invalid-property-value" };
inline constexpr Message MissingArrayElement { "error.missing-array-element" };
inline constexpr Message FileError { "error.file-error" };

} // namespace ErrorTexts
