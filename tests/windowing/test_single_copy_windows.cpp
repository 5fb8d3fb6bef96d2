// The single-copy rule on Windows, on real processes: copies of this test
// binary play copies of the program. The claim is the user's own named
// mutex, so these copies meet the claim of any editor that this user runs
// at the same time; scripts/test-windows runs them in a Wine prefix of its
// own.

#include "support/copy_of_the_program.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Set, this variable makes the test binary a copy of the program (before
// main, so no test framework runs in it).
const char *const Probe = "CFG_SINGLE_COPY_PROBE";

[[maybe_unused]] const bool probeRan = [] {
    if (!std::getenv(Probe))
        return false;
    PlayTheProgram();
}();

using namespace CopySays;

class Copy : public CopyOfTheProgram
{
public:
    explicit Copy(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
        : CopyOfTheProgram(Probe, QStringLiteral("1"), environment)
    { }
};

// A copy's environment with the variables that name the user and their
// folders changed: the claim follows the account, not the environment.
struct Environment
{
    const char *name;
    std::vector<const char *> changed; // each set to a fresh folder or name
};

const Environment EnvironmentCases[] = {
    { "Same", {} },
    { "OtherProfileFolders", { "USERPROFILE", "LOCALAPPDATA", "APPDATA", "TEMP", "TMP" } },
    { "OtherUserName", { "USERNAME", "USERDOMAIN" } },
};

class SingleCopyWindows : public ::testing::TestWithParam<Environment>
{
protected:
    QProcessEnvironment changed()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : GetParam().changed)
            environment.insert(QString::fromLatin1(variable),
                               folders_.filePath(QString::fromLatin1(variable)));
        return environment;
    }

private:
    QTemporaryDir folders_;
};

} // namespace

TEST_P(SingleCopyWindows, ASecondCopyIsToldAndTheFirstGoesOn)
{
    Copy first;
    ASSERT_EQ(first.claim(), Claimed);
    Copy second(changed());
    EXPECT_EQ(second.claim(), Held);
    EXPECT_EQ(second.dismissWarning(), Told);
    EXPECT_EQ(first.dismissWarning(), GoesOn);
}

INSTANTIATE_TEST_SUITE_P(Environments, SingleCopyWindows, ::testing::ValuesIn(EnvironmentCases),
                         [](const auto &info) { return std::string(info.param.name); });

// However a copy ends, killed or closed, during its warning or after it, the
// next copy claims: the system frees the mutex with its process, and no
// process id (which Windows and Wine hand out again) is taken for a sign of
// life.
TEST(SingleCopyWindowsEnd, NothingOfAnEndedCopyHoldsTheNextOneBack)
{
    struct Case
    {
        const char *name;
        bool warningDismissed;
        bool killed;
    };
    const Case cases[] = {
        { "killed during its warning", false, true },
        { "killed after its warning", true, true },
        { "closed after its warning", true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto first = std::make_unique<Copy>();
        ASSERT_EQ(first->claim(), Claimed);
        if (c.warningDismissed) {
            EXPECT_EQ(first->dismissWarning(), GoesOn);
        }
        if (c.killed)
            first->kill();
        else
            first->close();
        first.reset();

        Copy next;
        EXPECT_EQ(next.claim(), Claimed);
        EXPECT_EQ(next.dismissWarning(), GoesOn);
        Copy third;
        EXPECT_EQ(third.claim(), Held); // the new claim holds like the first
    }
}
