#include "command_line/command_line.h"

#include "command_line/field_commands.h"
#include "command_line/texts.h"
#include "program_name.h"
#include "settings_file/cfg_error.h"
#include "settings_file/cfg_texts.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringEncoder>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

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

    bool asksForCommand(const QCommandLineParser &parser) const
    {
        for (const QCommandLineOption *option :
             { &print, &json, &set, &noBackup, &restore, &help, &version }) {
            if (parser.isSet(*option))
                return true;
        }
        return false;
    }
};

void describe(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(Say(CommandTexts::Description));
    // "-print" reads as "--print", and the windowing platform's own options
    // (such as -platform) never read as a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({ options.print, options.json, options.set, options.noBackup, options.restore,
                        options.help, options.version });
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

QString helpText(const QCommandLineParser &parser)
{
    return parser.helpText() + Say(CommandTexts::FieldsHeading) + FieldTable()
            + Say(CommandTexts::HelpTail)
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

// The first argument whose bytes do not come back from its text (a name
// that is not UTF-8 here): the program names files by their text, so such a
// name would open another file, or none.
std::optional<QString> argumentNotInEncoding(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray given(argv[i]);
        const QString text = QString::fromLocal8Bit(given);
        if (text.toLocal8Bit() != given)
            return text;
    }
    return std::nullopt;
}

// The encoding that the terminal reads, as the locale names it (LC_ALL,
// LC_CTYPE or LANG, as "zh_CN.GB18030" does): UTF-8 unless the locale names
// another that can be written here.
QStringEncoder terminalEncoder()
{
    for (const char *name : { "LC_ALL", "LC_CTYPE", "LANG" }) {
        const QString locale = qEnvironmentVariable(name);
        if (locale.isEmpty())
            continue;
        const QString codeset = locale.section(QLatin1Char('.'), 1).section(QLatin1Char('@'), 0, 0);
        if (codeset.isEmpty())
            break;
        QStringEncoder encoder(codeset.toLatin1().constData());
        if (encoder.isValid())
            return encoder;
        break;
    }
    return QStringEncoder(QStringConverter::Utf8);
}

// Writes the text to the stream in the terminal's encoding; whether all of
// it was written.
bool writeOut(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = AsTheTerminalReads(text);
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size())
            && std::fflush(stream) == 0 && !std::ferror(stream);
}

void tellError(const QString &message)
{
    writeOut(stderr, ToldLine(message));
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
    if (!writeOut(stdout, *out.string())) {
        const int error = errno;
        throw CommandLineError(
                ExitStatus::FileProblem,
                Say(CommandTexts::CannotPrint).arg(QString::fromLocal8Bit(std::strerror(error))));
    }
}

int runCommand(const QCommandLineParser &parser, const Options &options, DiskCalls &disk)
{
    QString printed;
    QTextStream out(&printed);
    if (parser.isSet(options.help)) {
        out << helpText(parser);
        finishOutput(out);
        return ExitStatus::Done;
    }
    if (parser.isSet(options.version)) {
        out << ProgramName << ' ' << QCoreApplication::applicationVersion() << '\n';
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

QByteArray AsTheTerminalReads(const QString &text)
{
    QStringEncoder encoder = terminalEncoder();
    return encoder.encode(text);
}

std::optional<int> RunCommandLine(int argc, char **argv, DiskCalls &disk)
{
    SetMessageLanguage(SystemMessageLanguage());
    if (const std::optional<QString> name = argumentNotInEncoding(argc, argv)) {
        tellError(Say(CommandTexts::NameNotInEncoding).arg(*name));
        return ExitStatus::FileProblem;
    }
    Options options;
    {
        // Read before any application object exists, so that a command line
        // that is wrong is told without a display. The options are all
        // ASCII, whatever the system's code page does to a file's name.
        QCommandLineParser look;
        describe(look, options);
        if (!look.parse(argumentsOf(argc, argv)))
            return badCommandLine(look.errorText());
        if (!options.asksForCommand(look)) {
            const qsizetype files = look.positionalArguments().size();
            if (files > 1)
                return badCommandLine(Say(CommandTexts::WindowOneFile).arg(files));
            // The window speaks Chinese.
            SetMessageLanguage(ChineseLanguage());
            return std::nullopt;
        }
    }

    // Qt Core only: no display is opened.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(CFG_EDITOR_VERSION));
    // The help's headings and the parser's own messages are Qt's.
    UseQtTextsIn(CurrentMessageLanguage());
    QCommandLineParser parser;
    describe(parser, options);
    if (!parser.parse(QCoreApplication::arguments()))
        return badCommandLine(parser.errorText());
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
