/*
 * Pins where the settings field map ends.
 */
#include "cfg_fields.h"

#include <gtest/gtest.h>

// The end is exclusive: 56 + 1 = 57.
TEST(Smoke, FieldMapEndsAfterOffset56) { EXPECT_EQ(CfgFieldsEnd(), 57); }
