// The command line, read as desktop programs read theirs: --help and
// --version answered in the terminal, --replay FILE, and Qt's own options
// (-platform, -display, -style, ...) handed on to Qt. It is read before any
// application object exists, so that the answers need no display.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace app {

// What the player asked for.
struct Options {
    enum class Asked { Play, Help, Version };
    Asked asked = Asked::Play;
    // a battle the game saved, to be played back
    std::optional<QString> replayFile;
    // Qt's own options as Qt reads them ("-platform", "offscreen", ...), in
    // the order given: Qt sees these and nothing of the game's
    QStringList forQt;
    // -platform or -display was given: the window's place is named without
    // the environment's help
    bool displayNamed = false;
};

// The first argument that makes the command line wrong, and how.
struct BadArgument {
    enum class Kind {
        UnknownOption,   // "--bogus"
        MissingValue,    // "--replay" at the end, or "--replay="
        UnexpectedValue, // "--help=yes"
        StrayWord,       // a word that belongs to no option
        NoSuchFile,      // the file to replay is not there
        UnreadableFile,  // it is a folder, or may not be read
    };
    Kind kind;
    QString argument; // as the player wrote it (the option without its "=value")

    bool operator==(const BadArgument&) const = default;
};

struct CommandLine {
    // how the program was started (argv[0]), for the usage and the hint
    QString program;
    Options options;
    std::optional<BadArgument> bad;
};

// Reads the arguments that follow the program's name. Nothing is read
// twice and nothing is guessed: every argument is one of the game's options
// (or its value), one of Qt's (or its value), or it makes the line bad.
CommandLine readCommandLine(const QString& program, const QStringList& arguments);
// The same from main()'s arguments.
CommandLine readCommandLine(int argc, char** argv);

// What the program says at once instead of playing: the help, the version,
// or the one line about a bad argument, in the language of the catalogue
// installed; nothing when it plays.
struct Answer {
    QString out;
    QString err;
    int exitCode = 0;
};
std::optional<Answer> answerTo(const CommandLine& line);

// Says the answer, if there is one, in the terminal in the system's
// language, with an application object of the core alone (no display); its
// exit code. Nothing when the program plays.
std::optional<int> answerInTerminal(const CommandLine& line, int argc, char** argv);

// The argument vector Qt's application object is made with: the program's
// name as started (X11 takes the window's instance name from it) and Qt's
// own options. It outlives the application object, which keeps pointers
// into it.
class ArgumentsForQt {
public:
    ArgumentsForQt(const char* program, const Options& options);
    ArgumentsForQt(const ArgumentsForQt&) = delete;
    ArgumentsForQt& operator=(const ArgumentsForQt&) = delete;

    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<QByteArray> bytes_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

} // namespace app
