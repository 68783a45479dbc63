// An error report that writes down every message and closes its box at once,
// for the tests that only look at what was reported.
#pragma once

#include <string>
#include <vector>

#include "forms/dispatcher.h"

namespace test_support {

struct RecordingReport : forms::ErrorReport {
    std::vector<std::string> messages;
    void show(const std::string& message) override { messages.push_back(message); }
};

} // namespace test_support
