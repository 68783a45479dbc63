// The command line read into what the player asked for, and what the
// program answers at once: each argument list against its reading, and the
// exact lines and exit codes in both languages.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

#include "app/command_line.h"
#include "desktop/language.h"

namespace {

using app::BadArgument;
using app::Options;
using Kind = BadArgument::Kind;

// A saved battle, a folder, and a name with nothing behind it.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile file(battle);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    }
    app::CommandLine read(const QStringList& arguments)
    {
        return app::readCommandLine(QStringLiteral("krombat"), arguments);
    }

    QTemporaryDir folder;
    const QString battle = folder.filePath(QStringLiteral("battle"));
    const QString aFolder = folder.filePath(QStringLiteral("folder"));
    const QString missing = folder.filePath(QStringLiteral("none"));
};

struct Played {
    QStringList arguments;
    Options::Asked asked;
    std::optional<QString> replayFile;
    QStringList forQt;
    bool displayNamed;
};

TEST_F(CommandLine, ReadsWhatIsAskedForAndHandsQtItsOwnOptions)
{
    const QString file = battle;
    const Played cases[] = {
        {{}, Options::Asked::Play, {}, {}, false},
        {{"--"}, Options::Asked::Play, {}, {}, false},
        {{"--replay", file}, Options::Asked::Play, file, {}, false},
        {{"--replay=" + file}, Options::Asked::Play, file, {}, false},
        {{"--replay", missing, "--replay", file}, Options::Asked::Play, file, {}, false},
        {{"-platform", "offscreen"}, Options::Asked::Play, {}, {"-platform", "offscreen"}, true},
        {{"--platform=offscreen"}, Options::Asked::Play, {}, {"-platform", "offscreen"}, true},
        {{"-display", ":3", "-reverse", "--replay", file, "--style", "fusion"},
         Options::Asked::Play,
         file,
         {"-display", ":3", "-reverse", "-style", "fusion"},
         true},
        // a session manager's restart: Qt's, and no display named
        {{"-session", "10d2e3f"}, Options::Asked::Play, {}, {"-session", "10d2e3f"}, false},
        // a value is the next argument, whatever it looks like
        {{"-qwindowtitle", "--help"}, Options::Asked::Play, {}, {"-qwindowtitle", "--help"}, false},
        {{"--help"}, Options::Asked::Help, {}, {}, false},
        {{"-h", "-platform", "offscreen"}, Options::Asked::Help, {}, {"-platform", "offscreen"}, true},
        {{"--version"}, Options::Asked::Version, {}, {}, false},
        {{"-v"}, Options::Asked::Version, {}, {}, false},
        {{"--version", "--help"}, Options::Asked::Version, {}, {}, false},
        {{"--help", "--version"}, Options::Asked::Help, {}, {}, false},
        // the file is read only to be played
        {{"--help", "--replay", missing}, Options::Asked::Help, missing, {}, false},
    };
    for (const Played& want : cases) {
        SCOPED_TRACE(want.arguments.join(u' ').toStdString());
        const app::CommandLine line = read(want.arguments);
        EXPECT_FALSE(line.bad) << "refused " << line.bad->argument.toStdString();
        EXPECT_EQ(line.options.asked, want.asked);
        EXPECT_EQ(line.options.replayFile, want.replayFile);
        EXPECT_EQ(line.options.forQt, want.forQt);
        EXPECT_EQ(line.options.displayNamed, want.displayNamed);
    }
}

struct Refused {
    QStringList arguments;
    BadArgument bad;
};

TEST_F(CommandLine, NamesTheFirstBadArgument)
{
    const Refused cases[] = {
        {{"--bogus"}, {Kind::UnknownOption, "--bogus"}},
        {{"--bogus=1"}, {Kind::UnknownOption, "--bogus"}},
        {{"-x"}, {Kind::UnknownOption, "-x"}},
        {{"-help"}, {Kind::UnknownOption, "-help"}},
        {{"-hv"}, {Kind::UnknownOption, "-hv"}},
        {{"---platform", "offscreen"}, {Kind::UnknownOption, "---platform"}},
        {{"-qmljsdebugger=port:3768"}, {Kind::UnknownOption, "-qmljsdebugger"}},
        // a bad argument is told even beside the help
        {{"--help", "--bogus"}, {Kind::UnknownOption, "--bogus"}},
        {{"--bogus", "word"}, {Kind::UnknownOption, "--bogus"}},
        {{"--replay"}, {Kind::MissingValue, "--replay"}},
        {{"--replay="}, {Kind::MissingValue, "--replay"}},
        {{"--replay", ""}, {Kind::MissingValue, "--replay"}},
        {{"--version", "-platform"}, {Kind::MissingValue, "-platform"}},
        {{"--help=yes"}, {Kind::UnexpectedValue, "--help"}},
        {{"-reverse=1"}, {Kind::UnexpectedValue, "-reverse"}},
        {{"battle.txt"}, {Kind::StrayWord, "battle.txt"}},
        {{"-"}, {Kind::StrayWord, "-"}},
        {{"--replay", battle, battle}, {Kind::StrayWord, battle}},
        {{"--", "--help"}, {Kind::StrayWord, "--help"}},
        {{"--replay", missing}, {Kind::NoSuchFile, missing}},
        // taken as the file, as getopt takes it
        {{"--replay", "--help"}, {Kind::NoSuchFile, "--help"}},
        {{"--replay", aFolder}, {Kind::UnreadableFile, aFolder}},
    };
    for (const Refused& want : cases) {
        SCOPED_TRACE(want.arguments.join(u' ').toStdString());
        const app::CommandLine line = read(want.arguments);
        ASSERT_TRUE(line.bad);
        EXPECT_EQ(line.bad->kind, want.bad.kind);
        EXPECT_EQ(line.bad->argument, want.bad.argument);
    }
}

struct Said {
    QStringList arguments;
    const char* english;
    const char* russian;
};

TEST_F(CommandLine, SaysOneLineAboutABadArgumentAndEndsWithTwo)
{
    const Said cases[] = {
        {{"--bogus"},
         "krombat: unknown option '--bogus'. Try 'krombat --help'.\n",
         "krombat: неизвестный параметр «--bogus». Справка: «krombat --help».\n"},
        {{"--replay"},
         "krombat: option '--replay' needs a value. Try 'krombat --help'.\n",
         "krombat: параметру «--replay» нужно значение. Справка: «krombat --help».\n"},
        {{"--version=2"},
         "krombat: option '--version' takes no value. Try 'krombat --help'.\n",
         "krombat: параметр «--version» не принимает значения. Справка: «krombat --help».\n"},
        {{"battle.txt"},
         "krombat: unexpected argument 'battle.txt'. Try 'krombat --help'.\n",
         "krombat: лишний аргумент «battle.txt». Справка: «krombat --help».\n"},
        {{"--replay", "no-such-battle"},
         "krombat: there is no file 'no-such-battle'.\n",
         "krombat: нет файла «no-such-battle».\n"},
        {{"--replay", aFolder}, "krombat: cannot read the file '%1'.\n", "krombat: файл «%1» не читается.\n"},
    };
    desktop::Translation translation;
    for (const Said& want : cases) {
        SCOPED_TRACE(want.arguments.join(u' ').toStdString());
        const app::CommandLine line = read(want.arguments);
        for (const char* language : {"en", "ru"}) {
            translation.use(QString::fromLatin1(language));
            const std::optional<app::Answer> answer = app::answerTo(line);
            ASSERT_TRUE(answer);
            const char* said = std::strcmp(language, "en") == 0 ? want.english : want.russian;
            const QString whole = QString::fromUtf8(said).replace(QStringLiteral("%1"), aFolder);
            EXPECT_EQ(answer->err.toStdString(), whole.toStdString());
            EXPECT_EQ(answer->out, QString());
            EXPECT_EQ(answer->exitCode, 2);
        }
    }
}

TEST_F(CommandLine, HelpListsTheOptionsInTheLanguageAndVersionIsTheProjects)
{
    desktop::Translation translation;
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        translation.use(QString::fromLatin1(language));
        // the usage names the program as it was started
        const std::optional<app::Answer> help =
            app::answerTo(app::readCommandLine(QStringLiteral("/usr/games/krombat"), {"--help"}));
        ASSERT_TRUE(help);
        EXPECT_EQ(help->exitCode, 0);
        EXPECT_EQ(help->err, QString());
        const QStringList lines = help->out.split(u'\n');
        EXPECT_EQ(lines.first(), std::strcmp(language, "en") == 0 ? "Usage: /usr/games/krombat [OPTION]..."
                                                                  : "Использование: /usr/games/krombat [ПАРАМЕТР]...");
        for (const char* option : {"-h, --help ", "-v, --version ", "--replay ", "-platform ", "-display "})
            EXPECT_TRUE(help->out.contains(QLatin1String(option))) << option;
        EXPECT_TRUE(help->out.endsWith(u'\n'));
    }

    const std::optional<app::Answer> version = app::answerTo(read({"-v"}));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->out, "krombat " KROMBAT_VERSION "\n");
    EXPECT_EQ(version->err, QString());
    EXPECT_EQ(version->exitCode, 0);

    EXPECT_FALSE(app::answerTo(read({"--replay", battle})));
}

TEST(ArgumentsForQt, AreTheProgramAndQtsOwnOptionsAlone)
{
    const app::CommandLine line = app::readCommandLine(
        QStringLiteral("krombat"), {"--help", "-platform", "offscreen", "--replay=x", "--style=fusion"});
    app::ArgumentsForQt forQt("build/bin/krombat", line.options);
    ASSERT_EQ(forQt.argc(), 5);
    const char* want[] = {"build/bin/krombat", "-platform", "offscreen", "-style", "fusion"};
    for (int at = 0; at < 5; ++at)
        EXPECT_STREQ(forQt.argv()[at], want[at]);
    EXPECT_EQ(forQt.argv()[5], nullptr);
}

} // namespace
