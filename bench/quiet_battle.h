// A battle screen on virtual time with a report that shows nothing, created
// and ready for the player (or left for the caller to create).
#pragma once

#include <string>

#include "battle/battle_screen.h"
#include "forms/virtual_clock.h"

namespace bench {

struct SilentReport : forms::ErrorReport {
    void show(const forms::ErrorMessage&) override {}
};

struct QuietBattle {
    forms::VirtualClock clock;
    SilentReport report;
    forms::Random random{[] { return 43210u; }};
    battle::BattleScreen screen{KROMBAT_PICS_DIR, clock, report, random};

    // created and its changes taken, unless the caller creates it
    explicit QuietBattle(bool create = true)
    {
        if (!create)
            return;
        screen.form.create();
        screen.form.takeChanges();
    }
};

} // namespace bench
