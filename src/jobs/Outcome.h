#pragma once

#include "base/SystemErrors.h"

#include <QString>

// Why a radio's job failed, as far as the program can see it from the port
// and the line, so that the person at the bench knows what to do. A value
// keeps its meaning once given; new ones go at the end.
enum class JobCause {
    None,              // the job did not fail, or failed for a reason of its own (a file)
    NoRadio,           // the port opened, nothing answered the handshake
    StoppedAnswering,  // the radio answered, then went quiet in the middle of the exchange
    AnswersTooLate,    // the answer came, but after the wait for it had ended
    AdapterRemoved,    // the device went away (USB adapter pulled), or is not there
    PortHeld,          // another program holds the port
    WrongAnswer,       // something answered, but not with what the exchange accepts
    PortRefused,       // the system refused the port for another reason
    NoPortRights,      // the user may not use the port (not in the serial devices' group)
};

// What the runner saw of a job that did not complete.
struct JobObservation {
    bool noHandshake = false;  // it ended at the handshake ("未连接对讲机!")
    bool lost = false;         // it ended during the blocks ("连接错误,请重试!")
    PortTrouble openTrouble;   // why the port did not open, when it did not
    bool deviceGone = false;   // the device was gone, or the line hung up, at the end
    bool lateBytes = false;    // bytes came in after the failed take had ended
    bool answerRejected = false;  // the last take held bytes that were not accepted
};

// The one place where what was seen becomes a cause: a port that did not
// open says why first, then a vanished device, then a late answer, then an
// answer that was not accepted; what is left is silence.
JobCause ClassifyFailure(const JobObservation &seen);

// The likely cause in a few words: "端口被其他程序占用". Empty for None.
QString CauseText(JobCause cause);
// What to do about it: "关闭占用端口的程序后再试". Empty for None.
QString RemedyText(JobCause cause);
// Both in one line: "端口被其他程序占用：关闭占用端口的程序（另一个写频软件或串口终端）后再试".
// Empty for None.
QString CauseLine(JobCause cause);
