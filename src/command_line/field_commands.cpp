#include "command_line/field_commands.h"

#include "settings_file/cfg_backup.h"
#include "settings_file/cfg_error.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_image.h"

#include <QJsonDocument>
#include <QJsonObject>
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
CfgImage openFile(const QString &path)
{
    CfgImage image;
    QString openedPath;
    CfgOpenOutcome outcome;
    try {
        outcome = OpenCfgFile(image, openedPath, path);
    } catch (const CfgError &error) {
        if (error.kind() != CfgErrorKind::FileError)
            throw;
        throw fileProblem(QStringLiteral("cannot read the file: %1").arg(oneLine(error.detail())));
    }
    switch (outcome.kind) {
    case CfgOpenOutcome::Accepted:
        return image;
    case CfgOpenOutcome::TooShort:
    case CfgOpenOutcome::FieldsBeyondEnd:
        throw fileProblem(QStringLiteral("%1: too short for a settings file (the fields need %2 "
                                         "bytes)")
                                  .arg(path)
                                  .arg(CfgFieldsEnd()));
    case CfgOpenOutcome::BadSwitchByte:
        throw fileProblem(QStringLiteral("%1: damaged: the switch at byte %2 holds %3, not 0, 1 "
                                         "or 2")
                                  .arg(path)
                                  .arg(outcome.offset)
                                  .arg(outcome.value));
    }
    throw fileProblem(path);
}

// The values that the command line gives, by row: what the window's control
// would hold once the player had typed or clicked them.
struct Assignment
{
    QString argument; // as given, for messages
    FieldValue value;
};
using Assignments = std::array<std::optional<Assignment>, CfgFields.size()>;

// A switch holds one of the three states a check box has, written as its
// digit. Anything else ("on", "yes", "1.0") is refused rather than read as a
// number: a script that says "on" must not store off without a word.
qint16 switchState(const QString &argument, const QString &text)
{
    static const QStringList States
            = { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2") };
    const qsizetype state = States.indexOf(text.trimmed());
    if (state < 0) {
        throw badArgument(QStringLiteral("--set %1: a switch is 0 (off), 1 (on) or 2 (grayed)")
                                  .arg(argument));
    }
    return qint16(state);
}

Assignments readAssignments(const QStringList &arguments)
{
    Assignments assignments;
    for (const QString &argument : arguments) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals < 0)
            throw badArgument(QStringLiteral("--set %1: expected NAME=VALUE").arg(argument));
        const QString name = argument.left(equals);
        const QString text = argument.mid(equals + 1);
        const std::optional<int> row = rowNamed(name);
        if (!row) {
            throw badArgument(QStringLiteral("--set %1: no field is called \"%2\"; the fields are "
                                             "%3")
                                      .arg(argument, name, allNames()));
        }
        std::optional<Assignment> &slot = assignments[std::size_t(*row)];
        if (slot)
            throw badArgument(QStringLiteral("--set %1: %2 is set twice").arg(argument, name));
        const bool isSwitch = CfgFields[std::size_t(*row)].kind == FieldKind::Check;
        slot = Assignment { argument,
                            isSwitch ? FieldValue::check(switchState(argument, text))
                                     : FieldValue::number(text) };
    }
    return assignments;
}

} // namespace

CommandLineError::CommandLineError(int status, const QString &message)
    : std::runtime_error(message.toStdString()), status_(status), message_(message)
{ }

void PrintFields(const QString &path, PrintFormat format, QTextStream &out)
{
    const CfgImage image = openFile(path);
    QJsonObject json;
    for (int row = 0; row < int(CfgFields.size()); ++row) {
        const FieldValue value = DecodeField(image, row);
        const bool isSwitch = CfgFields[std::size_t(row)].kind == FieldKind::Check;
        if (format == PrintFormat::Json)
            json.insert(nameOf(row), isSwitch ? int(value.state) : value.text.toInt());
        else
            out << nameOf(row) << '=' << FieldText(row, value) << '\n';
    }
    if (format == PrintFormat::Json)
        out << QJsonDocument(json).toJson(QJsonDocument::Compact) << '\n';
}

void SetFields(const QString &path, const QStringList &arguments, bool backUp,
               const FlushToDevice &flush)
{
    const Assignments assignments = readAssignments(arguments);
    CfgImage image = openFile(path);

    // The fields not given keep what the window would show for them, so they
    // are written back unchanged.
    try {
        EncodeFields(image, [&](int row) {
            const std::optional<Assignment> &given = assignments[std::size_t(row)];
            return given ? given->value : DecodeField(image, row);
        });
    } catch (const FieldEncodeError &error) {
        throw badArgument(
                QStringLiteral("--set %1: the value cannot be stored: %2")
                        .arg(assignments[std::size_t(error.row())]->argument, error.detail()));
    }

    QString backupNote;
    if (backUp) {
        const CfgBackupOutcome backup = WriteCfgBackup(path, flush);
        if (backup.kind == CfgBackupOutcome::Failed) {
            throw fileProblem(QStringLiteral("cannot write the backup %1: %2; nothing was saved "
                                             "(--no-backup saves without one)")
                                      .arg(backup.backupPath, backup.reason));
        }
        if (backup.kind == CfgBackupOutcome::Written)
            backupNote = QStringLiteral("; the file as it was is in %1").arg(backup.backupPath);
    }

    try {
        StoreCfgFile(image, path, flush);
    } catch (const CfgError &error) {
        if (error.kind() != CfgErrorKind::FileError)
            throw;
        throw fileProblem(QStringLiteral("cannot write the file: %1%2")
                                  .arg(oneLine(error.detail()), backupNote));
    }
}

QString FieldTable()
{
    QString table;
    QTextStream out(&table);
    for (const CfgField &field : CfgFields) {
        const QString kind = field.kind == FieldKind::Check
                ? QStringLiteral("switch: 0 off, 1 on, 2 grayed")
                : QStringLiteral("number, %1 byte%2")
                          .arg(field.width)
                          .arg(field.width > 1 ? "s" : "");
        out << QStringLiteral("  %1  %2 (byte %3)\n")
                        .arg(QString::fromLatin1(field.name), -18)
                        .arg(kind)
                        .arg(field.offset);
    }
    return table;
}
