#include "windowing/console.h"

#include "portable_folders.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

#include <iconv.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Console {
namespace {

constexpr char Utf8[] = "UTF-8";

// The codeset named in a locale's name ("zh_CN.GB18030@euro" names
// GB18030), or nothing.
std::string codesetInName(const char *locale)
{
    const char *dot = std::strchr(locale, '.');
    if (!dot)
        return {};
    const std::string codeset(dot + 1);
    return codeset.substr(0, codeset.find('@'));
}

// The codeset the terminal reads: the locale's, as the C library sets it
// from LC_ALL, LC_CTYPE and LANG. Where that locale is not installed here,
// the codeset its name gives, which the terminal was set up for all the
// same. UTF-8 where neither names one, and for the C locale's ASCII: the
// terminal of a plain "C" is no ASCII device, and ASCII would turn every
// letter of a file's name beyond it into a question mark.
std::string codesetOfLocale()
{
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    std::string codeset;
    if (std::setlocale(LC_CTYPE, "")) {
        codeset = nl_langinfo(CODESET);
    } else {
        for (const char *name : { "LC_ALL", "LC_CTYPE", "LANG" }) {
            const char *locale = std::getenv(name);
            if (locale && *locale) {
                codeset = codesetInName(locale);
                break;
            }
        }
    }
    std::setlocale(LC_CTYPE, before.c_str());
    if (codeset.empty() || codeset == "ANSI_X3.4-1968" || codeset == "ASCII")
        return Utf8;
    return codeset;
}

const std::string &terminalCodeset()
{
    static const std::string codeset = codesetOfLocale();
    return codeset;
}

bool isUtf8(const std::string &codeset)
{
    return strcasecmp(codeset.c_str(), "UTF-8") == 0 || strcasecmp(codeset.c_str(), "UTF8") == 0;
}

// The UTF-8 bytes in the codeset; a character it cannot hold becomes a
// question mark, and a codeset the C library cannot convert to leaves the
// bytes as UTF-8.
QByteArray convertedTo(const std::string &codeset, QByteArray utf8)
{
    const iconv_t converter = iconv_open(codeset.c_str(), Utf8);
    if (converter == iconv_t(-1))
        return utf8;
    QByteArray converted;
    char buffer[256];
    char *in = utf8.data();
    std::size_t inLeft = std::size_t(utf8.size());
    while (inLeft > 0) {
        char *out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        converted.append(buffer, qsizetype(out - buffer));
        if (done != std::size_t(-1) || errno == E2BIG)
            continue;
        // One character the codeset lacks (or a stray byte): skipped whole.
        converted.append('?');
        do {
            ++in;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    char *out = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    converted.append(buffer, qsizetype(out - buffer));
    iconv_close(converter);
    return converted;
}

int descriptorOf(Stream stream)
{
    return stream == Stream::Output ? STDOUT_FILENO : STDERR_FILENO;
}

} // namespace

QStringList ProgramArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::optional<QString> ArgumentNotAsGiven(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray given(argv[i]);
        const QString text = QString::fromLocal8Bit(given);
        if (text.toLocal8Bit() != given)
            return text;
    }
    return std::nullopt;
}

QByteArray AsTheTerminalReads(const QString &text)
{
    const std::string &codeset = terminalCodeset();
    if (isUtf8(codeset))
        return text.toUtf8();
    return convertedTo(codeset, text.toUtf8());
}

std::optional<QString> Write(Stream stream, const QString &text)
{
    const QByteArray bytes = AsTheTerminalReads(text);
    const int fd = descriptorOf(stream);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return qt_error_string(n < 0 ? errno : EIO);
        done += n;
    }
    return std::nullopt;
}

std::optional<int> Columns(Stream stream)
{
    winsize size {};
    if (::ioctl(descriptorOf(stream), TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return std::nullopt;
    return int(size.ws_col);
}

WindowRun RunWindowProgram(const char *windowProgram, char **argv)
{
    const std::string path = RunningProgramFolder() + '/' + windowProgram;
    // argv stays as it is, its first entry included: the window is known
    // to the desktop by the name it was started as.
    ::execv(path.c_str(), argv);
    return { 127, QFile::decodeName(path.c_str()), qt_error_string(errno) };
}

} // namespace Console
