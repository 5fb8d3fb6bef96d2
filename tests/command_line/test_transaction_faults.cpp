// The save and the restore as one transaction, on the real program and real
// files: an I/O error or a kill at each write, flush, rename and truncate
// that they make (strace injects them), and what is on disk afterwards. A
// failure leaves the file and its backup as they were; a kill leaves both
// the file as it was and the older backup on disk, and the next save
// settles what it left; a save that goes through leaves the new file and,
// in the backup, the file as it was. Then the names that must not be
// written: a file that is its own backup, a name that is not UTF-8, and one
// too long for a side file of the name's own length.

#include "settings_file/cfg_backup.h"
#include "settings_file/cfg_fields.h"
#include "support/temp_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int MusicOffset = 36;

// A settings file whose music volume reads music, of length bytes.
QByteArray settingsWithMusic(int music, int length = 64)
{
    QByteArray bytes = patternedCfg(length);
    bytes[MusicOffset] = char(music);
    return bytes;
}

struct Ended
{
    int status = -1;
    bool killed = false;
    QByteArray err;
};

QProcessEnvironment englishWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

Ended runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(englishWithoutDisplay());
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();
    Ended run;
    run.err = process.readAllStandardError();
    run.status = process.exitCode();
    // strace passes on the signal that ended the program as its own.
    run.killed = process.exitStatus() == QProcess::CrashExit || run.status == 128 + 9;
    return run;
}

Ended runEditor(const QStringList &arguments)
{
    return runProgram(QStringLiteral(CFG_EDITOR_EXECUTABLE), arguments);
}

// The program under strace, with one fault injected into call.
Ended runEditorWithFault(const QString &injection, const QStringList &arguments)
{
    return runProgram(QStringLiteral("strace"),
                      QStringList { QStringLiteral("-f"), QStringLiteral("-o"),
                                    QStringLiteral("/dev/null"), QStringLiteral("-e"), injection,
                                    QStringLiteral("--"), QStringLiteral(CFG_EDITOR_EXECUTABLE) }
                              + arguments);
}

// Why strace cannot inject faults here; nothing when it can.
std::optional<std::string> whyNoInjection()
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' runtime checks its own writes and stops under ptrace.
    return "the program is built with the sanitizers, which do not run under strace";
#endif
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        return "strace is not installed (scripts/setup installs it)";
    QProcess probe;
    probe.start(QStringLiteral("strace"),
                { QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                  QStringLiteral("inject=fsync:error=EIO:when=1"), QStringLiteral("true") });
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return "strace cannot trace here: " + probe.readAllStandardError().toStdString();
    return std::nullopt;
}

// The files of the folder: the settings file, its backup, and any side file
// a run left (every other name).
struct Folder
{
    QByteArray file;
    std::optional<QByteArray> backup;
    QList<QByteArray> sideFiles;
};

Folder lookAt(const QString &folder)
{
    Folder seen;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // Only regular files: a pipe planted there would hold the read up.
        struct stat entry;
        if (::lstat(QFile::encodeName(dir.filePath(name)).constData(), &entry) != 0
            || !S_ISREG(entry.st_mode) || entry.st_size > (64 << 20))
            continue;
        const QByteArray bytes = TempFiles::read(dir.filePath(name));
        if (name == QStringLiteral("game.cfg"))
            seen.file = bytes;
        else if (name == QStringLiteral("game.cfg.bak"))
            seen.backup = bytes;
        else
            seen.sideFiles << bytes;
    }
    return seen;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct Operation
{
    const char *name;
    QStringList arguments; // the file's path follows
    QByteArray older; // the backup before the operation
    QByteArray (*changed)(const QByteArray &older); // the file once the operation is done
};

const QByteArray FileBefore = settingsWithMusic(60);

// A restore changes the file's length too: longer, or cut shorter.
const Operation Operations[] = {
    { "set",
      { "--set", "music=9" },
      settingsWithMusic(30, 80),
      [](const QByteArray &) { return settingsWithMusic(9); } },
    { "restoreLonger",
      { "--restore" },
      settingsWithMusic(30, 80),
      [](const QByteArray &older) { return older; } },
    { "restoreShorter",
      { "--restore" },
      settingsWithMusic(30, 60),
      [](const QByteArray &older) { return older; } },
};

const char *const Calls[] = { "write", "fsync", "rename", "ftruncate" };
// The Nth such call, and "N+": every one from the Nth on, a disk that stops
// taking anything.
const char *const Whens[] = { "1", "2", "3", "4", "1+", "2+" };

TEST(TransactionFaults, NoErrorAndNoKillLosesTheFileOrTheOlderBackup)
{
    if (const std::optional<std::string> why = whyNoInjection())
        GTEST_SKIP() << "the fault matrix needs strace: " << *why;
    int failures = 0;
    int kills = 0;
    for (const Operation &operation : Operations) {
        for (const char *call : Calls) {
            for (const char *when : Whens) {
                for (const bool kill : { false, true }) {
                    const QString injection
                            = QStringLiteral("inject=%1:%2:when=%3")
                                      .arg(QLatin1String(call),
                                           QLatin1String(kill ? "signal=KILL" : "error=EIO"),
                                           QLatin1String(when));
                    SCOPED_TRACE(std::string(operation.name) + " " + injection.toStdString());
                    QTemporaryDir folder;
                    const QString path = folder.filePath(QStringLiteral("game.cfg"));
                    writeFile(path, FileBefore);
                    const QByteArray &older = operation.older;
                    writeFile(path + QStringLiteral(".bak"), older);
                    const QByteArray changed = operation.changed(older);

                    const Ended run = runEditorWithFault(
                            injection, operation.arguments + QStringList { path });
                    const Folder after = lookAt(folder.path());
                    if (run.killed) {
                        ++kills;
                        // The file as it was and the older backup, each
                        // somewhere on disk; or, killed after the commit,
                        // the change done.
                        QList<QByteArray> kept = after.sideFiles;
                        kept << after.file << after.backup.value_or(QByteArray());
                        const bool committed = after.file == changed && after.backup == FileBefore;
                        EXPECT_TRUE(kept.contains(FileBefore));
                        EXPECT_TRUE(committed || kept.contains(older));
                        // The next save settles what the kill left: the
                        // change committed, or never begun. (It sets the FX
                        // volume to what it holds.)
                        ASSERT_EQ(runEditor({ "--set", "fx=55", "--no-backup", path }).status, 0);
                        const Folder settled = lookAt(folder.path());
                        EXPECT_TRUE(settled.sideFiles.isEmpty());
                        EXPECT_TRUE(settled.file == FileBefore || settled.file == changed);
                        EXPECT_EQ(settled.backup, settled.file == changed ? FileBefore : older);
                    } else if (run.status != 0) {
                        ++failures;
                        EXPECT_EQ(run.status, 1) << run.err.toStdString();
                        EXPECT_EQ(after.file, FileBefore) << run.err.toStdString();
                        EXPECT_EQ(after.backup, older);
                        EXPECT_TRUE(after.sideFiles.isEmpty());
                    } else {
                        EXPECT_EQ(after.file, changed);
                        EXPECT_EQ(after.backup, FileBefore);
                        EXPECT_TRUE(after.sideFiles.isEmpty());
                    }
                }
            }
        }
    }
    // The matrix did reach the steps: faults that fail runs and kills that
    // stop them.
    EXPECT_GT(failures, 10);
    EXPECT_GT(kills, 10);
}

// Names that must not be written, and one that must.
TEST(TransactionNames, TheFileItselfIsTheOnlyFileWritten)
{
    struct Case
    {
        const char *name;
        // Lays the files down in folder; gives the name to save.
        std::function<QString(const QString &folder)> lay;
        int status;
        const char *told;
        // What must hold afterwards.
        std::function<void(const QString &folder)> check;
    };
    const auto write = writeFile;
    const Case cases[] = {
        { "ALinkToItsOwnBackup",
          [&](const QString &folder) {
              write(folder + "/S.cfg.bak", FileBefore);
              EXPECT_EQ(::symlink("S.cfg.bak", QFile::encodeName(folder + "/S.cfg").constData()),
                        0);
              return folder + "/S.cfg";
          },
          1, "are one file",
          [](const QString &folder) {
              EXPECT_EQ(TempFiles::read(folder + "/S.cfg.bak"), FileBefore);
          } },
        { "AHardLinkAsItsOwnBackup",
          [&](const QString &folder) {
              write(folder + "/S.cfg", FileBefore);
              EXPECT_EQ(::link(QFile::encodeName(folder + "/S.cfg").constData(),
                               QFile::encodeName(folder + "/S.cfg.bak").constData()),
                        0);
              return folder + "/S.cfg";
          },
          1, "are one file",
          [](const QString &folder) {
              EXPECT_EQ(TempFiles::read(folder + "/S.cfg"), FileBefore);
          } },
        // Beside a file whose name is what the bytes would be read as.
        { "ANameThatIsNotUtf8",
          [&](const QString &folder) {
              write(folder + QString(QChar(0xFFFD)) + ".cfg", FileBefore);
              const QByteArray name = QFile::encodeName(folder) + "/\xff.cfg";
              const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
              EXPECT_GE(fd, 0);
              EXPECT_EQ(::write(fd, FileBefore.constData(), size_t(FileBefore.size())),
                        FileBefore.size());
              ::close(fd);
              return QString(); // given as bytes, below
          },
          1, "not in UTF-8",
          [](const QString &folder) {
              EXPECT_EQ(TempFiles::read(folder + QString(QChar(0xFFFD)) + ".cfg"), FileBefore);
              // Qt cannot name it to take it away with the folder.
              ::unlink((QFile::encodeName(folder) + "/\xff.cfg").constData());
          } },
        // One byte longer: the backup's name would be too long for the
        // folder, which is told, with --no-backup, before anything is written.
        { "ANameOf252Bytes",
          [&](const QString &folder) {
              const QString path = folder + "/" + QString(248, QLatin1Char('a')) + ".cfg";
              write(path, FileBefore);
              return path;
          },
          1, "too long to take \".bak\"",
          [](const QString &folder) {
              const QString path = folder + "/" + QString(248, QLatin1Char('a')) + ".cfg";
              EXPECT_EQ(TempFiles::read(path), FileBefore);
              EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
          } },
        // The longest name a folder takes but for the backup's ".bak".
        { "ANameOf251Bytes",
          [&](const QString &folder) {
              const QString path = folder + "/" + QString(247, QLatin1Char('a')) + ".cfg";
              write(path, FileBefore);
              return path;
          },
          0, "",
          [](const QString &folder) {
              const QString path = folder + "/" + QString(247, QLatin1Char('a')) + ".cfg";
              EXPECT_EQ(TempFiles::read(path), settingsWithMusic(9));
              EXPECT_EQ(TempFiles::read(path + ".bak"), FileBefore);
          } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = c.lay(folder.path());
        Ended run;
        if (path.isEmpty()) {
            // Through a shell, so that the name reaches the program as bytes.
            run = runProgram(
                    QStringLiteral("sh"),
                    { QStringLiteral("-c"),
                      QStringLiteral("exec \"$0\" --set music=9 \"$1\"/\"$(printf '\\377')\".cfg"),
                      QStringLiteral(CFG_EDITOR_EXECUTABLE), folder.path() });
        } else {
            run = runEditor({ QStringLiteral("--set"), QStringLiteral("music=9"), path });
        }
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.told)) << run.err.toStdString();
        c.check(folder.path());
    }
}

// The byte of the field of that name set to value, as --set sets it.
QByteArray withField(QByteArray bytes, const char *name, int value)
{
    for (const CfgField &field : CfgFields) {
        if (qstrcmp(field.name, name) == 0)
            bytes[field.offset] = char(value);
    }
    return bytes;
}

// What the game does to its file between a killed run and the next one.
struct GameChange
{
    const char *name;
    void (*change)(const QString &path);
};

void rewrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

const GameChange GameChanges[] = {
    { "none", [](const QString &) {} },
    { "oneByte",
      [](const QString &path) {
          const QByteArray bytes = TempFiles::read(path);
          rewrite(path, withByte(bytes, bytes.size() - 1, bytes.back() ^ 0x5a));
      } },
    { "appended",
      [](const QString &path) { rewrite(path, TempFiles::read(path) + QByteArray(100, 'g')); } },
    { "longer", [](const QString &path) { rewrite(path, withByte(patternedCfg(200), 60, 7)); } },
    { "shorter", [](const QString &path) { rewrite(path, withByte(patternedCfg(58), 57, 7)); } },
    // Saved as many programs save: a new file renamed over the old one.
    { "replaced",
      [](const QString &path) {
          const QString fresh = path + QStringLiteral(".new");
          writeFile(fresh, withByte(TempFiles::read(path), 60, 3));
          ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(),
                             QFile::encodeName(path).constData()),
                    0);
      } },
};

// The next run after a kill decides from the record the killed run wrote:
// a change that was made is committed, one never made (a copy cut off, or
// never recorded) is dropped, and once the game has written the file since,
// the killed run's copy is stale and neither becomes the backup nor cuts or
// restores anything. The game's bytes and the older backup stay.
TEST(TransactionSettle, TheNextRunDecidesFromTheKilledRunsRecord)
{
    if (const std::optional<std::string> why = whyNoInjection())
        GTEST_SKIP() << "the kills need strace: " << *why;
    const QByteArray older = settingsWithMusic(30, 80);
    const struct
    {
        const char *name;
        QStringList arguments;
        QByteArray file; // before the killed run
        QByteArray backup;
        const char *kill;
        bool changeMade; // the kill came after the file was changed
        QByteArray (*changed)(const QByteArray &file, const QByteArray &backup);
    } rows[] = {
        { "setKilledBeforeItsCommit",
          { "--set", "music=9" },
          FileBefore,
          older,
          "inject=rename:signal=KILL:when=1",
          true,
          [](const QByteArray &file, const QByteArray &) { return withField(file, "music", 9); } },
        // The file is its backup with the game's bytes after it: nothing
        // may cut them off.
        { "setKilledBeforeItsCommitOverABackupThatItBeginsWith",
          { "--set", "music=9" },
          older + QByteArray(100, 't'),
          older,
          "inject=rename:signal=KILL:when=1",
          true,
          [](const QByteArray &file, const QByteArray &) { return withField(file, "music", 9); } },
        { "setKilledAtItsCopysFlush",
          { "--set", "music=9" },
          FileBefore,
          older,
          "inject=fsync:signal=KILL:when=1",
          false,
          nullptr },
        { "setKilledMidwayThroughTheCopyOfALargeFile",
          { "--set", "music=9" },
          settingsWithMusic(60, 3 << 20),
          older,
          "inject=write:signal=KILL:when=2",
          false,
          nullptr },
        { "restoreKilledBeforeItsCommit",
          { "--restore" },
          FileBefore,
          older,
          "inject=rename:signal=KILL:when=1",
          true,
          [](const QByteArray &, const QByteArray &backup) { return backup; } },
        { "restoreOfALongerBackupKilledBeforeItsCommit",
          { "--restore" },
          FileBefore,
          FileBefore + QByteArray(100, 'b'),
          "inject=rename:signal=KILL:when=1",
          true,
          [](const QByteArray &, const QByteArray &backup) { return backup; } },
        // Cut off before the cut to the backup's length: the file is the
        // backup's bytes with the file's tail after them, half changed.
        { "restoreOfAShorterBackupKilledAtItsCut",
          { "--restore" },
          settingsWithMusic(60, 90),
          older.left(70),
          "inject=ftruncate:signal=KILL:when=1",
          false,
          nullptr },
    };
    for (const auto &row : rows) {
        for (const GameChange &game : GameChanges) {
            SCOPED_TRACE(std::string(row.name) + ", then the game: " + game.name);
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("game.cfg"));
            writeFile(path, row.file);
            writeFile(path + QStringLiteral(".bak"), row.backup);
            const Ended killed = runEditorWithFault(QString::fromLatin1(row.kill),
                                                    row.arguments + QStringList { path });
            ASSERT_TRUE(killed.killed) << killed.err.toStdString();
            const QByteArray afterKill
                    = row.changeMade ? row.changed(row.file, row.backup) : row.file;
            if (row.changeMade) {
                ASSERT_EQ(TempFiles::read(path), afterKill);
            }
            game.change(path);
            const QByteArray byTheGame = TempFiles::read(path);
            const bool untouched = qstrcmp(game.name, "none") == 0;

            const Ended next = runEditor({ "--set", "fx=55", "--no-backup", path });
            ASSERT_EQ(next.status, 0) << next.err.toStdString();
            const Folder settled = lookAt(folder.path());
            EXPECT_TRUE(settled.sideFiles.isEmpty());
            // Untouched since, a change made is kept and one half made is
            // put back; the game's bytes stay whatever it wrote.
            EXPECT_EQ(settled.file,
                      withField(untouched && !row.changeMade ? row.file : byTheGame, "fx", 55));
            EXPECT_EQ(settled.backup, untouched && row.changeMade ? row.file : row.backup);
        }
    }
}

// A restore killed before its commit, and the restore run again: the
// first is finished, and the second undoes it, so that both states stay.
TEST(TransactionSettle, ARestoreRunAgainAfterAKillKeepsBothStates)
{
    if (const std::optional<std::string> why = whyNoInjection())
        GTEST_SKIP() << "the kill needs strace: " << *why;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.cfg"));
    const QByteArray longer = FileBefore + QByteArray(100, 'b');
    writeFile(path, FileBefore);
    writeFile(path + QStringLiteral(".bak"), longer);
    ASSERT_TRUE(
            runEditorWithFault("inject=rename:signal=KILL:when=1", { "--restore", path }).killed);
    const Ended again = runEditor({ "--restore", path });
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    const Folder after = lookAt(folder.path());
    EXPECT_EQ(after.file, FileBefore);
    EXPECT_EQ(after.backup, longer);
    EXPECT_TRUE(after.sideFiles.isEmpty());
}

// A restore stopped midway through its write by the limit on a file's
// size (the system ends it with SIGXFSZ): the next save finds both the
// file and the backup whole.
TEST(TransactionSettle, ARestoreStoppedByTheFileSizeLimitLosesNeither)
{
    if (QStandardPaths::findExecutable(QStringLiteral("prlimit")).isEmpty())
        GTEST_SKIP() << "prlimit (util-linux) is not installed";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.cfg"));
    const QByteArray file = settingsWithMusic(60, 300);
    const QByteArray backup = settingsWithMusic(30, 400);
    writeFile(path, file);
    writeFile(path + QStringLiteral(".bak"), backup);
    const Ended limited = runProgram(QStringLiteral("prlimit"),
                                     { QStringLiteral("--fsize=350"), QStringLiteral("--"),
                                       QStringLiteral(CFG_EDITOR_EXECUTABLE),
                                       QStringLiteral("--restore"), path });
    EXPECT_NE(limited.status, 0);
    ASSERT_EQ(runEditor({ "--set", "fx=1", "--no-backup", path }).status, 0);
    const Folder after = lookAt(folder.path());
    EXPECT_EQ(after.file, withField(file, "fx", 1));
    EXPECT_EQ(after.backup, backup);
    EXPECT_TRUE(after.sideFiles.isEmpty());
}

// The file's close fails once the change and the new backup are flushed
// and committed: the save is done, and says so with a warning.
TEST(TransactionFaults, ACloseErrorAfterTheCommitIsAWarning)
{
    if (const std::optional<std::string> why = whyNoInjection())
        GTEST_SKIP() << "the fault needs strace: " << *why;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.cfg"));
    writeFile(path, FileBefore);
    writeFile(path + QStringLiteral(".bak"), settingsWithMusic(30, 80));
    // Which close comes after the commit's rename: counted in a first run.
    const QString log = folder.filePath(QStringLiteral("trace"));
    runProgram(QStringLiteral("strace"),
               { QStringLiteral("-f"), QStringLiteral("-o"), log, QStringLiteral("-e"),
                 QStringLiteral("trace=close,rename"), QStringLiteral("--"),
                 QStringLiteral(CFG_EDITOR_EXECUTABLE), QStringLiteral("--set"),
                 QStringLiteral("music=3"), path });
    int closesBeforeTheCommit = 0;
    for (const QByteArray &line : TempFiles::read(log).split('\n')) {
        if (line.contains("rename("))
            break;
        closesBeforeTheCommit += line.contains("close(") ? 1 : 0;
    }
    QFile::remove(log);
    writeFile(path, FileBefore);
    const Ended run = runEditorWithFault(
            QStringLiteral("inject=close:error=EIO:when=%1+").arg(closesBeforeTheCommit + 1),
            { "--set", "music=9", path });
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("closing the file gave an error")) << run.err.toStdString();
    const Folder after = lookAt(folder.path());
    EXPECT_EQ(after.file, settingsWithMusic(9));
    EXPECT_EQ(after.backup, FileBefore);
    EXPECT_TRUE(after.sideFiles.isEmpty());
}

// A game that saves its file by cutting it to nothing and writing it again,
// in two writes with a pause between, while scripts set a field: no save
// keeps a state the game had not finished as the backup, and none that
// fails writes anything.
TEST(TransactionRace, AGameRewritingItsFileNeverLeavesAHalfWrittenBackup)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.cfg"));
    const QByteArray whole = settingsWithMusic(60, 300);
    writeFile(path, whole);
    std::atomic<bool> stop { false };
    std::thread game([&] {
        while (!stop) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC);
            if (fd < 0)
                return;
            // Below the fields' end first, then the rest after a pause.
            const qsizetype first = 20;
            if (::write(fd, whole.constData(), size_t(first)) != first)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (::write(fd, whole.constData() + first, size_t(whole.size() - first))
                != whole.size() - first)
                break;
            ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    });
    int saved = 0;
    for (int run = 0; run < 40; ++run) {
        QFile::remove(path + QStringLiteral(".bak"));
        const Ended ended = runEditor({ "--set", "music=60", path });
        const std::optional<QByteArray> backup = lookAt(folder.path()).backup;
        if (ended.status == 0) {
            ++saved;
            ASSERT_TRUE(backup.has_value());
            EXPECT_EQ(*backup, whole) << "run " << run << " size " << backup->size();
        } else {
            EXPECT_EQ(ended.status, 1) << ended.err.toStdString();
            EXPECT_FALSE(backup.has_value()) << "run " << run;
        }
    }
    stop = true;
    game.join();
    EXPECT_GT(saved, 0);
    EXPECT_TRUE(lookAt(folder.path()).sideFiles.isEmpty());
}

// Another local user, in a folder both may write (sticky, as /tmp and a
// shared game folder are), plants each kind of file where the player's
// journal goes or where the backup goes. The player's saves and restores go
// on, take another place, never read, rename or remove what was planted,
// and tell only what is true; a backup of the other user's is neither
// replaced nor restored. Planting another user's files takes root (chown);
// the player is root, whom the folder's stickiness does not hold back, and
// where setpriv is there also an ordinary user, whom it does.
TEST(TransactionUsers, AnotherUsersFilesInASharedFolderAreLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting another user's files takes root (chown), and this is not root";
    constexpr uid_t Other = 4242;
    constexpr uid_t OrdinaryPlayer = 4243;
    const QByteArray planted = settingsWithMusic(77, 64);
    struct Plant
    {
        const char *name;
        bool backup; // planted as the backup itself, not at the journal's place
        std::function<void(const QByteArray &path)> make;
    };
    const auto regular
            = [&](const QByteArray &path) { writeFile(QFile::decodeName(path), planted); };
    const Plant plants[] = {
        { "aFileLikeACopy", false, regular },
        { "aPipe", false,
          [](const QByteArray &path) { ASSERT_EQ(::mkfifo(path.constData(), 0666), 0); } },
        { "aFolder", false,
          [](const QByteArray &path) { ASSERT_EQ(::mkdir(path.constData(), 0777), 0); } },
        { "aLinkToTheBackup", false,
          [](const QByteArray &path) {
              ASSERT_EQ(::symlink("game.cfg.bak", path.constData()), 0);
          } },
        { "anUnreadableFile", false,
          [&](const QByteArray &path) {
              regular(path);
              ASSERT_EQ(::chmod(path.constData(), 0), 0);
          } },
        { "aSparseFileOf5GiB", false,
          [](const QByteArray &path) {
              const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
              ASSERT_GE(fd, 0);
              ASSERT_EQ(::ftruncate(fd, off_t(5) << 30), 0);
              ::close(fd);
          } },
        { "theBackup", true, regular },
    };
    std::vector<uid_t> players { 0 };
    if (!QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        players.push_back(OrdinaryPlayer);
    for (const uid_t player : players) {
        for (const Plant &plant : plants) {
            for (const bool restore : { false, true }) {
                SCOPED_TRACE(std::string(plant.name) + (restore ? ", restore" : ", set")
                             + (player == 0 ? ", as root" : ", as an ordinary user"));
                QTemporaryDir folder;
                const QByteArray where = QFile::encodeName(folder.path());
                ASSERT_EQ(::chmod(where.constData(), 01777), 0);
                const QString path = folder.filePath(QStringLiteral("game.cfg"));
                const QByteArray older = settingsWithMusic(30, 80);
                writeFile(path, FileBefore);
                if (!plant.backup)
                    writeFile(path + QStringLiteral(".bak"), older);
                for (const char *name : { "game.cfg", "game.cfg.bak" })
                    ::chown((where + "/" + name).constData(), player, player);
                // The side file's place, and the record's for a file.
                const QByteArray at = plant.backup ? where + "/game.cfg.bak"
                                                   : QFile::encodeName(CfgSidePath(path));
                plant.make(at);
                ASSERT_EQ(::lchown(at.constData(), Other, Other), 0);
                if (qstrcmp(plant.name, "aFileLikeACopy") == 0) {
                    const QByteArray record = QFile::encodeName(CfgRecordPath(path));
                    regular(record);
                    ASSERT_EQ(::chown(record.constData(), Other, Other), 0);
                }
                struct stat plantedBefore;
                ASSERT_EQ(::lstat(at.constData(), &plantedBefore), 0);

                QStringList arguments = restore ? QStringList { "--restore", path }
                                                : QStringList { "--set", "music=9", path };
                QString program = QStringLiteral(CFG_EDITOR_EXECUTABLE);
                if (player != 0) {
                    arguments.prepend(program);
                    arguments = QStringList { QStringLiteral("--reuid=%1").arg(player),
                                              QStringLiteral("--regid=%1").arg(player),
                                              "--clear-groups", "--" }
                            + arguments;
                    program = QStringLiteral("setpriv");
                }
                const Ended run = runProgram(program, arguments);
                const Folder after = lookAt(folder.path());
                if (plant.backup) {
                    // Not replaced, not restored: the box or the message says
                    // why, and offers to save without a backup.
                    EXPECT_EQ(run.status, 1);
                    EXPECT_TRUE(run.err.contains("belongs to another user"))
                            << run.err.toStdString();
                    if (!restore) {
                        EXPECT_TRUE(run.err.contains("--no-backup")) << run.err.toStdString();
                    }
                    EXPECT_EQ(after.file, FileBefore);
                    EXPECT_EQ(after.backup, planted);
                } else {
                    EXPECT_EQ(run.status, 0) << run.err.toStdString();
                    EXPECT_EQ(after.file, restore ? older : settingsWithMusic(9));
                    EXPECT_EQ(after.backup, FileBefore);
                }
                // What was planted is as it was, and nothing else is left.
                struct stat plantedAfter;
                ASSERT_EQ(::lstat(at.constData(), &plantedAfter), 0);
                EXPECT_EQ(plantedAfter.st_ino, plantedBefore.st_ino);
                EXPECT_EQ(plantedAfter.st_uid, Other);
                EXPECT_EQ(plantedAfter.st_size, plantedBefore.st_size);
                if (S_ISREG(plantedAfter.st_mode) && plantedAfter.st_size < 1024
                    && plantedAfter.st_mode & S_IRUSR) {
                    EXPECT_EQ(TempFiles::read(QFile::decodeName(at)), planted);
                }
                const int journalFiles
                        = int(QDir(folder.path())
                                      .entryList({ ".cfg-editor-*" },
                                                 QDir::AllEntries | QDir::Hidden | QDir::System)
                                      .size());
                EXPECT_EQ(journalFiles,
                          plant.backup ? 0 : (qstrcmp(plant.name, "aFileLikeACopy") == 0 ? 2 : 1));
            }
        }
    }
}

// The program of that name, also where only root's path has it.
QString toolPath(const char *name)
{
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    return found.isEmpty() ? QStandardPaths::findExecutable(
                   QString::fromLatin1(name),
                   { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin") })
                           : found;
}

// An exFAT disk, as a Steam Deck's card or a USB stick is, mounted through
// FUSE (exfat-fuse on a loop device): it keeps no modes and no owners. The
// save is backed up and the restore goes through, and nothing else is left
// there. (fusefat, whose fchmod fails with ENOSYS, writes bytes at the wrong
// place when a write does not begin on a cluster, so it cannot carry a
// save; the data tests fail the mode with ENOSYS instead.) Needs root, a
// loop device, /dev/fuse, exfat-fuse and exfatprogs; skipped, saying which
// is missing, elsewhere.
TEST(TransactionDisks, AnExFatCardThroughFuseTakesASaveWithItsBackup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a loop device takes root, and this is not root";
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        GTEST_SKIP() << "no /dev/fuse here";
    for (const char *tool : { "mount.exfat-fuse", "mkfs.exfat", "losetup", "fusermount" }) {
        if (toolPath(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
    }
    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("card.img"));
    const QString mounted = folder.filePath(QStringLiteral("card"));
    ASSERT_TRUE(QDir().mkpath(mounted));
    {
        QFile file(image);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(8 << 20));
    }
    ASSERT_EQ(runProgram(toolPath("mkfs.exfat"), { image }).status, 0);
    QProcess attach;
    attach.start(toolPath("losetup"), { "-f", "--show", image });
    ASSERT_TRUE(attach.waitForFinished(30000));
    const QString device = QString::fromLocal8Bit(attach.readAllStandardOutput()).trimmed();
    if (attach.exitCode() != 0 || device.isEmpty())
        GTEST_SKIP() << "no loop device here: " << attach.readAllStandardError().toStdString();
    struct Detach
    {
        QString device;
        QString mounted;
        bool isMounted = false;
        ~Detach()
        {
            if (isMounted)
                runProgram(toolPath("fusermount"), { "-u", mounted });
            runProgram(toolPath("losetup"), { "-d", device });
        }
    } detach { device, mounted };
    const Ended mount = runProgram(toolPath("mount.exfat-fuse"), { device, mounted });
    if (mount.status != 0)
        GTEST_SKIP() << "exfat-fuse cannot mount here: " << mount.err.toStdString();
    detach.isMounted = true;

    const QString path = mounted + QStringLiteral("/game.cfg");
    writeFile(path, FileBefore);
    writeFile(path + QStringLiteral(".bak"), settingsWithMusic(30, 80));
    const Ended set = runEditor({ "--set", "music=9", path });
    EXPECT_EQ(set.status, 0) << set.err.toStdString();
    EXPECT_EQ(TempFiles::read(path), settingsWithMusic(9));
    EXPECT_EQ(TempFiles::read(path + ".bak"), FileBefore);
    const Ended restore = runEditor({ "--restore", path });
    EXPECT_EQ(restore.status, 0) << restore.err.toStdString();
    EXPECT_EQ(TempFiles::read(path), FileBefore);
    EXPECT_EQ(TempFiles::read(path + ".bak"), settingsWithMusic(9));
    EXPECT_EQ(QDir(mounted).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A run that fails after its settle finished a killed one says so: the
// backup it committed stays, and the message does not claim that nothing
// was written.
TEST(TransactionSettle, ARunThatFailsAfterItsSettleSaysWhatTheSettleDid)
{
    if (const std::optional<std::string> why = whyNoInjection())
        GTEST_SKIP() << "the kill and the fault need strace: " << *why;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.cfg"));
    writeFile(path, FileBefore);
    writeFile(path + QStringLiteral(".bak"), settingsWithMusic(30, 80));
    ASSERT_TRUE(runEditorWithFault("inject=rename:signal=KILL:when=1", { "--set", "music=9", path })
                        .killed);
    // The settle's commit writes nothing into a file; the save's own write
    // is the first, and fails.
    const Ended failed = runEditorWithFault("inject=write:error=EIO:when=1",
                                            { "--set", "fx=55", "--no-backup", path });
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.contains("a save cut off earlier was finished"))
            << failed.err.toStdString();
    const Folder after = lookAt(folder.path());
    EXPECT_EQ(after.file, settingsWithMusic(9));
    EXPECT_EQ(after.backup, FileBefore);
    EXPECT_TRUE(after.sideFiles.isEmpty());
}

} // namespace
