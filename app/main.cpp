// The game's entry: the battle screen in its window.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "app/command_line.h"
#include "app/kept_battle.h"
#include "app/player_files.h"
#include "app/watch_again.h"
#include "battle/battle_screen.h"
#include "battle/battle_tape.h"
#include "battle/level_texts.h"
#include "battle/narration.h"
#include "battle/statistics.h"
#include "desktop/battle_window.h"
#include "desktop/form_accessible.h"
#include "desktop/form_view.h"
#include "desktop/language.h"
#include "desktop/message_box_report.h"
#include "desktop/qt_timer_service.h"
#include "desktop/record_file.h"
#include "desktop/settings.h"
#include "desktop/sound_module.h"
#include "desktop/statistics_window.h"
#include "forms/failure.h"
#include "forms/picture_folder.h"
#include "forms/random.h"

namespace {

bool set(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// The exit code, given once the game's own objects are gone. Qt 6.4's
// Wayland client can wait for good in its own teardown (its event thread
// waits on a read the main thread has given up): the window is closed and
// every choice is saved, so on Wayland the process ends here.
int leave(int code)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

// The catalogue of a language chosen under "Язык"; the system's is the one
// the player's languages ask for.
QString catalogueOf(battle::Language language)
{
    switch (language) {
    case battle::Language::Russian: return QStringLiteral("ru");
    case battle::Language::English: return QStringLiteral("en");
    case battle::Language::System: break;
    }
    return desktop::gameLanguageFor(QLocale::system().uiLanguages());
}

// The battle in its window until the window closes; its exit code.
// replayFile: a saved battle the command line asked to play back, watched
// once the window is on the screen; the player's own battle after it.
int playBattle(const QString& pictures, desktop::Translation& translation, const std::optional<QString>& replayFile)
{
    desktop::QtTimerService timers;
    desktop::MessageBoxReport report;
    // the battle's inputs at their moments are kept as they come; its rolls
    // follow from the time of day it began at and its own clock since
    battle::TapeRecorder recorder(timers.clock(), forms::systemMillisecondClock());
    forms::Random random([&recorder] { return recorder.dayTime(); });
    timers.onPeriodsMissed = [&recorder](std::int64_t from, std::int64_t to) { recorder.periodsMissed(from, to); };

    // made before the battle so that it outlives every cue
    desktop::SoundModule sounds(
        QCoreApplication::applicationDirPath() + QStringLiteral("/" KROMBAT_SOUND_MODULE_RELATIVE),
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" KROMBAT_SOUNDS_RELATIVE)) + '/');

    battle::BattleScreen battleScreen(pictures.toStdString(), timers, report, random);
    // "Язык": the catalogue of the language in use, then the battle says its words again
    battleScreen.onLanguage = [&translation](battle::Language language) {
        translation.use(catalogueOf(language));
        QApplication::setApplicationDisplayName(QCoreApplication::translate("battle", "КРОМБАТ"));
        desktop::tellApplicationName();
    };
    // the choices of the last run and the record of battles, before the
    // window copies the menu's marks; each change goes into its file at once
    app::PlayerFiles files(desktop::settingsFile(), desktop::recordFile());
    battle::Setup kept;
    files.read(kept, battleScreen.recordOfBattles().record);
    battleScreen.startFrom(kept);
    recorder.attach(battleScreen);
    // the battle left when the window last closed goes on where it stood
    // (played again before the choices are kept: its menu choices are the file's already)
    app::KeptBattle keptBattle(app::battleFile(), battleScreen, recorder, timers);
    report.setQuiet(true);
    keptBattle.resume(kept);
    report.setQuiet(false);
    keptBattle.keepAtEachTurn();
    files.keepFor(battleScreen);
    battle::Narration narration(battleScreen); // before the window, whose view tells it each moment
    desktop::BattleWindow window(battleScreen.form, timers);
    report.setParent(&window);
    report.holdUntilWindowShown();
    report.setOnClosed([&window, &battleScreen] { window.view().deliver([&] { battleScreen.form.reportClosed(); }); });

    battleScreen.form.setSoundCues(&sounds);
    // to the ear: the status as the field's readouts, and each moment said as it ends
    window.view().readouts = [&narration] { return narration.readouts(); };
    window.view().addListener([&narration, &window] { desktop::announce(window.view(), narration.moment()); });

    window.view().addListener([&keptBattle] { keptBattle.keepIfDue(); });
    if (!keptBattle.started())
        window.create();
    // what could not be kept is told in the window, in the language in use;
    // a file found damaged, in the box once the window is on the screen
    files.tellBy(
        [&battleScreen](const QString& words) { battleScreen.form.tell(forms::Failure(words.toStdString())); });
    keptBattle.tellBy(
        [&battleScreen](const QString& words) { battleScreen.form.tell(forms::Failure(words.toStdString())); });
    // its words are asked for whenever the language changes
    auto statisticsTexts = [] {
        auto text = [](const std::string& words) { return QString::fromStdString(words); };
        return desktop::StatisticsTexts{text(battle::texts::statisticsTitle()),
                                        text(battle::texts::resetRecord()),
                                        text(battle::texts::resetQuestion()),
                                        text(battle::texts::yes()),
                                        text(battle::texts::no()),
                                        text(battle::texts::close())};
    };
    // made when first asked for: its table and header views were the dearest
    // widgets made before the first frame, for a window few runs open
    std::unique_ptr<desktop::StatisticsWindow> statistics;
    battleScreen.onStatisticsAsked = [&statistics, statisticsTexts, &window, &battleScreen] {
        if (!statistics)
            statistics = std::make_unique<desktop::StatisticsWindow>(
                window, statisticsTexts, [&battleScreen] { return battleScreen.recordOfBattles().table(); },
                [&battleScreen] { battleScreen.recordOfBattles().clear(); });
        statistics->showRecord();
    };
    battleScreen.recordOfBattles().onRecordChanged = [&statistics] {
        if (statistics)
            statistics->recordChanged();
    };
    // the sound module, the audio system and the sounds load once the battle
    // is on the screen; a cue before that is silent
    window.view().afterFirstFrame([&sounds] { sounds.load(); });
    // the icon is one more picture to decode and hand to the window system:
    // the window manager takes it as well a moment later
    window.view().afterFirstFrame([&window] { window.setWindowIcon(QIcon(QStringLiteral(":/form/icon.png"))); });
    // a failure at start-up shows its box once the window is on the screen,
    // above it, not under it
    window.view().afterFirstFrame([&report] { report.windowShown(); });
    // "Посмотреть битву снова": the last battle in the window, then this one back
    app::WatchAgain watchAgain(battleScreen, recorder, timers, report,
                               [&window](const std::function<void()>& change) { window.view().deliver(change); });
    battleScreen.onWatchAgainAsked = [&watchAgain] { watchAgain.watchLast(); };
    watchAgain.onStarted = watchAgain.onStopped = [&window] { window.showChoices(); };
    // the session ending keeps it as closing the window does
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [&keptBattle, &watchAgain] {
        watchAgain.stop();
        keptBattle.keep();
    });
    if (replayFile)
        window.view().afterFirstFrame([&watchAgain, &battleScreen, file = *replayFile] {
            auto read = app::readBattleFile(file);
            if (auto* tape = std::get_if<battle::BattleTape>(&read))
                watchAgain.watch(*tape);
            else
                battleScreen.form.tell(
                    forms::Failure(QCoreApplication::translate("app::KeptBattle", "Битву из %1 не показать: %2.")
                                       .arg(file, std::get<QString>(read))
                                       .toStdString()));
        });
    window.showCentred();
    const int code = QApplication::exec();
    watchAgain.stop(); // the battle kept is the player's, not the one watched
    keptBattle.keep();
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    // --help, --version and a bad argument are answered in the terminal,
    // before anything needs a display
    const app::CommandLine line = app::readCommandLine(argc, argv);
    if (const std::optional<int> answered = app::answerInTerminal(line, argc, argv))
        return *answered;
    // Qt is given its own options alone: -platform or -display names the display itself
    app::ArgumentsForQt forQt(argv[0], line.options);

    if (!line.options.displayNamed && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        // the program as it was started: build-game/bin/krombat, /usr/games/krombat
        std::fprintf(stderr,
                     "krombat: there is no display to open the window on; "
                     "run it under a virtual one with: xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "krombat");
        return 1;
    }

    QApplication app(forQt.argc(), forQt.argv());
    // X11 takes the window's class from it (WM_CLASS "krombat", "Krombat": the
    // instance is the program's file name): ASCII, as the desktop entry's
    // StartupWMClass says, so docks and window rules find it. The name a
    // player reads is the display name, in the player's language
    QApplication::setApplicationName(QStringLiteral("Krombat"));
    // the player's language before the first word is put anywhere
    desktop::Translation translation;
    translation.use(catalogueOf(battle::Language::System));
    QApplication::setApplicationDisplayName(QCoreApplication::translate("battle", "КРОМБАТ"));
    // a Wayland desktop finds the entry, and so the icon, by the window's app id
    QGuiApplication::setDesktopFileName(QStringLiteral(KROMBAT_APP_ID));

    const QString pictures =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" KROMBAT_PICS_RELATIVE)) + '/';
    // without its picture folder the game is not installed: say so before any window
    if (const auto problem = forms::pictureFolderProblem(pictures.toStdString())) {
        desktop::reportFatal(*problem);
        return leave(1);
    }

    return leave(playBattle(pictures, translation, line.options.replayFile));
}
