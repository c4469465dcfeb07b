#pragma once

#include <QFileDevice>
#include <QString>

// Why the system refused to open, make, read or write a file or a serial
// port, as the program says it: a short phrase in the language the program
// shows, from this one table. The C library's and Qt's own texts are English
// whatever the language, so no message of the programs ever shows them.

// The reason for the error number (errno) of a failed system call:
// "没有权限" / "permission denied", "磁盘已满" / "no space left on the disk".
// A number outside the table is named by its number ("系统错误 121").
QString SystemErrorText(int error);

// The reason for a failed operation on `file`: the error number the system
// gave (`error`, errno as the failed call left it) when there is one, else
// the kind of failure Qt reports for the file.
QString FileFailureText(const QFileDevice &file, int error);

// Why a serial port did not open, as the program finds it out.
enum class PortProblem {
    None,
    NoDevice,          // nothing is at the port's path
    PermissionDenied,  // the user may not open the device (not in its group)
    InUse,             // another program holds the port (its lock file, or exclusive use)
    NotSerialPort,     // a file, a folder or a device that is no serial port
    System,            // another refusal of the system, with its error number
    Unknown,           // the serial port refused without a reason the program knows
};

struct PortTrouble {
    PortProblem problem = PortProblem::None;
    QString group;  // PermissionDenied: the group the device belongs to, when not root's
    int error = 0;  // System: the error number

    bool operator==(const PortTrouble &other) const = default;
};

// The group whose members may use serial devices on Debian, and the command
// that adds the user to a group, exactly as the README, the manual pages and
// the help give it: "sudo usermod -aG dialout $USER".
QString SerialDevicesGroup();
QString JoinGroupCommand(const QString &group);

// "没有这个设备" / "no such device", "端口被其他程序占用" / "the port is in
// use by another program", and for a device the user may not use, the
// group to join and the command that joins it.
// Empty for None.
QString PortTroubleText(const PortTrouble &trouble);
