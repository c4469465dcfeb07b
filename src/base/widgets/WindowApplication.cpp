#include "base/widgets/WindowApplication.h"

#include "base/ConsoleText.h"
#include "base/Language.h"

#include <QList>

#include <cstdlib>

namespace {

constexpr char NoDisplay[] = QT_TRANSLATE_NOOP(
    "WindowApplication",
    "%1: 无法打开窗口：没有可用的图形显示（DISPLAY 或 WAYLAND_DISPLAY 没有设置，或连接不上）。"
    "请在图形桌面里启动；不用窗口的工作可以用 qx914b-cli 完成。");

// A message of Qt's while the application starts, kept to be passed on.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The program that starts, for its line when it cannot.
struct Starting {
    int *argc = nullptr;
    char **argv = nullptr;
    QString program;
};
Starting starting;
QList<HeldMessage> held;

// Qt's only fatal message while its application starts is that no window
// system platform could be started. The line is made only then: the
// language kept is not even looked for by a program that starts (a second
// file named is refused before anything of the settings is touched). No
// application object translates any more once Qt has given up.
void WhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const Language language = LanguageOfCommandLine(*starting.argc, starting.argv);
        WriteConsoleText(stderr, TextIn(language, "WindowApplication", NoDisplay).arg(starting.program)
                                     + QLatin1Char('\n'));
        std::fflush(stderr);
        std::_Exit(2);
    }
    held.append({type, context.file, context.line, context.function, context.category, message});
}

}  // namespace

std::unique_ptr<QApplication> MakeWindowApplication(int &argc, char **argv, const QString &program)
{
    starting = {&argc, argv, program};
    const QtMessageHandler previous = qInstallMessageHandler(WhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage &message : std::as_const(held)) {
        const QMessageLogger logger(message.file.isNull() ? nullptr : message.file.constData(), message.line,
                                    message.function.isNull() ? nullptr : message.function.constData(),
                                    message.category.isNull() ? "default" : message.category.constData());
        const QByteArray text = message.text.toUtf8();
        switch (message.type) {
        case QtDebugMsg: logger.debug("%s", text.constData()); break;
        case QtInfoMsg: logger.info("%s", text.constData()); break;
        case QtWarningMsg: logger.warning("%s", text.constData()); break;
        case QtCriticalMsg:
        case QtFatalMsg: logger.critical("%s", text.constData()); break;
        }
    }
    held.clear();
    return application;
}
