#include "app/kept_battle.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "battle/battle_screen.h"
#include "desktop/settings.h"

namespace app {

namespace {

// A kept battle is short words; a file far larger is not one.
// (hours of play are a few hundred kilobytes; every line is played again at
// the start, so a file far larger would hold the window back)
constexpr std::size_t largestBattleFile = 8 * 1024 * 1024;

QString said(const char* words) { return QCoreApplication::translate("app::KeptBattle", words); }

} // namespace

QString battleFile()
{
    return desktop::xdgFolder("XDG_STATE_HOME", ".local/state") + QStringLiteral("/krombat/unfinished-battle");
}

KeptBattle::KeptBattle(QString file, battle::BattleScreen& screen, battle::TapeRecorder& recorder,
                       desktop::QtTimerService& timers)
    : file_(std::move(file)), screen_(screen), recorder_(recorder), timers_(timers)
{
}

bool KeptBattle::started() const { return recorder_.started(); }

void KeptBattle::claim()
{
    constexpr int places = 8;
    auto place = [this](int n) { return n == 1 ? file_ : file_ + QStringLiteral("-%1").arg(n); };
    for (const bool kept : {true, false})
        for (int n = 1; n <= places; ++n)
            if (QFileInfo::exists(place(n)) == kept)
                if (auto claimed = desktop::claimFile(place(n) + QStringLiteral(".lock"))) {
                    file_ = place(n);
                    claim_ = std::move(claimed);
                    return;
                }
    // no lock to be had (a folder that takes no writing): the first place, unclaimed
}

std::variant<battle::BattleTape, QString> readBattleFile(const QString& file)
{
    const QFileInfo info(file);
    QFile in(file);
    if (!info.isFile() || !in.open(QIODevice::ReadOnly))
        return said(QT_TRANSLATE_NOOP("app::KeptBattle", "файл не читается"));
    const QByteArray bytes = in.read(qint64(largestBattleFile) + 1);
    if (in.error() != QFileDevice::NoError || std::size_t(bytes.size()) > largestBattleFile)
        return said(QT_TRANSLATE_NOOP("app::KeptBattle", "файл повреждён"));
    auto read = battle::readTape(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (auto* tape = std::get_if<battle::BattleTape>(&read))
        return std::move(*tape);
    switch (std::get<battle::TapeProblem>(read)) {
    case battle::TapeProblem::Foreign: return said(QT_TRANSLATE_NOOP("app::KeptBattle", "это файл не этой игры"));
    case battle::TapeProblem::Newer:
        return said(QT_TRANSLATE_NOOP("app::KeptBattle", "его записала более новая версия игры"));
    case battle::TapeProblem::Damaged: break;
    }
    return said(QT_TRANSLATE_NOOP("app::KeptBattle", "файл повреждён"));
}

bool KeptBattle::resume(const battle::Setup& kept)
{
    claim();
    if (!QFileInfo::exists(file_))
        return false;
    auto read = readBattleFile(file_);
    if (const auto* why = std::get_if<QString>(&read)) {
        setAside(*why);
        return false;
    }
    const battle::BattleTape& tape = std::get<battle::BattleTape>(read);
    recorder_.continueFrom(tape);
    recorder_.paused = true;
    const bool same = battle::playTape(tape, screen_, timers_.clock());
    recorder_.paused = false;
    timers_.clockMoved();
    if (same)
        return true;
    setAside(said(QT_TRANSLATE_NOOP("app::KeptBattle", "она не разыгрывается заново так, как была оставлена")));
    // a battle of its own, the player's choices of now
    screen_.startFrom(kept);
    screen_.newBattle();
    timers_.clockMoved();
    return false;
}

void KeptBattle::setAside(const QString& why)
{
    const QString ending =
        QStringLiteral(".unplayable-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const bool aside = desktop::removeFile(file_, ending).saved == desktop::Saved::Yes;
    const QString words =
        aside ? said(QT_TRANSLATE_NOOP(
                         "app::KeptBattle",
                         "Битву, оставленную в %1, не продолжить: %2. Файл отложен как %3, начата новая битва."))
                    .arg(file_, why, QFileInfo(file_).fileName() + ending)
              : said(QT_TRANSLATE_NOOP("app::KeptBattle",
                                       "Битву, оставленную в %1, не продолжить: %2. Начата новая битва."))
                    .arg(file_, why);
    told(words);
}

bool KeptBattle::keep()
{
    if (!recorder_.started())
        return true;
    desktop::SaveOutcome outcome;
    if (screen_.battleOver()) {
        outcome = desktop::removeFile(file_);
    } else {
        const std::string words = battle::tapeWords(recorder_.tape());
        outcome = desktop::replaceFile(
            file_, largestBattleFile,
            [&words](std::optional<std::string_view>) -> std::variant<std::string, desktop::SaveOutcome> {
                return words;
            });
    }
    if (outcome.saved == desktop::Saved::Yes) {
        keepingFailedTold_ = false;
        return true;
    }
    // told once until a save succeeds again
    if (!keepingFailedTold_)
        told(desktop::notKeptWords(desktop::PlayerFile::Battle, file_, outcome));
    keepingFailedTold_ = true;
    return false;
}

void KeptBattle::keepAtEachTurn()
{
    // kept once the tick that gave the turn back has run to its end: the
    // battle then stands where its tape played to that moment leaves it
    screen_.listen([this](const battle::Event& event) {
        if (const auto* passed = std::get_if<battle::event::TurnPassed>(&event); passed && passed->toPlayer)
            keepDue_ = true;
        else if (std::holds_alternative<battle::event::Fell>(event))
            keepDue_ = true; // no longer a battle to resume
    });
}

void KeptBattle::keepIfDue()
{
    if (keepDue_ && !recorder_.paused) {
        keepDue_ = false;
        keep();
    }
}

void KeptBattle::told(const QString& words)
{
    std::fprintf(stderr, "krombat: %s\n", words.toLocal8Bit().constData());
    if (tell_)
        tell_(words);
    else
        pending_.push_back(words);
}

void KeptBattle::tellBy(Tell tell)
{
    tell_ = std::move(tell);
    for (const QString& words : pending_)
        tell_(words);
    pending_.clear();
}

} // namespace app
