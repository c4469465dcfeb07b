/*
 * Runs the emulated radio on virtual time, with VirtualClock and EmulatedLink writing to a shared
 * Timeline. VirtualClock moves only when the program waits. EmulatedLink passes each sent byte to
 * the RadioEmulator and queues the answer bytes with arrival times on that clock. TakeReceived
 * returns only bytes whose arrival time has passed, so the clock's waits decide what a take sees.
 * WaitOn raises WaitingOn while it polls, and the link leaves the empty takes of that wait off the
 * timeline.
 */
#include "support/VirtualRadio.h"

#include "RadioEmulator.h"

#include <memory>
#include <random>

QStringList Timeline::What() const
{
    QStringList what;
    for (const Event &event : events)
        what << event.what;
    return what;
}

void VirtualClock::Delay(qint32 ms)
{
    timeline_.Add(now_, QStringLiteral("wait %1").arg(ms));
    // A command that the user's action starts waits too; it does not act again.
    if (duringDelay && !acting_) {
        acting_ = true;
        duringDelay();
        acting_ = false;
    }
    DelayOnTicks(*this, ms);
}

void VirtualClock::BlockingPause()
{
    timeline_.Add(now_, QStringLiteral("pause"));
    now_ += 20;
}

void VirtualClock::WaitOn(qint32 graceMs, const std::function<bool()> &done)
{
    timeline_.Add(now_, QStringLiteral("wait on %1").arg(graceMs));
    waitingOn_ = true;
    const quint32 start = now_;
    // Time moves one millisecond per check. With start 100 and graceMs 5, `done` is tested at 100
    // through 104, and the wait ends by 105 at the latest. A negative grace gives no wait. The
    // unsigned difference stays right across wraparound.
    while (!done() && now_ - start < quint32(qMax(graceMs, 0)))
        now_ += 1;
    waitingOn_ = false;
}

EmulatedLink::EmulatedLink(VirtualClock &clock, Timeline &timeline, RadioEmulator &radio)
    : clock_(clock), timeline_(timeline), radio_(radio)
{
}

bool EmulatedLink::SetPortNumber(qint16 number)
{
    if (open_) {
        timeline_.Add(clock_.Now(), QStringLiteral("port %1 refused").arg(number));
        return false;
    }
    timeline_.Add(clock_.Now(), QStringLiteral("port %1").arg(number));
    port_ = number;
    return true;
}

bool EmulatedLink::Open()
{
    // Open fails when the port is already open, when the number is not in existingPorts (only 1 by
    // default), or once the radio has hung up.
    if (open_ || !existingPorts.contains(port_) || radio_.HungUp()) {
        timeline_.Add(clock_.Now(), QStringLiteral("open COM%1 failed").arg(port_));
        return false;
    }
    timeline_.Add(clock_.Now(), QStringLiteral("open COM%1").arg(port_));
    open_ = true;
    return true;
}

void EmulatedLink::Close()
{
    timeline_.Add(clock_.Now(), QStringLiteral("close"));
    open_ = false;
    arriving_.clear();  // what arrives at a closed port is lost
}

bool EmulatedLink::Send(quint8 byte)
{
    if (!open_)
        return false;
    const quint32 now = clock_.Now();
    timeline_.Add(now, QStringLiteral("send ") + QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper());
    const QByteArray answer = radio_.Receive(byte);
    if (radio_.HungUp()) {
        // The device is gone: the port closes itself, as the serial link does.
        open_ = false;
        arriving_.clear();
        return true;
    }
    // The byte reaches the radio after 1 ms; its answer follows byte by byte,
    // after whatever the radio is still sending.
    const quint32 latency = answerLatency ? quint32(qMax(0, answerLatency(byte, answer))) : 0;
    if (answer.isEmpty())
        return true;
    // The first answer byte can start only after the 1 ms for the sent byte plus the latency, and
    // never before the previous answer has finished. The signed cast compares the two across
    // wraparound. Example: a byte sent at 10 with latency 0 and the line free at 8 gives a start
    // of 11, so a two-byte answer arrives at 12 and 13, and lineFreeAt_ becomes 13.
    quint32 at = qint32(lineFreeAt_ - (now + 1 + latency)) > 0 ? lineFreeAt_ : now + 1 + latency;
    for (const char b : answer) {
        at += 1;
        arriving_.append({at, b});
    }
    lineFreeAt_ = at;
    return true;
}

void EmulatedLink::DiscardReceived()
{
    const quint32 now = clock_.Now();
    // Bytes due at or before now are dropped even while the port is closed, and lastArrival_ is
    // left unchanged.
    while (!arriving_.isEmpty() && qint32(now - arriving_.first().at) >= 0)
        arriving_.removeFirst();
}

QByteArray EmulatedLink::TakeReceived()
{
    QByteArray taken;
    if (open_) {
        const quint32 now = clock_.Now();
        while (!arriving_.isEmpty() && qint32(now - arriving_.first().at) >= 0) {
            // The time is kept in nanoseconds so that it matches the clock's Nanoseconds().
            lastArrival_ = qint64(arriving_.first().at) * 1'000'000;
            taken += arriving_.takeFirst().byte;
        }
    }
    if (taken.isEmpty() && clock_.WaitingOn())
        return taken;
    timeline_.Add(clock_.Now(), taken.isEmpty() ? QStringLiteral("take")
                                                : QStringLiteral("take ") + QString::fromLatin1(taken.toHex(' ').toUpper()));
    return taken;
}

std::function<int(quint8, const QByteArray &)> SlowCable(int latency, int jitter, quint32 seed)
{
    auto random = std::make_shared<std::mt19937>(seed);
    return [=](quint8, const QByteArray &answer) {
        if (answer.isEmpty() || jitter <= 0)
            return latency;
        // With jitter 3 an answer is latency plus 0..3 ms. Empty answers draw nothing from the
        // generator, and all copies of the returned function share that one generator.
        return latency + int((*random)() % quint32(jitter + 1));
    };
}
