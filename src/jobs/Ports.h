#pragma once

#include "base/SystemErrors.h"

#include <QString>

#include <optional>

// A port a command talks to: one of COM1..COM4, mapped to its device as the
// window maps it (QX914B_COMn when set, else /dev/ttyUSB(n-1); on Windows
// COMn), or a device named by its path.
struct PortTarget {
    QString name;    // "COM1", or the path as given
    QString device;  // what is opened
    int number = 0;  // 1..4 for COMn, 0 for a path

    // "COM1 (/dev/ttyUSB0)" for a COM port ("COM1" where the device is the
    // name, as on Windows), the path for a path.
    QString Label() const;
};

// "COM1".."COM4" (any letter case) or a device path; nothing for anything else.
std::optional<PortTarget> ParsePort(const QString &argument);

// The COM port n (1..4).
PortTarget ComPort(int number);

// The port number remembered in the settings folder's Zelto.dat, read
// without creating the file; nothing when there is no file or it holds
// fewer than two bytes.
std::optional<qint16> RememberedPortNumber();

// The port the window would use: the remembered number when it is 1..4,
// else COM1.
PortTarget DefaultPort();

// Whether two targets name the same device (after following links).
bool SameDevice(const PortTarget &a, const PortTarget &b);

// Why a device cannot be opened, as the program finds it out: nothing is
// there, the user may not open it (with the group to join), another program
// holds it, it is no serial port, or the system refuses it for another
// reason. None when it opens. Nothing waits on a FIFO or on a line.
PortTrouble OpenTrouble(const QString &device);

// Whether `device` may be opened as a port at all, found out without
// opening it: nothing is there, or it is no serial line (a file, a folder, a
// FIFO, /dev/null, a console, or the program's own terminal, which would
// get "PROGRAM" typed into it and be left in raw mode). None for a serial
// device or a pseudo-terminal of another program (a virtual radio).
PortTrouble SerialDeviceTrouble(const QString &device);

// Why a device that refused to open did so, found out without opening it
// again: nothing is there, the user may not open it, or (it is there and
// may be opened) another program holds it. For a station that looks at
// ports again and again, where even a short open of a port another program
// works on could disturb its lines.
PortTrouble TroubleWithoutOpening(const QString &device);

// Whether the port's device is there now: a USB adapter that was pulled
// takes its device with it (on Windows, its COM port leaves the system's
// list).
bool DeviceThere(const PortTarget &target);
