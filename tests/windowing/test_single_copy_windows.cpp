// The single-copy rule on Windows, on real processes: copies of this test
// binary play copies of the program. The claim is the user's own named
// mutex, so these copies meet the claim of any editor that this user runs
// at the same time; scripts/test-windows runs them in a Wine prefix of its
// own.

#include "support/copy_of_the_program.h"
#include "support/single_copy_contract.h"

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

// The rule of every system (support/single_copy_contract.h), whatever the
// second copy's environment says: the claim follows the account.
TEST_P(SingleCopyWindows, ASecondCopyIsToldAndTheFirstGoesOn)
{
    SingleCopyContract::ASecondCopyIsToldAndTheFirstGoesOn(
            [] { return std::make_unique<Copy>(); },
            [this] { return std::make_unique<Copy>(changed()); });
}

INSTANTIATE_TEST_SUITE_P(Environments, SingleCopyWindows, ::testing::ValuesIn(EnvironmentCases),
                         [](const auto &info) { return std::string(info.param.name); });

// No process id (which Windows and Wine hand out again) is taken for a sign
// of life.
TEST(SingleCopyWindowsEnd, NothingOfAnEndedCopyHoldsTheNextOneBack)
{
    SingleCopyContract::NothingOfAnEndedCopyHoldsTheNextOneBack(
            [] { return std::make_unique<Copy>(); });
}
