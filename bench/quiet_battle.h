// A battle screen on virtual time with a report that shows nothing, created
// and ready for the player, for the benchmarks that need no window.
#pragma once

#include <string>

#include "battle/tbatform.h"
#include "forms/virtual_clock.h"

namespace bench {

struct SilentReport : forms::ErrorReport {
    void show(const std::string&) override {}
};

struct QuietBattle {
    forms::VirtualClock clock;
    SilentReport report;
    forms::Random random{[] { return 43210u; }};
    battle::Tbatform tb{KROMBAT_PICS_DIR, clock, report, random};

    QuietBattle()
    {
        tb.form.create();
        tb.form.takeChanges();
    }
};

} // namespace bench
