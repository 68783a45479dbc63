#include "app/command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

#include "desktop/language.h"

namespace app {

namespace {

// Qt 6's own options, as QGuiApplication, its X11 platform and QApplication
// read them, each as "-name" or "--name": a session manager restarts the
// game with -session, a player may choose -platform, -display or -style.
struct QtOption {
    const char* name;
    bool takesValue;
    bool namesDisplay;
};
constexpr QtOption qtOptions[] = {
    {"platform", true, true},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"reverse", false, false},
    {"testability", false, false},
    // X11's
    {"display", true, true},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
    // Qt Widgets'
    {"style", true, false},
    {"stylesheet", true, false},
    {"widgetcount", false, false},
};

const QtOption* qtOption(const QString& spelled)
{
    // "-name" or "--name", not "---name"
    const QString name = spelled.startsWith(QLatin1String("--")) ? spelled.mid(2) : spelled.mid(1);
    if (name.startsWith(u'-'))
        return nullptr;
    for (const QtOption& option : qtOptions)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

QString problemWords(const BadArgument& bad)
{
    switch (bad.kind) {
    case BadArgument::Kind::UnknownOption:
        return QCoreApplication::translate("app::CommandLine", "неизвестный параметр «%1»").arg(bad.argument);
    case BadArgument::Kind::MissingValue:
        return QCoreApplication::translate("app::CommandLine", "параметру «%1» нужно значение").arg(bad.argument);
    case BadArgument::Kind::UnexpectedValue:
        return QCoreApplication::translate("app::CommandLine", "параметр «%1» не принимает значения").arg(bad.argument);
    case BadArgument::Kind::StrayWord:
        return QCoreApplication::translate("app::CommandLine", "лишний аргумент «%1»").arg(bad.argument);
    case BadArgument::Kind::NoSuchFile:
        return QCoreApplication::translate("app::CommandLine", "нет файла «%1»").arg(bad.argument);
    case BadArgument::Kind::UnreadableFile:
        return QCoreApplication::translate("app::CommandLine", "файл «%1» не читается").arg(bad.argument);
    }
    return {};
}

// The one line about a bad argument; a wrong option or word sends the
// player to the help, a file the game cannot read does not.
QString badLine(const QString& program, const BadArgument& bad)
{
    const QString words = problemWords(bad);
    const bool aboutFile = bad.kind == BadArgument::Kind::NoSuchFile || bad.kind == BadArgument::Kind::UnreadableFile;
    return QStringLiteral(KROMBAT_PROGRAM ": ") +
           (aboutFile
                ? words + u'.'
                : QCoreApplication::translate("app::CommandLine", "%1. Справка: «%2 --help».").arg(words, program)) +
           u'\n';
}

QString helpText(const QString& program)
{
    return QCoreApplication::translate(
               "app::CommandLine", "Использование: %1 [ПАРАМЕТР]...\n"
                                   "Пошаговая битва солдата с Мудокопом и двумя чудищами.\n"
                                   "\n"
                                   "  -h, --help          показать эту справку и выйти\n"
                                   "  -v, --version       показать название и версию программы и выйти\n"
                                   "      --replay ФАЙЛ   показать снова битву, сохранённую игрой в ФАЙЛЕ\n"
                                   "\n"
                                   "Параметры самой Qt тоже принимаются, например -platform ИМЯ и -display ДИСПЛЕЙ.\n")
        .arg(program);
}

} // namespace

CommandLine readCommandLine(const QString& program, const QStringList& arguments)
{
    CommandLine line;
    line.program = program;
    Options& options = line.options;
    std::optional<Options::Asked> asked;
    auto bad = [&line](BadArgument::Kind kind, const QString& argument) {
        line.bad = BadArgument{kind, argument};
        return line;
    };

    bool optionsEnded = false;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // the game reads no word of its own: a file comes after --replay
        if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-"))
            return bad(BadArgument::Kind::StrayWord, argument);

        const qsizetype equals = argument.indexOf(u'=');
        const QString spelled = equals < 0 ? argument : argument.left(equals);
        const std::optional<QString> attached =
            equals < 0 ? std::nullopt : std::optional<QString>(argument.mid(equals + 1));

        const bool help = spelled == QLatin1String("-h") || spelled == QLatin1String("--help");
        const bool version = spelled == QLatin1String("-v") || spelled == QLatin1String("--version");
        const bool replay = spelled == QLatin1String("--replay");
        const QtOption* qt = help || version || replay ? nullptr : qtOption(spelled);
        if (!help && !version && !replay && !qt)
            return bad(BadArgument::Kind::UnknownOption, spelled);

        const bool takesValue = replay || (qt && qt->takesValue);
        if (!takesValue && attached)
            return bad(BadArgument::Kind::UnexpectedValue, spelled);
        QString value;
        if (takesValue) {
            if (attached)
                value = *attached;
            else if (at + 1 < arguments.size())
                value = arguments[++at]; // whatever it is, as getopt takes it
            // no value, or an empty one, is none
            if (value.isEmpty())
                return bad(BadArgument::Kind::MissingValue, spelled);
        }

        if (help && !asked)
            asked = Options::Asked::Help;
        else if (version && !asked)
            asked = Options::Asked::Version;
        else if (replay)
            options.replayFile = value; // the last one given, as getopt's programs do
        else if (qt) {
            options.forQt << QLatin1Char('-') + QLatin1String(qt->name);
            if (qt->takesValue)
                options.forQt << value;
            options.displayNamed = options.displayNamed || qt->namesDisplay;
        }
    }
    options.asked = asked.value_or(Options::Asked::Play);

    // the file is read only to be played: the help and the version need none
    if (options.asked == Options::Asked::Play && options.replayFile) {
        const QFileInfo file(*options.replayFile);
        if (!file.exists())
            return bad(BadArgument::Kind::NoSuchFile, *options.replayFile);
        if (file.isDir() || !file.isReadable())
            return bad(BadArgument::Kind::UnreadableFile, *options.replayFile);
    }
    return line;
}

CommandLine readCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int at = 1; at < argc; ++at)
        arguments << QString::fromLocal8Bit(argv[at]);
    return readCommandLine(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QStringLiteral(KROMBAT_PROGRAM), arguments);
}

std::optional<Answer> answerTo(const CommandLine& line)
{
    if (line.bad)
        return Answer{{}, badLine(line.program, *line.bad), 2};
    switch (line.options.asked) {
    case Options::Asked::Help: return Answer{helpText(line.program), {}, 0};
    case Options::Asked::Version: return Answer{QStringLiteral(KROMBAT_PROGRAM " " KROMBAT_VERSION "\n"), {}, 0};
    case Options::Asked::Play: break;
    }
    return std::nullopt;
}

std::optional<int> answerInTerminal(const CommandLine& line, int argc, char** argv)
{
    if (!line.bad && line.options.asked == Options::Asked::Play)
        return std::nullopt;
    // the catalogues need an application object; the core's needs no display
    QCoreApplication core(argc, argv);
    desktop::Translation translation;
    translation.use(desktop::gameLanguageFor(QLocale::system().uiLanguages()));
    const std::optional<Answer> answer = answerTo(line);
    std::fputs(answer->out.toLocal8Bit().constData(), stdout);
    std::fputs(answer->err.toLocal8Bit().constData(), stderr);
    std::fflush(nullptr);
    return answer->exitCode;
}

ArgumentsForQt::ArgumentsForQt(const char* program, const Options& options)
{
    bytes_.emplace_back(program);
    for (const QString& argument : options.forQt)
        bytes_.push_back(argument.toLocal8Bit());
    for (QByteArray& argument : bytes_)
        pointers_.push_back(argument.data());
    pointers_.push_back(nullptr);
    argc_ = static_cast<int>(bytes_.size());
}

} // namespace app
