#pragma once

#include "jobs/JobRunner.h"
#include "radio/RadioCommand.h"

#include <QString>

// How the command line program ends, one status for each kind of result.
// The numbers are part of the program's interface (scripts test them); a
// number keeps its meaning once given.
enum class ExitStatus : int {
    Done = 0,            // the command did what it was asked
    Differences = 1,     // verify or diff found differences, or check findings
    Usage = 2,           // wrong usage: nothing was opened, read or written
    FileProblem = 3,     // a file could not be read or written, or its configuration cannot be sent as written
    NoRadio = 4,         // no radio answered the handshake ("未连接对讲机!")
    ConnectionLost = 5,  // the radio stopped answering during the exchange ("连接错误,请重试!")
    Stopped = 6,         // a signal (SIGINT, SIGTERM, SIGHUP) stopped the exchanges between two blocks
};

// The one place where results become exit statuses.
ExitStatus ExitStatusOf(RadioCommandOutcome outcome);
ExitStatus ExitStatusOf(JobStatus status);

// The worse of two statuses: with several radios the program ends with the
// worst of theirs. A higher number is worse.
ExitStatus Worst(ExitStatus a, ExitStatus b);

int ExitCode(ExitStatus status);

// The "Exit status:" section of the help texts.
QString ExitStatusHelp();

// A failure on its way up to main: its status and its message, which already
// names what it is about ("fleet.zlt: 对讲机文件打开失败! (...)").
struct Failure {
    ExitStatus status = ExitStatus::FileProblem;
    QString message;
};
