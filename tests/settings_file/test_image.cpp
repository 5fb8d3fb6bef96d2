/*
 * Checks how a settings file gets into memory and back to disk, using files in a temporary folder
 * and a device with limited room. Loaded bundles the state: load fills the image and the path,
 * open does so too but names the reason for a refusal, and save decodes the fields, encodes them
 * again and writes to the remembered path. The rule behind many of the checks is that a refused or
 * failed load leaves the image, the path and the file as they were.
 */
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_file.h"
#include "settings_file/cfg_image.h"
#include "settings_file/expect_cfg_error.h"
#include "support/cfg_lengths.h"
#include "support/filling_device.h"
#include "support/temp_files.h"
#include "support/test_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>

namespace {

// The data layer's state as the window holds it.
struct Loaded
{
    CfgFile file;
    // These two refer into file, so a copy of Loaded would still refer to the original's file; the
    // tests make a new one instead.
    CfgImage &CfgData = file.CfgData;
    QString &CfgPath = file.CfgPath;

    LoadResult load(const QString &path) { return LoadCfgFile(CfgData, CfgPath, path); }
    // The refusal's kind; nothing for a file accepted.
    std::optional<CfgRefusal::Kind> open(const QString &path)
    {
        const std::optional<CfgRefusal> refusal = OpenCfgFile(file, path);
        return refusal ? std::optional(refusal->kind) : std::nullopt;
    }
    // Saves every field as the image holds it, as a save without edits does.
    CfgSaveOutcome::Kind save()
    {
        TestDisk disk;
        // Each decoded field is passed on as a value that is present. The image must therefore
        // reach 57 bytes, since DecodeField raises SubscriptOutOfRange on a field past the end.
        const CfgFieldEdits edits = EncodeFieldEdits(
                [this](int row) { return std::optional(DecodeField(CfgData, row)); });
        return SaveCfgFile(file, edits, CfgBackup::Skip,
                           { [] { return true; },
                             [](const QString &, const Wording &) { return false; } },
                           disk)
                .kind;
    }
};

// The same seed gives the same bytes on each run, so a failure can be repeated.
QByteArray randomCfg(int length, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(length, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random() % 256);
    for (const CfgField &field : CfgFields) {
        // A switch byte above 2 would make open refuse the file. The cast matters where char is
        // signed: byte 200 would be -56, and -56 % 3 is -2, stored as 254; as quint8 it gives 2.
        // Lengths below 57 leave out the switches that lie past the end.
        if (field.kind == FieldKind::Check && field.offset < length)
            bytes[field.offset] = char(quint8(bytes[field.offset]) % 3);
    }
    return bytes;
}

} // namespace

TEST(Image, LoadAcceptsFilesFromFiftyBytesOn)
{
    struct Case
    {
        int length;
        LoadResult result;
    };
    // ShortestLoaded is accepted although CheckCfgFields reports fields beyond the end at that
    // length: a load asks for the minimum size, not for all 57 bytes.
    const Case cases[] = { { 0, LoadResult::TooShort },
                           { CfgLengths::TooShortToLoad, LoadResult::TooShort },
                           { CfgLengths::ShortestLoaded, LoadResult::Accepted },
                           { CfgFieldsEnd(), LoadResult::Accepted },
                           { 100000, LoadResult::Accepted } };
    TempFiles files;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        const QByteArray bytes = patternedCfg(c.length);
        const QString path = files.write(QStringLiteral("len%1.cfg").arg(c.length), bytes);
        Loaded state;
        ASSERT_EQ(state.load(path), c.result);
        if (c.result == LoadResult::Accepted) {
            EXPECT_EQ(state.CfgData.length(), c.length);
            EXPECT_EQ(state.CfgData.bytes(), bytes);
            EXPECT_EQ(state.CfgPath, path);
        } else {
            EXPECT_EQ(state.CfgData.length(), 0);
            EXPECT_TRUE(state.CfgPath.isEmpty());
        }
        EXPECT_EQ(TempFiles::read(path), bytes); // a load never writes
    }
}

TEST(Image, ARefusedFileLeavesImageAndPathAsTheyWere)
{
    TempFiles files;
    const QByteArray first = patternedCfg(60);
    const QString firstPath = files.write(QStringLiteral("first.cfg"), first);
    const QByteArray shortBytes = patternedCfg(CfgLengths::TooShortToLoad);
    const QString shortPath = files.write(QStringLiteral("short.cfg"), shortBytes);
    // 70 bytes hold all the fields, so the switch at offset 26 is the one reason left to refuse
    // this file.
    QByteArray refusedBytes = patternedCfg(70);
    refusedBytes[26] = char(3); // a switch no check box can show
    const QString refusedPath = files.write(QStringLiteral("refused.cfg"), refusedBytes);

    Loaded state;
    ASSERT_EQ(state.load(firstPath), LoadResult::Accepted);
    // Changes memory only. The pattern has 255 at offset 36, so the 99 would be gone if a refused
    // file, or the first one again, had replaced the image.
    state.CfgData.setByte(36, 99); // an edit not yet saved

    EXPECT_EQ(state.load(shortPath), LoadResult::TooShort);
    EXPECT_EQ(state.open(shortPath), CfgRefusal::TooShort);
    EXPECT_EQ(state.open(refusedPath), CfgRefusal::BadSwitchByte);

    QByteArray edited = first;
    edited[36] = char(99);
    EXPECT_EQ(state.CfgData.bytes(), edited);
    EXPECT_EQ(state.CfgPath, firstPath);

    // The next save goes to the file last accepted, never to a refused one.
    EXPECT_EQ(state.save(), CfgSaveOutcome::Saved);
    EXPECT_EQ(TempFiles::read(firstPath), edited);
    EXPECT_EQ(TempFiles::read(shortPath), shortBytes);
    EXPECT_EQ(TempFiles::read(refusedPath), refusedBytes);
}

TEST(Image, ASecondLoadReplacesLengthBytesAndPath)
{
    TempFiles files;
    // The longer file comes first on purpose: a load that only wrote over the leading bytes would
    // keep the length at 80 and the old tail.
    const QString longPath = files.write(QStringLiteral("long.cfg"), patternedCfg(80));
    const QByteArray shorter = randomCfg(55, 1);
    const QString shortPath = files.write(QStringLiteral("shorter.cfg"), shorter);
    Loaded state;
    ASSERT_EQ(state.load(longPath), LoadResult::Accepted);
    ASSERT_EQ(state.load(shortPath), LoadResult::Accepted);
    EXPECT_EQ(state.CfgData.length(), 55);
    EXPECT_EQ(state.CfgData.bytes(), shorter);
    EXPECT_EQ(state.CfgPath, shortPath);
}

TEST(Image, LoadOfAMissingFileOrAFolderIsAFileErrorAndCreatesNothing)
{
    TempFiles files;
    const QString loadedPath
            = files.write(QStringLiteral("loaded.cfg"), patternedCfg(CfgFieldsEnd()));
    QDir(files.path({})).mkdir(QStringLiteral("folder.cfg"));
    const QString missing = files.path(QStringLiteral("missing.cfg"));
    const QString inMissingFolder = files.path(QStringLiteral("nowhere/missing.cfg"));

    Loaded state;
    ASSERT_EQ(state.load(loadedPath), LoadResult::Accepted);
    for (const QString &path :
         { missing, inMissingFolder, files.path(QStringLiteral("folder.cfg")) }) {
        SCOPED_TRACE(path.toStdString());
        const CfgError error = expectCfgError(CfgErrorKind::FileError, [&] { state.load(path); });
        EXPECT_TRUE(error.detail().in(ChineseLanguage()).contains(path));
        EXPECT_EQ(state.CfgPath, loadedPath);
        EXPECT_EQ(state.CfgData.bytes(), patternedCfg(CfgFieldsEnd()));
    }
    // Opening a file in a mode that creates it would leave an empty missing.cfg behind.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(QFileInfo::exists(files.path(QStringLiteral("nowhere"))));
}

TEST(Image, ByteAccessOutsideTheImageIsSubscriptOutOfRange)
{
    CfgImage empty;
    // The shortest image there is.
    constexpr int Length = CfgLengths::ShortestLoaded;
    CfgImage image(patternedCfg(Length));
    struct Case
    {
        CfgImage *image;
        qint32 index;
    };
    // An empty image has no valid index, so even 0 fails. For the other one, Length is the first
    // index past the end, and the limits of qint32 would show a check that wraps.
    const Case cases[] = { { &empty, 0 },
                           { &empty, -1 },
                           { &image, Length },
                           { &image, -1 },
                           { &image, std::numeric_limits<qint32>::max() },
                           { &image, std::numeric_limits<qint32>::min() } };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.image->length() << ", index " << c.index);
        expectCfgError(CfgErrorKind::SubscriptOutOfRange, [&] { c.image->byte(c.index); });
        expectCfgError(CfgErrorKind::SubscriptOutOfRange, [&] { c.image->setByte(c.index, 1); });
    }
    EXPECT_EQ(image.bytes(), patternedCfg(Length));
    // The first and the last index are valid. Both values are above 127, so reading them back also
    // shows that byte returns them unsigned.
    image.setByte(0, 200);
    image.setByte(Length - 1, 201);
    EXPECT_EQ(image.byte(0), 200);
    EXPECT_EQ(image.byte(Length - 1), 201);
}

TEST(Image, WriteCfgBytesNamesHowManyBytesADeviceTook)
{
    const CfgImage image(patternedCfg(CfgFieldsEnd()));
    constexpr qint64 Unlimited = std::numeric_limits<qint64>::max();
    struct Case
    {
        qint64 capacity;
        qint64 chunk;
    };
    // The first three rows have room for the 57 bytes, the third with none to spare, and must pass
    // whatever the chunk. The others run out, the last by a single byte.
    const Case cases[] = { { Unlimited, 1 }, { Unlimited, 7 }, { CfgFieldsEnd(), 1000 },
                           { 0, 1000 },      { 30, 7 },        { CfgFieldsEnd() - 1, 1000 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << ", chunk " << c.chunk);
        FillingDevice device(c.capacity, c.chunk);
        if (c.capacity >= image.length()) {
            WriteCfgBytes(device, image.bytes());
            EXPECT_EQ(device.received, image.bytes());
            continue;
        }
        const CfgError error = expectCfgError(CfgErrorKind::FileError,
                                              [&] { WriteCfgBytes(device, image.bytes()); });
        // The message gives the bytes taken and the bytes wanted, "30 / 57" for a capacity of 30.
        EXPECT_TRUE(
                error.detail()
                        .in(ChineseLanguage())
                        .contains(QStringLiteral("%1 / %2").arg(c.capacity).arg(image.length())))
                << error.detail().in(ChineseLanguage()).toStdString();
        EXPECT_TRUE(error.detail()
                            .in(ChineseLanguage())
                            .contains(QStringLiteral("No space left on device")));
        // What fitted before the failure stays on the device: the leading bytes of the image, in
        // order.
        EXPECT_EQ(device.received, image.bytes().left(qsizetype(c.capacity)));
    }
}

TEST(Image, OpenAndSaveWithoutEditsRoundTripsTheFileByteForByte)
{
    TempFiles files;
    unsigned seed = 0;
    // 57 is the least a save can decode. The longer files check that bytes after the last field
    // come back unchanged, and 70000 is more than a 16-bit length could count.
    for (const int length : { CfgFieldsEnd(), CfgFieldsEnd() + 1, 1000, 70000 }) {
        SCOPED_TRACE(length);
        const QByteArray bytes = randomCfg(length, ++seed);
        Loaded state;
        ASSERT_EQ(state.open(files.write(QStringLiteral("game%1.cfg").arg(length), bytes)),
                  std::nullopt);
        ASSERT_EQ(state.save(), CfgSaveOutcome::Saved);
        EXPECT_EQ(TempFiles::read(state.CfgPath), bytes);
    }
}
