#pragma once

#include "settings_file/disk_calls.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

class QTextStream;

// The exit statuses of the command line.
namespace ExitStatus {
inline constexpr int Done = 0;
inline constexpr int FileProblem = 1; // the file cannot be read, used or written
inline constexpr int BadArguments = 2; // the command line itself is wrong
} // namespace ExitStatus

// What stops a command: the message for standard error, and the status.
class CommandLineError : public std::runtime_error
{
public:
    CommandLineError(int status, const QString &message);

    int status() const { return status_; }
    QString message() const { return message_; }

private:
    int status_;
    QString message_;
};

enum class PrintFormat {
    Lines, // name=value, one field a line
    Json, // one JSON object
};

// Prints the sixteen fields of the file at path, with the window's decode
// and the window's refusal of a short or damaged file.
void PrintFields(const QString &path, PrintFormat format, QTextStream &out);

// Sets fields from "name=value" assignments and saves the file as the
// window does, after copying it to its backup when backUp is set. A value
// must be a number in full, read by the window's rules (a switch's is its
// state, 0, 1 or 2). Only the fields named are written, into the file as it
// is at the save: another program's change to any other byte stays. Nothing
// is written when anything is wrong. What a save that went through has to
// warn of, if anything.
QString SetFields(const QString &path, const QStringList &assignments, bool backUp,
                  DiskCalls &disk);

// Puts FILE.bak back into the file in place, and keeps the file's bytes from
// before as the new FILE.bak, so that a second restore undoes the first.
// Nothing is written when the backup is missing, not a regular file, or one
// the window could not show. What a restore that went through has to warn
// of, if anything.
QString RestoreBackup(const QString &path, DiskCalls &disk);

// The fields for the help text: name, kind and where each lies in the file.
QString FieldTable();
