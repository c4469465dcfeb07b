/*
 * Holds the fixed exchange script of every alignment command in one constant table, and the
 * helpers that judge a reply, read the reported value and lay it out as bars. ScriptFor picks a
 * script by parameter and action; the caller runs its attempt, a repetition when the attempt's
 * last take fails its check, then the closing part, and judges the last take with ReplyAccepted.
 * For an enter reply, AdjustValueFromReply and ValueOffset give the value, and BarShapes turns it
 * into the shapes drawn. Nothing here keeps state between calls.
 */
#include "alignment/AlignmentExchanges.h"

namespace {

using Kind = ExchangeStep::Kind;

// W and S build wait and send steps; T is the single take step, whose value is not read.
constexpr ExchangeStep W(int ms) { return {Kind::Wait, ms}; }
constexpr ExchangeStep S(int byte) { return {Kind::Send, byte}; }
constexpr ExchangeStep T{Kind::Take, 0};

constexpr int t = 0x74;
constexpr int f = 0x66, a = 0x61, b = 0x62, c = 0x63;
constexpr int Enter = 0x31, Up = 0x32, Down = 0x33, Store = 0x34;
// End has the same byte as Store: every command's fourth send is this byte, whatever its action.
constexpr int End = 0x34;

// Entering the frequency step sends one lone 't' first, then the command
// twice, and judges the second reply.
constexpr ExchangeStep EnterFrequency[] = {
    W(100), S(t), W(100), S(t), W(100), S(f), W(100), S(Enter), W(100), S(End), W(100), T,
    W(100), S(t), W(100), S(f), W(100), S(Enter), W(100), S(End), W(100), T};
// Runs whether or not the second reply was accepted, so every frequency exchange ends with this
// wait.
constexpr ExchangeStep EnterFrequencyClosing[] = {W(100)};

constexpr ExchangeStep EnterPower[] = {W(200), S(t), W(200), S(a), W(200), S(Enter), W(200), S(End), W(200), T};

constexpr ExchangeStep EnterBattery[] = {W(100), S(t), W(100), S(b), W(100), S(Enter), W(100), S(End), W(200), T};
constexpr ExchangeStep EnterBatteryAgain[] = {W(200), S(t), W(200), S(b), W(200), S(Enter), W(200), S(End), W(200), T};
constexpr ExchangeStep EnterBatteryClosing[] = {W(200)};

// The squelch enter scripts start with a send and have no wait before it, unlike the other
// scripts.
constexpr ExchangeStep EnterSquelch[] = {S(t), W(20), S(c), W(20), S(Enter), W(20), S(End), W(50), T};
constexpr ExchangeStep EnterSquelchAgain[] = {S(t), W(20), S(c), W(20), S(Enter), W(20), S(End), W(100), T};

constexpr ExchangeStep IncreasePower[] = {W(20), S(t), W(10), S(a), W(10), S(Up), W(10), S(End), W(100), T};
constexpr ExchangeStep IncreaseBattery[] = {W(50), S(t), W(10), S(b), W(10), S(Up), W(10), S(End), W(100), T};
constexpr ExchangeStep IncreaseSquelch[] = {W(50), S(t), W(10), S(c), W(10), S(Up), W(10), S(End), W(100), T};

constexpr ExchangeStep DecreasePower[] = {W(20), S(t), W(10), S(a), W(10), S(Down), W(30), S(End), W(80), T};
constexpr ExchangeStep DecreaseBattery[] = {W(50), S(t), W(10), S(b), W(10), S(Down), W(10), S(End), W(100), T};
constexpr ExchangeStep DecreaseSquelch[] = {W(50), S(t), W(10), S(c), W(10), S(Down), W(10), S(End), W(100), T};

constexpr ExchangeStep StorePower[] = {W(50), S(t), W(10), S(a), W(10), S(Store), W(30), S(End), W(30), T};
constexpr ExchangeStep StoreBattery[] = {W(50), S(t), W(50), S(b), W(50), S(Store), W(50), S(End), W(50), T};
constexpr ExchangeStep StoreSquelch[] = {W(10), S(t), W(50), S(c), W(50), S(Store), W(50), S(End), W(50), T};

// replyBytes in each row follows what is read: 2 for the frequency because its check reads byte 1,
// 3 for the other enter rows because the value reads bytes 1 and 2, and 1 otherwise.
struct ScriptRow {
    AlignmentParameter parameter;
    AlignmentAction action;
    ExchangeScript script;
};

using P = AlignmentParameter;
using A = AlignmentAction;
// An empty span here means no repetition or no closing: running it does nothing.
constexpr std::span<const ExchangeStep> None{};
constexpr ReplyCheck Unjudged = ReplyCheck::None;
constexpr ReplyCheck IsF = ReplyCheck::SecondByteIsF;
constexpr ReplyCheck IsT = ReplyCheck::FirstByteIsT;

//                 command                    attempt          repetition         closing                check  reply  name
const ScriptRow Scripts[] = {
    {P::Frequency, A::Enter,    {EnterFrequency,  None,              EnterFrequencyClosing, IsF,      2, "enter frequency"}},
    {P::Power,     A::Enter,    {EnterPower,      EnterPower,        None,                  IsT,      3, "enter power"}},
    {P::Battery,   A::Enter,    {EnterBattery,    EnterBatteryAgain, EnterBatteryClosing,   IsT,      3, "enter battery"}},
    {P::Squelch,   A::Enter,    {EnterSquelch,    EnterSquelchAgain, None,                  IsT,      3, "enter squelch"}},
    {P::Power,     A::Increase, {IncreasePower,   None,              None,                  IsT,      1, "increase power"}},
    {P::Battery,   A::Increase, {IncreaseBattery, None,              None,                  IsT,      1, "increase battery"}},
    {P::Squelch,   A::Increase, {IncreaseSquelch, None,              None,                  IsT,      1, "increase squelch"}},
    {P::Power,     A::Decrease, {DecreasePower,   None,              None,                  IsT,      1, "decrease power"}},
    {P::Battery,   A::Decrease, {DecreaseBattery, None,              None,                  IsT,      1, "decrease battery"}},
    {P::Squelch,   A::Decrease, {DecreaseSquelch, None,              None,                  IsT,      1, "decrease squelch"}},
    {P::Power,     A::Store,    {StorePower,      None,              None,                  Unjudged, 1, "store power"}},
    {P::Battery,   A::Store,    {StoreBattery,    None,              None,                  Unjudged, 1, "store battery"}},
    {P::Squelch,   A::Store,    {StoreSquelch,    None,              None,                  Unjudged, 1, "store squelch"}},
};

}  // namespace

// A linear search where the first match wins; a pair with no row, such as Frequency with Increase,
// gives nothing.
std::optional<ExchangeScript> ScriptFor(AlignmentParameter parameter, AlignmentAction action)
{
    for (const ScriptRow &row : Scripts)
        if (row.parameter == parameter && row.action == action)
            return row.script;
    return std::nullopt;
}

bool ReplyAccepted(ReplyCheck check, const QByteArray &reply)
{
    switch (check) {
    case ReplyCheck::None:
        return true;
    case ReplyCheck::SecondByteIsF:
        // The size test comes first, so a one-byte reply fails without reading past its end.
        return reply.size() >= 2 && static_cast<quint8>(reply.at(1)) == f;
    case ReplyCheck::FirstByteIsT:
        return !reply.isEmpty() && static_cast<quint8>(reply.at(0)) == t;
    }
    // Reached only for a value outside the enum.
    return false;
}

int ValueOffset(AlignmentParameter parameter)
{
    switch (parameter) {
    case AlignmentParameter::Power: return 0x20;
    case AlignmentParameter::Battery: return 0x30;
    case AlignmentParameter::Squelch: return 0x50;
    // The frequency has no reported value, so it gets no offset.
    case AlignmentParameter::Frequency: return 0;
    }
    return 0;
}

std::optional<qint16> AdjustValueFromReply(const QByteArray &reply, int offset)
{
    if (reply.size() < 3)
        return std::nullopt;
    // Power, offset 0x20, reply bytes 1 and 2 of 0x25 and 0x21: low 5, high 1, value 16 × 1 + 5 =
    // 21.
    const int low = static_cast<quint8>(reply.at(1)) - offset;
    const int high = static_cast<quint8>(reply.at(2)) - offset;
    // Between 16 × (0 − 0x50) − 0x50 and 16 × 255 + 255: always a 16-bit value.
    return static_cast<qint16>(16 * high + low);
}

std::array<BarShape, 4> BarShapes(qint16 adjustValue)
{
    // Integer division and remainder truncate toward zero, so a negative
    // value gives a bar that runs left of its start.
    const int coarse = adjustValue / 8;
    // Value 21 gives coarse 2 and fine 5: a coarse bar from (1, 24) to (3, 26) and a fine one from
    // (13, 28) to (18, 30). Value −13 gives coarse −1 and fine −5.
    const int fine = adjustValue % 8;
    return {{
        {QPoint(1, 24), QPoint(32, 26), false},
        {QPoint(13, 28), QPoint(20, 30), false},
        {QPoint(1, 24), QPoint(coarse + 1, 26), true},
        {QPoint(13, 28), QPoint(fine + 13, 30), true},
    }};
}
