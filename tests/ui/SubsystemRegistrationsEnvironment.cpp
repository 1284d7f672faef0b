#include "app/SubsystemRegistrations.h"

#include <gtest/gtest.h>

namespace {

// The shared components are tested with the search rules, lookup kinds and
// grids that the program's subsystems register at start-up.
class SubsystemRegistrations : public ::testing::Environment {
public:
    void SetUp() override { kv::app::registerSubsystems(); }
};

const auto* const kRegistrations = ::testing::AddGlobalTestEnvironment(new SubsystemRegistrations);

}  // namespace
