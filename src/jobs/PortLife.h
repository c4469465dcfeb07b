#pragma once

#include <QtGlobal>

// The life of one port of the programming station, so that every radio
// plugged in gets its job once, whatever the cable and the computer do:
//
//   waiting ──job──▶ working ──▶ done (the radio still on its cable) ──gone──▶ waiting
//
// A radio is gone only when its adapter goes away, or when it has missed
// several looks (a handshake that changes nothing) in a row over a span
// that a slow cable, a busy computer and one late or lost answer never
// reach. A radio gets no second job without "gone" in between; only a job
// started by hand runs on a radio that is done. Nothing here knows of
// threads, widgets or the clock of the wall: the times are given, so tests
// set them.
class PortLife {
public:
    enum class Phase {
        Waiting,  // no radio known on the cable: the next one that answers gets the job
        Working,  // a job runs on the radio
        Done,     // the radio's job ended and the radio is still on its cable
    };
    // What the port should do now.
    enum class Due { Nothing, Job, Look };

    struct Rules {
        // Looks missed in a row, and the time since the radio last answered,
        // both needed before a radio counts as gone.
        int goneLooks = 3;
        qint64 goneSpanMs = 5000;
    };

    PortLife() = default;
    explicit PortLife(Rules rules) : rules_(rules) {}

    Phase State() const { return phase_; }
    // A job or a look runs.
    bool Busy() const { return phase_ == Phase::Working || looking_; }
    bool AdapterThere() const { return adapter_; }
    // Looks missed in a row since the radio last answered.
    int MissedLooks() const { return missed_; }

    // The port's device is there or not (a USB adapter pulled takes its
    // radio with it). A radio that is done goes at once; one that is worked
    // on goes when its job ends.
    void SeeAdapter(bool there);

    // What the port does at a poll: in automatic mode a job on the next
    // radio; with a radio that is done, a look to learn when it goes (also
    // when jobs are started by hand, so the tile can say so); nothing while
    // busy or without its adapter.
    Due Next(bool automatic) const;

    // A job starts: by a poll (Next said Job) or by hand on any radio there.
    void JobStarted();
    // The job ended. `answered`: a radio answered its handshake, so one is
    // on the cable now (whatever became of the job); otherwise the port is
    // waiting again, as before.
    void JobEnded(bool answered, qint64 nowMs);

    void LookStarted();
    // A look ended: answered or missed. True when this makes the radio gone.
    bool LookEnded(bool answered, qint64 nowMs);

private:
    Rules rules_;
    Phase phase_ = Phase::Waiting;
    bool looking_ = false;
    bool adapter_ = true;
    bool adapterLeft_ = false;  // the adapter went during the job
    int missed_ = 0;
    qint64 lastAnswerMs_ = 0;
};
