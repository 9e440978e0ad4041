/*
 * Names the application and reads the command line before any window exists. answer builds a
 * short-lived core application so Qt can report the program's name and load a translation. It
 * registers the program's own options plus Qt's hidden ones, then either returns an exit status
 * for an error, help or version, or fills Options and returns empty. main calls nameApplication
 * before answer, so the usage and version lines carry the name and version set there.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <vector>

namespace commandline {
namespace {

// Qt's own options, which QApplication takes off the command line later:
// accepted here so that they keep working, and left out of the help.
struct QtOption {
    const char *name;
    // True when the option is followed by a value, so the parser takes the next argument as that
    // value rather than as a stray positional argument.
    bool takesValue;
};
// Each entry is registered hidden; without them the parser would reject Qt's options as unknown
// before QApplication can take them.
constexpr QtOption qtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"display", true},         {"geometry", true},
    {"title", true},           {"name", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},
    {"qwindowicon", true},     {"style", true},
    {"stylesheet", true},      {"session", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

// Qt's own words in the usage and in its errors, which the translations of
// the command line carry too.
[[maybe_unused]] constexpr const char *parserWords[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// Text goes through qPrintable, that is the local 8-bit encoding, and no newline is added: callers
// put in their own.
void write(FILE *stream, const QString &text) {
    std::fputs(qPrintable(text), stream);
}

} // namespace

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("ozmaila"));
    QGuiApplication::setApplicationDisplayName(programDisplayName);
    // OZMAILA_VERSION must expand to a string literal, since QStringLiteral only takes literals.
    QCoreApplication::setApplicationVersion(QStringLiteral(OZMAILA_VERSION));
    QGuiApplication::setDesktopFileName(desktopId);
}

std::optional<int> answer(int argc, char **argv, Options &options) {
    // A core application only, for the program's name in the usage: the
    // display is not needed to answer.
    std::vector<char *> args(argv, argv + argc);
    // QCoreApplication takes argc by reference and may change argv, so a copied count and pointer
    // vector leave main's originals whole for the real application opened later.
    int count = argc;
    // It is destroyed when answer returns, which lets the real application be created afterwards;
    // only one QCoreApplication may exist at a time.
    const QCoreApplication core(count, args.data());
    // In the desktop's language where the command line has a translation for
    // it, in English otherwise.
    QTranslator translation;
    // Looks for a commandline file under the :/i18n resource for the system locale's languages; if
    // none loads, the built-in English strings stay.
    if (translation.load(QLocale::system(), QStringLiteral("commandline"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translation);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "commandline", "Binary adder trainer, in Basque and Spanish: a one-bit full adder and an\n"
                       "n-bit ripple-carry adder add numbers gate by gate and stage by stage."));
    // Qt's options are single-dash words, so no option here is a cluster of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("commandline", "Display this help and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("commandline", "Output version information and exit."));
    const QCommandLineOption keep(
        QStringLiteral("keep-resolution"),
        QCoreApplication::translate("commandline",
                                    "Keep the display's resolution and fit the screens to it, "
                                    "without asking (for this run, whatever the settings say)."));
    const QCommandLineOption change(
        QStringLiteral("switch-resolution"),
        QCoreApplication::translate("commandline",
                                    "Switch the display to 1024x768 while the program runs, "
                                    "without asking (for this run, whatever the settings say)."));
    const QCommandLineOption exercise(
        QStringLiteral("exercise"),
        QCoreApplication::translate("commandline",
                                    "Open every trainer in exercise mode, where the student "
                                    "predicts the result and the adder checks it (for this run, "
                                    "whatever the settings say)."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(keep);
    parser.addOption(change);
    parser.addOption(exercise);
    // An option that takes a value gets a value name, which makes the parser expect a value after
    // it.
    for (const QtOption &qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse, not process: process would print and exit on its own, while here errors, help and
    // version come back as the returned status.
    const bool parsed = parser.parse(QCoreApplication::arguments());
    const QStringList extra = parser.positionalArguments();
    // Checked in order: a parse error, then the first stray positional argument, then both
    // resolution options at once; an empty string means none. With "ozmaila foo --bad" the unknown
    // option is reported, not "foo".
    const QString error =
        !parsed            ? parser.errorText()
        : !extra.isEmpty() ? QCoreApplication::translate("commandline", "Unexpected argument '%1'.")
                                 .arg(extra.constFirst())
        : parser.isSet(keep) && parser.isSet(change)
            ? QCoreApplication::translate(
                  "commandline", "--keep-resolution and --switch-resolution exclude each other.")
            : QString();
    // An error prints the program's name, the message and the whole usage to standard error, and
    // the status is 2.
    if (!error.isEmpty()) {
        write(stderr, QStringLiteral("%1: %2\n\n%3")
                          .arg(QCoreApplication::applicationName(), error, parser.helpText()));
        return 2;
    }
    // Errors come before help and help before version, so "--help foo" is an error and "--help
    // --version" prints only the help.
    if (parser.isSet(help)) {
        write(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        write(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return 0;
    }
    // With neither flag, resolution stays empty and the choice is left to the caller.
    if (parser.isSet(keep))
        options.resolution = Resolution::Keep;
    else if (parser.isSet(change))
        options.resolution = Resolution::Switch;
    options.exercise = parser.isSet(exercise);
    return std::nullopt;
}

} // namespace commandline
