// qx914b-cli ports: the four COM ports, the device each maps to, whether it
// exists and opens, and which one the other commands use without --port.

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/Ports.h"

#include <QFileInfo>

namespace {

ExitStatus Run(const QCommandLineParser &, CliContext &context)
{
    Console &console = context.console;
    const std::optional<qint16> remembered = RememberedPortNumber();
    const int used = DefaultPort().number;
    const auto row = [](const QString &port, const QString &device, const QString &exists, const QString &opens,
                        const QString &mark) {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(port.leftJustified(5), device.leftJustified(24), exists.leftJustified(7), opens.leftJustified(6), mark)
            .trimmed();
    };
    console.Out(row(QStringLiteral("PORT"), QStringLiteral("DEVICE"), QStringLiteral("EXISTS"), QStringLiteral("OPENS"),
                    QStringLiteral("REMEMBERED")));
    QStringList causes;
    for (int number = 1; number <= 4; ++number) {
        const PortTarget port = ComPort(number);
        const bool exists = QFileInfo::exists(port.device);
        const QString trouble = exists ? OpenTrouble(port.device) : QString();
        console.Out(row(port.name, port.device, exists ? QStringLiteral("yes") : QStringLiteral("no"),
                        exists && trouble.isEmpty() ? QStringLiteral("yes") : QStringLiteral("no"),
                        number == used ? QStringLiteral("yes") : QString()));
        if (exists && !trouble.isEmpty())
            causes << QStringLiteral("%1 (%2) cannot be opened: %3").arg(port.name, port.device, trouble);
    }
    if (!remembered)
        console.Out(QStringLiteral("No port is remembered yet; COM1 is used."));
    else if (*remembered < 1 || *remembered > 4)
        console.Out(QStringLiteral("Zelto.dat holds %1, which is no port; COM1 is used.").arg(*remembered));
    for (const QString &cause : causes)
        console.Out(cause);
    return ExitStatus::Done;
}

}  // namespace

CommandDefinition PortsDefinition()
{
    return {QStringLiteral("ports"),
            QStringLiteral("ports"),
            QStringLiteral("List COM1..COM4, the device each maps to, whether it exists and opens, and the "
                           "remembered one."),
            QStringLiteral("Lists the ports COM1 to COM4 with the device each one maps to, whether that device exists "
                           "and can be opened, and which port is remembered (in Zelto.dat, the window's port "
                           "choice): the one the other commands use when no --port is given. For a device that "
                           "exists but cannot be opened the cause follows, such as \"permission denied: add your "
                           "user to the dialout group and log in again\". Opening a port only checks it; nothing "
                           "is sent."),
            {},
            {},
            {},
            &Run};
}
