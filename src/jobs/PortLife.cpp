/*
 * Moves one port's phase as the poll reports to it: SeeAdapter at any time, Next to choose, then
 * JobStarted and JobEnded around a job or LookStarted and LookEnded around a look.
 */
#include "jobs/PortLife.h"

void PortLife::SeeAdapter(bool there)
{
    adapter_ = there;
    if (there)
        return;
    // While a job or look runs, the pulled adapter is only noted; JobEnded or LookEnded acts on
    // it.
    if (phase_ == Phase::Working || looking_)
        adapterLeft_ = true;
    else
        phase_ = Phase::Waiting;
}

PortLife::Due PortLife::Next(bool automatic) const
{
    if (Busy() || !adapter_)
        return Due::Nothing;
    switch (phase_) {
    case Phase::Waiting: return automatic ? Due::Job : Due::Nothing;
    case Phase::Done: return Due::Look;
    case Phase::Working: return Due::Nothing;
    }
    return Due::Nothing;
}

void PortLife::JobStarted()
{
    phase_ = Phase::Working;
    adapterLeft_ = false;
}

void PortLife::JobEnded(bool answered, qint64 nowMs)
{
    // The radio counts as still on its cable only if it answered and the adapter stayed
    // throughout.
    const bool there = answered && !adapterLeft_ && adapter_;
    adapterLeft_ = false;
    phase_ = there ? Phase::Done : Phase::Waiting;
    missed_ = 0;
    lastAnswerMs_ = nowMs;
}

void PortLife::LookStarted()
{
    looking_ = true;
}

bool PortLife::LookEnded(bool answered, qint64 nowMs)
{
    looking_ = false;
    if (phase_ != Phase::Done)
        return false;
    if (adapterLeft_ || !adapter_) {
        adapterLeft_ = false;
        phase_ = Phase::Waiting;
        return true;
    }
    if (answered) {
        missed_ = 0;
        lastAnswerMs_ = nowMs;
        return false;
    }
    ++missed_;
    // With the defaults (3 looks, 5000 ms), a third miss 4000 ms after the last answer changes
    // nothing; a fourth at 5200 ms makes the radio gone.
    if (missed_ >= rules_.goneLooks && nowMs - lastAnswerMs_ >= rules_.goneSpanMs) {
        phase_ = Phase::Waiting;
        missed_ = 0;
        return true;
    }
    return false;
}
