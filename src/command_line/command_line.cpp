#include "command_line/command_line.h"

#include "command_line/field_commands.h"
#include "command_line/texts.h"
#include "program_name.h"
#include "settings_file/cfg_error.h"
#include "settings_file/cfg_texts.h"

#include "command_line/help_layout.h"
#include "windowing/console.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// The windowing platform's own options ("-platform offscreen", "-style
// fusion"): the window's run takes them, so the command line knows them too,
// though it does not list them. Those that take no value are flags.
constexpr const char *WindowValueOptions[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qmljsdebugger",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "display",
    "name",
    "visual",
    "ncols",
    "style",
    "stylesheet",
    "im",
};
constexpr const char *WindowFlagOptions[] = {
    "reverse", "testability", "widgetcount", "nograb", "dograb", "sync", "cmap",
};

// The one command line of the program, for the window and for scripts.
struct Options
{
    QCommandLineOption print { QStringLiteral("print"), Say(CommandTexts::PrintOption) };
    QCommandLineOption json { QStringLiteral("json"), Say(CommandTexts::JsonOption) };
    QCommandLineOption set { QStringLiteral("set"), Say(CommandTexts::SetOption),
                             QStringLiteral("NAME=VALUE") };
    QCommandLineOption noBackup { QStringLiteral("no-backup"), Say(CommandTexts::NoBackupOption) };
    QCommandLineOption restore { QStringLiteral("restore"), Say(CommandTexts::RestoreOption) };
    QCommandLineOption help { QStringList { QStringLiteral("h"), QStringLiteral("help") },
                              Say(CommandTexts::HelpOption) };
    QCommandLineOption version { QStringList { QStringLiteral("v"), QStringLiteral("version") },
                                 Say(CommandTexts::VersionOption) };

    // The options the help lists, in its order.
    QList<const QCommandLineOption *> listed() const
    {
        return { &print, &json, &set, &noBackup, &restore, &help, &version };
    }

    bool asksForCommand(const QCommandLineParser &parser) const
    {
        const QList<const QCommandLineOption *> commands = listed();
        return std::any_of(
                commands.begin(), commands.end(),
                [&parser](const QCommandLineOption *option) { return parser.isSet(*option); });
    }
};

void describe(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(Say(CommandTexts::Description));
    // "-print" reads as "--print", and the windowing platform's own options
    // (such as -platform) never read as a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption *option : options.listed())
        parser.addOption(*option);
    for (const char *name : WindowValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : WindowFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("FILE"), Say(CommandTexts::FileArgument),
                                 QStringLiteral("[FILE]"));
}

// The width the help is laid out for: 80 columns, or a narrower terminal's
// own, but never so narrow that the descriptions have no room.
int helpColumns()
{
    constexpr int Widest = 80;
    constexpr int Narrowest = 40;
    return std::clamp(Console::Columns(Console::Stream::Output).value_or(Widest), Narrowest,
                      Widest);
}

QString optionNames(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString row = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        row += QStringLiteral(" <%1>").arg(option.valueName());
    return row;
}

// The help, laid out here rather than by the parser, so that its headings
// are in the messages' language and its lines fit the terminal.
QString helpText(const Options &options)
{
    const QList<const QCommandLineOption *> listed = options.listed();
    qsizetype nameColumn = 0;
    for (const QCommandLineOption *option : listed)
        nameColumn = std::max(nameColumn, optionNames(*option).size());
    const auto row = [nameColumn](const QString &names, const QString &description) {
        return QStringLiteral("  %1  %2\n").arg(names, -int(nameColumn)).arg(description);
    };
    QString help = Say(CommandTexts::UsageLine) + QLatin1Char('\n') + Say(CommandTexts::Description)
            + QStringLiteral("\n\n") + Say(CommandTexts::OptionsHeading) + QLatin1Char('\n');
    for (const QCommandLineOption *option : listed)
        help += row(optionNames(*option), option->description());
    help += QLatin1Char('\n') + Say(CommandTexts::ArgumentsHeading) + QLatin1Char('\n')
            + row(QStringLiteral("FILE"), Say(CommandTexts::FileArgument))
            + Say(CommandTexts::FieldsHeading) + FieldTable()
            + Say(CommandTexts::HelpTail)
                      .arg(ExitStatus::Done)
                      .arg(ExitStatus::FileProblem)
                      .arg(ExitStatus::BadArguments);
    return WrappedToWidth(help, helpColumns());
}

// The parser's own messages (Qt's texts, which it gives in English unless
// an application object has a translation installed) in the messages'
// language.
struct ParserMessage
{
    const char *parserText; // as QCommandLineParser words it, %1 its option
    Message said;
};
constexpr ParserMessage ParserMessages[] = {
    { "Unknown option '%1'.", CommandTexts::UnknownOption },
    { "Unknown options: %1.", CommandTexts::UnknownOptions },
    { "Missing value after '%1'.", CommandTexts::MissingValue },
    { "Unexpected value after '%1'.", CommandTexts::UnexpectedValue },
};

QString parserError(const QString &error)
{
    for (const ParserMessage &message : ParserMessages) {
        const QString text = QString::fromLatin1(message.parserText);
        const QString before = text.section(QStringLiteral("%1"), 0, 0);
        const QString after = text.section(QStringLiteral("%1"), 1);
        if (error.size() >= text.size() - 2 && error.startsWith(before) && error.endsWith(after)) {
            const QString option
                    = error.mid(before.size(), error.size() - before.size() - after.size());
            return Say(message.said).arg(option);
        }
    }
    return error;
}

void tellError(const QString &message)
{
    Console::Write(Console::Stream::Error, ToldLine(message));
}

int badCommandLine(const QString &message)
{
    tellError(Say(CommandTexts::Hint).arg(message));
    return ExitStatus::BadArguments;
}

QString theFile(const QCommandLineParser &parser)
{
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        throw CommandLineError(ExitStatus::BadArguments, Say(CommandTexts::FileMissing));
    if (files.size() > 1) {
        throw CommandLineError(ExitStatus::BadArguments,
                               Say(CommandTexts::OneFileOnly)
                                       .arg(files.size())
                                       .arg(files.join(QStringLiteral(", "))));
    }
    return files.first();
}

// What is printed must reach its reader: output that cannot be written
// (a full disk, a closed stream) fails the command.
void finishOutput(QTextStream &out)
{
    out.flush();
    if (const std::optional<QString> failure
        = Console::Write(Console::Stream::Output, *out.string()))
        throw CommandLineError(ExitStatus::FileProblem,
                               Say(CommandTexts::CannotPrint).arg(*failure));
}

int runCommand(const QCommandLineParser &parser, const Options &options, DiskCalls &disk)
{
    QString printed;
    QTextStream out(&printed);
    if (parser.isSet(options.help)) {
        out << helpText(options);
        finishOutput(out);
        return ExitStatus::Done;
    }
    if (parser.isSet(options.version)) {
        out << ProgramName << ' ' << CFG_EDITOR_VERSION << '\n';
        finishOutput(out);
        return ExitStatus::Done;
    }
    const bool print = parser.isSet(options.print) || parser.isSet(options.json);
    const bool set = parser.isSet(options.set);
    const bool restore = parser.isSet(options.restore);
    if (int(print) + int(set) + int(restore) > 1) {
        throw CommandLineError(ExitStatus::BadArguments,
                               Say(CommandTexts::OneCommand)
                                       .arg(QStringLiteral("--print/--json, --set, --restore")));
    }
    if (parser.isSet(options.noBackup) && !set)
        throw CommandLineError(ExitStatus::BadArguments, Say(CommandTexts::NoBackupAlone));
    const QString file = theFile(parser);
    if (print) {
        PrintFields(file, parser.isSet(options.json) ? PrintFormat::Json : PrintFormat::Lines, out);
        finishOutput(out);
        return ExitStatus::Done;
    }
    const QString warning = restore
            ? RestoreBackup(file, disk)
            : SetFields(file, parser.values(options.set), !parser.isSet(options.noBackup), disk);
    if (!warning.isEmpty())
        tellError(warning);
    return ExitStatus::Done;
}

} // namespace

QString ToldLine(const QString &message)
{
    return QLatin1String(ProgramName) + QStringLiteral(": ") + message + QLatin1Char('\n');
}

std::optional<int> RunCommandLine(int argc, char **argv, DiskCalls &disk)
{
    SetMessageLanguage(SystemMessageLanguage());
    if (const std::optional<QString> name = Console::ArgumentNotAsGiven(argc, argv)) {
        tellError(Say(FileTexts::NameNotInEncoding).arg(*name));
        return ExitStatus::FileProblem;
    }
    // Read before any application object exists, and with none made for
    // the commands: a command line that is wrong is told without a display,
    // and a command starts as fast as the system starts a program.
    Options options;
    QCommandLineParser parser;
    describe(parser, options);
    if (!parser.parse(Console::ProgramArguments(argc, argv)))
        return badCommandLine(parserError(parser.errorText()));
    if (!options.asksForCommand(parser)) {
        const qsizetype files = parser.positionalArguments().size();
        if (files > 1)
            return badCommandLine(Say(CommandTexts::WindowOneFile).arg(files));
        // The window speaks Chinese.
        SetMessageLanguage(ChineseLanguage());
        return std::nullopt;
    }
    try {
        return runCommand(parser, options, disk);
    } catch (const CommandLineError &error) {
        if (error.status() == ExitStatus::BadArguments)
            return badCommandLine(error.message());
        tellError(error.message());
        return error.status();
    } catch (const std::exception &error) {
        tellError(ErrorDescription(error));
        return ExitStatus::FileProblem;
    }
}

QString WindowFile(const QStringList &arguments)
{
    Options options;
    QCommandLineParser parser;
    describe(parser, options);
    parser.parse(arguments);
    return parser.positionalArguments().value(0);
}

QStringList CommandOptionNames()
{
    const Options options;
    QStringList names;
    for (const QCommandLineOption *option : options.listed()) {
        for (const QString &name : option->names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    return names;
}

int WindowingArgumentCount(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return i;
    }
    return argc;
}
