// The save and the restore as one transaction, on the real program and real
// files: an I/O error or a kill at each write, flush, rename and truncate
// that they make (strace injects them), and what is on disk afterwards. A
// failure leaves the file and its backup as they were; a kill leaves both
// the file as it was and the older backup on disk, and the next save
// settles what it left; a save that goes through leaves the new file and,
// in the backup, the file as it was. Then the names that must not be
// written: a file that is its own backup, a name that is not UTF-8, and one
// too long for a side file of the name's own length.

#include "support/temp_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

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

} // namespace
