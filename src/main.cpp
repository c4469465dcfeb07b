#include "alignment/AlignmentCredentials.h"
#include "alignment/AlignmentLoginTool.h"
#include "base/ConsoleText.h"
#include "base/FileSizeSignal.h"
#include "base/Language.h"
#include "base/NativePath.h"
#include "base/ProgramSettings.h"
#include "base/Version.h"
#include "base/widgets/WindowApplication.h"
#include "radio/WireTrace.h"
#include "shell/HelpFolder.h"
#include "shell/widgets/MainWindow.h"
#include "shell/widgets/QtDialogs.h"
#include "shell/widgets/SplashWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// The window holds one configuration: a second file named on the command
// line is refused with the usage, before any window is shown.
int RefuseSecondFile(const QStringList &files)
{
    WriteConsoleText(stderr, QStringLiteral("qx914b: one configuration file at a time ('%1' is one too many)\n"
                                            "Usage: qx914b [options] [FILE.zlt]\n"
                                            "Try 'qx914b --help'.\n")
                                 .arg(files.at(1)));
    return 2;
}

}  // namespace

int main(int argc, char *argv[])
{
    // A file size limit fails a write (the trace, a save) instead of ending
    // the program in the middle of a radio exchange.
    IgnoreFileSizeSignal();
    // A dealer sets the alignment login on the console, without any window.
    if (AlignmentLoginToolRequested(argc, argv)) {
        QCoreApplication tool(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("qx914b"));
        UseLanguage(StoredLanguage());
        return SetAlignmentLoginFromConsole(AlignmentLoginFilePath(), stdin, stderr);
    }

    // --help and --version answer on the console, also where no display is.
    const auto describe = [](QCommandLineParser &parser) {
        parser.setApplicationDescription(QStringLiteral("QX-914B programming software"));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(QCommandLineOption(
            QString::fromLatin1(SetAlignmentLoginOption),
            QStringLiteral("Set the user name and password of the alignment login (asked on the console), then end.")));
        parser.addOption(QCommandLineOption(
            QStringLiteral("help-folder"),
            QStringLiteral("Print the folder the help pages are read from, then end (exit status 1 when no help pages "
                           "are there).")));
        parser.addOption(QCommandLineOption(
            QStringLiteral("language"),
            QStringLiteral("Show the program in English (en) or Chinese (zh), and keep the choice for later runs. "
                           "Without it the program shows the language kept last, Chinese at first."),
            QStringLiteral("en|zh")));
        parser.addOption(QCommandLineOption(
            QStringLiteral("ask-before-discard"),
            QStringLiteral("Before New, Open, a read, Exit or closing the window drop changes not yet saved, read or "
                           "written, ask whether to save them (for this run; AskBeforeDiscard=true in qx914b.ini "
                           "asks in every run). Without it nothing asks, and these commands drop the changes at "
                           "once.")));
        parser.addOption(QCommandLineOption(
            QStringLiteral("trace"),
            QStringLiteral("Write every byte sent to and taken from the radio, and every wait, to this file "
                           "(replaced at each start; a symbolic link to a regular file is written through, but never "
                           "another user's link in a shared folder), to send with a fault report."),
            QStringLiteral("file")));
        parser.addPositionalArgument(
            QStringLiteral("FILE.zlt"),
            QStringLiteral("A configuration file to open once the main window is shown, as the Open command opens "
                           "it: a file that cannot be opened shows the Open command's message."),
            QStringLiteral("[FILE.zlt]"));
    };
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "-v" || argument == "--version") {
            QCoreApplication console(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("qx914b"));
            QCoreApplication::setApplicationVersion(QStringLiteral(QX914B_VERSION));
            QCommandLineParser parser;
            describe(parser);
            parser.process(console);  // prints and ends the program
        }
        // Where the help pages are, for a technician whose help does not open.
        if (argument == "--help-folder") {
            QCoreApplication console(argc, argv);
            const QString folder = HelpFolder();
            WriteConsoleText(stdout, QDir::toNativeSeparators(folder) + QLatin1Char('\n'));
            const bool found = QFileInfo::exists(folder + QLatin1Char('/') + HelpOverviewTopic());
            if (!found)
                WriteConsoleText(stderr, QStringLiteral("qx914b: no help pages in %1\n").arg(QDir::toNativeSeparators(folder)));
            return found ? 0 : 1;
        }
    }

    // Counted here already, so a second file is refused also where no display is.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        QCommandLineParser early;
        describe(early);
        if (early.parse(arguments) && early.positionalArguments().size() > 1)
            return RefuseSecondFile(early.positionalArguments());
    }

    const std::unique_ptr<QApplication> app = MakeWindowApplication(argc, argv, QStringLiteral("qx914b"));
    QApplication::setApplicationName(QStringLiteral("qx914b"));
    // No application display name: Qt would append it to every window's
    // title as the window system shows it ("Zelto对讲机编程 — QX-914B").
    QApplication::setApplicationVersion(QStringLiteral(QX914B_VERSION));
    QCommandLineParser parser;
    describe(parser);
    // Paths as the system's bytes: a file whose name is not UTF-8 (GBK)
    // still opens, and a trace goes to the file named.
    parser.process(ProgramArguments(argc, argv));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return RefuseSecondFile(files);

    // The language the user chose, never the system's: Chinese unless English
    // was chosen here or in an earlier run.
    Language language = StoredLanguage();
    if (parser.isSet(QStringLiteral("language"))) {
        const QString code = parser.value(QStringLiteral("language"));
        const std::optional<Language> chosen = LanguageFromCode(code);
        if (!chosen) {
            WriteConsoleText(stderr, QStringLiteral("qx914b: unknown language \"%1\" (en or zh)\n").arg(code));
            return 1;
        }
        language = *chosen;
        QString error;
        if (!StoreLanguage(language, ProgramSettingsFilePath(), &error))
            WriteConsoleText(stderr, QStringLiteral("qx914b: the language is not kept for later runs: %1\n").arg(error));
    }
    if (!UseLanguage(language))
        WriteConsoleText(stderr, QStringLiteral("qx914b: the texts of language \"%1\" are missing\n").arg(LanguageCode(language)));
    UseQtTexts(language);

    // Only a regular file, a new one or a link to a regular file (written
    // through): a FIFO, a device or a link that leads nowhere or to such a
    // thing is refused at once, with the reason in the language just chosen.
    WireTrace trace;
    MainWindowOptions options;
    options.askBeforeDiscard = parser.isSet(QStringLiteral("ask-before-discard")) || StoredAskBeforeDiscard();
    if (parser.isSet(QStringLiteral("trace"))) {
        QString error;
        if (!trace.Start(parser.value(QStringLiteral("trace")), &error)) {
            WriteConsoleText(stderr, QStringLiteral("qx914b: cannot write the trace %1: %2\n")
                                         .arg(parser.value(QStringLiteral("trace")), error));
            return 2;
        }
        options.trace = &trace;
    }

    QtDialogs dialogs;
    std::unique_ptr<MainWindow> mainWindow;
    auto *splash = new SplashWindow([&] {
        mainWindow = std::make_unique<MainWindow>(dialogs, options);
        dialogs.SetParent(mainWindow.get());
        mainWindow->Load();
        mainWindow->show();
        // A file named at start (a double click in a file manager) opens once
        // the splash has gone, through the window's own Open.
        if (!files.isEmpty())
            QTimer::singleShot(0, mainWindow.get(), [&mainWindow, file = files.first()] { mainWindow->OpenFile(file); });
    });
    splash->show();
    const int result = QApplication::exec();
    return result;
}
