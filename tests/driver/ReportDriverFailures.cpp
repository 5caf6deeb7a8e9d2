#include "driver/TestUiHost.h"

#include <gtest/gtest.h>

namespace {

// What a script or the test driver finds wrong fails the test that caused it.
[[maybe_unused]] const bool g_reporterInstalled = [] {
    TestUiHost::SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
    return true;
}();

} // namespace
