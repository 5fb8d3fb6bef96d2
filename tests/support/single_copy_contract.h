#pragma once

#include "support/copy_of_the_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The single-copy rule as every system keeps it, on copies of the program
// that each system's suite starts in its own way (test_single_copy.cpp on
// Linux, test_single_copy_windows.cpp on Windows): what the system does
// for it (a lock on a file, a named mutex) is the suite's to look at.
namespace SingleCopyContract {

using StartCopy = std::function<std::unique_ptr<CopyOfTheProgram>()>;

// The first copy claims when it starts; a second copy started while the
// first still shows its warning is the one told, and the first then goes on
// without being told. whileTheFirstHolds looks at the first's claim.
inline void ASecondCopyIsToldAndTheFirstGoesOn(const StartCopy &startFirst,
                                               const StartCopy &startSecond,
                                               const std::function<void()> &whileTheFirstHolds = {})
{
    using namespace CopySays;
    const auto first = startFirst();
    ASSERT_EQ(first->claim(), Claimed);
    if (whileTheFirstHolds)
        whileTheFirstHolds();
    const auto second = startSecond();
    EXPECT_EQ(second->claim(), Held);
    EXPECT_EQ(second->dismissWarning(), Told);
    EXPECT_EQ(first->dismissWarning(), GoesOn);
}

// Copies started at the same instant: exactly one goes on.
inline void OfCopiesStartedAtOnceOneGoesOn(const StartCopy &start)
{
    using namespace CopySays;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const std::unique_ptr<CopyOfTheProgram> copies[2] = { start(), start() };
        QStringList claims;
        for (const auto &copy : copies)
            claims << copy->claim();
        claims.sort();
        EXPECT_EQ(claims, QStringList({ Claimed, Held }));
        QStringList answers;
        for (const auto &copy : copies)
            answers << copy->dismissWarning();
        answers.sort();
        EXPECT_EQ(answers, QStringList({ GoesOn, Told }));
    }
}

// However a copy ends, killed or closed, during its warning or after it,
// the next copy claims, and its claim holds like the first's: the system
// lets go of the claim with its process. afterEnd looks at what the ended
// copy left behind.
inline void NothingOfAnEndedCopyHoldsTheNextOneBack(const StartCopy &start,
                                                    const std::function<void()> &afterEnd = {})
{
    using namespace CopySays;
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
        auto first = start();
        ASSERT_EQ(first->claim(), Claimed);
        if (c.warningDismissed) {
            EXPECT_EQ(first->dismissWarning(), GoesOn);
        }
        if (c.killed)
            first->kill();
        else
            first->close();
        first.reset();
        if (afterEnd)
            afterEnd();

        const auto next = start();
        EXPECT_EQ(next->claim(), Claimed);
        EXPECT_EQ(next->dismissWarning(), GoesOn);
        const auto third = start();
        EXPECT_EQ(third->claim(), Held);
    }
}

} // namespace SingleCopyContract
