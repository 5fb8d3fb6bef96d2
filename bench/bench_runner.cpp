// Runs every benchmark once and prints, for each, "NAME ratio=R" (our median
// over the floor's median) and then the absolute medians. Start-up, the
// command line and memory run the editor and its floors as whole
// processes; the round
// trips run in this process through the data layer, as the window's open
// and save do.

#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_file.h"
#include "settings_file/cfg_image.h"
#include "support/cfg_lengths.h"
#include "windowing/native.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "bench_runner: %s (%s)\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Keeps this process and every child it starts on the one processor it is
// on now. Left to move, a process started on a shared virtual machine lands
// on a fast or a slow processor by chance: the same program then took 25 or
// 40 ms to its first paint from run to run, and the median of twenty runs
// could fall on either side for one program and not for the other.
void stayOnThisProcessor()
{
    const int processor = ::sched_getcpu();
    if (processor < 0)
        return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    if (::sched_setaffinity(0, sizeof one, &one) == 0)
        std::printf("all runs on processor %d\n", processor);
}

double nowNs()
{
    return double(
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
                    .count());
}

// The settings file's bytes: every switch byte 0, 1 or 2, so the window
// accepts it whatever its length.
QByteArray cfgBytes(qsizetype length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    for (const CfgField &field : CfgFields) {
        if (field.kind == FieldKind::Check)
            bytes[field.offset] = char(field.offset % 3);
    }
    return bytes;
}

void writeWhole(const std::string &path, const QByteArray &bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        fail("cannot create " + path);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n <= 0)
            fail("cannot write " + path);
        done += n;
    }
    ::close(fd);
}

struct ChildRun
{
    double shownNs = 0; // the child's first paint, on the steady clock
    double startNs = 0; // just before the child was started
    long peakKiB = 0; // the child's own VmHWM
};

ChildRun runChild(const std::vector<std::string> &args)
{
    int out[2];
    if (::pipe(out) != 0)
        fail("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char *> argv;
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    ChildRun run;
    pid_t pid = 0;
    run.startNs = nowNs();
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        fail("cannot start " + args[0]);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    std::string output;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    ::close(out[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("run of " + args[0] + " failed");
    const std::size_t shown = output.find("shown_ns=");
    const std::size_t peak = output.find("peak_kib=");
    if (shown == std::string::npos || peak == std::string::npos)
        fail(args[0] + " never showed its window");
    run.shownNs = std::strtod(output.c_str() + shown + 9, nullptr);
    run.peakKiB = std::strtol(output.c_str() + peak + 9, nullptr, 10);
    return run;
}

void report(const char *name, const char *unit, double ours, double floor, const std::string &note)
{
    std::printf("%s ratio=%.3f\n", name, ours / floor);
    std::printf("  ours=%.3f%s floor=%.3f%s %s\n", ours, unit, floor, unit, note.c_str());
    std::fflush(stdout);
}

// --- start-up ---------------------------------------------------------------

// "startup" against a bare window that shows nothing; "startup-text"
// against a window that paints the editor's banner and texts without
// widgets. The editor's runs are the same for both.
void benchStartup(const std::string &editor, const std::string &bare, const std::string &painted,
                  const std::string &scratch, int runs)
{
    const std::string file = scratch + "/startup.cfg";
    writeWhole(file, cfgBytes(300));
    std::vector<double> ours, floor, textFloor, paintedFloor;
    const auto shown = [](const ChildRun &run) { return (run.shownNs - run.startNs) / 1e6; };
    for (int i = -2; i < runs; ++i) { // two rounds to warm the caches first
        const ChildRun a = runChild({ editor, file });
        const ChildRun b = runChild({ bare });
        const ChildRun c = runChild({ bare, "--text" });
        const ChildRun d = runChild({ painted, file });
        if (i < 0)
            continue;
        ours.push_back(shown(a));
        floor.push_back(shown(b));
        textFloor.push_back(shown(c));
        paintedFloor.push_back(shown(d));
    }
    const std::string note
            = "(process start to first paint, " + std::to_string(runs) + " runs each)";
    report("startup", "ms", median(ours), median(floor), note);
    std::printf(
            "  for reference, the bare window with one line of text: %.3fms (ours over it %.3f)\n",
            median(textFloor), median(ours) / median(textFloor));
    report("startup-text", "ms", median(ours), median(paintedFloor),
           "(floor: the banner and the texts painted without widgets; " + std::to_string(runs)
                   + " runs each)");
}

// --- round trips ------------------------------------------------------------

// Open, decode the sixteen fields, encode them again and save, in the steps
// the window takes: the open and the save sequence (no backup: the window
// makes one only before its first save over a file in a run).
void editorRoundTrip(CfgFile &editor, const QString &path)
{
    if (OpenCfgFile(editor, path))
        fail("the file was refused");
    const CfgImage &image = editor.CfgData;
    const CfgFieldEdits edits = EncodeFieldEdits(
            [&image](int row) { return std::optional(DecodeField(image, row)); });
    const CfgSaveQuestions noQuestions { [] { return false; },
                                         [](const QString &, const Wording &) { return false; } };
    const CfgSaveOutcome saved
            = SaveCfgFile(editor, edits, CfgBackup::Skip, noQuestions, Native::Disk());
    if (saved.kind != CfgSaveOutcome::Saved)
        fail("the save failed: " + saved.reason.in(EnglishLanguage()).toStdString());
}

// The floor: a program that does the same work with nothing but system
// calls: it reads the file whole, writes the fields' bytes back in place
// and flushes the file to the device. Its buffer is page-aligned: on the
// machine this was written on, the kernel took 1.5 times as long to copy a
// large file into a block that starts 16 bytes past a page boundary (where
// malloc puts one), and the floor is meant to be the best a plain program
// does.
void plainRoundTrip(const std::string &path)
{
    int fd = ::open(path.c_str(), O_RDONLY);
    struct stat info
    {
    };
    if (fd < 0 || ::fstat(fd, &info) != 0)
        fail("cannot open " + path);
    const std::size_t size = std::size_t(info.st_size);
    constexpr std::size_t Page = 4096;
    char *bytes = static_cast<char *>(std::aligned_alloc(Page, (size / Page + 1) * Page));
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::read(fd, bytes + done, size - done);
        if (n <= 0)
            fail("cannot read " + path);
        done += std::size_t(n);
    }
    ::close(fd);
    fd = ::open(path.c_str(), O_RDWR);
    if (fd < 0)
        fail("cannot reopen " + path);
    // The fields lie from the first field's byte up to the fields' end.
    const off_t FieldsBegin = FirstFieldOffset();
    const std::size_t FieldsEnd = std::size_t(CfgFieldsEnd());
    if (::pwrite(fd, bytes + FieldsBegin, FieldsEnd - FieldsBegin, FieldsBegin)
        != ssize_t(FieldsEnd - FieldsBegin))
        fail("cannot write " + path);
    if (::fsync(fd) != 0)
        fail("cannot flush " + path);
    ::close(fd);
    std::free(bytes);
}

void benchRoundTrip(const char *name, const std::string &scratch, qsizetype length, int rounds)
{
    const std::string file = scratch + "/" + name + ".cfg";
    const QByteArray bytes = cfgBytes(length);
    writeWhole(file, bytes);
    const QString path = QString::fromStdString(file);
    CfgFile editor;
    editorRoundTrip(editor, path); // warm both once
    plainRoundTrip(file);

    std::vector<double> ours, floor;
    const auto time = [](const std::function<void()> &step) {
        const double start = nowNs();
        step();
        return (nowNs() - start) / 1e3;
    };
    // Which goes first alternates, so that neither always meets the other's
    // dirty pages.
    for (int i = 0; i < rounds; ++i) {
        if (i % 2)
            floor.push_back(time([&] { plainRoundTrip(file); }));
        ours.push_back(time([&] { editorRoundTrip(editor, path); }));
        if (i % 2 == 0)
            floor.push_back(time([&] { plainRoundTrip(file); }));
    }
    editor = CfgFile(); // drop the image before the file goes
    std::remove(file.c_str());
    report(name, "us", median(ours), median(floor), "(" + std::to_string(rounds) + " rounds each)");
}

// --- the command line ---------------------------------------------------------

// A whole process, from just before it is started to its end, with its
// output thrown away; in milliseconds.
double timeWholeRun(const std::vector<std::string> &args)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const double start = nowNs();
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        fail("cannot start " + args[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("run of " + args[0] + " failed");
    const double end = nowNs();
    posix_spawn_file_actions_destroy(&actions);
    return (end - start) / 1e6;
}

// "print-cli": cfg-editor --print against od printing the same bytes, the
// fields' 57, as a script that reads the values in a loop starts them.
// The reference line: a program that only loads Qt Core and ends.
void benchPrintCli(const std::string &commandLine, const std::string &bareCore,
                   const std::string &scratch, int runs)
{
    const std::string file = scratch + "/print.cfg";
    writeWhole(file, cfgBytes(300));
    const std::string fieldsEnd = "-N" + std::to_string(CfgFields.back().offset + 1);
    std::vector<double> ours, floor, coreFloor;
    for (int i = -5; i < runs; ++i) { // five rounds to warm the caches first
        const double a = timeWholeRun({ commandLine, "--print", file });
        const double b = timeWholeRun({ "od", "-An", "-tu1", fieldsEnd, file });
        const double c = timeWholeRun({ bareCore });
        if (i < 0)
            continue;
        ours.push_back(a);
        floor.push_back(b);
        coreFloor.push_back(c);
    }
    std::remove(file.c_str());
    report("print-cli", "ms", median(ours), median(floor),
           "(cfg-editor --print against od -An -tu1 " + fieldsEnd + ", whole processes, "
                   + std::to_string(runs) + " runs each)");
    std::printf("  for reference, a program that only loads Qt Core: %.3fms (ours over it %.3f)\n",
                median(coreFloor), median(ours) / median(coreFloor));
}

// --- memory -----------------------------------------------------------------

void benchMemory(const std::string &editor, const std::string &bare, const std::string &scratch,
                 qsizetype length, int runs)
{
    const std::string file = scratch + "/memory.cfg";
    writeWhole(file, cfgBytes(length));
    std::vector<double> ours, floor;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(double(runChild({ editor, file, "--save" }).peakKiB) / 1024.0);
        floor.push_back(double(runChild({ bare }).peakKiB) / 1024.0);
    }
    std::remove(file.c_str());
    const double fileMiB = double(length) / (1024.0 * 1024.0);
    char note[128];
    std::snprintf(note, sizeof note,
                  "(peak RSS; floor = the bare window's %.3fMiB + the file; %d runs each)",
                  median(floor), runs);
    report("memory-256MiB", "MiB", median(ours), median(floor) + fileMiB, note);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 7) {
        std::fprintf(stderr,
                     "usage: %s EDITOR_PROGRAM BARE_PROGRAM PAINTED_PROGRAM COMMAND_LINE "
                     "BARE_CORE_PROGRAM SCRATCH_DIR [RUNS]\n",
                     argv[0]);
        return 2;
    }
    const std::string editor = argv[1];
    const std::string bare = argv[2];
    const std::string painted = argv[3];
    const std::string commandLine = argv[4];
    const std::string bareCore = argv[5];
    const std::string scratch = argv[6];
    const int runs = argc > 7 ? std::atoi(argv[7]) : 20;
    stayOnThisProcessor();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string runtime = scratch + "/runtime";
    if (::mkdir(runtime.c_str(), 0700) != 0)
        fail("cannot make " + runtime);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    try {
        benchStartup(editor, bare, painted, scratch, runs);
        benchPrintCli(commandLine, bareCore, scratch, runs * 5);
        benchRoundTrip("roundtrip-57B", scratch, CfgFieldsEnd(), 5000);
        benchRoundTrip("roundtrip-1MiB", scratch, 1 << 20, 300);
        benchRoundTrip("roundtrip-256MiB", scratch, qsizetype(256) << 20, 9);
        benchMemory(editor, bare, scratch, qsizetype(256) << 20, 3);
    } catch (const std::exception &error) {
        fail(error.what());
    }
    return 0;
}
