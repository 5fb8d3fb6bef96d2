// Any bytes as a settings file: opened the way the window opens one (read,
// check, then swap), decoded, and saved at once without an edit.

#include "fuzz_check.h"
#include "settings_file/cfg_error.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_image.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

QByteArray readBack(const QString &path)
{
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::ReadOnly), "cannot read back %s", qPrintable(path));
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write %s",
                 qPrintable(path));
    FUZZ_REQUIRE(file.write(bytes) == bytes.size(), "short write to %s", qPrintable(path));
}

// The file the player had open before: every switch byte valid.
QByteArray earlierBytes()
{
    QByteArray bytes(80, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 + 7);
    for (const CfgField &field : CfgFields) {
        if (field.kind == FieldKind::Check)
            bytes[field.offset] = char(field.offset % 3);
    }
    return bytes;
}

struct Scratch
{
    QTemporaryDir dir;
    QString earlierPath = dir.filePath(QStringLiteral("earlier.cfg"));
    QString inputPath = dir.filePath(QStringLiteral("input.cfg"));
    QByteArray earlier = earlierBytes();
};

// Whether the window must refuse the bytes, worked out without the code
// under test: too short for the load, too short for the fields, or a switch
// byte above 2.
CfgOpenOutcome::Kind expectedOutcome(const QByteArray &bytes)
{
    if (bytes.size() < MinCfgLength)
        return CfgOpenOutcome::TooShort;
    if (bytes.size() < 57)
        return CfgOpenOutcome::FieldsBeyondEnd;
    for (int offset : { 24, 25, 26, 27, 48, 52, 56 }) {
        if (quint8(bytes[offset]) > 2)
            return CfgOpenOutcome::BadSwitchByte;
    }
    return CfgOpenOutcome::Accepted;
}

void checkOpenAndSave(const Scratch &scratch, const QByteArray &input)
{
    writeFile(scratch.inputPath, input);
    FUZZ_REQUIRE(ReadCfgFile(scratch.inputPath).bytes() == input, "read differs from the file");

    CfgImage CfgData(scratch.earlier);
    QString CfgPath = scratch.earlierPath;
    const CfgOpenOutcome::Kind result = OpenCfgFile(CfgData, CfgPath, scratch.inputPath).kind;
    FUZZ_REQUIRE(result == expectedOutcome(input), "load gave %d for %lld bytes", int(result),
                 qlonglong(input.size()));

    if (result != CfgOpenOutcome::Accepted) {
        FUZZ_REQUIRE(CfgData.bytes() == scratch.earlier, "a refused file changed the image");
        FUZZ_REQUIRE(CfgPath == scratch.earlierPath, "a refused file changed the path");
        return;
    }
    FUZZ_REQUIRE(CfgData.bytes() == input, "the accepted image is not the file");
    FUZZ_REQUIRE(CfgPath == scratch.inputPath, "the accepted path is not the file's");

    std::array<FieldValue, CfgFields.size()> shown;
    for (int row = 0; row < int(CfgFields.size()); ++row)
        shown[std::size_t(row)] = DecodeField(CfgData, row);

    EncodeFields(CfgData, [&shown](int row) { return shown[std::size_t(row)]; });
    FUZZ_REQUIRE(CfgData.bytes() == input, "decode then encode changed the image");

    StoreCfgFile(CfgData, CfgPath, [](QFileDevice &) { return QString(); }); // no device flush
    FUZZ_REQUIRE(readBack(CfgPath) == input, "the saved file differs from the opened one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Scratch scratch;
    static const bool laidDown = (writeFile(scratch.earlierPath, scratch.earlier), true);
    Q_UNUSED(laidDown);
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        checkOpenAndSave(scratch, input);
    } catch (const CfgError &error) {
        FuzzUnexpected(error);
    }
    return 0;
}
