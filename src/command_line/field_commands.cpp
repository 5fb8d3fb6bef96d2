#include "command_line/field_commands.h"

#include "command_line/texts.h"
#include "settings_file/cfg_error.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_file.h"

#include <QTextStream>

#include <array>
#include <optional>

namespace {

QString nameOf(int row)
{
    return QString::fromLatin1(CfgFields.at(std::size_t(row)).name);
}

QString allNames()
{
    QStringList names;
    for (int row = 0; row < int(CfgFields.size()); ++row)
        names << nameOf(row);
    return names.join(QStringLiteral(", "));
}

std::optional<int> rowNamed(QStringView name)
{
    for (int row = 0; row < int(CfgFields.size()); ++row) {
        if (name == nameOf(row))
            return row;
    }
    return std::nullopt;
}

// A file error's detail is the path and the reason on lines of their own.
QString oneLine(QString detail)
{
    return detail.replace(QLatin1Char('\n'), QStringLiteral(": "));
}

CommandLineError fileProblem(const QString &message)
{
    return CommandLineError(ExitStatus::FileProblem, message);
}

CommandLineError badArgument(const QString &message)
{
    return CommandLineError(ExitStatus::BadArguments, message);
}

// Opens the file as the window does: a file it would refuse is refused here.
CfgFile openFile(const QString &path)
{
    CfgFile file;
    if (const std::optional<CfgRefusal> refused = OpenCfgFile(file, path))
        throw fileProblem(oneLine(CfgRefusalText(*refused).said()));
    return file;
}

// The values that the command line gives, by row: what the window's control
// would hold once the player had typed or clicked them.
struct Assignment
{
    QString argument; // as given, for messages
    FieldValue value;
};
using Assignments = std::array<std::optional<Assignment>, CfgFields.size()>;

// A value as a script gives it: a number in full, by the window's rules, so
// that a typo ("8O", "abc") is refused rather than stored as what its first
// characters read. A switch's number is its state: "on" or "1.5" must not
// store off without a word.
FieldValue valueOf(const QString &argument, int row, const QString &text)
{
    const std::optional<double> number = ParseWholeNumber(text);
    if (!number)
        throw badArgument(Say(CommandTexts::NotANumber).arg(argument));
    if (CfgFields[std::size_t(row)].kind == FieldKind::Number)
        return FieldValue::number(text);
    for (const qint16 state : { 0, 1, 2 }) {
        if (*number == state)
            return FieldValue::check(state);
    }
    throw badArgument(Say(CommandTexts::NotASwitch).arg(argument));
}

Assignments readAssignments(const QStringList &arguments)
{
    Assignments assignments;
    for (const QString &argument : arguments) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals < 0)
            throw badArgument(Say(CommandTexts::ExpectedAssignment).arg(argument));
        const QString name = argument.left(equals);
        const std::optional<int> row = rowNamed(name);
        if (!row)
            throw badArgument(Say(CommandTexts::NoSuchField).arg(argument, name, allNames()));
        std::optional<Assignment> &slot = assignments[std::size_t(*row)];
        if (slot)
            throw badArgument(Say(CommandTexts::SetTwice).arg(argument, name));
        slot = Assignment { argument, valueOf(argument, *row, argument.mid(equals + 1)) };
    }
    return assignments;
}

// A save or a restore that did not go through, as the command line tells it;
// what one that did go through has to warn of, if anything.
QString throwUnlessSaved(const CfgSaveOutcome &outcome, const Message &backupFailed)
{
    switch (outcome.kind) {
    case CfgSaveOutcome::Saved:
        return outcome.warning.said();
    case CfgSaveOutcome::BackupFailed:
        throw fileProblem(Say(backupFailed).arg(outcome.backupPath, outcome.reason.said()));
    case CfgSaveOutcome::NoUsableBackup:
        throw fileProblem(outcome.reason.said());
    case CfgSaveOutcome::OverwriteDeclined:
    case CfgSaveOutcome::TooShortOnDisk:
    case CfgSaveOutcome::NotWritable:
    case CfgSaveOutcome::Failed:
        break;
    }
    throw fileProblem(Say(CommandTexts::CannotWrite).arg(oneLine(outcome.reason.said())));
}

} // namespace

CommandLineError::CommandLineError(int status, const QString &message)
    : std::runtime_error(message.toStdString()), status_(status), message_(message)
{ }

void PrintFields(const QString &path, PrintFormat format, QTextStream &out)
{
    const CfgFile file = openFile(path);
    // The JSON object is written here, so that its keys come in --print's
    // order (QJsonObject would sort them); names and values need no quoting.
    if (format == PrintFormat::Json)
        out << '{';
    for (int row = 0; row < int(CfgFields.size()); ++row) {
        const QString text = FieldText(row, DecodeField(file.CfgData, row));
        if (format == PrintFormat::Lines)
            out << nameOf(row) << '=' << text << '\n';
        else
            out << (row > 0 ? "," : "") << '"' << nameOf(row) << "\":" << text;
    }
    if (format == PrintFormat::Json)
        out << "}\n";
}

QString SetFields(const QString &path, const QStringList &arguments, bool backUp, DiskCalls &disk)
{
    const Assignments assignments = readAssignments(arguments);
    CfgFile file = openFile(path);

    CfgFieldEdits edits;
    try {
        edits = EncodeFieldEdits([&](int row) -> std::optional<FieldValue> {
            const std::optional<Assignment> &given = assignments[std::size_t(row)];
            return given ? std::optional(given->value) : std::nullopt;
        });
    } catch (const FieldEncodeError &error) {
        throw badArgument(Say(CommandTexts::CannotStore)
                                  .arg(assignments[std::size_t(error.row())]->argument,
                                       error.detail().said()));
    }

    // A script is no player to ask: the fields it names go into the file as
    // it is (another save may have written other fields since it was read),
    // and without a backup nothing is saved unless --no-backup says so.
    const CfgSaveQuestions answers { [] { return true; },
                                     [](const QString &, const Wording &) { return false; } };
    const CfgSaveOutcome outcome
            = SaveCfgFile(file, edits, backUp ? CfgBackup::First : CfgBackup::Skip, answers, disk);
    return throwUnlessSaved(outcome, CommandTexts::BackupFailed);
}

QString RestoreBackup(const QString &path, DiskCalls &disk)
{
    CfgFile file;
    file.CfgPath = CfgFullPath(path);
    return throwUnlessSaved(RestoreCfgBackup(file, disk), CommandTexts::RestoreBackupFailed);
}

QString FieldTable()
{
    QString table;
    QTextStream out(&table);
    for (const CfgField &field : CfgFields) {
        const QString kind = field.kind == FieldKind::Check
                ? Say(CommandTexts::SwitchField)
                : Say(field.width > 1 ? CommandTexts::NumberFieldOfBytes
                                      : CommandTexts::NumberFieldOfAByte)
                          .arg(field.width);
        out << QStringLiteral("  %1  ").arg(QString::fromLatin1(field.name), -18)
            << Say(CommandTexts::FieldRow).arg(kind).arg(field.offset) << '\n';
    }
    return table;
}
