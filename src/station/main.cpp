// qx914b-station: the programming station. One tile per serial port; each
// radio plugged in is written and verified (or verified, or read), and every
// job goes into a journal.

#include "base/ConsoleText.h"
#include "base/FileSizeSignal.h"
#include "base/Language.h"
#include "base/NativePath.h"
#include "base/ProgramSettings.h"
#include "base/StopSignals.h"
#include "base/Version.h"
#include "base/widgets/WindowApplication.h"
#include "shell/widgets/QtDialogs.h"
#include "station/Station.h"
#include "station/widgets/StationWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Declares every option and the positional file. main calls it twice: once on a console-only
// application for --help and --version, and once for the real run, so both see the same list of
// options.
void Describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("QX-914B programming station: many cables at once, each radio "
                                                    "written and verified as it is plugged in, and a journal line "
                                                    "per radio."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The default value means parser.value("job") is never empty; a name that is not one of the
    // three is caught by StationJobFromName below.
    parser.addOption({QStringLiteral("job"),
                      QStringLiteral("What to do to each radio: write-verify (write the file, read it back and "
                                     "compare), verify (compare only) or read (save each radio into --folder). "
                                     "Default write-verify."),
                      QStringLiteral("write-verify|verify|read"), QStringLiteral("write-verify")});
    // Only a flag here: main passes whether it is set to Station::SetAutomatic after the other
    // settings.
    parser.addOption({QStringLiteral("auto"),
                      QStringLiteral("Automatic mode: start the job on a port as soon as a radio answers there, "
                                     "then wait until that radio goes away before the next.")});
    parser.addOption({QStringLiteral("journal"),
                      QStringLiteral("Append one CSV line per job to this file (UTF-8 with a byte-order mark)."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("folder"), QStringLiteral("Where the read job saves each radio."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("ports-folder"),
                      QStringLiteral("Use only the entries of this folder as ports (links to serial devices, such "
                                     "as virtual radios' links), followed as they come and go; for benches and "
                                     "tests."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("strict"),
                      QStringLiteral("Refuse a configuration with any value that qx914b-cli check lists, notes "
                                     "included, as qx914b-cli write --strict does: no radio is touched.")});
    // The file is read by Station::SetAllowList; one it cannot use ends the program with status 3
    // before any window opens.
    parser.addOption({QStringLiteral("allow"),
                      QStringLiteral("A shop's own limits (the format of qx914b-cli check --allow): a configuration "
                                     "with a value outside them is refused, as qx914b-cli write --allow refuses it."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("order"),
                      QStringLiteral("The order or customer the radios belong to: it goes into each radio's journal "
                                     "line (also a field of the window)."),
                      QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("skip-same"),
                      QStringLiteral("Write and verify: read each radio first, and leave one that already holds the "
                                     "file's values as it is (\"already holds this file\" in its tile and journal "
                                     "line).")});
    // --print-sheets and --sheets-folder are refused together in main, so at most one place is
    // given to SetSheets.
    parser.addOption({QStringLiteral("print-sheets"),
                      QStringLiteral("Print the configuration report (the main window's printed report) on the "
                                     "default printer for each radio that turns green.")});
    parser.addOption({QStringLiteral("sheets-folder"),
                      QStringLiteral("Save the configuration report of each radio that turns green as a PDF into "
                                     "this folder, named by the port and the time."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("no-sound"),
                      QStringLiteral("No sound when a tile turns green or red (also a check box of the window).")});
    parser.addOption({QStringLiteral("language"),
                      QStringLiteral("Show the station in English (en) or Chinese (zh), and keep the choice for "
                                     "later runs of both windows. Without it the language kept last, Chinese at "
                                     "first."),
                      QStringLiteral("en|zh")});
    parser.addPositionalArgument(QStringLiteral("FILE.zlt"),
                                 QStringLiteral("The configuration file to write or compare."),
                                 QStringLiteral("[FILE.zlt]"));
}

// The command line's status for exchanges stopped by a signal.
constexpr int kStoppedStatus = 6;

// Writes the message and a hint to run --help on stderr, and returns 2, the status main gives for
// a command line it cannot use.
int Usage(const QString &message)
{
    WriteConsoleText(stderr, QStringLiteral("qx914b-station: %1\nTry 'qx914b-station --help'.\n").arg(message));
    return 2;
}

}  // namespace

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    // --help and --version answer on the console, also where no display is.
    for (int i = 1; i < argc; ++i) {
        // Arguments are compared as raw bytes before any Qt application exists, so help and
        // version need no window application and no display.
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-v"
            || argument == "--version") {
            // A QCoreApplication needs no display. QCommandLineParser::process on it prints the
            // help or version text and exits, so this block never falls through to the window
            // code.
            QCoreApplication console(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("qx914b-station"));
            QCoreApplication::setApplicationVersion(QStringLiteral(QX914B_VERSION));
            QCommandLineParser parser;
            Describe(parser);
            parser.process(console);  // prints and ends the program
        }
    }
    const std::unique_ptr<QApplication> app = MakeWindowApplication(argc, argv, QStringLiteral("qx914b-station"));
    QApplication::setApplicationName(QStringLiteral("qx914b"));
    QApplication::setApplicationVersion(QStringLiteral(QX914B_VERSION));
    QCommandLineParser parser;
    Describe(parser);
    // process prints an error and ends the program on an unknown option or a missing option value,
    // before any of the checks below run.
    parser.process(ProgramArguments(argc, argv));

    const QStringList files = parser.positionalArguments();
    // Zero or one file only. A second one is named in the message; with none, the station starts
    // without a file, and one can be chosen in the window.
    if (files.size() > 1)
        return Usage(QStringLiteral("one configuration file at a time ('%1' is one too many)").arg(files.at(1)));
    // The option has a default, so this fails only on a name the user gave wrongly, which the
    // message repeats.
    const std::optional<StationJob> job = StationJobFromName(parser.value(QStringLiteral("job")));
    if (!job)
        return Usage(QStringLiteral("unknown job \"%1\" (write-verify, verify or read)").arg(parser.value(QStringLiteral("job"))));

    // The two sheet places exclude each other, so the if/else-if below never has to choose one
    // over the other.
    if (parser.isSet(QStringLiteral("print-sheets")) && parser.isSet(QStringLiteral("sheets-folder")))
        return Usage(QStringLiteral("--print-sheets and --sheets-folder: one place for the sheets"));

    // The stored language is used unless --language is given. A given language is stored first; a
    // failure to store it only warns, and this run still uses the chosen language.
    Language language = StoredLanguage();
    if (parser.isSet(QStringLiteral("language"))) {
        const std::optional<Language> chosen = LanguageFromCode(parser.value(QStringLiteral("language")));
        if (!chosen)
            return Usage(QStringLiteral("unknown language \"%1\" (en or zh)").arg(parser.value(QStringLiteral("language"))));
        language = *chosen;
        QString error;
        if (!StoreLanguage(language, ProgramSettingsFilePath(), &error))
            WriteConsoleText(stderr, QStringLiteral("qx914b-station: the language is not kept for later runs: %1\n").arg(error));
    }
    // Missing texts for the language only warn, and the station runs on.
    if (!UseLanguage(language))
        WriteConsoleText(stderr, QStringLiteral("qx914b-station: the texts of language \"%1\" are missing\n")
                                     .arg(LanguageCode(language)));
    UseQtTexts(language);

    // Ctrl+C, SIGTERM or SIGHUP: every radio's exchange stops at its next
    // block and is journaled before the program ends; a second one ends it
    // at once.
    const StopOnSignals catching;

    // lines is declared before station, which takes it by reference, so it is destroyed after the
    // station.
    SerialLineMaker lines;
    Station station(lines);
    // Every setting reaches the station before the window is built, so the window's constructor
    // already shows the command line's choices.
    station.SetJob(*job);
    station.SetFolder(parser.value(QStringLiteral("folder")));
    station.SetPortsFolder(parser.value(QStringLiteral("ports-folder")));
    station.SetStrict(parser.isSet(QStringLiteral("strict")));
    station.SetSkipSame(parser.isSet(QStringLiteral("skip-same")));
    station.SetOrder(parser.value(QStringLiteral("order")));
    // With neither sheet option, SetSheets is not called and the station keeps its own sheet
    // setting.
    if (parser.isSet(QStringLiteral("print-sheets")))
        station.SetSheets({SheetOutput::Kind::Printer, {}});
    else if (parser.isSet(QStringLiteral("sheets-folder")))
        station.SetSheets({SheetOutput::Kind::Folder, parser.value(QStringLiteral("sheets-folder"))});
    if (parser.isSet(QStringLiteral("allow"))) {
        QString reason;
        if (!station.SetAllowList(parser.value(QStringLiteral("allow")), &reason)) {
            WriteConsoleText(stderr, QStringLiteral("qx914b-station: %1: %2\n").arg(parser.value(QStringLiteral("allow")), reason));
            // An allow list that cannot be used ends the program with status 3 before any window.
            // A journal that cannot be used, below, only warns.
            return 3;
        }
    }
    // The journal is looked at before any radio: one that cannot be written
    // is said now, and no job starts until it can be.
    if (parser.isSet(QStringLiteral("journal"))) {
        QString reason;
        // The reason is printed with the journal's path in front of it, and the run goes on.
        if (!station.SetJournal(parser.value(QStringLiteral("journal")), &reason))
            WriteConsoleText(stderr, QStringLiteral("qx914b-station: %1: %2\n").arg(parser.value(QStringLiteral("journal")), reason));
    }
    station.SetAutomatic(parser.isSet(QStringLiteral("auto")));

    // dialogs is declared before window, so it outlives it. SetParent comes after the window
    // exists, so the dialogs open over it.
    QtDialogs dialogs;
    StationWindow window(station, dialogs);
    dialogs.SetParent(&window);
    // The command line can only turn the sound off; the window's check box starts checked.
    window.SetSound(!parser.isSet(QStringLiteral("no-sound")));
    if (!files.isEmpty()) {
        QString reason;
        // The file is loaded after the window is built, and a file that fails only warns on
        // stderr; the window still opens without it.
        if (!station.LoadFile(files.first(), &reason)) {
            // A file that cannot be opened is named in its reason, as the
            // command line names it; one the judgement refuses is not.
            const QString message = station.FilePath().isEmpty() ? reason : QStringLiteral("%1: %2").arg(files.first(), reason);
            WriteConsoleText(stderr, QStringLiteral("qx914b-station: %1\n").arg(message));
        }
    }
    // Called again because the file was loaded after the constructor's own ShowSettings, so the
    // file label and the file's notes show the loaded file.
    window.ShowSettings();
    window.show();
    station.Begin();
    // Signals are polled every 100 ms from the event loop, not acted on in the handler. The first
    // request stops the timer, so StopAndClose runs once: every radio stops at its next block, and
    // the window closes when the station goes idle.
    QTimer signalWatch;
    QObject::connect(&signalWatch, &QTimer::timeout, &window, [&] {
        if (!StopOnSignals::Requested())
            return;
        signalWatch.stop();
        window.StopAndClose();
    });
    signalWatch.start(100);
    // exec returns only once the window has closed. A run ended by a signal returns kStoppedStatus
    // (6) in place of exec's own status.
    const int status = QApplication::exec();
    // Ended by a signal: the status says so, as the command line's does.
    return StopOnSignals::Signal() != 0 ? kStoppedStatus : status;
}
