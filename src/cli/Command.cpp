#include "cli/Command.h"

#include "cli/Console.h"

ExitStatus UsageError(CliContext &context, const QString &about, const QString &message)
{
    context.console.Err(message);
    context.console.Err(QStringLiteral("Try '%1 %2--help'.").arg(ProgramName(), about.isEmpty() ? QString() : about + QLatin1Char(' ')));
    return ExitStatus::Usage;
}

ExitStatus Report(CliContext &context, const Failure &failure)
{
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
                           QStringLiteral("'%1' is not a port: give COM1..COM4 or a device path").arg(value)};
        for (const PortTarget &earlier : targets)
            if (SameDevice(earlier, *target))
                return Failure{ExitStatus::Usage,
                               QStringLiteral("%1 and %2 are the same device").arg(earlier.name, target->name)};
        targets << *target;
    }
    if (!several && targets.size() > 1)
        return Failure{ExitStatus::Usage, QStringLiteral("--port is given more than once")};
    if (targets.isEmpty())
        targets << DefaultPort();
    return std::nullopt;
}

QCommandLineOption OutputOption(const QString &valueName, const QString &description)
{
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, description, valueName);
}
