// A text as the player could type it, through the number parse and the
// encode of a one-byte and a two-byte field.

#include "fuzz_check.h"
#include "settings_file/cfg_error.h"
#include "settings_file/cfg_fields.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

CfgImage baseImage()
{
    QByteArray bytes(64, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(0xA5 ^ (i * 13));
    return CfgImage(bytes);
}

// What an accepted value must leave in a field of the given width: the value
// modulo 256 or 65536, and zeros for a negative multiple of 2^24.
quint32 expectedStored(qint32 value, int width)
{
    const quint32 mask = width == 2 ? 0xFFFFu : 0xFFu;
    return value < 0 ? 0u : quint32(value) & mask;
}

bool encodeMayFail(qint32 value)
{
    return value < 0 && value % 16777216 != 0;
}

void checkRounding(double number)
{
    FUZZ_REQUIRE(!std::isnan(number), "ParseNumber gave NaN");
    qint32 rounded = 0;
    try {
        rounded = RoundToLong(number);
    } catch (const CfgError &error) {
        FUZZ_REQUIRE(error.kind() == CfgErrorKind::Overflow, "RoundToLong raised %s", error.what());
        FUZZ_REQUIRE(!(number >= -2147483648.5 && number < 2147483647.5),
                     "RoundToLong refused %.17g", number);
        return;
    }
    const double distance = std::fabs(double(rounded) - number);
    FUZZ_REQUIRE(distance <= 0.5, "%.17g rounded to %d", number, rounded);
    if (distance == 0.5)
        FUZZ_REQUIRE(rounded % 2 == 0, "half %.17g rounded to odd %d", number, rounded);
}

// A text of ASCII and the full-width forms that the parse knows (digits,
// signs, period, E, e and the ideographic space) reads as its compatibility
// form, in which each of them is its ASCII character.
void checkFullWidth(const QString &text, double number)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool known = u <= 0x7f || (u >= 0xff10 && u <= 0xff19) || u == 0xff0b || u == 0xff0d
                || u == 0xff0e || u == 0xff25 || u == 0xff45 || u == 0x3000;
        if (!known)
            return;
    }
    const double ascii = ParseNumber(text.normalized(QString::NormalizationForm_KC));
    FUZZ_REQUIRE(ascii == number, "full-width text read as %.17g, its ASCII form as %.17g", number,
                 ascii);
}

void checkEncode(const CfgImage &base, int row, const QString &text)
{
    const CfgField &field = CfgFields.at(std::size_t(row));
    qint32 value = 0;
    bool parsed = true;
    try {
        value = RoundToLong(ParseNumber(text));
    } catch (const CfgError &) {
        parsed = false;
    }

    CfgImage image = base;
    bool encoded = true;
    try {
        EncodeField(image, row, FieldValue::number(text));
    } catch (const CfgError &error) {
        FUZZ_REQUIRE(error.kind() == CfgErrorKind::Overflow, "encode raised %s", error.what());
        encoded = false;
    }
    FUZZ_REQUIRE(encoded == (parsed && !encodeMayFail(value)), "row %d: encode %s for value %d",
                 row, encoded ? "passed" : "failed", value);

    for (qint32 i = 0; i < base.length(); ++i) {
        const bool inField = encoded && i >= field.offset && i < field.offset + field.width;
        if (!inField)
            FUZZ_REQUIRE(image.byte(i) == base.byte(i), "row %d changed byte %d", row, i);
    }
    if (!encoded)
        return;

    quint32 stored = image.byte(field.offset);
    if (field.width == 2)
        stored |= quint32(image.byte(field.offset + 1)) << 8;
    FUZZ_REQUIRE(stored == expectedStored(value, field.width), "row %d stored %u for %d", row,
                 stored, value);
    FUZZ_REQUIRE(DecodeField(image, row).text == QString::number(stored),
                 "row %d does not decode what it stored", row);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const CfgImage base = baseImage();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const double number = ParseNumber(text);
        checkRounding(number);
        checkFullWidth(text, number);
        checkEncode(base, 0, text); // JJJ(0): two bytes at 16
        checkEncode(base, 2, text); // Text1: one byte at 4
    } catch (const CfgError &error) {
        FuzzUnexpected(error);
    }
    return 0;
}
