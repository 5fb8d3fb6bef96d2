#pragma once

#include "settings_file/cfg_error.h"

#include <gtest/gtest.h>

#include <utility>

// Runs action and expects it to raise a CfgError of the given kind with a
// description the player can read. Returns the error for further checks.
template<typename Action>
CfgError expectCfgError(CfgErrorKind kind, Action &&action)
{
    try {
        std::forward<Action>(action)();
    } catch (const CfgError &error) {
        EXPECT_EQ(error.kind(), kind) << error.description().toStdString();
        EXPECT_FALSE(error.detail().isEmpty());
        EXPECT_TRUE(error.description().startsWith(error.title()));
        return error;
    }
    ADD_FAILURE() << "no error of kind " << CfgErrorNumber(kind) << " was raised";
    return CfgError(kind, {});
}
