/*
 * Checks that packageVersion() links into the tests and returns 1.
 */
#include <gtest/gtest.h>

namespace vorn150 { int packageVersion(); }

TEST(Vorn150Build, Links) { EXPECT_EQ(vorn150::packageVersion(), 1); }
