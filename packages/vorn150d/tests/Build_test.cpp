/*
 * Fails at link time if packageVersion is undefined, at run time unless it returns 1.
 */
#include <gtest/gtest.h>

namespace vorn150d { int packageVersion(); }

TEST(Vorn150dBuild, Links) { EXPECT_EQ(vorn150d::packageVersion(), 1); }
