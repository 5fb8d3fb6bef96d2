// Any bytes as a settings file: opened the way the window opens one (read,
// check, then swap), decoded, and saved at once without an edit through the
// save sequence.

#include "fuzz_check.h"
#include "settings_file/cfg_error.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_file.h"
#include "settings_file/cfg_image.h"
#include "support/cfg_lengths.h"
#include "support/sample_settings.h"
#include "support/test_disk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <optional>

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

struct Scratch
{
    QTemporaryDir dir;
    QString earlierPath = dir.filePath(QStringLiteral("earlier.cfg"));
    QString inputPath = dir.filePath(QStringLiteral("input.cfg"));
    // The file the player had open before: every switch byte valid.
    QByteArray earlier = patternedCfg(80);
};

// Whether the window must refuse the bytes, worked out without the code
// under test: too short for the load, too short for the fields, or a switch
// byte above 2.
// -1 for a file accepted, the refusal's kind otherwise.
int expectedOutcome(const QByteArray &bytes)
{
    if (bytes.size() < CfgFieldsEnd())
        return CfgRefusal::TooShort;
    for (const int offset : SwitchOffsets()) {
        if (quint8(bytes[offset]) > 2)
            return CfgRefusal::BadSwitchByte;
    }
    return -1;
}

void checkOpenAndSave(const Scratch &scratch, const QByteArray &input)
{
    writeFile(scratch.inputPath, input);
    FUZZ_REQUIRE(ReadCfgFile(scratch.inputPath).bytes() == input, "read differs from the file");

    CfgFile file;
    FUZZ_REQUIRE(!OpenCfgFile(file, scratch.earlierPath), "the earlier file was refused");
    const std::optional<CfgRefusal> refusal = OpenCfgFile(file, scratch.inputPath);
    const int result = refusal ? int(refusal->kind) : -1;
    FUZZ_REQUIRE(result == expectedOutcome(input), "load gave %d for %lld bytes", int(result),
                 qlonglong(input.size()));

    if (refusal) {
        FUZZ_REQUIRE(file.CfgData.bytes() == scratch.earlier, "a refused file changed the image");
        FUZZ_REQUIRE(file.CfgPath == scratch.earlierPath, "a refused file changed the path");
        return;
    }
    FUZZ_REQUIRE(file.CfgData.bytes() == input, "the accepted image is not the file");
    FUZZ_REQUIRE(file.CfgPath == scratch.inputPath, "the accepted path is not the file's");

    const CfgImage &image = file.CfgData;
    const CfgFieldEdits edits = EncodeFieldEdits(
            [&image](int row) { return std::optional(DecodeField(image, row)); });
    TestDisk disk; // the bytes a save leaves are looked at, not the device under them
    const CfgSaveQuestions noQuestions { [] { return false; },
                                         [](const QString &, const Wording &) { return false; } };
    const CfgSaveOutcome saved = SaveCfgFile(file, edits, CfgBackup::Skip, noQuestions, disk);
    FUZZ_REQUIRE(saved.kind == CfgSaveOutcome::Saved, "the save gave %d: %s", int(saved.kind),
                 qPrintable(saved.reason.in(EnglishLanguage())));
    FUZZ_REQUIRE(file.CfgData.bytes() == input, "decode then encode changed the image");
    FUZZ_REQUIRE(readBack(file.CfgPath) == input, "the saved file differs from the opened one");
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
