// "Игра" → "Журнал битвы": what happened in this battle, in order, each with
// the turn it happened in. It listens to the battle's events and keeps them
// as they were told (the numbers, who, which words); a line is said only
// when asked for, in the language spoken then, so a change of language says
// the whole log again. A new battle starts a new log.
//
// Kept: the start, every report of the message screen, hit, cry, shout, the
// turn passing and the outcome. Steps, shots and refused moves are not: the
// hits and reports say what a shot did, and a refusal changed nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/events.h"

namespace battle {

class BattleScreen;

// The menu item's words and the window's title.
std::string battleLogTitle();

class BattleLog {
public:
    struct Entry {
        std::int32_t turn; // the player's turn it happened in, from 1 (Mudokop's turn counts with it)
        Event what;        // BattleStarted, ReportWritten, Hit, Cry, TurnPassed or Outcome
    };

    // Listens to the battle from now on; until it next starts, the log is empty at turn 1.
    explicit BattleLog(BattleScreen& battle);
    BattleLog(const BattleLog&) = delete;
    BattleLog& operator=(const BattleLog&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    // What an entry tells, in the language spoken: a report as the message screen shows it.
    static std::string words(const Entry& entry);
    // An entry as a line of the log: its turn, then its words.
    static std::string line(const Entry& entry);
    // Every line, in order.
    std::vector<std::string> lines() const;

    // Told after an entry is added and after the log is started afresh.
    std::function<void()> onChanged;

private:
    void hear(const Event& event);
    std::vector<Entry> entries_;
    std::int32_t turn_ = 1;
};

} // namespace battle
