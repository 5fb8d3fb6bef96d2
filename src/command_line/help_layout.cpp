#include "command_line/help_layout.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

struct Range
{
    char32_t first;
    char32_t last;
};

// The wide and full-width blocks of Unicode's East Asian Width (W and F),
// as terminals draw them; characters of ambiguous width (such as the curly
// quotes) take one column, as they do in a terminal that is not set up for
// them.
constexpr Range WideRanges[] = {
    { 0x1100, 0x115F },   { 0x231A, 0x231B },   { 0x2329, 0x232A },   { 0x2E80, 0x303E },
    { 0x3041, 0x33FF },   { 0x3400, 0x4DBF },   { 0x4E00, 0x9FFF },   { 0xA000, 0xA4CF },
    { 0xA960, 0xA97F },   { 0xAC00, 0xD7A3 },   { 0xF900, 0xFAFF },   { 0xFE10, 0xFE19 },
    { 0xFE30, 0xFE6F },   { 0xFF00, 0xFF60 },   { 0xFFE0, 0xFFE6 },   { 0x1F300, 0x1F64F },
    { 0x1F900, 0x1F9FF }, { 0x20000, 0x2FFFD }, { 0x30000, 0x3FFFD },
};

// Marks that a line may not begin with, and marks that it may not end with.
constexpr char32_t NoBreakBefore[] = U"，。、；：！？）」』》〉】〕”’…,.;:!?)]}";
constexpr char32_t NoBreakAfter[] = U"（「『《〈【〔“‘([{";

// The least room a column's text is given, and where it goes when a narrow
// terminal leaves it less.
constexpr int MinimumRoom = 16;
constexpr std::size_t NarrowIndent = 6;

int widthOf(char32_t c)
{
    for (const Range &range : WideRanges) {
        if (c >= range.first && c <= range.last)
            return 2;
    }
    return 1;
}

bool isIn(const char32_t *set, char32_t c)
{
    for (; *set; ++set) {
        if (*set == c)
            return true;
    }
    return false;
}

// Whether a line may break between the two characters: at the start of a
// run of blanks, or beside a wide character, but never inside a pair of
// marks that hold to their neighbours.
bool mayBreakBetween(char32_t before, char32_t after)
{
    if (after == U' ')
        return before != U' ';
    if (before == U' ')
        return false;
    if (widthOf(before) < 2 && widthOf(after) < 2)
        return false;
    return !isIn(NoBreakBefore, after) && !isIn(NoBreakAfter, before);
}

int widthOf(const std::u32string &text)
{
    int width = 0;
    for (const char32_t c : text)
        width += widthOf(c);
    return width;
}

// Where the parts after the first are indented to: after the last run of
// two or more blanks, or after the leading blanks, in characters.
std::size_t hangingIndent(const std::u32string &line)
{
    std::size_t indent = 0;
    while (indent < line.size() && line[indent] == U' ')
        ++indent;
    for (std::size_t i = indent; i + 1 < line.size(); ++i) {
        if (line[i] == U' ' && line[i + 1] == U' ') {
            std::size_t end = i;
            while (end < line.size() && line[end] == U' ')
                ++end;
            if (end < line.size())
                indent = end;
            i = end;
        }
    }
    return indent;
}

std::u32string withoutTrailingBlanks(std::u32string text)
{
    while (!text.empty() && text.back() == U' ')
        text.pop_back();
    return text;
}

std::u32string withoutLeadingBlanks(const std::u32string &text)
{
    return text.substr(std::min(text.find_first_not_of(U' '), text.size()));
}

QString fromUcs4(const std::u32string &text)
{
    return QString::fromUcs4(text.data(), qsizetype(text.size()));
}

QStringList wrappedLine(const QString &text, int columns)
{
    const QList<uint> ucs4 = text.toUcs4();
    std::u32string line(ucs4.begin(), ucs4.end());
    if (widthOf(line) <= columns)
        return { text };
    const std::size_t indent = hangingIndent(line);
    std::u32string hanging(std::size_t(widthOf(line.substr(0, indent))), U' ');
    // A terminal too narrow for the column: the text goes below the line's
    // start, a few columns in.
    const bool below = hanging.size() > NarrowIndent && columns - int(hanging.size()) < MinimumRoom;
    if (below)
        hanging = std::u32string(NarrowIndent, U' ');

    // The line cut into parts at each place it may break; the part before
    // the indent is never broken.
    std::vector<std::u32string> parts { line.substr(0, indent) };
    for (std::size_t i = indent; i < line.size(); ++i) {
        if (i == indent || mayBreakBetween(line[i - 1], line[i]))
            parts.emplace_back();
        parts.back() += line[i];
    }

    QStringList lines;
    std::u32string current = parts.front();
    bool holdsAPart = false;
    for (auto part = std::next(parts.begin()); part != parts.end(); ++part) {
        const bool breaks = holdsAPart ? widthOf(current) + widthOf(*part) > columns : below;
        if (breaks) {
            lines << fromUcs4(withoutTrailingBlanks(current));
            current = hanging + withoutLeadingBlanks(*part);
        } else {
            current += *part;
        }
        holdsAPart = true;
    }
    lines << fromUcs4(withoutTrailingBlanks(current));
    return lines;
}

} // namespace

int DisplayWidth(QStringView text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += widthOf(c);
    return width;
}

QString WrappedToWidth(const QString &text, int columns)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines << wrappedLine(line, columns);
    return lines.join(QLatin1Char('\n'));
}
