/*
 * Shared pieces of the command-line subcommands: usage errors with a pointer to help, reporting of
 * a Failure, and the --port and --output options. PortsOf parses every --port value and rejects
 * unparsable or repeated devices before it applies the single-port rule.
 */
#include "cli/Command.h"

#include "cli/Console.h"

#include <QCoreApplication>

namespace {
// What the command line says comes in the language the program shows.
struct CommandText {
    Q_DECLARE_TR_FUNCTIONS(Command)
};
}  // namespace

ExitStatus UsageError(CliContext &context, const QString &about, const QString &message)
{
    context.console.Err(message);
    // With about empty the hint is "PROGRAM --help"; with about set to a command such as "write"
    // it becomes "PROGRAM write --help".
    context.console.Err(CommandText::tr("用 '%1 %2--help' 查看用法。").arg(ProgramName(), about.isEmpty() ? QString() : about + QLatin1Char(' ')));
    return ExitStatus::Usage;
}

ExitStatus Report(CliContext &context, const Failure &failure)
{
    // A usage failure is prefixed with the current command and followed by that command's help
    // hint. Any other failure prints only its message and keeps its own status.
    if (failure.status == ExitStatus::Usage)
        return UsageError(context, context.command, QStringLiteral("%1: %2").arg(context.command, failure.message));
    context.console.Err(failure.message);
    return failure.status;
}

QCommandLineOption PortOption(bool several)
{
    return QCommandLineOption(
        {QStringLiteral("p"), QStringLiteral("port")},
        several ? QStringLiteral("The port of a radio: COM1..COM4 or a device path. Give it once for each radio; "
                                 "all of them are programmed at the same time. Without it, the remembered port.")
                : QStringLiteral("The port of the radio: COM1..COM4 or a device path. Without it, the remembered port."),
        QStringLiteral("PORT"));
}

std::optional<Failure> PortsOf(const QCommandLineParser &parser, bool several, QList<PortTarget> &targets)
{
    targets.clear();
    const QStringList values = parser.values(QStringLiteral("port"));
    for (const QString &value : values) {
        const std::optional<PortTarget> target = ParsePort(value);
        if (!target)
            return Failure{ExitStatus::Usage,
                           CommandText::tr("'%1' 不是端口；请给出 COM1..COM4 或设备的路径").arg(value)};
        // Each new target is compared with every target already accepted, so the message names
        // both spellings of the same device.
        for (const PortTarget &earlier : targets)
            if (SameDevice(earlier, *target))
                return Failure{ExitStatus::Usage,
                               CommandText::tr("同一个设备给出了两次: %1, %2").arg(earlier.name, target->name)};
        targets << *target;
    }
    if (!several && targets.size() > 1)
        return Failure{ExitStatus::Usage, CommandText::tr("--port 只能给出一次")};
    // With no --port at all, DefaultPort is used, so targets is never empty when this returns
    // success.
    if (targets.isEmpty())
        targets << DefaultPort();
    return std::nullopt;
}

QCommandLineOption OutputOption(const QString &valueName, const QString &description)
{
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, description, valueName);
}
