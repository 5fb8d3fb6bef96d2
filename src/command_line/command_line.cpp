#include "command_line/command_line.h"

#include "command_line/field_commands.h"
#include "settings_file/cfg_error.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

const QString ProgramName = QStringLiteral("cfg-editor");

// The one command line of the program, for the window and for scripts.
struct Options
{
    QCommandLineOption print { QStringLiteral("print"),
                               QStringLiteral("Print the sixteen fields of FILE, one NAME=VALUE a "
                                              "line.") };
    QCommandLineOption json { QStringLiteral("json"),
                              QStringLiteral("Print the fields as one JSON object instead (with "
                                             "or without --print).") };
    QCommandLineOption set { QStringLiteral("set"),
                             QStringLiteral("Change the field NAME to VALUE and save FILE in "
                                            "place, after copying it to FILE.bak. Give --set "
                                            "once for each field; VALUE is read as the window "
                                            "reads a box."),
                             QStringLiteral("NAME=VALUE") };
    QCommandLineOption noBackup { QStringLiteral("no-backup"),
                                  QStringLiteral("With --set: save without writing FILE.bak.") };
    QCommandLineOption help { QStringList { QStringLiteral("h"), QStringLiteral("help") },
                              QStringLiteral("Show this help and exit.") };
    QCommandLineOption version { QStringList { QStringLiteral("v"), QStringLiteral("version") },
                                 QStringLiteral("Show the version and exit.") };

    bool asksForCommand(const QCommandLineParser &parser) const
    {
        for (const QCommandLineOption *option :
             { &print, &json, &set, &noBackup, &help, &version }) {
            if (parser.isSet(*option))
                return true;
        }
        return false;
    }
};

void describe(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(QStringLiteral(
            "Edits the resolution, volume and switch settings in a game's binary settings file "
            "(*.cfg).\n\n"
            "  cfg-editor [FILE]                    open the window; with FILE, open that file\n"
            "                                       at once instead of asking for one\n"
            "  cfg-editor --print [--json] FILE     print the sixteen fields\n"
            "  cfg-editor --set NAME=VALUE... [--no-backup] FILE\n"
            "                                       change fields and save FILE in place\n\n"
            "The commands need no display and open no window."));
    // "-print" reads as "--print", and the windowing platform's own options
    // (such as -platform) never read as a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({ options.print, options.json, options.set, options.noBackup, options.help,
                        options.version });
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The settings file."),
                                 QStringLiteral("[FILE]"));
}

QString helpText(const QCommandLineParser &parser)
{
    return parser.helpText() + QStringLiteral("\nFields (NAME for --set, as --print shows them):\n")
            + FieldTable()
            + QStringLiteral("\nBefore --set first writes over FILE, it copies FILE to "
                             "FILE.bak beside it;\nto undo the change, copy FILE.bak back over "
                             "FILE.\n"
                             "\nExit status: %1 done, %2 the file cannot be read, used or "
                             "written,\n%3 the command line is wrong. Nothing is written unless "
                             "the status is %1.\n")
                      .arg(ExitStatus::Done)
                      .arg(ExitStatus::FileProblem)
                      .arg(ExitStatus::BadArguments);
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void tellError(const QString &message)
{
    QTextStream err(stderr);
    err << ProgramName << ": " << message << '\n';
}

void tellParseError(const QCommandLineParser &parser)
{
    tellError(parser.errorText() + QStringLiteral(" (cfg-editor --help lists the options)"));
}

QString theFile(const QCommandLineParser &parser)
{
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        throw CommandLineError(ExitStatus::BadArguments, QStringLiteral("FILE is missing"));
    if (files.size() > 1) {
        throw CommandLineError(ExitStatus::BadArguments,
                               QStringLiteral("one FILE only, not %1: %2")
                                       .arg(files.size())
                                       .arg(files.join(QStringLiteral(", "))));
    }
    return files.first();
}

int runCommand(const QCommandLineParser &parser, const Options &options, const FlushToDevice &flush)
{
    QTextStream out(stdout);
    if (parser.isSet(options.help)) {
        out << helpText(parser);
        return ExitStatus::Done;
    }
    if (parser.isSet(options.version)) {
        out << ProgramName << ' ' << QCoreApplication::applicationVersion() << '\n';
        return ExitStatus::Done;
    }
    const bool print = parser.isSet(options.print) || parser.isSet(options.json);
    const bool set = parser.isSet(options.set);
    if (print && set) {
        throw CommandLineError(ExitStatus::BadArguments,
                               QStringLiteral("--print and --json do not go with --set"));
    }
    if (parser.isSet(options.noBackup) && !set) {
        throw CommandLineError(ExitStatus::BadArguments,
                               QStringLiteral("--no-backup goes only with --set"));
    }
    const QString file = theFile(parser);
    if (print) {
        PrintFields(file, parser.isSet(options.json) ? PrintFormat::Json : PrintFormat::Lines, out);
    } else {
        SetFields(file, parser.values(options.set), !parser.isSet(options.noBackup), flush);
    }
    return ExitStatus::Done;
}

} // namespace

std::optional<int> RunCommandLine(int &argc, char **argv, const FlushToDevice &flush)
{
    Options options;
    {
        // A first look, before any application object exists, only to tell a
        // command from the window's run; the options are all ASCII.
        QCommandLineParser look;
        describe(look, options);
        look.parse(argumentsOf(argc, argv));
        if (!options.asksForCommand(look))
            return std::nullopt;
    }

    // Qt Core only: no display is opened.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(ProgramName);
    QCoreApplication::setApplicationVersion(QStringLiteral(CFG_EDITOR_VERSION));
    QCommandLineParser parser;
    describe(parser, options);
    if (!parser.parse(QCoreApplication::arguments())) {
        tellParseError(parser);
        return ExitStatus::BadArguments;
    }
    try {
        return runCommand(parser, options, flush);
    } catch (const CommandLineError &error) {
        tellError(error.message());
        return error.status();
    } catch (const std::exception &error) {
        tellError(ErrorDescription(error));
        return ExitStatus::FileProblem;
    }
}

WindowArguments ParseWindowArguments(const QStringList &arguments)
{
    Options options;
    QCommandLineParser parser;
    describe(parser, options);
    if (!parser.parse(arguments)) {
        tellParseError(parser);
        return { {}, ExitStatus::BadArguments };
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        tellError(QStringLiteral("the window opens one FILE, not %1").arg(files.size()));
        return { {}, ExitStatus::BadArguments };
    }
    if (files.isEmpty() || files.first().isEmpty())
        return {};
    // The window shows a full path in the system's own form, as the dialog
    // gives one.
    return { QDir::toNativeSeparators(QFileInfo(files.first()).absoluteFilePath()), std::nullopt };
}
