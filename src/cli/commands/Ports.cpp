// qx914b-cli ports: the four COM ports, the device each maps to, whether it
// exists and opens, and which one the other commands use without --port:
// the one remembered in Zelto.dat, else COM1, as the note under the table says.

#include "cli/Commands.h"
#include "cli/Console.h"
#include "jobs/Ports.h"
#include "cli/TextTable.h"
#include "radio/PortSelection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// What the command says comes in the language the program shows.
struct PortsText {
    // Declares a static tr() whose translation context is PortsCommand. The struct holds no data.
    Q_DECLARE_TR_FUNCTIONS(PortsCommand)
};

ExitStatus Run(const QCommandLineParser &, CliContext &context)
{
    Console &console = context.console;
    // An empty result means no port is remembered. A remembered number outside 1..4 is still kept
    // here so the note below can name it.
    const std::optional<qint16> remembered = RememberedPortNumber();
    // The DEFAULT column marks the row whose number equals this value. If it lies outside 1..4, no
    // row is marked.
    const int used = DefaultPort().number;
    const QString yes = PortsText::tr("是");
    const QString no = PortsText::tr("否");
    // The first row is the heading; TextTable lays out heading and port rows together.
    QList<QStringList> rows{{PortsText::tr("端口"), PortsText::tr("设备"), PortsText::tr("存在"), PortsText::tr("能打开"),
                             PortsText::tr("默认")}};
    QStringList causes;
    // Ports are numbered 1 to 4 because ComPort is called only with those numbers.
    for (int number = 1; number <= 4; ++number) {
        const PortTarget port = ComPort(number);
        const bool exists = QFileInfo::exists(port.device);
        // OpenTrouble runs only for a device that exists. A missing device gets an empty
        // PortTrouble and counts as not opening, but adds no cause line.
        const PortTrouble trouble = exists ? OpenTrouble(port.device) : PortTrouble{};
        const bool opens = exists && trouble.problem == PortProblem::None;
        // The DEFAULT cell is left empty rather than "no", so only the default row shows a mark.
        rows << QStringList{port.name, port.device, exists ? yes : no, opens ? yes : no, number == used ? yes : QString()};
        // A cause is listed only for a device that exists but fails to open; such lines print
        // after the table and the notes.
        if (exists && !opens)
            causes << QStringLiteral("%1: %2").arg(port.Label(), PortTroubleText(trouble));
    }
    for (const QString &line : TextTable(rows))
        console.Out(line);
    // A remembered port within 1..4 prints no line. An out-of-range one names the setting file's
    // path in the platform's native separators.
    if (!remembered)
        console.Out(PortsText::tr("还没有记住的端口，使用 COM1。"));
    else if (*remembered < 1 || *remembered > 4)
        console.Out(PortsText::tr("%1: 记住的端口号 %2 不是端口，使用 COM1。")
                          .arg(QDir::toNativeSeparators(PortSettingFile().Path()), QString::number(*remembered)));
    for (const QString &cause : causes)
        console.Out(cause);
    // Ports that are missing or fail to open do not change the exit status; the command lists them
    // and returns Done.
    return ExitStatus::Done;
}

}  // namespace

// Bundles the command name, its usage line, a summary and the long description, with no options or
// arguments, and Run as the handler.
CommandDefinition PortsDefinition()
{
    return {QStringLiteral("ports"),
            QStringLiteral("ports"),
            QStringLiteral("List COM1..COM4, the device each maps to, whether it exists and opens, and the one "
                           "used without --port."),
            QStringLiteral("Lists the ports COM1 to COM4 with the device each one maps to, whether that device exists "
                           "and can be opened, and which port the other commands use when no --port is given "
                           "(DEFAULT): the one remembered in Zelto.dat (the window's port choice), else COM1, as the "
                           "line under the table says. For a device that "
                           "exists but cannot be opened the cause follows, such as that another program holds the "
                           "port or that your user must join the dialout group. Opening a port only checks it; nothing "
                           "is sent."),
            {},
            {},
            {},
            &Run};
}
