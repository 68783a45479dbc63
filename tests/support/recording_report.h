// Error reports for tests: one that writes down every message and closes its
// box at once, and one whose box stays open until the test closes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/dispatcher.h"
#include "forms/virtual_clock.h"

namespace test_support {

struct RecordingReport : forms::ErrorReport {
    std::vector<std::string> messages;
    std::vector<std::string> files; // the damaged file each box names, or ""
    void show(const forms::ErrorMessage& message) override
    {
        messages.push_back(message.text);
        files.push_back(message.file);
    }
};

// A box that stays open until the test closes it, as the player would: set
// open = false and tell the form (Form::reportClosed).
struct OpenBoxReport : RecordingReport {
    bool open = false;
    int overlaps = 0;                           // boxes opened over an open one
    const forms::VirtualClock* clock = nullptr; // when set, shownAt gets each box's time
    std::vector<std::int64_t> shownAt;

    void show(const forms::ErrorMessage& message) override
    {
        overlaps += open;
        open = true;
        if (clock)
            shownAt.push_back(clock->now());
        RecordingReport::show(message);
    }
    bool isOpen() const override { return open; }
};

} // namespace test_support
