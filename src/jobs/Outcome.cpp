/*
 * Turns what the runner saw of a failed job into one JobCause and gives each cause its words: the
 * likely cause, what to do about it, and both joined by a full-width colon. ClassifyFailure
 * chooses the cause. CauseText, RemedyText and CauseLine only map it to text translated under the
 * JobOutcome context, and give empty text for None.
 */
#include "jobs/Outcome.h"

#include <QCoreApplication>

namespace {
// Lends tr() the JobOutcome context, so these strings are translated together whatever class shows
// them.
struct OutcomeText {
    Q_DECLARE_TR_FUNCTIONS(JobOutcome)
};
}  // namespace

JobCause ClassifyFailure(const JobObservation &seen)
{
    // A job that neither stopped at the handshake nor lost the line is no port failure, even when
    // port trouble was recorded.
    if (!seen.noHandshake && !seen.lost)
        return JobCause::None;
    // A port that did not open outranks every later sign. Only PortProblem::None goes on to the
    // checks below, and any problem not named here, such as NotSerialPort or System, becomes
    // PortRefused.
    switch (seen.openTrouble.problem) {
    case PortProblem::None: break;
    case PortProblem::NoDevice: return JobCause::AdapterRemoved;
    case PortProblem::InUse: return JobCause::PortHeld;
    case PortProblem::PermissionDenied: return JobCause::NoPortRights;
    default: return JobCause::PortRefused;
    }
    if (seen.deviceGone)
        return JobCause::AdapterRemoved;
    if (seen.lateBytes)
        return JobCause::AnswersTooLate;
    if (seen.answerRejected)
        return JobCause::WrongAnswer;
    // Silence is left: at the handshake nothing ever answered, otherwise the radio stopped.
    return seen.noHandshake ? JobCause::NoRadio : JobCause::StoppedAnswering;
}

QString CauseText(JobCause cause)
{
    switch (cause) {
    case JobCause::None: return {};
    case JobCause::NoRadio: return OutcomeText::tr("端口上没有对讲机应答");
    case JobCause::StoppedAnswering: return OutcomeText::tr("对讲机在中途停止了应答");
    case JobCause::AnswersTooLate: return OutcomeText::tr("对讲机应答太迟，等待时间已过");
    case JobCause::AdapterRemoved: return OutcomeText::tr("写频线（USB 转串口）已拔出或不在");
    case JobCause::PortHeld: return OutcomeText::tr("端口被其他程序占用");
    case JobCause::WrongAnswer: return OutcomeText::tr("端口上的设备应答不对");
    case JobCause::PortRefused: return OutcomeText::tr("系统不让打开端口");
    case JobCause::NoPortRights: return OutcomeText::tr("没有使用此端口的权限");
    }
    return {};
}

QString RemedyText(JobCause cause)
{
    switch (cause) {
    case JobCause::None: return {};
    case JobCause::NoRadio: return OutcomeText::tr("检查对讲机已开机、写频线两头插好");
    case JobCause::StoppedAnswering: return OutcomeText::tr("检查电池和写频线插头，再试一次");
    case JobCause::AnswersTooLate: return OutcomeText::tr("换一条写频线或 USB 口，关掉让电脑忙的程序后再试");
    case JobCause::AdapterRemoved: return OutcomeText::tr("重新插好写频线后再试");
    case JobCause::PortHeld: return OutcomeText::tr("关闭占用端口的程序（另一个写频软件或串口终端）后再试");
    case JobCause::WrongAnswer: return OutcomeText::tr("确认接的是 QX-914B 和它的写频线，再试一次");
    case JobCause::PortRefused: return OutcomeText::tr("按端口后面说的原因处理，或请管理这台电脑的人帮忙");
    case JobCause::NoPortRights:
        // The group and the command are filled in from SerialDevicesGroup and JoinGroupCommand.
        return OutcomeText::tr("把用户加入 %1 组（%2），然后注销并重新登录")
            .arg(SerialDevicesGroup(), JoinGroupCommand(SerialDevicesGroup()));
    }
    return {};
}

QString CauseLine(JobCause cause)
{
    // Returns early so None never yields a lone "：".
    if (cause == JobCause::None)
        return {};
    return OutcomeText::tr("%1：%2").arg(CauseText(cause), RemedyText(cause));
}
