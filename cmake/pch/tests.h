// Precompiled once per test binary.

#include <gtest/gtest.h>
