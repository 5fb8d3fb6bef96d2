// The single-copy rule on real processes: copies of this test binary play
// copies of the program, each in an environment of its own, and each with a
// folder of the test's standing in for the user's home (see the probe
// below), so that the claim lands where the program puts it without one
// test run disturbing another, or a copy that the user runs.
//
// A stand-in home needs a mount namespace (root, or user namespaces open to
// everyone), and the cases of another user need root, to make files that
// belong to "nobody"; where these are missing the cases are skipped, with
// the reason.

#include "support/copy_of_the_program.h"
#include "support/single_copy_contract.h"
#include "windowing/native.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Set to the stand-in home, this variable makes the test binary a copy of
// the program (before main, so no test framework runs in it).
const char *const ProbeHome = "CFG_SINGLE_COPY_PROBE_HOME";
const char *const NoNamespace = "no-namespace";

bool writeText(const char *path, const std::string &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return written;
}

// Puts standIn in place of the user's home (from the password database, as
// the program finds it) in a mount namespace of this process alone. Root may
// make one; anyone else gets one inside a user namespace that maps them to
// themselves, so their ids stay what they were.
std::string enterStandInHome(const char *standIn)
{
    const passwd *user = ::getpwuid(::getuid());
    if (!user || !user->pw_dir)
        return "no home in the password database";
    const std::string home = user->pw_dir;
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return std::string("unshare: ") + std::strerror(errno);
        const std::string uidMap = std::to_string(uid) + " " + std::to_string(uid) + " 1";
        const std::string gidMap = std::to_string(gid) + " " + std::to_string(gid) + " 1";
        if (!writeText("/proc/self/setgroups", "deny") || !writeText("/proc/self/uid_map", uidMap)
            || !writeText("/proc/self/gid_map", gidMap))
            return std::string("user namespace map: ") + std::strerror(errno);
    }
    // Private first, so that the bind never shows outside this process.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount(standIn, home.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return std::string("mount: ") + std::strerror(errno);
    return {};
}

// A copy given a stand-in home enters it, then plays the program.
[[maybe_unused]] const bool probeRan = [] {
    const char *standIn = std::getenv(ProbeHome);
    if (!standIn)
        return false;
    const std::string why = enterStandInHome(standIn);
    if (!why.empty()) {
        std::cout << NoNamespace << ": " << why << std::endl;
        std::_Exit(0);
    }
    PlayTheProgram();
}();

using namespace CopySays;

// Where the program keeps its claim, below the home.
const QString ClaimFolder = QStringLiteral(".cache/cfg-editor/single-copy");
const QString ClaimFile = QStringLiteral(".cache/cfg-editor/single-copy/lock");

// One copy of the program in the stand-in home, started at once.
class Copy : public CopyOfTheProgram
{
public:
    Copy(const QString &home, const QProcessEnvironment &environment)
        : CopyOfTheProgram(ProbeHome, home, environment)
    { }
};

// Why no copy can be given a home of its own here; empty when one can.
QString namespaceUnavailable()
{
    QTemporaryDir home;
    Copy copy(home.path(), QProcessEnvironment::systemEnvironment());
    const QString claim = copy.claim();
    copy.kill();
    return claim.startsWith(QLatin1String(NoNamespace)) ? claim : QString();
}

// The permission bits of a path, links not followed.
unsigned modeOf(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return ~0u;
    return status.st_mode & 07777;
}

// Each test has a fresh stand-in home.
class SingleCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const QString why = namespaceUnavailable();
        if (!why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_TRUE(home_.isValid());
    }

    QString home(const QString &below = {}) const
    {
        return below.isEmpty() ? home_.path() : home_.filePath(below);
    }
    std::unique_ptr<Copy> start(const QProcessEnvironment &environment
                                = QProcessEnvironment::systemEnvironment())
    {
        return std::make_unique<Copy>(home(), environment);
    }

private:
    QTemporaryDir home_;
};

// A copy's environment: each variable set to a folder or unset. "@own" is a
// fresh folder of that copy, "@shared" one folder that both copies get.
struct Setting
{
    const char *variable;
    const char *value; // nullptr: unset
};

struct Environments
{
    const char *name;
    std::vector<Setting> first;
    std::vector<Setting> second;
};

const Environments EnvironmentCases[] = {
    { "SameEnvironment", {}, {} },
    { "SameRuntimeFolder",
      { { "XDG_RUNTIME_DIR", "@shared" } },
      { { "XDG_RUNTIME_DIR", "@shared" } } },
    { "DifferentRuntimeFolders",
      { { "XDG_RUNTIME_DIR", "@own" } },
      { { "XDG_RUNTIME_DIR", "@own" } } },
    { "RuntimeFolderUnsetInTheSecond",
      { { "XDG_RUNTIME_DIR", "@own" } },
      { { "XDG_RUNTIME_DIR", nullptr } } },
    { "RuntimeFolderUnsetInBoth",
      { { "XDG_RUNTIME_DIR", nullptr } },
      { { "XDG_RUNTIME_DIR", nullptr } } },
    { "DifferentHomes", { { "HOME", "@own" } }, { { "HOME", "@own" } } },
    { "HomeUnsetInTheSecond", {}, { { "HOME", nullptr } } },
    { "DifferentCacheFolders", { { "XDG_CACHE_HOME", "@own" } }, { { "XDG_CACHE_HOME", "@own" } } },
};

void PrintTo(const Environments &c, std::ostream *out)
{
    *out << c.name;
}

class CopyStartedDuringTheFirstsWarning : public SingleCopy,
                                          public ::testing::WithParamInterface<Environments>
{
protected:
    QProcessEnvironment environment(const std::vector<Setting> &settings)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const Setting &setting : settings) {
            const QString variable = QString::fromLatin1(setting.variable);
            if (!setting.value) {
                environment.remove(variable);
                continue;
            }
            const QString folder = std::strcmp(setting.value, "@shared") == 0
                    ? folders_.filePath(QStringLiteral("shared"))
                    : folders_.filePath(QString::number(++ownFolders_));
            QDir().mkpath(folder);
            QFile::setPermissions(folder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
            environment.insert(variable, folder);
        }
        return environment;
    }

private:
    QTemporaryDir folders_;
    int ownFolders_ = 0;
};

// The rule of every system (support/single_copy_contract.h), whatever
// either copy's environment says. The claim lies in the home the password
// database names, not in a folder of the environment.
TEST_P(CopyStartedDuringTheFirstsWarning, IsTheOneToldWhateverTheEnvironment)
{
    const Environments &c = GetParam();
    SingleCopyContract::ASecondCopyIsToldAndTheFirstGoesOn(
            [&] { return start(environment(c.first)); },
            [&] { return start(environment(c.second)); },
            [&] {
                EXPECT_TRUE(QFileInfo(home(ClaimFile)).isFile());
                EXPECT_EQ(modeOf(home(ClaimFolder)), 0700u);
            });
}

INSTANTIATE_TEST_SUITE_P(SingleCopy, CopyStartedDuringTheFirstsWarning,
                         ::testing::ValuesIn(EnvironmentCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SingleCopy, CopiesStartedAtOnce)
{
    SingleCopyContract::OfCopiesStartedAtOnceOneGoesOn([this] { return start(); });
}

// A copy that ended while it held the claim leaves its file behind but
// keeps nobody out.
TEST_F(SingleCopy, AnEndedCopyKeepsNobodyOut)
{
    SingleCopyContract::NothingOfAnEndedCopyHoldsTheNextOneBack(
            [this] { return start(); },
            [this] { EXPECT_TRUE(QFileInfo(home(ClaimFile)).isFile()); });
}

// The editor's cache folder may be made by other tools, with their own mode
// and contents; the claim keeps a folder of its own inside it, which may be
// open to others' reading (as "mkdir -p" with a umask of 022 makes it) but
// not to their writing (FolderOpenToEveryone below).
TEST_F(SingleCopy, ACacheFolderMadeByAnotherToolStillHoldsTheClaim)
{
    for (const bool claimFolderMadeReadable : { false, true }) {
        SCOPED_TRACE(claimFolderMadeReadable ? "claim folder 0755" : "no claim folder yet");
        const QString cache = home(QStringLiteral(".cache/cfg-editor"));
        ASSERT_TRUE(QDir().mkpath(cache + QStringLiteral("/qt-build")));
        ASSERT_EQ(::chmod(QFile::encodeName(cache).constData(), 0755), 0);
        if (claimFolderMadeReadable) {
            ASSERT_TRUE(QDir().mkpath(home(ClaimFolder)));
            ASSERT_EQ(::chmod(QFile::encodeName(home(ClaimFolder)).constData(), 0755), 0);
        }

        const auto first = start();
        EXPECT_EQ(first->claim(), Claimed);
        const auto second = start();
        EXPECT_EQ(second->claim(), Held);
        EXPECT_EQ(second->dismissWarning(), Told);
        EXPECT_EQ(first->dismissWarning(), GoesOn);
        EXPECT_EQ(modeOf(cache), 0755u);
        EXPECT_EQ(modeOf(home(ClaimFolder)), claimFolderMadeReadable ? 0755u : 0700u);
    }
}

// Another user (or something else) has put a thing of theirs where the
// claim goes. The copies neither follow it nor let it keep them out: they
// run without a claim. "theirs" is a folder of that other user outside the
// home, with a file of theirs in it.
struct Planted
{
    const char *name;
    std::function<void(const QString &claimFolder, const QString &claimFile, const QString &theirs)>
            plant;
};

void PrintTo(const Planted &c, std::ostream *out)
{
    *out << c.name;
}

uid_t nobody()
{
    const passwd *entry = ::getpwnam("nobody");
    return entry ? entry->pw_uid : 65534;
}

bool giveToNobody(const QString &path)
{
    return ::lchown(QFile::encodeName(path).constData(), nobody(), gid_t(-1)) == 0;
}

void makePrivateFolder(const QString &path, mode_t mode = 0700)
{
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void link(const QString &target, const QString &at)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()),
              0);
    ASSERT_TRUE(giveToNobody(at));
}

const Planted PlantedCases[] = {
    { "FileOfAnotherUser",
      [](const QString &folder, const QString &file, const QString &) {
          makePrivateFolder(folder);
          writeFile(file, "theirs");
          ASSERT_TRUE(giveToNobody(file));
      } },
    { "LinkToAFileOfAnotherUser",
      [](const QString &folder, const QString &file, const QString &theirs) {
          makePrivateFolder(folder);
          link(theirs + QStringLiteral("/their.lock"), file);
      } },
    { "LinkToAMissingFile",
      [](const QString &folder, const QString &file, const QString &theirs) {
          makePrivateFolder(folder);
          link(theirs + QStringLiteral("/missing"), file);
      } },
    { "PipeOfAnotherUser",
      [](const QString &folder, const QString &file, const QString &) {
          makePrivateFolder(folder);
          ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
          ASSERT_TRUE(giveToNobody(file));
      } },
    { "FolderOfAnotherUser",
      [](const QString &folder, const QString &, const QString &) {
          makePrivateFolder(folder);
          ASSERT_TRUE(giveToNobody(folder));
      } },
    { "LinkToAFolderOfAnotherUser",
      [](const QString &folder, const QString &, const QString &theirs) {
          QDir().mkpath(QFileInfo(folder).path());
          link(theirs, folder);
      } },
    { "FolderOpenToEveryone",
      [](const QString &folder, const QString &, const QString &) {
          makePrivateFolder(folder, 0777);
      } },
    // Not another user's doing, but the same for the program: no folder can
    // be made where the claim goes.
    { "NoFolderCanBeMade",
      [](const QString &folder, const QString &, const QString &) {
          ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).path()));
          writeFile(folder, "a file where the claim folder goes");
      } },
};

// Everything below a folder, as lstat sees it, links not followed; with the
// bytes of each regular file.
std::map<QString, std::string> snapshot(const QString &folder)
{
    std::map<QString, std::string> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        std::string seen = std::to_string(status.st_mode) + " " + std::to_string(status.st_uid)
                + " " + std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec)
                + "." + std::to_string(status.st_mtim.tv_nsec);
        if (S_ISREG(status.st_mode)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                seen += " " + file.readAll().toStdString();
        }
        entries[path] = seen;
    }
    return entries;
}

// The other user holds a lock on each regular file of theirs, so that a
// copy that took one of them for its claim would be kept out.
class HeldLocks
{
public:
    explicit HeldLocks(const std::map<QString, std::string> &entries)
    {
        for (const auto &entry : entries) {
            struct stat status;
            const QByteArray path = QFile::encodeName(entry.first);
            if (::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
                continue;
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            EXPECT_GE(fd, 0) << path.constData();
            EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << path.constData();
            fds_.push_back(fd);
        }
    }
    ~HeldLocks()
    {
        for (const int fd : fds_)
            ::close(fd);
    }

private:
    std::vector<int> fds_;
};

class PlantedAtTheClaim : public SingleCopy, public ::testing::WithParamInterface<Planted>
{
};

TEST_P(PlantedAtTheClaim, NeitherKeepsOutNorRedirects)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making files of another user needs root";
    QTemporaryDir theirDir;
    const QString theirs = theirDir.path();
    writeFile(theirs + QStringLiteral("/their.lock"), "theirs");
    ASSERT_TRUE(giveToNobody(theirs + QStringLiteral("/their.lock")));
    ASSERT_TRUE(giveToNobody(theirs));
    GetParam().plant(home(ClaimFolder), home(ClaimFile), theirs);
    if (HasFatalFailure())
        return;

    std::map<QString, std::string> before = snapshot(home());
    before.merge(snapshot(theirs));
    {
        const HeldLocks held(before);
        const auto first = start();
        EXPECT_EQ(first->claim(), Unavailable);
        const auto second = start();
        EXPECT_EQ(second->claim(), Unavailable);
        // Without a claim nobody is kept out: both go on.
        EXPECT_EQ(second->dismissWarning(), GoesOn);
        EXPECT_EQ(first->dismissWarning(), GoesOn);
    }
    // Nothing made, changed or emptied, here or where a link points.
    std::map<QString, std::string> after = snapshot(home());
    after.merge(snapshot(theirs));
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(SingleCopy, PlantedAtTheClaim, ::testing::ValuesIn(PlantedCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
