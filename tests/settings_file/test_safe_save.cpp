// The one save sequence, on real files: what it writes (the edited fields,
// into the file as it is now), when it asks, the backup it makes first, the
// check that a file still holds the bytes that were read, and that whatever
// fails leaves the file as it was. (The faults only Linux can make: the
// Linux suite test_save_faults.)

#include "settings_file/cfg_backup.h"
#include "settings_file/cfg_disk_reference.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_file.h"
#include "support/cfg_lengths.h"
#include "support/temp_files.h"
#include "support/test_disk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace {

// The byte the saves here change.
constexpr qint32 Music = OffsetOf("music");

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden);
}

// A save with its questions answered from a script, counting what it asked.
struct Saver
{
    TestDisk disk;
    bool overwriteAnswer = true;
    bool withoutBackupAnswer = false;
    int overwriteAsked = 0;
    int withoutBackupAsked = 0;
    int waited = 0;

    CfgSaveOutcome save(CfgFile &file, const CfgFieldEdits &edits,
                        CfgBackup backup = CfgBackup::Skip)
    {
        const CfgSaveQuestions ask {
            [this] {
                ++overwriteAsked;
                return overwriteAnswer;
            },
            [this](const QString &, const Wording &) {
                ++withoutBackupAsked;
                return withoutBackupAnswer;
            },
            [this] { ++waited; },
        };
        return SaveCfgFile(file, edits, backup, ask, disk);
    }
};

constexpr int MusicRow = RowOf("music");
constexpr int MouseRow = 3; // offset 8

// The music volume set to 80, and nothing else.
CfgFieldEdits musicAt80()
{
    CfgFieldEdits edits;
    edits[MusicRow] = EncodeFieldBytes(MusicRow, FieldValue::number(QStringLiteral("80")));
    return edits;
}

// Every field as the image shows it, with the music at 80: the window's save.
CfgFieldEdits everyFieldWithMusicAt80(const CfgImage &image)
{
    return EncodeFieldEdits([&image](int row) {
        return std::optional(row == MusicRow ? FieldValue::number(QStringLiteral("80"))
                                             : DecodeField(image, row));
    });
}

// A file of 300 bytes, opened.
struct OpenFile
{
    TempFiles files;
    QByteArray bytes = patternedCfg(300);
    QString path = files.write("game.cfg", bytes);
    CfgFile file;

    OpenFile() { EXPECT_FALSE(OpenCfgFile(file, path)); }
};

} // namespace

TEST(Save, WritesTheEditedFieldsInPlaceFlushedAndNothingElse)
{
    OpenFile opened;
    Saver saver;
    const CfgSaveOutcome outcome
            = saver.save(opened.file, everyFieldWithMusicAt80(opened.file.CfgData));
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::Saved);
    EXPECT_TRUE(outcome.backupDone);
    const QByteArray saved = withByte(opened.bytes, Music, 80);
    EXPECT_EQ(TempFiles::read(opened.path), saved);
    EXPECT_EQ(opened.file.CfgData.bytes(), saved);
    EXPECT_EQ(saver.overwriteAsked, 0);
    EXPECT_GE(saver.disk.flushes, 1);
    EXPECT_FALSE(saver.disk.locked); // let go once done
    EXPECT_EQ(filesIn(opened.files.path({})), QStringList { "game.cfg" });

    // Twice in a row writes the same bytes, and asks nothing: the reference
    // is what the first save wrote.
    EXPECT_EQ(saver.save(opened.file, everyFieldWithMusicAt80(opened.file.CfgData)).kind,
              CfgSaveOutcome::Saved);
    EXPECT_EQ(saver.overwriteAsked, 0);
    EXPECT_EQ(TempFiles::read(opened.path), saved);
}

// Between open and save another program changes the file (or takes it away);
// the save asks where the file still has the fields but other bytes, writes
// the fields into the file as it is now, and refuses what it cannot write.
struct DiskChange
{
    const char *name;
    std::function<void(const QString &path, const QByteArray &opened)> change;
    bool asks;
    bool answer;
    CfgSaveOutcome::Kind outcome;
    // What the file then holds, from the bytes as opened.
    std::function<QByteArray(const QByteArray &opened)> onDisk;
};

QByteArray theGamesBytes(const QByteArray &opened)
{
    return withByte(withByte(opened, 100, 1), 5, 9); // one byte past the fields, one between them
}

const DiskChange DiskChanges[] = {
    { "WrittenAgainWithTheSameBytes",
      [](const QString &path, const QByteArray &opened) { writtenByTheGame(path, opened); }, false,
      false, CfgSaveOutcome::Saved,
      [](const QByteArray &opened) { return withByte(opened, Music, 80); } },
    { "ChangedAndTheAnswerIsNo",
      [](const QString &path, const QByteArray &opened) {
          writtenByTheGame(path, theGamesBytes(opened));
      },
      true, false, CfgSaveOutcome::OverwriteDeclined, theGamesBytes },
    // The game's bytes stay, even those between two fields; the fields are
    // the window's.
    { "ChangedAndTheAnswerIsYes",
      [](const QString &path, const QByteArray &opened) {
          writtenByTheGame(path, withByte(theGamesBytes(opened), Music, 33));
      },
      true, true, CfgSaveOutcome::Saved,
      [](const QByteArray &opened) { return withByte(theGamesBytes(opened), Music, 80); } },
    { "GrownAndTheAnswerIsYes",
      [](const QString &path, const QByteArray &opened) {
          writtenByTheGame(path, opened + "the game's tail");
      },
      true, true, CfgSaveOutcome::Saved,
      [](const QByteArray &opened) { return withByte(opened, Music, 80) + "the game's tail"; } },
    { "ShrunkButStillHoldsTheFields",
      [](const QString &path, const QByteArray &opened) {
          writtenByTheGame(path, opened.left(CfgFieldsEnd()));
      },
      true, true, CfgSaveOutcome::Saved,
      [](const QByteArray &opened) { return withByte(opened, Music, 80).left(CfgFieldsEnd()); } },
    // Too short for the fields: nothing to ask, nothing written.
    { "CutShortBelowTheFields",
      [](const QString &path, const QByteArray &opened) {
          writtenByTheGame(path, opened.left(CfgLengths::LongestWithoutEveryField));
      },
      false, true, CfgSaveOutcome::TooShortOnDisk,
      [](const QByteArray &opened) { return opened.left(CfgLengths::LongestWithoutEveryField); } },
    // A file that is gone is written anew, whole.
    { "Deleted", [](const QString &path, const QByteArray &) { QFile::remove(path); }, false, false,
      CfgSaveOutcome::Saved, [](const QByteArray &opened) { return withByte(opened, Music, 80); } },
};

class ChangedOnDisk : public ::testing::TestWithParam<DiskChange>
{
};

TEST_P(ChangedOnDisk, IsAskedAboutAndWrittenAsItIsNow)
{
    const DiskChange &c = GetParam();
    OpenFile opened;
    c.change(opened.path, opened.bytes);
    Saver saver;
    saver.overwriteAnswer = c.answer;
    const CfgSaveOutcome outcome
            = saver.save(opened.file, everyFieldWithMusicAt80(opened.file.CfgData));
    EXPECT_EQ(outcome.kind, c.outcome) << outcome.reason.in(ChineseLanguage()).toStdString();
    EXPECT_EQ(saver.overwriteAsked, c.asks ? 1 : 0);
    const QByteArray onDisk = c.onDisk(opened.bytes);
    EXPECT_EQ(TempFiles::read(opened.path), onDisk);
    if (c.outcome == CfgSaveOutcome::Saved) {
        // The image is the file as written, and the next save asks nothing.
        EXPECT_EQ(opened.file.CfgData.bytes(), onDisk);
        EXPECT_EQ(saver.save(opened.file, everyFieldWithMusicAt80(opened.file.CfgData)).kind,
                  CfgSaveOutcome::Saved);
        EXPECT_EQ(saver.overwriteAsked, c.asks ? 1 : 0);
    } else {
        EXPECT_EQ(opened.file.CfgData.bytes(), opened.bytes);
    }
    if (c.outcome == CfgSaveOutcome::TooShortOnDisk) {
        EXPECT_TRUE(outcome.reason.in(ChineseLanguage()).contains(opened.path));
        EXPECT_TRUE(outcome.reason.in(ChineseLanguage())
                            .contains(QString::number(CfgLengths::LongestWithoutEveryField)))
                << outcome.reason.in(ChineseLanguage()).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedOnDisk, ::testing::ValuesIn(DiskChanges),
                         [](const auto &info) { return std::string(info.param.name); });

// Two saves of one file that each name their own fields, as two scripts do:
// the second, reading what the first wrote, keeps it.
TEST(Save, OnlyTheFieldsGivenAreWrittenOverAnotherSavesChange)
{
    OpenFile opened;
    CfgFile second;
    ASSERT_FALSE(OpenCfgFile(second, opened.path));
    Saver saver;
    ASSERT_EQ(saver.save(opened.file, musicAt80()).kind, CfgSaveOutcome::Saved);

    CfgFieldEdits mouse;
    mouse[MouseRow] = EncodeFieldBytes(MouseRow, FieldValue::number(QStringLiteral("7")));
    ASSERT_EQ(saver.save(second, mouse).kind, CfgSaveOutcome::Saved);
    EXPECT_EQ(TempFiles::read(opened.path), withByte(withByte(opened.bytes, Music, 80), 8, 7));
}

TEST(Save, AFileThatCannotBeWrittenIsAFailureThatWritesNothing)
{
    const struct
    {
        const char *name;
        std::function<void(const TempFiles &files, const QString &path)> fault;
        const char *reason;
    } cases[] = {
        { "FolderInPlaceOfTheFile",
          [](const TempFiles &, const QString &path) {
              QFile::remove(path);
              QDir().mkpath(path);
          },
          "这是一个文件夹" },
        { "FolderGone",
          [](const TempFiles &files, const QString &) {
              QDir(files.path("game")).removeRecursively();
          },
          "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFiles files;
        QDir().mkpath(files.path("game"));
        const QString path
                = QDir::toNativeSeparators(files.write("game/game.cfg", patternedCfg(60)));
        files.write("game/game.cfg.bak", "an older backup");
        CfgFile file;
        ASSERT_FALSE(OpenCfgFile(file, path));
        c.fault(files, path);
        Saver saver;
        const CfgSaveOutcome outcome = saver.save(file, musicAt80(), CfgBackup::First);
        EXPECT_EQ(outcome.kind, CfgSaveOutcome::Failed);
        EXPECT_FALSE(outcome.backupDone);
        EXPECT_TRUE(outcome.reason.in(ChineseLanguage()).contains(path))
                << outcome.reason.in(ChineseLanguage()).toStdString();
        EXPECT_TRUE(outcome.reason.in(ChineseLanguage()).contains(QString::fromUtf8(c.reason)));
        EXPECT_FALSE(QFileInfo(path).isFile());
        EXPECT_EQ(saver.disk.flushes, 0);
    }
}

// A device that fails the flush: the fields are put back as they were, and
// a file the save made itself is taken away again.
TEST(Save, AFailedFlushLeavesTheFileAsItWas)
{
    for (const bool deleted : { false, true }) {
        SCOPED_TRACE(deleted ? "into a file deleted meanwhile" : "over the file");
        OpenFile opened;
        if (deleted)
            QFile::remove(opened.path);
        Saver saver;
        saver.disk.flushFailure = QStringLiteral("Input/output error");
        const CfgSaveOutcome outcome = saver.save(opened.file, musicAt80());
        EXPECT_EQ(outcome.kind, CfgSaveOutcome::Failed);
        EXPECT_TRUE(outcome.reason.in(ChineseLanguage()).contains(opened.path));
        EXPECT_TRUE(
                outcome.reason.in(ChineseLanguage())
                        .contains(QStringLiteral("写入的内容没能存到磁盘上：Input/output error")))
                << outcome.reason.in(ChineseLanguage()).toStdString();
        EXPECT_EQ(QFileInfo::exists(opened.path), !deleted);
        if (!deleted) {
            EXPECT_EQ(TempFiles::read(opened.path), opened.bytes);
        }
        EXPECT_EQ(opened.file.CfgData.bytes(), opened.bytes);
    }
}

// Another save holds the lock: the save waits for it, answering the window
// meanwhile, and goes on once it is free; held past the wait, it writes
// nothing.
TEST(Save, WaitsForAnotherSavesLockAndGoesOnOnceItIsFree)
{
    OpenFile opened;
    Saver saver;
    saver.disk.busyTries = 3;
    const CfgSaveOutcome outcome = saver.save(opened.file, musicAt80(), CfgBackup::First);
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::Saved)
            << outcome.reason.in(ChineseLanguage()).toStdString();
    EXPECT_EQ(saver.waited, 3);
    EXPECT_EQ(TempFiles::read(opened.path), withByte(opened.bytes, Music, 80));
}

TEST(Save, ASaveThatCannotTakeTheLockWritesNothing)
{
    OpenFile opened;
    opened.files.write("game.cfg.bak", "an older backup");
    Saver saver;
    saver.disk.busyTries = std::numeric_limits<int>::max();
    const CfgSaveOutcome outcome = saver.save(opened.file, musicAt80(), CfgBackup::First);
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::Failed);
    EXPECT_GE(saver.waited, 100); // the wait is a few seconds' worth of tries
    EXPECT_TRUE(outcome.reason.in(ChineseLanguage())
                        .contains(QStringLiteral("另一个程序正在保存这个文件")))
            << outcome.reason.in(ChineseLanguage()).toStdString();
    EXPECT_EQ(TempFiles::read(opened.path), opened.bytes);
    EXPECT_EQ(TempFiles::read(opened.path + ".bak"), QByteArray("an older backup"));
}

TEST(Save, TheFirstSaveBacksUpTheFileAsItIsOnDisk)
{
    OpenFile opened;
    opened.files.write("game.cfg.bak", QByteArray(4 << 10, 'o')); // older, and longer
    writtenByTheGame(opened.path, theGamesBytes(opened.bytes));
    Saver saver;
    const CfgSaveOutcome outcome = saver.save(opened.file, musicAt80(), CfgBackup::First);
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::Saved)
            << outcome.reason.in(ChineseLanguage()).toStdString();
    EXPECT_TRUE(outcome.backupDone);
    EXPECT_EQ(outcome.backupPath, opened.path + ".bak");
    EXPECT_EQ(TempFiles::read(opened.path + ".bak"), theGamesBytes(opened.bytes));
    EXPECT_EQ(TempFiles::read(opened.path), withByte(theGamesBytes(opened.bytes), Music, 80));
    EXPECT_EQ(filesIn(opened.files.path({})), QStringList({ "game.cfg", "game.cfg.bak" }));
}

// A side file without a record was being copied when its save was killed,
// before the file was changed: the next save removes it, with or without a
// backup of its own, whatever it holds, and leaves the older backup.
TEST(Journal, ACopyWithoutARecordIsRemovedAndTheBackupStays)
{
    const struct
    {
        const char *name;
        QByteArray (*left)(const QByteArray &opened);
    } cases[] = {
        { "ACopyCutShort", [](const QByteArray &opened) { return opened.left(20); } },
        { "AnEmptyCopy", [](const QByteArray &) { return QByteArray(); } },
        { "ACopyOfTheFileAsItIs", [](const QByteArray &opened) { return opened; } },
        { "AnotherState", [](const QByteArray &opened) { return withByte(opened, Music, 11); } },
    };
    for (const auto &c : cases) {
        for (const CfgBackup backup : { CfgBackup::Skip, CfgBackup::First }) {
            SCOPED_TRACE(std::string(c.name) + (backup == CfgBackup::First ? " First" : " Skip"));
            OpenFile opened;
            const QByteArray older = "an older backup";
            opened.files.write("game.cfg.bak", older);
            opened.files.write(QFileInfo(CfgSidePath(opened.path)).fileName(),
                               c.left(opened.bytes));
            Saver saver;
            const CfgSaveOutcome outcome = saver.save(opened.file, musicAt80(), backup);
            ASSERT_EQ(outcome.kind, CfgSaveOutcome::Saved)
                    << outcome.reason.in(ChineseLanguage()).toStdString();
            EXPECT_EQ(TempFiles::read(opened.path + ".bak"),
                      backup == CfgBackup::First ? opened.bytes : older);
            EXPECT_EQ(filesIn(opened.files.path({})), QStringList({ "game.cfg", "game.cfg.bak" }));
        }
    }
}

// Another user's files where the journal's go, or where the backup goes:
// each is left as it is, never read, and never keeps the player from
// saving; a backup of another user's is not replaced without asking, and
// is not restored.
TEST(Journal, AnotherUsersFilesAreLeftAloneAndTakeNothingFromTheSave)
{
    const QByteArray planted = withByte(patternedCfg(300), Music, 66);
    const struct
    {
        const char *name;
        QStringList others; // the names another user holds
        bool asked; // whether saving without a backup is asked
    } cases[] = {
        { "ASideFile", { "side0" }, false },
        { "ARecord", { "record0" }, false },
        { "EveryPlaceButTheLast",
          { "side0", "record1", "side2", "side3", "side4", "record5", "side6" },
          false },
        { "EveryPlace",
          { "side0", "side1", "side2", "side3", "side4", "side5", "side6", "side7" },
          true },
        { "TheBackup", { "game.cfg.bak" }, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OpenFile opened;
        opened.files.write("game.cfg.bak", "the player's backup");
        Saver saver;
        QStringList plantedNames;
        for (const QString &other : c.others) {
            const QString name = other.startsWith("side")
                    ? QFileInfo(CfgSidePath(opened.path, other.back().digitValue())).fileName()
                    : other.startsWith("record")
                    ? QFileInfo(CfgRecordPath(opened.path, other.back().digitValue())).fileName()
                    : other;
            if (name != "game.cfg.bak")
                opened.files.write(name, planted);
            saver.disk.othersEntries << name;
            plantedNames << name;
        }
        const CfgSaveOutcome outcome = saver.save(opened.file, musicAt80(), CfgBackup::First);
        EXPECT_EQ(saver.withoutBackupAsked, c.asked ? 1 : 0);
        EXPECT_EQ(outcome.kind, c.asked ? CfgSaveOutcome::BackupFailed : CfgSaveOutcome::Saved)
                << outcome.reason.in(EnglishLanguage()).toStdString();
        EXPECT_EQ(TempFiles::read(opened.path),
                  c.asked ? opened.bytes : withByte(opened.bytes, Music, 80));
        EXPECT_EQ(TempFiles::read(opened.path + ".bak"),
                  c.asked ? QByteArray("the player's backup") : opened.bytes);
        for (const QString &name : plantedNames) {
            if (name != "game.cfg.bak") {
                EXPECT_EQ(TempFiles::read(opened.files.path(name)), planted) << name.toStdString();
            }
        }
        QStringList expected = plantedNames;
        expected << "game.cfg"
                 << "game.cfg.bak";
        expected.removeDuplicates();
        expected.sort();
        EXPECT_EQ(filesIn(opened.files.path({})), expected);
        if (c.asked) {
            EXPECT_TRUE(outcome.reason.in(EnglishLanguage())
                                .contains(c.others.size() > 1 ? "all taken" : "another user"))
                    << outcome.reason.in(EnglishLanguage()).toStdString();
        }
    }

    // Nor is another user's backup put back into the player's file.
    OpenFile opened;
    opened.files.write("game.cfg.bak", planted);
    TestDisk disk;
    disk.othersEntries << "game.cfg.bak";
    const CfgSaveOutcome outcome = RestoreCfgBackup(opened.file, disk);
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::NoUsableBackup);
    EXPECT_TRUE(outcome.reason.in(EnglishLanguage()).contains("belongs to another user"))
            << outcome.reason.in(EnglishLanguage()).toStdString();
    EXPECT_EQ(TempFiles::read(opened.path), opened.bytes);
}

// The journal's steps that fail alone, on both systems: the change is put
// back, the older backup stays, and saving without a backup is asked;
// where only the mode of the backup fails, the save is done and says so.
TEST(Journal, ABackupStepThatFailsAloneIsAskedAboutOrWarnedOf)
{
    const struct
    {
        const char *name;
        void (*fault)(TestDisk &disk);
        CfgSaveOutcome::Kind declined; // the outcome when the answer is no
        const char *told;
    } cases[] = {
        { "TheRenameFails",
          [](TestDisk &disk) { disk.renameFailure = QStringLiteral("Read-only file system"); },
          CfgSaveOutcome::BackupFailed, "Read-only file system" },
        { "TheModeCannotBeSet",
          [](TestDisk &disk) { disk.modeFailure = QStringLiteral("Function not implemented"); },
          CfgSaveOutcome::Saved, "Function not implemented" },
    };
    for (const auto &c : cases) {
        for (const bool answer : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (answer ? " yes" : " no"));
            OpenFile opened;
            opened.files.write("game.cfg.bak", "an older backup");
            Saver saver;
            c.fault(saver.disk);
            saver.withoutBackupAnswer = answer;
            const CfgSaveOutcome outcome = saver.save(opened.file, musicAt80(), CfgBackup::First);
            const bool saved = answer || c.declined == CfgSaveOutcome::Saved;
            EXPECT_EQ(outcome.kind, saved ? CfgSaveOutcome::Saved : c.declined);
            EXPECT_EQ(saver.withoutBackupAsked, c.declined == CfgSaveOutcome::Saved ? 0 : 1);
            EXPECT_EQ(TempFiles::read(opened.path),
                      saved ? withByte(opened.bytes, Music, 80) : opened.bytes);
            const bool backedUp = c.declined == CfgSaveOutcome::Saved;
            EXPECT_EQ(TempFiles::read(opened.path + ".bak"),
                      backedUp ? opened.bytes : QByteArray("an older backup"));
            const Wording &told
                    = outcome.kind == CfgSaveOutcome::Saved ? outcome.warning : outcome.reason;
            if (!saved || backedUp) {
                EXPECT_TRUE(told.in(EnglishLanguage()).contains(c.told))
                        << told.in(EnglishLanguage()).toStdString();
            }
            EXPECT_EQ(filesIn(opened.files.path({})), QStringList({ "game.cfg", "game.cfg.bak" }));
        }
    }
}

// The side file's name is short and of its own: a file whose name leaves
// room for ".bak" and no more is backed up all the same.
TEST(Journal, AnyNameThatTakesItsBakHasASideFile)
{
    const QString path = QStringLiteral("/games/") + QString(251, QLatin1Char('s'));
    const QString side = CfgSidePath(path);
    EXPECT_EQ(QFileInfo(side).absolutePath(), QFileInfo(path).absolutePath());
    EXPECT_LE(QFileInfo(side).fileName().size(), 32);
    EXPECT_NE(CfgSidePath(path + QStringLiteral("2")), side);
}

// The backup's rename is on the disk only once its folder is flushed: a
// folder that cannot be flushed leaves a save that is done, and says so.
TEST(Journal, ABackupWhoseFolderCannotBeFlushedIsSavedWithAWarning)
{
    OpenFile opened;
    opened.files.write("game.cfg.bak", "an older backup");
    Saver saver;
    saver.disk.folderFlushFailure = QStringLiteral("Input/output error");
    const CfgSaveOutcome outcome = saver.save(opened.file, musicAt80(), CfgBackup::First);
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::Saved)
            << outcome.reason.in(ChineseLanguage()).toStdString();
    EXPECT_TRUE(
            outcome.warning.in(EnglishLanguage()).contains(QStringLiteral("Input/output error")))
            << outcome.warning.in(EnglishLanguage()).toStdString();
    EXPECT_EQ(TempFiles::read(opened.path + ".bak"), opened.bytes);
    EXPECT_EQ(TempFiles::read(opened.path), withByte(opened.bytes, Music, 80));
}

// Stands for a folder without the right to create files, which a test run
// as root cannot make: a folder where the backup goes.
TEST(Save, ABackupThatCannotBeWrittenIsAskedAbout)
{
    for (const bool answer : { false, true }) {
        SCOPED_TRACE(answer ? "saved without" : "not saved");
        OpenFile opened;
        QDir().mkpath(opened.path + ".bak");
        Saver saver;
        saver.withoutBackupAnswer = answer;
        const CfgSaveOutcome outcome = saver.save(opened.file, musicAt80(), CfgBackup::First);
        EXPECT_EQ(saver.withoutBackupAsked, 1);
        EXPECT_EQ(outcome.kind, answer ? CfgSaveOutcome::Saved : CfgSaveOutcome::BackupFailed);
        EXPECT_EQ(outcome.backupDone, answer);
        EXPECT_EQ(TempFiles::read(opened.path),
                  answer ? withByte(opened.bytes, Music, 80) : opened.bytes);
        if (!answer) {
            EXPECT_EQ(outcome.backupPath, opened.path + ".bak");
            EXPECT_TRUE(outcome.reason.in(ChineseLanguage()).contains(QStringLiteral("文件夹")))
                    << outcome.reason.in(ChineseLanguage()).toStdString();
        }
        EXPECT_TRUE(QFileInfo(opened.path + ".bak").isDir());
        EXPECT_EQ(filesIn(opened.files.path({})), QStringList { "game.cfg" });
    }
}

// A large file's backup, copied in pieces: an older backup is replaced only
// once the copy is whole and on the device.
TEST(Save, TheBackupReplacesAnOlderOneOnlyOnceItIsWholeAndFlushed)
{
    TempFiles files;
    const QByteArray bytes = patternedCfg(3 << 20); // more than one piece of the copy
    const QString path = files.write("game.cfg", bytes);
    const QByteArray older("an older backup");
    files.write("game.cfg.bak", older);
    CfgFile file;
    ASSERT_FALSE(OpenCfgFile(file, path));

    Saver failing;
    failing.disk.flushFailure = QStringLiteral("Input/output error");
    const CfgSaveOutcome failed = failing.save(file, musicAt80(), CfgBackup::First);
    EXPECT_EQ(failed.kind, CfgSaveOutcome::BackupFailed);
    EXPECT_TRUE(failed.reason.in(ChineseLanguage()).contains(QStringLiteral("Input/output error")))
            << failed.reason.in(ChineseLanguage()).toStdString();
    EXPECT_EQ(failing.disk.flushedSize, bytes.size()); // flushed once the whole copy was written
    EXPECT_EQ(TempFiles::read(path + ".bak"), older);
    EXPECT_EQ(TempFiles::read(path), bytes);
    EXPECT_EQ(filesIn(files.path({})), QStringList({ "game.cfg", "game.cfg.bak" }));

    Saver saver;
    const CfgSaveOutcome saved = saver.save(file, musicAt80(), CfgBackup::First);
    EXPECT_EQ(saved.kind, CfgSaveOutcome::Saved)
            << saved.reason.in(ChineseLanguage()).toStdString();
    EXPECT_EQ(saved.backupPath, path + ".bak");
    EXPECT_EQ(TempFiles::read(path + ".bak"), bytes);
    EXPECT_EQ(TempFiles::read(path), withByte(bytes, Music, 80));
    EXPECT_EQ(filesIn(files.path({})), QStringList({ "game.cfg", "game.cfg.bak" }));
}

// The window's image has the fields' new bytes in it by the time it is
// compared: those bytes are compared with what was read, every other byte
// with the image.
struct ReferenceChange
{
    const char *name;
    std::function<void(const QString &path)> change;
    bool unchanged;
};

QByteArray loadedBytes()
{
    return patternedCfg(300);
}

const ReferenceChange ReferenceChanges[] = {
    { "Untouched", [](const QString &) {}, true },
    { "WrittenAgainWithTheSameBytes",
      [](const QString &path) { writtenByTheGame(path, loadedBytes()); }, true },
    { "AByteAfterTheFields",
      [](const QString &path) { writtenByTheGame(path, withByte(loadedBytes(), 299, 1)); }, false },
    { "AFieldByte",
      [](const QString &path) { writtenByTheGame(path, withByte(loadedBytes(), Music, 99)); },
      false },
    { "AByteBeforeTheFields",
      [](const QString &path) { writtenByTheGame(path, withByte(loadedBytes(), 0, 1)); }, false },
    { "Grown", [](const QString &path) { writtenByTheGame(path, loadedBytes() + "tail"); }, false },
    { "Shrunk", [](const QString &path) { writtenByTheGame(path, loadedBytes().left(299)); },
      false },
    // Copied over with its old time put back, as cp -p and rsync -t do: the
    // size and the time are what they were, the bytes are not.
    { "RewrittenWithItsOldTime",
      [](const QString &path) {
          const QDateTime written = QFileInfo(path).lastModified();
          writtenByTheGame(path, withByte(loadedBytes(), Music, 99));
          QFile file(path);
          ASSERT_TRUE(file.open(QIODevice::ReadWrite));
          ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
      },
      false },
};

class DiskReference : public ::testing::TestWithParam<ReferenceChange>
{
};

TEST_P(DiskReference, TellsWhetherTheFileStillHoldsWhatWasRead)
{
    const ReferenceChange &c = GetParam();
    TempFiles files;
    const QString path = files.write("game.cfg", loadedBytes());
    const CfgFileStamp stamp = StampCfgFile(path);
    CfgImage image(TempFiles::read(path));
    const CfgDiskReference reference(stamp, image);
    // The save's edits, already in the image: a changed field is not a
    // change on disk.
    image.setByte(Music, 80);
    image.setByte(16, 0);

    c.change(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(reference.unchanged(file, path, image), c.unchanged);
}

INSTANTIATE_TEST_SUITE_P(Changes, DiskReference, ::testing::ValuesIn(ReferenceChanges),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DiskReference, AStampTakenBeforeTheReadCatchesAChangeDuringIt)
{
    TempFiles files;
    const QString path = files.write("game.cfg", loadedBytes());
    const CfgFileStamp before = StampCfgFile(path);
    EXPECT_TRUE(before.exists);
    EXPECT_EQ(before.size, 300);
    EXPECT_EQ(StampCfgFile(path), before);

    // Another program writes between the stamp and the read: the image holds
    // its bytes, so the file still holds what was read.
    writtenByTheGame(path, withByte(loadedBytes(), 100, 1));
    const CfgImage image(TempFiles::read(path));
    const CfgDiskReference reference(before, image);
    EXPECT_NE(StampCfgFile(path), before);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(StampCfgFile(file), StampCfgFile(path));
    EXPECT_TRUE(reference.unchanged(file, path, image));

    EXPECT_FALSE(StampCfgFile(files.path("missing.cfg")).exists);
}

TEST(DiskReference, ALargeFileIsComparedToItsLastByte)
{
    TempFiles files;
    const QByteArray bytes = patternedCfg((3 << 20) + 5);
    const QString path = files.write("game.cfg", bytes);
    const CfgImage image(bytes);
    const CfgDiskReference reference(StampCfgFile(path), image);

    writtenByTheGame(path, bytes);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(reference.unchanged(file, path, image));
    }
    writtenByTheGame(path, withByte(bytes, bytes.size() - 1, bytes.back() + 1));
    touchLater(path, 10);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(reference.unchanged(file, path, image));
}

// The backup put back: its bytes go into the file in place, whatever its
// length, and the file's bytes from before become the backup, so that a
// second restore undoes the first.
TEST(Restore, PutsTheBackupBackAndASecondRestoreUndoesIt)
{
    OpenFile opened;
    const QByteArray backup = withByte(patternedCfg(200), Music, 33);
    opened.files.write("game.cfg.bak", backup);
    TestDisk disk;

    const CfgSaveOutcome outcome = RestoreCfgBackup(opened.file, disk);
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::Saved)
            << outcome.reason.in(ChineseLanguage()).toStdString();
    EXPECT_EQ(TempFiles::read(opened.path), backup);
    EXPECT_EQ(TempFiles::read(opened.path + ".bak"), opened.bytes);
    EXPECT_EQ(opened.file.CfgData.bytes(), backup);
    EXPECT_FALSE(disk.locked);

    EXPECT_EQ(RestoreCfgBackup(opened.file, disk).kind, CfgSaveOutcome::Saved);
    EXPECT_EQ(TempFiles::read(opened.path), opened.bytes);
    EXPECT_EQ(TempFiles::read(opened.path + ".bak"), backup);
    EXPECT_EQ(filesIn(opened.files.path({})), QStringList({ "game.cfg", "game.cfg.bak" }));

    // The restored image is what the next save compares with: nothing to ask.
    Saver saver;
    EXPECT_EQ(saver.save(opened.file, musicAt80()).kind, CfgSaveOutcome::Saved);
    EXPECT_EQ(saver.overwriteAsked, 0);
}

TEST(Restore, ABackupItCannotUseIsRefusedAndNothingIsWritten)
{
    const struct
    {
        const char *name;
        std::function<void(const TempFiles &files, const QString &backup)> lay;
        const char *reason;
    } cases[] = {
        { "NoBackup", [](const TempFiles &, const QString &) {}, "没有可以恢复的备份" },
        { "AFolder", [](const TempFiles &, const QString &backup) { QDir().mkpath(backup); },
          "不是普通文件" },
        { "TooShort",
          [](const TempFiles &, const QString &backup) {
              QFile file(backup);
              ASSERT_TRUE(file.open(QIODevice::WriteOnly));
              file.write(patternedCfg(CfgLengths::LongestWithoutEveryField));
          },
          "不能用来恢复：文件长度太小！" },
        { "Damaged",
          [](const TempFiles &, const QString &backup) {
              QFile file(backup);
              ASSERT_TRUE(file.open(QIODevice::WriteOnly));
              file.write(withByte(patternedCfg(64), 26, 7));
          },
          "第 26 字节的开关值是 7" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OpenFile opened;
        c.lay(opened.files, opened.path + ".bak");
        const QStringList before = filesIn(opened.files.path({}));
        TestDisk disk;
        const CfgSaveOutcome outcome = RestoreCfgBackup(opened.file, disk);
        EXPECT_EQ(outcome.kind, CfgSaveOutcome::NoUsableBackup);
        EXPECT_TRUE(outcome.reason.in(ChineseLanguage()).contains(QString::fromUtf8(c.reason)))
                << outcome.reason.in(ChineseLanguage()).toStdString();
        EXPECT_EQ(TempFiles::read(opened.path), opened.bytes);
        EXPECT_EQ(opened.file.CfgData.bytes(), opened.bytes);
        EXPECT_EQ(filesIn(opened.files.path({})), before);
        EXPECT_EQ(disk.flushes, 0);
    }
}

// A device that fails while the backup's bytes are written: both files are
// put back as they were.
TEST(Restore, AFailedFlushLeavesBothFilesAsTheyWere)
{
    OpenFile opened;
    const QByteArray backup = withByte(patternedCfg(64), Music, 33);
    opened.files.write("game.cfg.bak", backup);

    struct FailingFileFlush : TestDisk
    {
        QString path;
        QString flushToDevice(QFileDevice &file) override
        {
            // The journal's flushes go through, the file's does not.
            return QFileInfo(file.fileName()) == QFileInfo(path)
                    ? QStringLiteral("Input/output error")
                    : TestDisk::flushToDevice(file);
        }
    } disk;
    disk.path = opened.path;
    const CfgSaveOutcome outcome = RestoreCfgBackup(opened.file, disk);
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::Failed);
    EXPECT_TRUE(
            outcome.reason.in(ChineseLanguage()).contains(QStringLiteral("Input/output error")));
    EXPECT_EQ(TempFiles::read(opened.path), opened.bytes);
    EXPECT_EQ(TempFiles::read(opened.path + ".bak"), backup);
    EXPECT_EQ(opened.file.CfgData.bytes(), opened.bytes);
    EXPECT_EQ(filesIn(opened.files.path({})), QStringList({ "game.cfg", "game.cfg.bak" }));
}
