#include "radio/AnswerTake.h"

#include "radio/Clock.h"
#include "radio/RadioLink.h"

qsizetype LeadingAcks(const QByteArray &answer)
{
    qsizetype count = 0;
    while (count < answer.size() && static_cast<quint8>(answer.at(count)) == 0x06)
        ++count;
    return count;
}

QByteArray TakeAnswer(RadioLink &link, Clock &clock, const ExpectedAnswer &expected, const LateAnswerLimits &limits)
{
    QByteArray answer = link.TakeReceived();
    const qint64 quietNs = qint64(limits.quietMs) * 1'000'000;
    const auto complete = [&] {
        const qsizetype own = answer.size() - qMin<qsizetype>(LeadingAcks(answer), expected.lateAcksInFront);
        if (own < qMax(expected.bytes, 1))
            return false;
        if (expected.bytes > 0 && !expected.untilQuiet)
            return true;
        // A line that cannot tell when its bytes came in counts as quiet, so
        // an answer present when the wait ends is never held up by it.
        const std::optional<qint64> last = link.LastArrivalNs();
        return !last || clock.Nanoseconds() - *last >= quietNs;
    };
    if (complete() || !link.IsOpen() || (answer.isEmpty() && !expected.waitForFirstByte))
        return answer;
    clock.WaitOn(limits.GraceFor(expected), [&] {
        answer += link.TakeReceived();
        return complete() || !link.IsOpen();
    });
    return answer;
}
