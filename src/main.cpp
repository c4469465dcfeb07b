#include "alignment/AlignmentCredentials.h"
#include "alignment/AlignmentLoginTool.h"
#include "base/Version.h"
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
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // A dealer sets the alignment login on the console, without any window.
    if (AlignmentLoginToolRequested(argc, argv)) {
        QCoreApplication tool(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("qx914b"));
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
            QStringLiteral("trace"),
            QStringLiteral("Write every byte sent to and taken from the radio, and every wait, to this file "
                           "(replaced at each start), to send with a fault report."),
            QStringLiteral("file")));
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
            std::printf("%s\n", qPrintable(QDir::toNativeSeparators(folder)));
            const bool found = QFileInfo::exists(folder + QLatin1Char('/') + HelpOverviewTopic());
            if (!found)
                std::fprintf(stderr, "qx914b: no help pages in %s\n", qPrintable(QDir::toNativeSeparators(folder)));
            return found ? 0 : 1;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qx914b"));
    // No application display name: Qt would append it to every window's
    // title as the window system shows it ("Zelto对讲机编程 — QX-914B").
    QApplication::setApplicationVersion(QStringLiteral(QX914B_VERSION));
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);

    WireTrace trace;
    MainWindowOptions options;
    if (parser.isSet(QStringLiteral("trace"))) {
        QString error;
        if (!trace.Start(parser.value(QStringLiteral("trace")), &error)) {
            std::fprintf(stderr, "qx914b: cannot write the trace %s: %s\n",
                         qPrintable(parser.value(QStringLiteral("trace"))), qPrintable(error));
            return 2;
        }
        options.trace = &trace;
    }

    // Standard buttons and dialogs in Chinese (确定/取消).
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QtDialogs dialogs;
    std::unique_ptr<MainWindow> mainWindow;
    auto *splash = new SplashWindow([&] {
        mainWindow = std::make_unique<MainWindow>(dialogs, options);
        dialogs.SetParent(mainWindow.get());
        mainWindow->Load();
        mainWindow->show();
    });
    splash->show();
    const int result = QApplication::exec();
    return result;
}
