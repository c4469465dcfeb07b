#include "jobs/Ports.h"

#include "radio/PortSelection.h"
#include "radio/SerialLink.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <QRegularExpression>

#include <cerrno>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif

QString PortTarget::Label() const
{
    // On Windows a COM port's device is its name: said once.
    return number > 0 && device != name ? QStringLiteral("%1 (%2)").arg(name, device) : name;
}

PortTarget ComPort(int number)
{
    return {QStringLiteral("COM%1").arg(number), SerialLink::DeviceName(number), number};
}

std::optional<PortTarget> ParsePort(const QString &argument)
{
    static const QRegularExpression com(QStringLiteral("^COM([1-4])$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = com.match(argument);
    if (match.hasMatch())
        return ComPort(match.captured(1).toInt());
#ifdef Q_OS_WIN
    // Any other COM port the system has (a USB cable is often COM5 or
    // higher), by the name Windows gives it.
    static const QRegularExpression otherCom(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch other = otherCom.match(argument);
    if (!other.hasMatch() || other.captured(1).toInt() > 256)
        return std::nullopt;
    const QString name = QStringLiteral("COM%1").arg(other.captured(1).toInt());
    return PortTarget{name, name, 0};
#else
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
    return ComPort(remembered && *remembered >= 1 && *remembered <= 4 ? *remembered : 1);
}

bool SameDevice(const PortTarget &a, const PortTarget &b)
{
    return SerialLink::LockedDevice(a.device) == SerialLink::LockedDevice(b.device);
}

namespace {
PortTrouble Trouble(PortProblem problem, int error = 0)
{
    return {problem, {}, error};
}
}  // namespace

PortTrouble OpenTrouble(const QString &device)
{
#ifndef Q_OS_WIN
    const QByteArray name = QFile::encodeName(device);
    const auto denied = [&] {
        const QString group = QFileInfo(device).group();
        return PortTrouble{PortProblem::PermissionDenied, group == QLatin1String("root") ? QString() : group, 0};
    };
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Trouble(PortProblem::NoDevice) : Trouble(PortProblem::System, errno);
    // A file, a folder or a FIFO is looked at, never opened.
    if (!S_ISCHR(status.st_mode))
        return Trouble(PortProblem::NotSerialPort);
    if (::access(name.constData(), R_OK | W_OK) != 0 && errno == EACCES)
        return denied();
    // The device opened as the serial port opens it, without waiting on
    // its lines: a program that holds it for itself makes it busy.
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        switch (errno) {
        case EBUSY: return Trouble(PortProblem::InUse);
        case EACCES:
        case EPERM: return denied();
        case ENODEV:
        case ENXIO:
        case ENOENT: return Trouble(PortProblem::NoDevice);
        default: return Trouble(PortProblem::System, errno);
        }
    }
    const bool terminal = ::isatty(fd) != 0;
    ::close(fd);
    if (!terminal)
        return Trouble(PortProblem::NotSerialPort);
#endif
    SerialLink link;
    link.SetDevice(device);
    if (link.Open()) {
        link.Close();
        return {};
    }
    switch (link.LastOpenError()) {
    case QSerialPort::DeviceNotFoundError: return Trouble(PortProblem::NoDevice);
    // The device exists and may be opened: what keeps the serial port from
    // it is another program's lock on the port (on Windows, the port open in
    // another program).
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError: return Trouble(PortProblem::InUse);
    default: return Trouble(PortProblem::Unknown);
    }
}

#ifdef Q_OS_LINUX
namespace {

// The devices of the program's own terminal: its standard streams' and its
// controlling terminal's. Bytes for a radio must never reach them.
bool OwnTerminal(dev_t device)
{
    struct stat status {};
    for (const int fd : {0, 1, 2})
        if (::isatty(fd) && ::fstat(fd, &status) == 0 && S_ISCHR(status.st_mode) && status.st_rdev == device)
            return true;
    const int fd = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool same = ::fstat(fd, &status) == 0 && status.st_rdev == device;
    ::close(fd);
    return same;
}

// Whether the character device is a serial line of the system: a pseudo-
// terminal's slave, or a device of the system's tty class that is none of
// the consoles (a USB adapter, a built-in serial port).
bool SerialLine(dev_t device)
{
    const unsigned major = ::major(device);
    const unsigned minor = ::minor(device);
    // Pseudo-terminal slaves (/dev/pts/N).
    if (major >= 136 && major <= 143)
        return true;
    // /dev/tty, /dev/console, /dev/ptmx, and the virtual consoles tty0..tty63.
    if (major == 5 || (major == 4 && minor < 64))
        return false;
    const QString subsystem =
        QFileInfo(QStringLiteral("/sys/dev/char/%1:%2/subsystem").arg(major).arg(minor)).canonicalFilePath();
    return subsystem.endsWith(QLatin1String("/tty"));
}

}  // namespace
#endif

PortTrouble SerialDeviceTrouble(const QString &device)
{
#ifdef Q_OS_LINUX
    const QByteArray name = QFile::encodeName(device);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Trouble(PortProblem::NoDevice) : Trouble(PortProblem::System, errno);
    if (!S_ISCHR(status.st_mode) || !SerialLine(status.st_rdev) || OwnTerminal(status.st_rdev))
        return Trouble(PortProblem::NotSerialPort);
    return {};
#elif defined(Q_OS_WIN)
    Q_UNUSED(device);
    return {};
#else
    const QByteArray name = QFile::encodeName(device);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Trouble(PortProblem::NoDevice) : Trouble(PortProblem::System, errno);
    return S_ISCHR(status.st_mode) ? PortTrouble{} : Trouble(PortProblem::NotSerialPort);
#endif
}

PortTrouble TroubleWithoutOpening(const QString &device)
{
#ifndef Q_OS_WIN
    const QByteArray name = QFile::encodeName(device);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Trouble(PortProblem::NoDevice) : Trouble(PortProblem::System, errno);
    if (!S_ISCHR(status.st_mode))
        return Trouble(PortProblem::NotSerialPort);
    if (::access(name.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
        const QString group = QFileInfo(device).group();
        return PortTrouble{PortProblem::PermissionDenied, group == QLatin1String("root") ? QString() : group, 0};
    }
    return Trouble(PortProblem::InUse);
#else
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports)
        if (port.portName().compare(device, Qt::CaseInsensitive) == 0)
            return Trouble(PortProblem::InUse);
    return Trouble(PortProblem::NoDevice);
#endif
}

bool DeviceThere(const PortTarget &target)
{
#ifdef Q_OS_WIN
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports)
        if (port.portName().compare(target.device, Qt::CaseInsensitive) == 0)
            return true;
    return false;
#else
    return QFileInfo::exists(target.device);
#endif
}
