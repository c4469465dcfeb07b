#include "radio/RadioCommand.h"

#include "config/ConfigurationSession.h"
#include "radio/Clock.h"
#include "radio/PortSelection.h"
#include "radio/ProgrammingProtocol.h"
#include "radio/RadioLink.h"
#include "base/Dialogs.h"

QString OutcomeMessage(RadioCommandOutcome outcome)
{
    switch (outcome) {
    case RadioCommandOutcome::Completed: return {};
    case RadioCommandOutcome::ScanSettingsRejected: return RadioCommandText::ScanSettingsRejected();
    case RadioCommandOutcome::NoRadio: return RadioCommandText::NoRadio();
    case RadioCommandOutcome::ConnectionLost: return RadioCommandText::ConnectionLost();
    case RadioCommandOutcome::Stopped: return RadioCommandText::Stopped();
    }
    return {};
}

RadioCommandOutcome FailedOrStopped(const ProgrammingProtocol &protocol, RadioCommandOutcome failed)
{
    return protocol.Stopped() ? RadioCommandOutcome::Stopped : failed;
}

namespace RadioCommandSteps {

namespace {
// Between the status text and the progress bar.
constexpr qint32 kProgressShowWaitMs = 10;
}  // namespace

void TakeTheLine(const RadioCommandParts &parts)
{
    parts.ports.ReadData();
    if (!parts.link.IsOpen()) {
        // The wait after opening uses the per-byte wait of the previous run:
        // the handshake that follows is what sets it to 10.
        const int settle = parts.protocol.PerByteDelay();
        parts.link.Open();
        const WireStepScope step(parts.link, {"open"});
        parts.clock.Delay(settle);
    }
    // Whatever came in while the port idled is no answer to this command.
    parts.link.DiscardReceived();
}

void ShowProgress(const RadioCommandParts &parts, int maximum, const QString &statusText)
{
    parts.session.SetProgressRange(0, maximum);
    parts.session.SetStatusText(statusText);
    {
        const WireStepScope step(parts.link, {"progress"});
        parts.clock.Delay(kProgressShowWaitMs);
    }
    parts.session.SetProgressVisible(true);
    parts.session.SetProgressValue(0);
}

void HideProgress(const RadioCommandParts &parts)
{
    parts.session.SetStatusText(QString());
    parts.session.SetProgressVisible(false);
}

void ShowOutcome(const RadioCommandParts &parts, RadioCommandOutcome outcome)
{
    parts.dialogs.Message(RadioCommandText::Caption(), OutcomeMessage(outcome), MessageIcon::Warning);
}

}  // namespace RadioCommandSteps
