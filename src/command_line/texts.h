#pragma once

#include "settings_file/cfg_texts.h"

// What the command line tells on standard error, each named once by its id
// in the catalogues.
namespace CommandTexts {

inline constexpr Message Hint { "command.hint" };
inline constexpr Message FileMissing { "command.file-missing" };
inline constexpr Message OneFileOnly { "command.one-file-only" };
inline constexpr Message WindowOneFile { "command.window-one-file" };
inline constexpr Message OneCommand { "command.one-command" };
inline constexpr Message NoBackupAlone { "command.no-backup-alone" };
inline constexpr Message ExpectedAssignment { "command.expected-assignment" };
inline constexpr Message NoSuchField { "command.no-such-field" };
inline constexpr Message SetTwice { "command.set-twice" };
inline constexpr Message NotASwitch { "command.not-a-switch" };
inline constexpr Message NotANumber { "command.not-a-number" };
inline constexpr Message CannotStore { "command.cannot-store" };
inline constexpr Message BackupFailed { "command.backup-failed" };
inline constexpr Message RestoreBackupFailed { "command.restore-backup-failed" };
inline constexpr Message CannotWrite { "command.cannot-write" };
inline constexpr Message CannotPrint { "command.cannot-print" };

// The help. Each line longer than the terminal is broken where it is
// shown, its parts indented as its text begins after a run of blanks.
inline constexpr Message UsageLine { "command.usage-line" };
inline constexpr Message Description { "command.description" };
inline constexpr Message OptionsHeading { "command.options-heading" };
inline constexpr Message ArgumentsHeading { "command.arguments-heading" };
inline constexpr Message PrintOption { "command.print-option" };
inline constexpr Message JsonOption { "command.json-option" };
inline constexpr Message SetOption { "command.set-option" };
inline constexpr Message NoBackupOption { "command.no-backup-option" };
inline constexpr Message RestoreOption { "command.restore-option" };
inline constexpr Message HelpOption { "command.help-option" };
inline constexpr Message VersionOption { "command.version-option" };
inline constexpr Message FileArgument { "command.file-argument" };
inline constexpr Message FieldsHeading { "command.fields-heading" };
inline constexpr Message SwitchField { "command.switch-field" };
inline constexpr Message NumberFieldOfAByte { "command.number-field-of-a-byte" };
inline constexpr Message NumberFieldOfBytes { "command.number-field-of-bytes" };
inline constexpr Message FieldRow { "command.field-row" };
inline constexpr Message HelpTail { "command.help-tail" };

// The parser's messages, %1 the option as given.
inline constexpr Message UnknownOption { "command.unknown-option" };
inline constexpr Message UnknownOptions { "command.unknown-options" };
inline constexpr Message MissingValue { "command.missing-value" };
inline constexpr Message UnexpectedValue { "command.unexpected-value" };

// The command-line program could not start the window's.
inline constexpr Message CannotStartWindow { "command.cannot-start-window" };

// The window started where there is no display to open it on.
inline constexpr Message NoDisplay { "command.no-display" };
// The portable window's program needs a library that the system lacks.
inline constexpr Message MissingLibrary { "command.missing-library" };

} // namespace CommandTexts
