#pragma once

#include "radio/RadioLink.h"

#include <QSerialPort>
#include <QString>

// The serial port to the radio: COM1..COM4 at 9600 bit/s, 8 data bits, no
// parity, 1 stop bit, no flow control, DTR raised and RTS not, raw bytes.
// Reception is polled: TakeReceived lets the port fetch what the system
// already holds and returns all of it. The port stays open for the whole run
// while nobody takes, so what is held is bounded: a peer that keeps talking
// (a wrong device on the port) costs at most HeldBytesLimit, the oldest bytes
// going first. Errors never leave the link; they show as refused requests and
// empty takes, and when the device goes away or the line is hung up the link
// closes itself.
class SerialLink : public RadioLink {
public:
    SerialLink();
    ~SerialLink() override;
    SerialLink(const SerialLink &) = delete;
    SerialLink &operator=(const SerialLink &) = delete;

    bool SetPortNumber(qint16 number) override;
    qint16 PortNumber() const override { return portNumber_; }
    bool Open() override;
    void Close() override;
    bool IsOpen() const override;
    bool Send(quint8 byte) override;
    QByteArray TakeReceived() override;
    // Drops what the link and the system hold of received bytes.
    void DiscardReceived() override;

    // The most the link holds of received bytes that were not taken: far
    // more than the longest answer of the radio (12 bytes).
    static constexpr qint64 HeldBytesLimit = 4096;
    // Received bytes the link holds now, not counting what the system still
    // has for the port.
    qint64 HeldBytes() const;
    // Stamped on the steady clock, as SystemClock measures.
    std::optional<qint64> LastArrivalNs() const override { return lastArrival_; }

    // The device behind COM port `number`: on Windows "COMn"; elsewhere the
    // path in QX914B_COMn when set, else /dev/ttyUSB(n-1). Empty outside 1..4.
    static QString DeviceName(int number);

    // The device that `device` names, as the port is opened and locked: on
    // Unix the path after every link (the serial port's lock file is named
    // after it, so two links to one device share one lock); on Windows the
    // COM port's own name.
    static QString LockedDevice(const QString &device);

    // A device to open instead of the port number's: a cable named by its
    // path. Empty (the default) goes back to DeviceName(PortNumber()).
    void SetDevice(const QString &device) { device_ = device; }
    // The device Open uses.
    QString Device() const { return device_.isEmpty() ? DeviceName(portNumber_) : device_; }

    // What the last failed request ran into, for logs and tools.
    QString LastError() const { return lastError_; }
    // The serial port's own kind of error of the last Open that failed.
    QSerialPort::SerialPortError LastOpenError() const { return lastOpenError_; }

private:
    void OnError(QSerialPort::SerialPortError error);
    void DropOldest();

    QSerialPort port_;
    qint16 portNumber_ = 1;
    QString device_;
    QString lastError_;
    QSerialPort::SerialPortError lastOpenError_ = QSerialPort::NoError;
    std::optional<qint64> lastArrival_;
};
