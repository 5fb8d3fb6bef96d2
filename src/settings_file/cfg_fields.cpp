#include "settings_file/cfg_fields.h"

#include "settings_file/cfg_error.h"
#include "settings_file/cfg_texts.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr qint64 LongMin = std::numeric_limits<qint32>::min();
constexpr qint64 LongMax = std::numeric_limits<qint32>::max();

qint32 checkedLong(qint64 value)
{
    if (value < LongMin || value > LongMax) {
        throw CfgError(CfgErrorKind::Overflow, Wording(CodecTexts::OutOfRange).arg(value));
    }
    return qint32(value);
}

// A remainder already taken with the sign of its dividend, as a byte.
quint8 remainderToByte(qint32 remainder, qint32 value)
{
    if (remainder < 0 || remainder > 255) {
        throw CfgError(CfgErrorKind::Overflow, Wording(CodecTexts::NegativeByte).arg(value));
    }
    return quint8(remainder);
}

qint32 floorDivided(qint32 value, double divisor)
{
    return qint32(std::floor(double(value) / divisor));
}

// A Chinese input method in full-width mode types U+3000 for a blank.
bool isIgnoredBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
            || c == QChar(0x3000);
}

// The ASCII character a number is read from: the character itself, or for
// the full-width digits, signs, period, E and e (what an input method in
// full-width mode types) their ASCII forms. Zero for any other character,
// which no number goes on past.
char numberCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if (u <= 0x7f)
        return char(u);
    // The full-width forms lie 0xFEE0 above their ASCII ones.
    const bool fullWidth = (u >= 0xff10 && u <= 0xff19) // ０ … ９
            || u == 0xff0b || u == 0xff0d || u == 0xff0e // ＋ － ．
            || u == 0xff25 || u == 0xff45; // Ｅ ｅ
    return fullWidth ? char(u - 0xfee0) : 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number at the start of the ASCII text, or an empty text when there is
// none: sign, digits with at most one period, then an optional exponent.
QByteArray leadingNumber(const QByteArray &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    bool period = false;
    while (i < n && (isDigit(text[i]) || (text[i] == '.' && !period))) {
        if (text[i] == '.')
            period = true;
        else
            digits = true;
        ++i;
    }
    if (!digits)
        return {};
    qsizetype end = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    return text.left(end);
}

// Whether a number that does not fit a double is too large (rather than too
// small): its decimal magnitude from the digits and the exponent.
bool isHuge(const QByteArray &number)
{
    qsizetype i = (number.startsWith('+') || number.startsWith('-')) ? 1 : 0;
    qint64 magnitude = 0;
    bool seenNonZero = false;
    bool afterPeriod = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char c = number[i];
        if (c == '.') {
            afterPeriod = true;
        } else if (!seenNonZero && c == '0') {
            if (afterPeriod)
                --magnitude;
        } else {
            seenNonZero = true;
            if (!afterPeriod)
                ++magnitude;
        }
    }
    if (!seenNonZero)
        return false;
    if (i < number.size()) {
        bool ok = false;
        // Clamped, so that an exponent near the qint64 limits cannot overflow
        // the sum; the digits alone never come near 2^31.
        const qint64 exponent = number.mid(i + 1).toLongLong(&ok);
        magnitude += ok ? std::clamp(exponent, LongMin, LongMax)
                        : (number.at(i + 1) == '-' ? LongMin : LongMax);
    }
    return magnitude > 0;
}

} // namespace

qint32 CfgFieldsEnd()
{
    qint32 end = 0;
    for (const CfgField &field : CfgFields)
        end = std::max(end, field.offset + field.width);
    return end;
}

qint32 BytesToLong(qint32 b0, qint32 b1, qint32 b2)
{
    qint32 p = checkedLong(qint64(b1) * 256);
    p = checkedLong(qint64(p) + b0);
    const qint32 q = checkedLong(qint64(b2) * 65536);
    return checkedLong(qint64(p) + q);
}

void LongToBytes(qint32 value, quint8 &d0, quint8 &d1, quint8 &d2)
{
    // Each byte is stored as soon as it passes its check, so a later failure
    // leaves the earlier destinations changed.
    d0 = remainderToByte(value % 256, value);
    d1 = remainderToByte(floorDivided(value, 256.0) % 256, value);
    d2 = remainderToByte(floorDivided(value, 65536.0) % 256, value);
}

namespace {

// The text without its blanks, in ASCII, up to the first character that no
// number goes on past; whole tells whether that was the text's end.
QByteArray numberText(QStringView text, bool *whole = nullptr)
{
    QByteArray ascii;
    ascii.reserve(text.size());
    if (whole)
        *whole = true;
    for (QChar c : text) {
        if (isIgnoredBlank(c))
            continue;
        const char read = numberCharacter(c);
        if (!read) {
            if (whole)
                *whole = false;
            break;
        }
        ascii.append(read);
    }
    return ascii;
}

double numberValue(const QByteArray &number)
{

    // from_chars knows no plus sign and no locale: the period is the only
    // decimal separator, whatever the system's regional settings.
    const bool negative = number.startsWith('-');
    const qsizetype skip = (negative || number.startsWith('+')) ? 1 : 0;
    const char *first = number.constData() + skip;
    const char *last = number.constData() + number.size();
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    Q_UNUSED(ptr);
    if (ec == std::errc::result_out_of_range)
        value = isHuge(number) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

} // namespace

double ParseNumber(QStringView text)
{
    const QByteArray number = leadingNumber(numberText(text));
    return number.isEmpty() ? 0.0 : numberValue(number);
}

std::optional<double> ParseWholeNumber(QStringView text)
{
    bool whole = false;
    const QByteArray ascii = numberText(text, &whole);
    const QByteArray number = leadingNumber(ascii);
    if (!whole || number.isEmpty() || number.size() != ascii.size())
        return std::nullopt;
    return numberValue(number);
}

qint32 RoundToLong(double number)
{
    if (std::isnan(number)) {
        throw CfgError(CfgErrorKind::Overflow, Wording(CodecTexts::NotANumber));
    }
    double rounded = std::floor(number);
    const double fraction = number - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    if (rounded < double(LongMin) || rounded > double(LongMax)) {
        throw CfgError(CfgErrorKind::Overflow,
                       Wording(CodecTexts::OutOfRange).arg(number, 0, 'g', 17));
    }
    return qint32(rounded);
}

FieldValue DecodeField(const CfgImage &image, int row)
{
    const CfgField &field = CfgFields.at(std::size_t(row));
    const qint32 high = field.width == 2 ? image.byte(field.offset + 1) : 0;
    const qint32 value = BytesToLong(image.byte(field.offset), high, 0);
    if (field.kind == FieldKind::Check)
        return FieldValue::check(qint16(value)); // a byte always fits
    return FieldValue::number(QString::number(value));
}

QString FieldText(int row, const FieldValue &value)
{
    return CfgFields.at(std::size_t(row)).kind == FieldKind::Check ? QString::number(value.state)
                                                                   : value.text;
}

FieldBytes EncodeFieldBytes(int row, const FieldValue &input)
{
    const CfgField &field = CfgFields.at(std::size_t(row));
    const qint32 value = RoundToLong(ParseNumber(FieldText(row, input)));

    FieldBytes bytes { row, 0, 0 };
    quint8 scratch1 = 0;
    quint8 scratch2 = 0;
    LongToBytes(value, bytes.low, field.width == 2 ? bytes.high : scratch1, scratch2);
    return bytes;
}

void ApplyFieldBytes(CfgImage &image, const FieldBytes &bytes)
{
    const CfgField &field = CfgFields.at(std::size_t(bytes.row));
    image.setByte(field.offset, bytes.low);
    if (field.width == 2)
        image.setByte(field.offset + 1, bytes.high);
}

void EncodeField(CfgImage &image, int row, const FieldValue &input)
{
    ApplyFieldBytes(image, EncodeFieldBytes(row, input));
}

FieldEncodeError::FieldEncodeError(int row, const FieldValue &value, const CfgError &cause)
    : CfgError(cause.kind(), cause.detail()), row_(row), shownValue_(FieldText(row, value))
{ }

CfgFieldEdits EncodeFieldEdits(const std::function<std::optional<FieldValue>(int row)> &readRow)
{
    CfgFieldEdits edits;
    for (int row = 0; row < int(CfgFields.size()); ++row) {
        const std::optional<FieldValue> value = readRow(row);
        if (!value)
            continue;
        try {
            edits[std::size_t(row)] = EncodeFieldBytes(row, *value);
        } catch (const CfgError &error) {
            if (error.kind() != CfgErrorKind::Overflow)
                throw;
            throw FieldEncodeError(row, *value, error);
        }
    }
    return edits;
}

void ApplyFieldEdits(CfgImage &image, const CfgFieldEdits &edits)
{
    for (const std::optional<FieldBytes> &bytes : edits) {
        if (bytes)
            ApplyFieldBytes(image, *bytes);
    }
}

CfgFieldsCheck CheckCfgFields(const CfgImage &image)
{
    if (image.length() < CfgFieldsEnd())
        return { CfgFieldsCheck::FieldsBeyondEnd, image.length(), 0 };
    for (const CfgField &field : CfgFields) {
        if (field.kind != FieldKind::Check)
            continue;
        const int value = image.byte(field.offset);
        if (value > 2)
            return { CfgFieldsCheck::BadSwitchByte, field.offset, value };
    }
    return { CfgFieldsCheck::Showable };
}
