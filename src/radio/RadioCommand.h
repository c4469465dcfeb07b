#pragma once

#include "radio/MemoryImage.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class Clock;
class ConfigurationSession;
class Dialogs;
class PortSelection;
class ProgrammingProtocol;
class RadioLink;

// What the read and write commands borrow from the main window for one run:
// the configuration session they fill or send, the protocol with its
// PerByteDelay, the line and its port choice, the clock of every wait and the
// dialogs for their messages.
struct RadioCommandParts {
    ConfigurationSession &session;
    ProgrammingProtocol &protocol;
    RadioLink &link;
    Clock &clock;
    PortSelection &ports;
    Dialogs &dialogs;
};

// How a read or write ended. Every outcome but Completed has shown its message.
// A value keeps its meaning once given; new ones go at the end.
enum class RadioCommandOutcome {
    Completed,
    ScanSettingsRejected,  // write only: "扫描信道设置错误 !", nothing sent
    NoRadio,               // the handshake was not accepted: "未连接对讲机!"
    ConnectionLost,        // a judged answer was not accepted: "连接错误,请重试!"
    Stopped,               // stopped on request between two blocks (a signal, the station closing): "已停止"
};

// Told of every block a read or write has moved: the block's address and its
// eight data bytes (as read, or as sent and accepted), in the order they go
// over the line. Front ends use it for progress in blocks and to keep the
// bytes read.
using BlockObserver = std::function<void(quint16 address, const MemoryBlock &data)>;

// The texts the commands show, in the language the program shows.
namespace RadioCommandText {
inline QString Caption() { return QCoreApplication::translate("RadioCommand", "系统信息"); }
inline QString NoRadio() { return QCoreApplication::translate("RadioCommand", "未连接对讲机!"); }
inline QString ConnectionLost() { return QCoreApplication::translate("RadioCommand", "连接错误,请重试!"); }
inline QString Stopped() { return QCoreApplication::translate("RadioCommand", "已停止"); }
inline QString ScanSettingsRejected() { return QCoreApplication::translate("RadioCommand", "扫描信道设置错误 !"); }
inline QString Reading() { return QCoreApplication::translate("RadioCommand", "正在读频..."); }
inline QString Writing() { return QCoreApplication::translate("RadioCommand", "正在写频..."); }
}  // namespace RadioCommandText

// The outcome of a handshake or block that failed: Stopped when the
// protocol was asked to stop, else `failed`.
RadioCommandOutcome FailedOrStopped(const ProgrammingProtocol &protocol, RadioCommandOutcome failed);

// The one table from an outcome to the message the commands show for it;
// empty for Completed, which shows nothing. Both front ends take their
// sentences from here.
QString OutcomeMessage(RadioCommandOutcome outcome);

// The steps the read and write commands share.
namespace RadioCommandSteps {

// Loads the stored port choice and, when the port is closed, opens it and
// waits PerByteDelay as it stands before this run's handshake (0 before the
// first read or write, 10 afterwards). A port that cannot be opened is not
// reported: the handshake then hears nothing. Last, drops what the port
// received while no command ran.
void TakeTheLine(const RadioCommandParts &parts);

// Shows the status text, waits 10 ms, then shows the progress bar at 0 of
// `maximum`.
void ShowProgress(const RadioCommandParts &parts, int maximum, const QString &statusText);

// Clears the status text and hides the progress bar.
void HideProgress(const RadioCommandParts &parts);

// The outcome's message in a message box with the caption "系统信息" and a
// warning icon.
void ShowOutcome(const RadioCommandParts &parts, RadioCommandOutcome outcome);

}  // namespace RadioCommandSteps
