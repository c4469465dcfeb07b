#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// The step of an exchange that bytes and waits belong to, for a wire trace:
// a fixed name ("handshake", "read", "ack", "write", "enter power") and, for
// block steps, the block's address. Only a trace that is on turns it into
// text ("read 0x03B8"); passing it costs nothing else.
struct WireStep {
    const char *name = nullptr;  // null: no step, outside any exchange
    int address = -1;            // -1: the step has no address
};

// The line to the radio as the protocol sees it: one port, opened and closed
// as a whole, bytes sent one at a time and everything received taken at once.
// SerialLink is the real one; tests put an in-process radio behind the same
// interface. No operation throws or shows anything: a failed request returns
// false and leaves the link as it was.
class RadioLink {
public:
    virtual ~RadioLink() = default;

    // The COM port number (1..4) that Open uses. Refused while the port is open.
    virtual bool SetPortNumber(qint16 number) = 0;
    virtual qint16 PortNumber() const = 0;

    // Opens the port; false when it is missing or in use (it then stays closed).
    virtual bool Open() = 0;
    // Closes the port; nothing happens on a closed port.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Transmits one byte at once; false, and nothing sent, on a closed port.
    virtual bool Send(quint8 byte) = 0;
    // Every byte received since the previous take, in order of arrival. Never
    // waits; empty when nothing has arrived and when the port is closed.
    virtual QByteArray TakeReceived() = 0;

    // Drops whatever arrived while no exchange ran, so that an exchange
    // starts on a quiet line: called as the read and write commands and the
    // alignment window begin. Sends nothing and never waits.
    virtual void DiscardReceived() { TakeReceived(); }

    // When the latest byte came in from the line, in the monotonic
    // nanoseconds of the clock that paces the exchange; nothing when no byte
    // has come or the line cannot tell. A take that waits for the line to go
    // quiet measures the quiet from it.
    virtual std::optional<qint64> LastArrivalNs() const { return std::nullopt; }

    // Names the step of the exchange that the following bytes and waits
    // belong to; an empty step ends it. Only a wire trace listens.
    virtual void MarkStep(const WireStep &step) { Q_UNUSED(step); }
};

// Marks a step for as long as it is in scope, then ends it.
class WireStepScope {
public:
    WireStepScope(RadioLink &link, const WireStep &step) : link_(link) { link_.MarkStep(step); }
    ~WireStepScope() { link_.MarkStep({}); }
    WireStepScope(const WireStepScope &) = delete;
    WireStepScope &operator=(const WireStepScope &) = delete;

private:
    RadioLink &link_;
};
