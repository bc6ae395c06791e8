/*
 * Checks nothing but that the test program builds and runs.
 */
#include <gtest/gtest.h>
TEST(BuildSmoke, Runs) { EXPECT_TRUE(true); }
