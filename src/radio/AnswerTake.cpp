#include "radio/AnswerTake.h"

#include "radio/Clock.h"
#include "radio/RadioLink.h"

QByteArray TakeAnswer(RadioLink &link, Clock &clock, const ExpectedAnswer &expected, const LateAnswerLimits &limits)
{
    QByteArray answer = link.TakeReceived();
    const qint64 quietNs = qint64(limits.quietMs) * 1'000'000;
    const auto complete = [&] {
        if (answer.size() < qMax(expected.bytes, 1))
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
    clock.WaitOn(limits.graceMs, [&] {
        answer += link.TakeReceived();
        return complete() || !link.IsOpen();
    });
    return answer;
}
