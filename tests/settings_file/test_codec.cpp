/*
 * Checks the conversions between a field's display text and its bytes in a settings image. Going
 * in, ParseNumber turns text into a double, RoundToLong turns that into a qint32, and EncodeField
 * stores the low byte or the two low bytes; LongToBytes and BytesToLong are also tested by
 * themselves. Coming back, DecodeField gives the text or the switch state, and CheckCfgFields
 * tells whether an image can be shown at all. Tables of cases run against images filled with a
 * known pattern, and whole images are compared so that a stray write shows too.
 */
#include "settings_file/cfg_fields.h"
#include "settings_file/expect_cfg_error.h"
#include "support/cfg_lengths.h"
#include "support/temp_files.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr qint32 LongMin = std::numeric_limits<qint32>::min();
constexpr qint32 LongMax = std::numeric_limits<qint32>::max();

constexpr int OneByteRow = 2; // Text1, offset 4
constexpr int TwoByteRow = 0; // JJJ(0), offsets 16 and 17

// The bytes a field stores: one-byte field, then low and high of a two-byte
// field. No value means the encode stops with the overflow error.
using Stores = std::optional<std::array<int, 3>>;
constexpr std::nullopt_t OverflowError = std::nullopt;

// One text followed through the steps of a number field. For "300" the parse and the rounding give
// 300, which is 1 × 256 + 44: a one-byte field keeps 44, a two-byte field 44 and then 1. The steps
// can fail at different points: "-1" still rounds to -1 and fails only on storing, while
// "2147483648" already fails on rounding.
struct WorkedExample
{
    const char *text;
    double parsed;
    std::optional<qint32> rounded;
    Stores stores;
};

// clang-format off
const WorkedExample WorkedExamples[] = {
    { "60", 60, 60, { { 60, 60, 0 } } },
    { "300", 300, 300, { { 44, 44, 1 } } },
    { "256", 256, 256, { { 0, 0, 1 } } },
    { "1920", 1920, 1920, { { 128, 128, 7 } } },
    { "70000", 70000, 70000, { { 112, 112, 17 } } },
    { "2.5", 2.5, 2, { { 2, 2, 0 } } },
    { "3.5", 3.5, 4, { { 4, 4, 0 } } },
    { "", 0, 0, { { 0, 0, 0 } } },
    { "12abc", 12, 12, { { 12, 12, 0 } } },
    { "abc", 0, 0, { { 0, 0, 0 } } },
    { "1e3", 1000, 1000, { { 232, 232, 3 } } },
    { "-0.4", -0.4, 0, { { 0, 0, 0 } } },
    { "-1", -1, -1, OverflowError },
    { "-256", -256, -256, OverflowError },
    { "-16777216", -16777216, -16777216, { { 0, 0, 0 } } },
    { "2147483647", 2147483647, LongMax, { { 255, 255, 255 } } },
    { "2147483648", 2147483648.0, std::nullopt, OverflowError },
    // What an input method in full-width mode types reads as its ASCII form.
    { "８０", 80, 80, { { 80, 80, 0 } } },
    { "１，５", 1, 1, { { 1, 1, 0 } } },
    { "－１", -1, -1, OverflowError },
};
// clang-format on

CfgImage patternedImage(int length = CfgFieldsEnd())
{
    // The default length, 57, is the shortest that holds all the fields; a test that needs a field
    // past the end passes a smaller one.
    return CfgImage(patternedCfg(length));
}

std::string show(QStringView text)
{
    return '"' + text.toString().toStdString() + '"';
}

} // namespace

TEST(Codec, WorkedExamplesParseRoundAndStoreOnlyTheFieldsBytes)
{
    for (const WorkedExample &example : WorkedExamples) {
        const QString text = QString::fromUtf8(example.text);
        SCOPED_TRACE(show(text));
        EXPECT_DOUBLE_EQ(ParseNumber(text), example.parsed);
        if (example.rounded)
            EXPECT_EQ(RoundToLong(example.parsed), *example.rounded);
        else
            expectCfgError(CfgErrorKind::Overflow, [&] { RoundToLong(example.parsed); });

        // Both widths run because they drop different parts of the value: 70000 is 1 × 65536 + 17
        // × 256 + 112, so one byte keeps 112, two keep 112 and 17, and the 1 is lost without an
        // error.
        for (const int row : { OneByteRow, TwoByteRow }) {
            const CfgField &field = CfgFields[std::size_t(row)];
            SCOPED_TRACE(field.name);
            CfgImage image = patternedImage();
            const QByteArray before = image.bytes();
            if (!example.stores) {
                expectCfgError(CfgErrorKind::Overflow,
                               [&] { EncodeField(image, row, FieldValue::number(text)); });
                // A failed encode must leave the image alone, low byte included: LongToBytes
                // splits off a 0 for -256 before it overflows, and that 0 must not get into the
                // image.
                EXPECT_EQ(image.bytes(), before);
                continue;
            }
            EncodeField(image, row, FieldValue::number(text));
            // Starts from the full image and changes only the field's own bytes, so the comparison
            // also catches a write to a neighbour.
            QByteArray expected = before;
            if (field.width == 1) {
                expected[field.offset] = char((*example.stores)[0]);
            } else {
                expected[field.offset] = char((*example.stores)[1]);
                expected[field.offset + 1] = char((*example.stores)[2]);
            }
            EXPECT_EQ(image.bytes(), expected);
        }
    }
}

TEST(Codec, CheckFieldsStoreTheirStateInTheirOneByte)
{
    for (int row = 0; row < int(CfgFields.size()); ++row) {
        const CfgField &field = CfgFields[std::size_t(row)];
        if (field.kind != FieldKind::Check)
            continue;
        // patternedCfg gives a switch byte its offset mod 3, so two of the three states differ
        // from what is there. At offset 24 the byte starts as 0, and states 2 and 1 must change
        // it.
        for (const qint16 state : { 2, 0, 1 }) {
            SCOPED_TRACE(std::string(field.name) + " state " + std::to_string(state));
            CfgImage image = patternedImage();
            QByteArray expected = image.bytes();
            expected[field.offset] = char(state);
            EncodeField(image, row, FieldValue::check(state));
            EXPECT_EQ(image.bytes(), expected);
        }
    }
}

TEST(Codec, LongToBytesSplitsAndStoresEachByteOnceItPasses)
{
    // A marker that no case expects as a stored byte: those are 0, 1 or 255. An output still
    // holding it was not written.
    constexpr int Untouched = 0xAA;
    struct Case
    {
        qint32 value;
        bool overflows;
        std::array<int, 3> after; // d0, d1, d2 once the call has returned or failed
    };
    // The negative rows follow from division that truncates towards zero. For -256 the remainder
    // by 256 is 0, so d0 is stored; the quotient is -1, whose remainder is negative and fits no
    // byte, so d1 and d2 keep the marker. For -1 this already happens at d0. The rows from
    // 16777216 up show that bits beyond the third byte are dropped without an error.
    const Case cases[] = {
        { 0, false, { 0, 0, 0 } },
        { 255, false, { 255, 0, 0 } },
        { 256, false, { 0, 1, 0 } },
        { 65535, false, { 255, 255, 0 } },
        { 65536, false, { 0, 0, 1 } },
        { 16777215, false, { 255, 255, 255 } },
        { 16777216, false, { 0, 0, 0 } },
        { LongMax, false, { 255, 255, 255 } },
        // Negative multiples of 16777216 store zeros.
        { -16777216, false, { 0, 0, 0 } },
        { -16777216 * 5, false, { 0, 0, 0 } },
        { LongMin, false, { 0, 0, 0 } },
        // Every other negative value overflows; the bytes already split stay.
        { -1, true, { Untouched, Untouched, Untouched } },
        { -255, true, { Untouched, Untouched, Untouched } },
        { -300, true, { Untouched, Untouched, Untouched } },
        { -256, true, { 0, Untouched, Untouched } },
        { -16777216 - 256, true, { 0, Untouched, Untouched } },
        { LongMin + 256, true, { 0, Untouched, Untouched } },
        { -65536, true, { 0, 0, Untouched } },
        { -65536 * 255, true, { 0, 0, Untouched } },
        { -16777216 - 65536, true, { 0, 0, Untouched } },
        { -16777216 + 1, true, { Untouched, Untouched, Untouched } },
        { LongMin + 1, true, { Untouched, Untouched, Untouched } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        quint8 d0 = Untouched, d1 = Untouched, d2 = Untouched;
        if (c.overflows)
            expectCfgError(CfgErrorKind::Overflow, [&] { LongToBytes(c.value, d0, d1, d2); });
        else
            LongToBytes(c.value, d0, d1, d2);
        // Checked after a failure too: the outputs are references, and the bytes split before the
        // overflow have to stay in them.
        EXPECT_EQ(d0, c.after[0]);
        EXPECT_EQ(d1, c.after[1]);
        EXPECT_EQ(d2, c.after[2]);
    }
}

TEST(Codec, BytesToLongChecksEveryStepForOverflow)
{
    struct Case
    {
        qint32 b0, b1, b2;
        std::optional<qint32> result;
    };
    // The parts are qint32, not bytes, so each failing row can break one step while the steps
    // before it fit. 8388608 × 256 is 2147483648, one above LongMax, while 8388607 × 256 + 255 is
    // LongMax exactly. In the last row -32768 × 65536 is LongMin, which still fits, and adding -1
    // takes it out of range.
    const Case cases[] = {
        { 128, 7, 0, 1920 },
        { 255, 255, 0, 65535 },
        { 1, 2, 3, 1 + 2 * 256 + 3 * 65536 },
        { 255, 8388607, 0, LongMax },
        { 0, 0, -32768, LongMin },
        { 0, 8388608, 0, std::nullopt }, // b1 × 256
        { LongMax, 1, 0, std::nullopt }, // + b0
        { 0, 0, 32768, std::nullopt }, // b2 × 65536
        { -1, 0, -32768, std::nullopt }, // the final sum
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.b0 << ", " << c.b1 << ", " << c.b2);
        if (c.result)
            EXPECT_EQ(BytesToLong(c.b0, c.b1, c.b2), *c.result);
        else
            expectCfgError(CfgErrorKind::Overflow, [&] { BytesToLong(c.b0, c.b1, c.b2); });
    }
}

// The whole reading, for values given in scripts, takes the same texts as
// the longest leading number does when nothing follows that number.
TEST(Codec, ParseNumberReadsTheLongestLeadingNumber)
{
    struct Case
    {
        const char *text;
        double value;
        bool whole; // the text is that number and nothing more
    };
    // Blanks are dropped even inside a number, so " - 1 . 5 e 1 " reads as -1.5e1, which is -15.
    // An exponent mark without digits after it is left out of the number: "1e+" gives 1 and does
    // not count as whole.
    const Case cases[] = {
        // Blanks, tabs and line feeds count nowhere.
        { "1 2", 12, true },
        { "\t1\n2 ", 12, true },
        { " - 1 . 5 e 1 ", -15, true },
        { "1\t,5", 1, false },
        // The period is the only decimal separator.
        { "1.5", 1.5, true },
        { "1,5", 1, false },
        { "1.2.3", 1.2, false },
        { ".5", 0.5, true },
        { "-.5", -0.5, true },
        { "5.", 5, true },
        { "007", 7, true },
        // Signs.
        { "+7", 7, true },
        { "-7", -7, true },
        { "-", 0, false },
        { "+", 0, false },
        { "+-1", 0, false },
        { "--1", 0, false },
        // The exponent, only when digits follow it.
        { "1e3", 1000, true },
        { "1E3", 1000, true },
        { "2.5e-1", 0.25, true },
        { "1e+2", 100, true },
        { "5.e3", 5000, true },
        { "1e", 1, false },
        { "1e+", 1, false },
        { "1e-", 1, false },
        { "1ex", 1, false },
        { "1e3e4", 1000, false },
        { "1e2.5", 100, false },
        // No number at the start.
        { "", 0, false },
        { ".", 0, false },
        { "abc", 0, false },
        { "a1", 0, false },
        { "e5", 0, false },
        { "0x10", 0, false },
        { "12abc", 12, false },
        { "12文", 12, false },
        // Full-width digits, signs, period, E and e read as their ASCII forms,
        // also mixed with them; the ideographic space is a blank.
        { "１２３４５６７８９０", 1234567890, true },
        { "＋７", 7, true },
        { "－．５", -0.5, true },
        { "１．５ｅ２", 150, true },
        { "２Ｅ－１", 0.2, true },
        { "1２.５e１", 125, true },
        { "１　２", 12, true },
        { "　－　１　", -1, true },
        { "８０　音量", 80, false },
        // Other full-width or look-alike characters stop the number as any
        // letter does.
        { "１，５", 1, false },
        { "１２ａｂｃ", 12, false },
        { "０ｘ１０", 0, false },
        { "１ｅ", 1, false },
        { "−1", 0, false }, // U+2212, the minus sign of typesetting
        { "①", 0, false },
        { "١٢", 0, false }, // Arabic-Indic digits
        { "\u00a012", 0, false }, // a no-break space is no blank
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(show(text));
        EXPECT_DOUBLE_EQ(ParseNumber(text), c.value);
        // The strict reading gives no value when anything is left over, as in "12abc", or when
        // there is no number, as in an empty text, where ParseNumber gives 12 and 0.
        const std::optional<double> whole = ParseWholeNumber(text);
        EXPECT_EQ(whole.has_value(), c.whole);
        if (whole) {
            EXPECT_DOUBLE_EQ(*whole, c.value);
        }
    }
}

TEST(Codec, NumbersBeyondADoubleOverflowOnRoundingAndTinyOnesGiveZero)
{
    const QString nines(400, QLatin1Char('9'));
    // Together with e-400 this is exactly 1, although the digits by themselves are beyond a
    // double. Working out digits and exponent separately would multiply infinity by zero.
    const QString oneThen400Zeros = QLatin1Char('1') + QString(400, QLatin1Char('0'));
    struct Case
    {
        QString text;
        std::optional<qint32> rounded;
    };
    // Some exponents sit at the ends of a 64-bit integer or beyond them, where a wrapped exponent
    // would show. The last four rows are about the range after rounding: 2147483647.5 is a tie
    // that goes to the even 2147483648 and is out, while -2147483648.5 goes to the even
    // -2147483648 and is still in.
    const Case cases[] = {
        { QStringLiteral("1e400"), std::nullopt },
        { QStringLiteral("-1e400"), std::nullopt },
        { QStringLiteral("1e99999999999999999999"), std::nullopt },
        { QStringLiteral("1e9223372036854775807"), std::nullopt },
        { nines, std::nullopt },
        { QLatin1Char('-') + nines, std::nullopt },
        { nines + QStringLiteral(".5"), std::nullopt },
        { oneThen400Zeros + QStringLiteral("e-400"), 1 },
        { QStringLiteral("1e-400"), 0 },
        { QStringLiteral("-1e-400"), 0 },
        { QStringLiteral("1e-99999999999999999999"), 0 },
        { QStringLiteral("1e-9223372036854775808"), 0 },
        { QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QLatin1Char('1'), 0 },
        { QStringLiteral("2147483647.4"), LongMax },
        { QStringLiteral("2147483647.5"), std::nullopt },
        { QStringLiteral("-2147483648.5"), LongMin },
        { QStringLiteral("-2147483648.6"), std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(show(c.text.left(40)));
        // Stands outside the expected-error call: the parse itself must not raise an error even
        // for "1e400"; the rounding has to.
        const double number = ParseNumber(c.text);
        if (c.rounded)
            EXPECT_EQ(RoundToLong(number), *c.rounded);
        else
            expectCfgError(CfgErrorKind::Overflow, [&] { RoundToLong(number); });
    }
}

TEST(Codec, RoundToLongTakesHalvesToTheEvenNeighbour)
{
    struct Case
    {
        double number;
        qint32 rounded;
    };
    // Ties go to the even side, so 1.5 and 2.5 both give 2. 0.49999999999999994 is the largest
    // double below 0.5: adding 0.5 and taking the floor would give 1, as the sum rounds up to 1.0.
    // 2.5000000001 is no tie and goes to 3.
    const Case cases[] = {
        { 0.5, 0 },
        { 1.5, 2 },
        { 2.5, 2 },
        { 3.5, 4 },
        { -0.5, 0 },
        { -1.5, -2 },
        { -2.5, -2 },
        { -3.5, -4 },
        { 2.4, 2 },
        { 2.6, 3 },
        { -2.4, -2 },
        { -2.6, -3 },
        { 0.49999999999999994, 0 },
        { 2.5000000001, 3 },
        { -0.0, 0 },
        { 1e-300, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(RoundToLong(c.number), c.rounded);
    }
    // A NaN compares false with both limits, so a range check that only looks for values too low
    // or too high would let it through to the integer conversion.
    for (const double bad : { std::nan(""), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity() }) {
        SCOPED_TRACE(bad);
        expectCfgError(CfgErrorKind::Overflow, [&] { RoundToLong(bad); });
    }
}

TEST(Codec, RegionalSettingsChangeNeitherParseNorDisplay)
{
    // Copied into a string, because the text setlocale points to may be overwritten by the next
    // call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    for (const char *name : { "de_DE.UTF-8", "fr_FR.UTF-8" }) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name).left(5)));
        // setlocale returns null and changes nothing when the locale is not installed. The checks
        // still run then, with Qt's default locale as the only change.
        if (!std::setlocale(LC_ALL, name))
            std::printf("C library locale %s is not installed; only Qt's default is set\n", name);

        // Both locales write the decimal separator as a comma, and the parse has to stop there
        // instead. German would read "1.234,5" as 1234.5; here the period stays the separator and
        // the result is 1.234.
        EXPECT_DOUBLE_EQ(ParseNumber(u"1,5"), 1);
        EXPECT_DOUBLE_EQ(ParseNumber(u"1.5"), 1.5);
        EXPECT_DOUBLE_EQ(ParseNumber(u"1.234,5"), 1.234);
        EXPECT_EQ(RoundToLong(2.5), 2);

        CfgImage image = patternedImage();
        EncodeField(image, TwoByteRow, FieldValue::number(QStringLiteral("65535")));
        EXPECT_EQ(DecodeField(image, TwoByteRow).text, QStringLiteral("65535"));
    }
    // Both settings hold for the whole process and would carry over into tests that run after this
    // one.
    std::setlocale(LC_ALL, previous.c_str());
    QLocale::setDefault(QLocale::c());
}

TEST(Codec, DecodeReadsEachRowFromItsOffsetAndWidth)
{
    // patternedCfg: byte i is (i * 7 + 3) mod 256, a switch byte is its offset mod 3.
    struct Expected
    {
        const char *name;
        qint32 offset;
        const char *text; // number fields
        qint16 state; // check fields
    };
    // clang-format off
    const Expected expected[] = {
        { "resolution-width", 16, "31347", 0 }, // 115 + 122 × 256
        { "resolution-height", 20, "38543", 0 }, // 143 + 150 × 256
        { "shadow", 4, "31", 0 },           { "mouse", 8, "59", 0 },
        { "hotkey", 12, "87", 0 },          { "minimap", 24, nullptr, 0 },
        { "screen-shake", 25, nullptr, 1 }, { "hw-cursor", 26, nullptr, 2 },
        { "vblank", 27, nullptr, 0 },       { "unknown-28", 28, "199", 0 },
        { "music", 36, "255", 0 },          { "sound", 40, "27", 0 },
        { "fx", 44, "55", 0 },              { "fx-on", 48, nullptr, 0 },
        { "sound-on", 52, nullptr, 1 },     { "music-on", 56, nullptr, 2 },
    };
    // clang-format on
    static_assert(std::size(expected) == CfgFields.size());
    const CfgImage image = patternedImage();
    for (int row = 0; row < int(CfgFields.size()); ++row) {
        const CfgField &field = CfgFields[std::size_t(row)];
        // Matched by position, so this also pins the order of CfgFields, which OneByteRow and
        // TwoByteRow depend on.
        const Expected &want = expected[row];
        SCOPED_TRACE(row + 1);
        EXPECT_STREQ(field.name, want.name);
        EXPECT_EQ(field.offset, want.offset);
        EXPECT_EQ(field.kind, want.text ? FieldKind::Number : FieldKind::Check);
        const FieldValue value = DecodeField(image, row);
        if (want.text)
            EXPECT_EQ(value.text, QString::fromLatin1(want.text));
        else
            EXPECT_EQ(value.state, want.state);
    }
    EXPECT_EQ(CfgFieldsEnd(), 57);
}

TEST(Codec, DecodeThenEncodeOfEveryRowLeavesTheImageAsItWas)
{
    // Three bytes longer than the fields reach. The loop below sets switches to 2, their highest
    // state, and the bytes of number fields to 255; the bytes after the last field must survive
    // the round trip as well.
    QByteArray extremes = patternedCfg(60);
    QByteArray zeros(CfgFieldsEnd(), '\0');
    for (const CfgField &field : CfgFields) {
        extremes[field.offset] = char(field.kind == FieldKind::Check ? 2 : 255);
        if (field.width == 2)
            extremes[field.offset + 1] = char(255);
    }
    for (const QByteArray &bytes :
         { patternedCfg(CfgFieldsEnd()), patternedCfg(300), extremes, zeros }) {
        CfgImage image(bytes);
        for (int row = 0; row < int(CfgFields.size()); ++row)
            EncodeField(image, row, DecodeField(image, row));
        EXPECT_EQ(image.bytes(), bytes);
    }
    // Display text has no sign, no blank and no leading zeros.
    const CfgImage image(zeros);
    EXPECT_EQ(DecodeField(image, TwoByteRow).text, QStringLiteral("0"));
    EXPECT_EQ(DecodeField(CfgImage(extremes), TwoByteRow).text, QStringLiteral("65535"));
}

TEST(Codec, DecodePastTheImageEndIsSubscriptOutOfRange)
{
    struct Case
    {
        int length;
        int firstFailingRow; // 16: every row decodes
    };
    // sound-on is row 14 at offset 52 and needs 53 bytes; music-on is row 15 at offset 56 and
    // needs 57. So with 52 bytes row 14 is the first to fail, and with 53 it decodes and row 15
    // fails.
    const Case cases[] = { { 50, 14 }, { 52, 14 }, { 53, 15 }, { 56, 15 }, { 57, 16 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        const CfgImage image = patternedImage(c.length);
        for (int row = 0; row < c.firstFailingRow; ++row)
            DecodeField(image, row);
        // At 57 bytes the failing row is 16, which lies past the end of CfgFields and must not be
        // decoded.
        if (c.firstFailingRow < int(CfgFields.size()))
            expectCfgError(CfgErrorKind::SubscriptOutOfRange,
                           [&] { DecodeField(image, c.firstFailingRow); });
    }
}

TEST(Codec, CheckCfgFieldsRefusesShortImagesAndUnknownSwitchStates)
{
    for (const int length : { CfgLengths::ShortestLoaded, CfgLengths::LongestWithoutEveryField }) {
        const CfgFieldsCheck outcome = CheckCfgFields(patternedImage(length));
        EXPECT_EQ(outcome.kind, CfgFieldsCheck::FieldsBeyondEnd) << length;
        // What offset means depends on the kind: here it is the image length, for a bad switch it
        // is the position of that byte.
        EXPECT_EQ(outcome.offset, length);
    }
    EXPECT_EQ(CheckCfgFields(patternedImage(CfgFieldsEnd())).kind, CfgFieldsCheck::Showable);

    for (const CfgField &field : CfgFields) {
        if (field.kind != FieldKind::Check)
            continue;
        SCOPED_TRACE(field.offset);
        QByteArray bytes = patternedCfg(CfgFieldsEnd());
        for (const int accepted : { 0, 1, 2 }) {
            bytes[field.offset] = char(accepted);
            EXPECT_EQ(CheckCfgFields(CfgImage(bytes)).kind, CfgFieldsCheck::Showable);
        }
        // 3 is the first value past the known states, 255 the highest a byte holds. Getting 255
        // back also shows that the byte is read as unsigned and not as -1.
        for (const int refused : { 3, 255 }) {
            bytes[field.offset] = char(refused);
            const CfgFieldsCheck outcome = CheckCfgFields(CfgImage(bytes));
            EXPECT_EQ(outcome.kind, CfgFieldsCheck::BadSwitchByte);
            EXPECT_EQ(outcome.offset, field.offset);
            EXPECT_EQ(outcome.value, refused);
        }
    }

    // The first bad switch in field-map order is the one named.
    QByteArray twoBad = patternedCfg(CfgFieldsEnd());
    // music-on is the last row of the map and offset 24 belongs to minimap, an earlier one. The
    // check must report 24 although both bytes are bad.
    twoBad[OffsetOf("music-on")] = char(7);
    twoBad[24] = char(9);
    const CfgFieldsCheck outcome = CheckCfgFields(CfgImage(twoBad));
    EXPECT_EQ(outcome.kind, CfgFieldsCheck::BadSwitchByte);
    EXPECT_EQ(outcome.offset, 24);
    EXPECT_EQ(outcome.value, 9);
}
