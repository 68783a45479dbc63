// An error report that writes down every message and closes its box at once
// (or leaves it open, when asked), for the tests that look at what was reported.
#pragma once

#include <string>
#include <vector>

#include "forms/dispatcher.h"

namespace test_support {

struct RecordingReport : forms::ErrorReport {
    std::vector<std::string> messages;
    void show(const std::string& message) override { messages.push_back(message); }
    // Set: the first box stays open, as a player leaves it unanswered.
    bool keepOpen = false;
    bool isOpen() const override { return keepOpen && !messages.empty(); }
};

} // namespace test_support
