// Properties of open and save over many generated files, at the data layer,
// in the steps the window takes: the open sequence; decode all sixteen rows;
// on save encode all sixteen before anything is written, then the save
// sequence.

#include "settings_file/cfg_error.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_file.h"
#include "support/cfg_lengths.h"
#include "support/temp_files.h"
#include "support/test_disk.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>

namespace {

constexpr int FileCount = 300;

using Rows = std::array<FieldValue, CfgFields.size()>;

struct Generated
{
    QByteArray bytes;
    bool showable; // every field inside it and every switch byte 0, 1 or 2
};

class Generator
{
public:
    explicit Generator(unsigned seed) : random_(seed) { }

    int between(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool chance(int percent) { return between(1, 100) <= percent; }

    // Mostly files the window shows (57 bytes to 4 KiB); now and then one of
    // 50 to 56 bytes or one with a switch byte above 2, which it refuses.
    // A file the window shows.
    Generated showableFile()
    {
        Generated generated = file();
        while (!generated.showable)
            generated = file();
        return generated;
    }

    Generated file()
    {
        const bool tooShortForFields = chance(4);
        const int length = tooShortForFields
                ? between(CfgLengths::ShortestLoaded, CfgLengths::LongestWithoutEveryField)
                : between(CfgFieldsEnd(), 4096);
        QByteArray bytes(length, '\0');
        for (char &byte : bytes)
            byte = char(between(0, 255));
        const QList<qint32> switches = SwitchOffsets();
        for (const int offset : switches) {
            if (offset < length)
                bytes[offset] = char(between(0, 2));
        }
        bool showable = !tooShortForFields;
        if (showable && chance(8)) {
            bytes[switches[between(0, int(switches.size()) - 1)]] = char(between(3, 255));
            showable = false;
        }
        return { bytes, showable };
    }

    // A text a player might leave in a box: numbers with signs, periods,
    // exponents, blanks and stray letters, not all of them storable.
    QString text()
    {
        std::string text;
        if (chance(30))
            text += "+- "[between(0, 2)];
        for (int i = between(0, 7); i > 0; --i)
            text += char('0' + between(0, 9));
        if (chance(20))
            text += '.' + std::to_string(between(0, 999));
        if (chance(10))
            text += 'e' + std::to_string(between(-3, 9));
        if (chance(15))
            text.insert(std::size_t(between(0, int(text.size()))), chance(50) ? " " : "\t");
        if (chance(10))
            text += "ab,"[between(0, 2)];
        return QString::fromStdString(text);
    }

    int row() { return between(0, int(CfgFields.size()) - 1); }

private:
    std::mt19937 random_;
};

Rows decodeAll(const CfgImage &image)
{
    Rows rows;
    for (int row = 0; row < int(rows.size()); ++row)
        rows[std::size_t(row)] = DecodeField(image, row);
    return rows;
}

// The save command. Returns false, with the image untouched and nothing
// written, when some row cannot be encoded.
bool saveAll(CfgFile &file, const Rows &rows)
{
    CfgFieldEdits edits;
    try {
        edits = EncodeFieldEdits(
                [&rows](int row) { return std::optional(rows[std::size_t(row)]); });
    } catch (const FieldEncodeError &error) {
        EXPECT_EQ(error.kind(), CfgErrorKind::Overflow) << error.what();
        return false;
    }
    TestDisk disk;
    const CfgSaveQuestions noQuestions { [] { return false; },
                                         [](const QString &, const Wording &) { return false; } };
    EXPECT_EQ(SaveCfgFile(file, edits, CfgBackup::Skip, noQuestions, disk).kind,
              CfgSaveOutcome::Saved);
    return true;
}

// What the field of row keeps of value after a successful encode, as the
// bytes that the file should then hold.
QByteArray withField(QByteArray bytes, int row, qint32 value)
{
    const CfgField &field = CfgFields[std::size_t(row)];
    const quint32 stored = value < 0 ? 0u : quint32(value); // negatives that pass store zeros
    bytes[field.offset] = char(stored & 0xFF);
    if (field.width == 2)
        bytes[field.offset + 1] = char((stored >> 8) & 0xFF);
    return bytes;
}

struct Opened
{
    TempFiles files;
    QString earlierPath = files.write("earlier.cfg", patternedCfg(64));
    CfgFile file;
    const CfgImage &CfgData = file.CfgData;
    const QString &CfgPath = file.CfgPath;

    Opened() { EXPECT_FALSE(OpenCfgFile(file, earlierPath)); }

    // Lays the bytes down as the game's file and opens it, as the window
    // does; the bytes are a file the window shows.
    QString openShowable(const QByteArray &bytes)
    {
        const QString path = files.write("game.cfg", bytes);
        EXPECT_FALSE(OpenCfgFile(file, path));
        return path;
    }
};

} // namespace

TEST(OpenSaveProperties, UneditedSaveIsTheIdentityAndRefusalsKeepTheEarlierFile)
{
    Generator generate(20240611);
    int refused = 0;
    for (int i = 0; i < FileCount && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        Opened state;
        const Generated file = generate.file();
        const QString path = state.files.write("game.cfg", file.bytes);

        const std::optional<CfgRefusal> refusal = OpenCfgFile(state.file, path);
        EXPECT_EQ(TempFiles::read(path), file.bytes); // opening never writes
        if (!file.showable) {
            ++refused;
            EXPECT_TRUE(refusal);
            EXPECT_EQ(state.CfgData.bytes(), patternedCfg(64));
            EXPECT_EQ(state.CfgPath, state.earlierPath);
            continue;
        }
        ASSERT_FALSE(refusal);
        EXPECT_EQ(state.CfgPath, path);

        EXPECT_TRUE(saveAll(state.file, decodeAll(state.CfgData)));
        EXPECT_EQ(state.CfgData.bytes(), file.bytes);
        EXPECT_EQ(TempFiles::read(path), file.bytes);
    }
    EXPECT_GT(refused, 10); // the generator does make both kinds
}

TEST(OpenSaveProperties, OneEditChangesOnlyItsOwnBytes)
{
    Generator generate(7);
    int stored = 0;
    for (int i = 0; i < FileCount && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        Opened state;
        const Generated file = generate.showableFile();
        const QString path = state.openShowable(file.bytes);

        Rows rows = decodeAll(state.CfgData);
        const int row = generate.row();
        qint32 value = 0;
        if (CfgFields[std::size_t(row)].kind == FieldKind::Check) {
            value = generate.between(0, 2);
            rows[std::size_t(row)] = FieldValue::check(qint16(value));
        } else {
            const QString text = generate.text();
            SCOPED_TRACE(text.toStdString());
            rows[std::size_t(row)] = FieldValue::number(text);
            try {
                value = RoundToLong(ParseNumber(text));
            } catch (const CfgError &) {
                value = -1; // as unstorable as the text
            }
        }
        SCOPED_TRACE(row);

        if (!saveAll(state.file, rows)) {
            EXPECT_TRUE(value < 0 && value % 16777216 != 0) << value;
            EXPECT_EQ(state.CfgData.bytes(), file.bytes);
            EXPECT_EQ(TempFiles::read(path), file.bytes);
            continue;
        }
        ++stored;
        const QByteArray expected = withField(file.bytes, row, value);
        EXPECT_EQ(state.CfgData.bytes(), expected);
        EXPECT_EQ(TempFiles::read(path), expected);
    }
    EXPECT_GT(stored, FileCount / 2);
}

TEST(OpenSaveProperties, FailedSaveLeavesTheFileAndTheImage)
{
    const char *const unstorable[]
            = { "-1", "-256", "-65536", "-0.6", "2147483648", "-2147483649", "1e10", "-7e6" };
    Generator generate(99);
    for (int i = 0; i < FileCount && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        Opened state;
        const Generated file = generate.showableFile();
        const QString path = state.openShowable(file.bytes);

        // Storable edits in other rows, before and after the failing one,
        // must not reach the image either.
        Rows rows = decodeAll(state.CfgData);
        for (int row = 0; row < int(rows.size()); ++row) {
            if (CfgFields[std::size_t(row)].kind == FieldKind::Number && generate.chance(50))
                rows[std::size_t(row)]
                        = FieldValue::number(QString::number(generate.between(0, 70000)));
        }
        int failing = generate.row();
        while (CfgFields[std::size_t(failing)].kind != FieldKind::Number)
            failing = generate.row();
        const char *text = unstorable[generate.between(0, int(std::size(unstorable)) - 1)];
        SCOPED_TRACE(text);
        rows[std::size_t(failing)] = FieldValue::number(QString::fromLatin1(text));

        EXPECT_FALSE(saveAll(state.file, rows));
        EXPECT_EQ(state.CfgData.bytes(), file.bytes);
        EXPECT_EQ(TempFiles::read(path), file.bytes);
    }
}
