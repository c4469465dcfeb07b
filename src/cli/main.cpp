// qx914b-cli: the QX-914B programming software on the command line. main
// only makes the application, the console and the serial lines, and hands
// the arguments to the commands; see CommandLine.cpp for the dispatch and
// the help.

#include "base/FileSizeSignal.h"
#include "base/Language.h"
#include "base/NativePath.h"
#include "base/Version.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/RadioJobs.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstring>
#include <memory>

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's own diagnostics (a warning that XDG_RUNTIME_DIR is not set, say) are
// English whatever the language and tell the user nothing to act on; the
// program says everything it has to say itself. Only Qt's critical and fatal
// messages still reach standard error.
void QtMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler)
        qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char *argv[])
{
    // A file size limit fails a write instead of ending a radio exchange.
    IgnoreFileSizeSignal();
    qtHandler = qInstallMessageHandler(QtMessages);
    // The report is painted with fonts, which need QtGui's application; on
    // Linux it runs on the offscreen platform, so no display is needed. On
    // Windows the system's own platform paints without showing anything,
    // and the offscreen one would find no fonts there (it looks beside Qt,
    // not in the system's font folder) and print every letter as a box.
    // Everything else, help and version included, runs without QtGui at all.
    bool paints = argc > 1 && std::strcmp(argv[1], "report") == 0;
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0)
            paints = false;
    std::unique_ptr<QCoreApplication> app;
    if (paints) {
#ifndef Q_OS_WIN
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(ProgramName());
    QCoreApplication::setApplicationVersion(QStringLiteral(QX914B_VERSION));
    // Everything the program says in the language chosen for the window
    // (qx914b --language): Chinese, or English. The help stays English, as
    // the manual pages made from it.
    UseLanguage(StoredLanguage());

    StandardConsole console;
    SerialLineMaker lines;
    CliContext context(console, lines);
    // Paths as the system's bytes: a name that is not UTF-8 (GBK) still
    // names its file.
    return ExitCode(RunCli(ProgramArguments(argc, argv).mid(1), context));
}
