#include "radio/SerialLink.h"

#include <QFileInfo>

#include <chrono>

SerialLink::SerialLink()
{
    // When the device disappears (cable pulled, virtual radio gone) QSerialPort
    // reports an error and keeps reporting it on every notification until the
    // port is closed; close it at once.
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { OnError(error); });
    // The port reads from the event loop while the program waits or idles,
    // and from TakeReceived: either way, new bytes have just come in from the
    // line. Only the newest bytes are kept, and their arrival is stamped.
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] {
        DropOldest();
        lastArrival_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    });
}

SerialLink::~SerialLink()
{
    Close();
}

QString SerialLink::DeviceName(int number)
{
    if (number < 1 || number > 4)
        return {};
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(number);
#else
    const QString fromEnvironment = qEnvironmentVariable(qPrintable(QStringLiteral("QX914B_COM%1").arg(number)));
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStringLiteral("/dev/ttyUSB%1").arg(number - 1);
#endif
}

QString SerialLink::LockedDevice(const QString &device)
{
#ifdef Q_OS_WIN
    return device;
#else
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
#endif
}

bool SerialLink::SetPortNumber(qint16 number)
{
    if (port_.isOpen()) {
        lastError_ = QStringLiteral("port number cannot change while COM%1 is open").arg(portNumber_);
        return false;
    }
    portNumber_ = number;
    return true;
}

bool SerialLink::Open()
{
    if (port_.isOpen()) {
        lastError_ = QStringLiteral("COM%1 is already open").arg(portNumber_);
        lastOpenError_ = QSerialPort::OpenError;
        return false;
    }
    const QString device = Device();
    if (device.isEmpty()) {
        lastError_ = QStringLiteral("no device for COM%1").arg(portNumber_);
        lastOpenError_ = QSerialPort::DeviceNotFoundError;
        return false;
    }
    // Opened as the device a link leads to: the serial port's lock is named
    // after the device, so every program here finds a port held whichever
    // link to it names it.
    port_.setPortName(LockedDevice(device));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    // No limit on what the port reads: a limit would leave the rest in the
    // system and make a take see the oldest bytes rather than the newest.
    // DropOldest bounds what is held instead.
    port_.setReadBufferSize(0);
    if (!port_.open(QIODevice::ReadWrite)) {
        lastOpenError_ = port_.error();
        lastError_ = device_.isEmpty() ? QStringLiteral("COM%1 (%2): %3").arg(portNumber_).arg(device, port_.errorString())
                                       : QStringLiteral("%1: %2").arg(device, port_.errorString());
        port_.clearError();
        return false;
    }
    // The cable draws its power from DTR. A pseudo-terminal has no modem lines
    // and refuses both requests; that does no harm.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(false);
    port_.clearError();
    return true;
}

void SerialLink::Close()
{
    if (port_.isOpen())
        port_.close();
    port_.clearError();
}

bool SerialLink::IsOpen() const
{
    return port_.isOpen();
}

bool SerialLink::Send(quint8 byte)
{
    if (!port_.isOpen()) {
        lastError_ = QStringLiteral("COM%1 is not open").arg(portNumber_);
        return false;
    }
    const char data = static_cast<char>(byte);
    if (port_.write(&data, 1) != 1) {
        lastError_ = port_.errorString();
        return false;
    }
    // QSerialPort writes from the event loop; push the byte out now so that
    // the waits after it are measured from the moment it left.
    port_.flush();
    return port_.isOpen();
}

QByteArray SerialLink::TakeReceived()
{
    if (!port_.isOpen())
        return {};
    // Let the port read whatever the system already holds for it, without
    // waiting: the event loop may not have run since the radio answered.
    port_.waitForReadyRead(0);
    if (!port_.isOpen())
        return {};
    return port_.readAll();
}

void SerialLink::DiscardReceived()
{
    // Both what the port has read and what the system still holds for it.
    if (port_.isOpen())
        port_.clear(QSerialPort::Input);
}

qint64 SerialLink::HeldBytes() const
{
    return port_.isOpen() ? port_.bytesAvailable() : 0;
}

void SerialLink::DropOldest()
{
    const qint64 excess = port_.bytesAvailable() - HeldBytesLimit;
    if (excess > 0)
        port_.skip(excess);
}

void SerialLink::OnError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:  // a poll that found nothing
        return;
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
        // The device went away, or the line was hung up (a read that finds
        // the end of the line reports ReadError). Either way nothing more
        // will come, and QSerialPort would go on reporting it on every pass
        // of the event loop.
        lastError_ = port_.errorString();
        Close();
        return;
    default:
        lastError_ = port_.errorString();
        return;
    }
}
