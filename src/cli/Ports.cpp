/*
 * Turns command line port arguments into PortTargets and probes them. "COM1".."COM4", in any case,
 * become SerialLink's device for that number with the number kept; on systems other than Windows
 * an explicit path is taken as its own device with number 0. The default is the remembered number
 * when it lies in 1..4, else COM1. SameDevice compares resolved device paths, and OpenTrouble
 * gives the reason a device cannot be opened, or an empty text when it can.
 */
#include "cli/Ports.h"

#include "radio/PortSelection.h"
#include "radio/SerialLink.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

QString PortTarget::Label() const
{
    // Number 0 marks a raw device path, whose name and device are one text, so only numbered ports
    // show both: "COM2 (device)".
    return number > 0 ? QStringLiteral("%1 (%2)").arg(name, device) : name;
}

PortTarget ComPort(int number)
{
    return {QStringLiteral("COM%1").arg(number), SerialLink::DeviceName(number), number};
}

std::optional<PortTarget> ParsePort(const QString &argument)
{
    // Only 1..4 match: "com3" gives COM3, while "COM5" is no match and, on Windows, no port at
    // all.
    static const QRegularExpression com(QStringLiteral("^COM([1-4])$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = com.match(argument);
    if (match.hasMatch())
        return ComPort(match.captured(1).toInt());
#ifdef Q_OS_WIN
    return std::nullopt;
#else
    // A bare name such as "ttyUSB0" is refused; only absolute paths or ones starting "./" or "../"
    // pass.
    if (!argument.startsWith(QLatin1Char('/')) && !argument.startsWith(QLatin1String("./"))
        && !argument.startsWith(QLatin1String("../")))
        return std::nullopt;
    return PortTarget{argument, argument, 0};
#endif
}

std::optional<qint16> RememberedPortNumber()
{
    return PortSettingFile().Load();
}

PortTarget DefaultPort()
{
    const std::optional<qint16> remembered = RememberedPortNumber();
    // A remembered 3 gives COM3; a remembered 7, or nothing remembered, gives COM1.
    return ComPort(remembered && *remembered >= 1 && *remembered <= 4 ? *remembered : 1);
}

bool SameDevice(const PortTarget &a, const PortTarget &b)
{
    const auto canonical = [](const QString &device) {
        // canonicalFilePath resolves links and is empty for a path that does not exist; then the
        // text itself is compared, so two missing devices match only when spelled alike.
        const QString path = QFileInfo(device).canonicalFilePath();
        return path.isEmpty() ? device : path;
    };
    return canonical(a.device) == canonical(b.device);
}

QString OpenTrouble(const QString &device)
{
#ifndef Q_OS_WIN
    const QFileInfo info(device);
    // Existence and access rights are tested first because they give a plainer reason than a
    // failed open.
    if (!info.exists())
        return QStringLiteral("no such device");
    if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0 && errno == EACCES) {
        const QString group = info.group();
        // The group hint is given only when the device belongs to a named group other than root.
        if (!group.isEmpty() && group != QLatin1String("root"))
            return QStringLiteral("permission denied: add your user to the %1 group and log in again").arg(group);
        return QStringLiteral("permission denied");
    }
#endif
    // A real open is the last test; when it succeeds the port is closed again and the empty text
    // means no trouble.
    SerialLink link;
    link.SetDevice(device);
    if (link.Open()) {
        link.Close();
        return {};
    }
    // The serial port's own words, without the device's name in front.
    const QString error = link.LastError();
    // With device "/dev/ttyUSB0" and error "/dev/ttyUSB0: Permission denied" the result is
    // "Permission denied"; an error without that prefix is returned whole.
    return error.startsWith(device + QStringLiteral(": ")) ? error.mid(device.size() + 2) : error;
}
