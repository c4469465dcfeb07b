#include "alignment/AlignmentSession.h"

#include "radio/AnswerTake.h"
#include "radio/Clock.h"
#include "radio/ProgrammingProtocol.h"
#include "radio/RadioLink.h"
#include "base/Dialogs.h"

namespace {

// The messages, in the language the window shows.
QString Caption() { return AlignmentSession::tr("系统信息"); }
// The opening's message has an ASCII comma, the later ones a full-width one.
QString OpeningFailed() { return AlignmentSession::tr("连接错误,请退出!"); }
QString ExchangeFailed() { return AlignmentSession::tr("连接错误，请退出!"); }
QString BatteryFailed() { return AlignmentSession::tr("连接错误!"); }

const QChar CarriageReturn(13);

// The blocks the opening reads (the radio's band and alignment memory),
// in order, each with the same waits; no answer is judged or kept.
constexpr quint16 OpeningBlocks[] = {0x0200, 0x0208, 0x0210, 0x0218, 0x0220, 0x0228, 0x0230, 0x0238,
                                     0x0240, 0x0248, 0x0250, 0x0258, 0x03E0, 0x03E8, 0x03F0, 0x03F8};
constexpr ReadWaits OpeningReadWaits{/*leadIn*/ 0,     /*beforeTake*/ 40, /*afterTake*/ 10,
                                     /*beforeAck*/ 0,  /*afterAck*/ 10,   /*blockingPauseAfterAck*/ false,
                                     /*judged*/ false, /*trailing*/ 0};

// What each adjustable step shows in Label8.
QString Instruction(int step)
{
    switch (step) {
    case 1:
        return AlignmentSession::tr("请调整VR2使发射频率误差在+/-100HZ") + CarriageReturn
               + AlignmentSession::tr("按回车键进入调整功率");
    case 2:
        return AlignmentSession::tr("调整功率(按左箭头按键减小,按右箭头按键增大)") + CarriageReturn
               + AlignmentSession::tr("按回车键进入调整电池");
    case 3:
        return AlignmentSession::tr("调整电池(按左箭头按键减小,按右箭头按键增大)") + CarriageReturn
               + AlignmentSession::tr("按回车键进入调整SQL");
    case 4:
        return AlignmentSession::tr("调整SQL(按左箭头按键减小,按右箭头按键增大)") + CarriageReturn
               + AlignmentSession::tr("按回车键保存数据");
    }
    return {};
}

AlignmentParameter ParameterOfStep(int step)
{
    switch (step) {
    case 2: return AlignmentParameter::Power;
    case 3: return AlignmentParameter::Battery;
    case 4: return AlignmentParameter::Squelch;
    }
    return AlignmentParameter::Frequency;
}

// Keeps the count of running exchanges for as long as one runs.
class ExchangeGuard {
public:
    explicit ExchangeGuard(int &count) : count_(count) { ++count_; }
    ~ExchangeGuard() { --count_; }
    ExchangeGuard(const ExchangeGuard &) = delete;
    ExchangeGuard &operator=(const ExchangeGuard &) = delete;

private:
    int &count_;
};

}  // namespace

AlignmentSession::AlignmentSession(RadioLink &link, Clock &clock, ProgrammingProtocol &protocol, Dialogs &dialogs,
                                   AlignmentFlags &flags, QObject *parent)
    : QObject(parent), link_(link), clock_(clock), protocol_(protocol), dialogs_(dialogs), flags_(flags)
{
}

QString AlignmentSession::LabelText(int number) const
{
    switch (number) {
    case 1: return label1_;
    case 2: return label2_;
    case 3: return label3_;
    case 8: return label8_;
    }
    return {};
}

int AlignmentSession::CurrentStep() const
{
    for (int number = 1; number <= 4; ++number)
        if (Box(number).set)
            return number;
    return 0;
}

// ------------------------------------------------------------ control state

void AlignmentSession::SetStepBox(int number, bool set)
{
    StepBox &box = boxes_.at(static_cast<size_t>(number - 1));
    if (box.set == set)
        return;
    box.set = set;
    Q_EMIT Changed();
    if (set && !closed_)
        RunStep(number);
}

void AlignmentSession::EnableBox(int number, bool enabled)
{
    boxes_.at(static_cast<size_t>(number - 1)).enabled = enabled;
    Q_EMIT Changed();
}

void AlignmentSession::EnableLabel(int number, bool enabled)
{
    labelEnabled_.at(static_cast<size_t>(number - 4)) = enabled;
    Q_EMIT Changed();
}

void AlignmentSession::ShowText(int number, bool visible)
{
    textVisible_.at(static_cast<size_t>(number - 1)) = visible;
    Q_EMIT Changed();
}

void AlignmentSession::SetLabel(int number, const QString &text)
{
    switch (number) {
    case 1: label1_ = text; break;
    case 2: label2_ = text; break;
    case 3: label3_ = text; break;
    case 8: label8_ = text; break;
    default: return;
    }
    Q_EMIT Changed();
}

void AlignmentSession::ShowValue()
{
    SetLabel(3, tr("Data:") + QString::number(adjustValue_));
}

void AlignmentSession::DrawBars()
{
    barsDrawn_ = adjustValue_;
    Q_EMIT Changed();
}

void AlignmentSession::ClearDrawing()
{
    barsDrawn_.reset();
    Q_EMIT Changed();
}

void AlignmentSession::Warn(const QString &text)
{
    if (closed_)
        return;
    dialogs_.Message(Caption(), text, MessageIcon::Warning);
}

// ------------------------------------------------------------ exchanges

void AlignmentSession::RunSteps(std::span<const ExchangeStep> steps, int replyBytes)
{
    for (const ExchangeStep &step : steps) {
        switch (step.kind) {
        case ExchangeStep::Kind::Send:
            link_.Send(static_cast<quint8>(step.value));  // a closed port sends nothing; the take shows it
            break;
        case ExchangeStep::Kind::Wait:
            clock_.Delay(step.value);
            break;
        case ExchangeStep::Kind::Take:
            // The replies' full length is not known: a late one is complete
            // once it holds the bytes that are read and the line is quiet.
            replyBuffer_ = TakeAnswer(link_, clock_, ExpectedAnswer::AtLeastThenQuiet(replyBytes),
                                      protocol_.LateAnswers());
            break;
        }
    }
}

bool AlignmentSession::RunExchange(AlignmentParameter parameter, AlignmentAction action)
{
    const std::optional<ExchangeScript> script = ScriptFor(parameter, action);
    if (!script || closed_)
        return false;
    ExchangeGuard running(exchanges_);
    const WireStepScope step(link_, {script->name});
    RunSteps(script->attempt, script->replyBytes);
    if (!script->repetition.empty() && !ReplyAccepted(script->check, replyBuffer_))
        RunSteps(script->repetition, script->replyBytes);
    RunSteps(script->closing, script->replyBytes);
    return ReplyAccepted(script->check, replyBuffer_);
}

// ------------------------------------------------------------ opening and steps

void AlignmentSession::Open()
{
    for (int number : {2, 3, 4})
        EnableBox(number, false);
    for (int number : {5, 6, 7})
        EnableLabel(number, false);

    bool accepted = false;
    {
        ExchangeGuard running(exchanges_);
        link_.DiscardReceived();  // what came in while no exchange ran is no answer
        accepted = protocol_.Handshake();
        // Sixteen reads whatever the radio answers: no reply is judged or
        // kept, and no answer to an acknowledgement either.
        if (accepted) {
            for (const quint16 address : OpeningBlocks) {
                protocol_.ReadBlock(address, OpeningReadWaits);
                protocol_.AcknowledgeBlock(OpeningReadWaits);
                protocol_.TrailingWait(OpeningReadWaits);
            }
        }
    }
    if (!accepted) {
        Warn(OpeningFailed());
        flags_.CloseOnActivate = true;
        return;
    }
    SetBox(1, true);
}

void AlignmentSession::RunStep(int number)
{
    if (number == 1)
        StepFrequency();
    else
        StepAdjust(number, ParameterOfStep(number));
}

void AlignmentSession::StepFrequency()
{
    ClearDrawing();
    for (int number : {8, 1, 2, 3})
        SetLabel(number, QString());
    ShowText(1, true);
    ShowText(2, true);
    ShowText(3, false);
    ShowText(4, false);
    EnableBox(4, true);
    SetBox(4, false);
    EnableBox(4, false);
    EnableLabel(7, false);
    EnableLabel(5, true);

    if (!RunExchange(AlignmentParameter::Frequency, AlignmentAction::Enter)) {
        Warn(ExchangeFailed());
        flags_.CloseOnActivate = true;
        return;
    }
    SetLabel(8, Instruction(1));
    EnableBox(2, true);
}

// Steps 2, 3 and 4: the previous step's box is freed and cleared, the text
// boxes show which step runs, and the radio reports the value to adjust.
void AlignmentSession::StepAdjust(int number, AlignmentParameter parameter)
{
    const int previous = number - 1;
    EnableBox(number, false);
    EnableBox(previous, true);
    SetBox(previous, false);
    EnableBox(previous, false);
    for (int text = 1; text <= 4; ++text)
        ShowText(text, text == number);  // only the running step's text box covers its label
    EnableLabel(previous + 3, false);  // the previous step's label: Label4, Label5, Label6

    if (!RunExchange(parameter, AlignmentAction::Enter)) {
        Warn(parameter == AlignmentParameter::Battery ? BatteryFailed() : ExchangeFailed());
        SetLabel(3, QString());
        return;
    }
    SetLabel(8, Instruction(number));
    SetLabel(1, QStringLiteral("0"));
    SetLabel(2, QStringLiteral("255"));
    if (const std::optional<qint16> value = AdjustValueFromReply(replyBuffer_, ValueOffset(parameter)))
        adjustValue_ = *value;
    DrawBars();
    ShowValue();
}

// ------------------------------------------------------------ keys and activation

void AlignmentSession::KeyDown(Key key)
{
    keyPreview_ = false;
    Q_EMIT Changed();

    const int step = CurrentStep();
    switch (key) {
    case Key::Right:
        if (!ChangeValue(+1, AlignmentAction::Increase))
            return;  // previewing stays off
        break;
    case Key::Left:
        if (!ChangeValue(-1, AlignmentAction::Decrease))
            return;
        break;
    case Key::Enter:
        switch (step) {
        case 1:
            SetBox(2, true);
            break;
        case 2:
            RunExchange(AlignmentParameter::Power, AlignmentAction::Store);
            EnableBox(3, true);
            EnableLabel(6, true);
            SetBox(3, true);
            break;
        case 3:
            RunExchange(AlignmentParameter::Battery, AlignmentAction::Store);
            EnableBox(4, true);
            EnableLabel(7, true);
            SetBox(4, true);
            break;
        case 4:
            // The squelch step stays current: Enter stores again, and Check1
            // starts the sequence over.
            RunExchange(AlignmentParameter::Squelch, AlignmentAction::Store);
            EnableBox(1, true);
            EnableLabel(4, true);
            break;
        default:
            break;
        }
        break;
    case Key::Other:
        break;
    }

    keyPreview_ = true;
    Q_EMIT Changed();
}

// Moves AdjustValue by one, stopping at 0 and 255 (the bars are drawn again
// only when it moved), and in an adjustable step sends the command anyway.
bool AlignmentSession::ChangeValue(int delta, AlignmentAction action)
{
    const qint16 limit = delta > 0 ? 255 : 0;
    if (adjustValue_ != limit) {
        adjustValue_ = static_cast<qint16>(adjustValue_ + delta);
        DrawBars();
    }
    ShowValue();

    const int step = CurrentStep();
    if (step < 2)
        return true;  // the frequency step has nothing to adjust: no command
    if (!RunExchange(ParameterOfStep(step), action)) {
        Warn(ExchangeFailed());
        SetLabel(3, QString());
        return false;
    }
    return true;
}

bool AlignmentSession::Activated()
{
    if (!flags_.CloseOnActivate)
        return false;
    flags_.CloseOnActivate = false;
    return true;
}
