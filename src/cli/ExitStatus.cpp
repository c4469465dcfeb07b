/*
 * Maps the outcomes of radio commands and jobs onto the program's exit statuses and combines the
 * statuses of several ports. An ExitStatus's own value is its exit code, and Worst relies on a
 * higher number meaning a worse result.
 */
#include "cli/ExitStatus.h"

#include <algorithm>

ExitStatus ExitStatusOf(RadioCommandOutcome outcome)
{
    switch (outcome) {
    case RadioCommandOutcome::Completed: return ExitStatus::Done;
    // The file's scan settings cannot be sent: the fault is in the file.
    case RadioCommandOutcome::ScanSettingsRejected: return ExitStatus::FileProblem;
    case RadioCommandOutcome::NoRadio: return ExitStatus::NoRadio;
    case RadioCommandOutcome::ConnectionLost: return ExitStatus::ConnectionLost;
    case RadioCommandOutcome::Stopped: return ExitStatus::Stopped;
    }
    // This is reached only for a value outside the listed enumerators, which is treated as a lost
    // connection.
    return ExitStatus::ConnectionLost;
}

ExitStatus ExitStatusOf(JobStatus status)
{
    switch (status) {
    case JobStatus::Done: return ExitStatus::Done;
    case JobStatus::Differences: return ExitStatus::Differences;
    case JobStatus::FileProblem: return ExitStatus::FileProblem;
    case JobStatus::NoRadio: return ExitStatus::NoRadio;
    case JobStatus::ConnectionLost: return ExitStatus::ConnectionLost;
    case JobStatus::Stopped: return ExitStatus::Stopped;
    }
    return ExitStatus::ConnectionLost;
}

ExitStatus Worst(ExitStatus a, ExitStatus b)
{
    // One port Done (0) and another NoRadio (4) give 4. Equal statuses give that status.
    return static_cast<ExitStatus>(std::max(ExitCode(a), ExitCode(b)));
}

int ExitCode(ExitStatus status)
{
    // The enumerator's value is the code itself, so the numbers in ExitStatusHelp must agree with
    // the enum's values.
    return static_cast<int>(status);
}

QString ExitStatusHelp()
{
    // It ends with a line feed and comes last in both helps, which RunCli chops before printing.
    return QStringLiteral(
        "Exit status:\n"
        "  0  done\n"
        "  1  differences found (verify, diff, write --verify), or findings (check; with\n"
        "     --strict notes too), or import-csv saved a file that write would refuse\n"
        "  2  wrong usage; nothing was opened, read or written\n"
        "  3  a file could not be read or written (nothing was written), or the file's\n"
        "     scan settings cannot be sent (扫描信道设置错误 !), or the radio cannot hold\n"
        "     its values as written (write without --force), or values lie outside\n"
        "     --allow's limits (write), or --strict refused a change or an unusual value\n"
        "     (write, import-csv; nothing was sent or written)\n"
        "  4  no radio answered the handshake (未连接对讲机!)\n"
        "  5  the connection was lost during the exchange (连接错误,请重试!)\n"
        "  6  stopped by a signal (SIGINT, SIGTERM or SIGHUP; Ctrl+C) between two blocks;\n"
        "     each radio's line says where it stopped (a second signal ends the program\n"
        "     at once)\n"
        "  With several ports the status is the worst of them (the highest number).\n");
}
