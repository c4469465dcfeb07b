#pragma once

// Helpers for exchanges over a pseudo-terminal with the virtual radio.

#include "PtyRadio.h"
#include "radio/Clock.h"
#include "radio/RadioLink.h"

#include <QElapsedTimer>
#include <QThread>

// Counts what passes through a link, and keeps the bytes sent.
class CountingLink : public RadioLink {
public:
    explicit CountingLink(RadioLink &link) : link_(link) {}
    bool SetPortNumber(qint16 number) override { return link_.SetPortNumber(number); }
    qint16 PortNumber() const override { return link_.PortNumber(); }
    bool Open() override { return link_.Open(); }
    void Close() override { link_.Close(); }
    bool IsOpen() const override { return link_.IsOpen(); }
    bool Send(quint8 byte) override
    {
        const bool sent = link_.Send(byte);
        if (sent) {
            ++sent_;
            sentBytes += char(byte);
        }
        return sent;
    }
    QByteArray TakeReceived() override
    {
        const QByteArray taken = link_.TakeReceived();
        taken_ += quint64(taken.size());
        return taken;
    }
    std::optional<qint64> LastArrivalNs() const override { return link_.LastArrivalNs(); }
    void MarkStep(const WireStep &step) override { link_.MarkStep(step); }
    quint64 sent_ = 0;
    quint64 taken_ = 0;
    QByteArray sentBytes;

private:
    RadioLink &link_;
};

// A clock for exchanges over the pseudo-terminal that cannot lose a race: a
// wait lasts until the radio has answered every byte sent so far and all of
// its answers lie ready in the terminal. The fixed waits of the protocol are
// what the real clock is for; here they would only make the test depend on
// how busy the machine is. It runs no events, so the serial port reads only
// when the link takes.
//
// With `thenRealWaits` each wait settles first and then lasts its real time,
// running events as the real clock does: every answer is in the terminal
// when the wait begins, whatever the machine's load, so a take never finds an
// answer late.
class SettlingClock : public Clock {
public:
    SettlingClock(PtyRadio &radio, CountingLink &link, bool thenRealWaits = false)
        : radio_(radio), link_(link), realWaits_(thenRealWaits)
    {
    }
    void Delay(qint32 ms) override
    {
        Settle();
        if (realWaits_)
            real_.Delay(ms);
    }
    void BlockingPause() override
    {
        Settle();
        if (realWaits_)
            real_.BlockingPause();
    }
    qint64 Nanoseconds() override { return real_.Nanoseconds(); }
    // A take waits on only when the radio has not answered at all (every
    // answer lies ready after a settled wait): real time passes then.
    void WaitOn(qint32 graceMs, const std::function<bool()> &done) override
    {
        Settle();
        real_.WaitOn(graceMs, done);
    }

private:
    void Settle()
    {
        QElapsedTimer limit;
        limit.start();
        while (!radio_.HungUp() && limit.elapsed() < 10000) {
            const int waiting = radio_.BytesAwaitingProgram();
            if (radio_.BytesReceived() == link_.sent_ && waiting >= 0
                && radio_.BytesSent() == link_.taken_ + quint64(waiting))
                return;
            QThread::usleep(200);
        }
    }
    PtyRadio &radio_;
    CountingLink &link_;
    bool realWaits_;
    SystemClock real_;
};
