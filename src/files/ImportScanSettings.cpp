/*
 * Turns off the scan settings that a write would refuse after an import, and words a line for each
 * one turned off. A problem is acted on only when the base differs: its scan list was not already
 * empty, or its priority channel was not the same. The loop takes the session's configuration
 * afresh each pass, because turning off one flag may change what the check finds next.
 */
#include "files/ImportScanSettings.h"

#include "config/ConfigurationSession.h"
#include "config/Labels.h"
#include "radio/RadioCommand.h"
#include "radio/WriteCommand.h"

#include <QCoreApplication>

namespace {

// What the import says comes in the language the program shows.
struct ScanText {
    Q_DECLARE_TR_FUNCTIONS(ImportScanSettings)
};

}  // namespace

QList<FlagSetting> TurnOffScanTheWriteRefuses(ConfigurationSession &session, const RadioConfiguration &base)
{
    using Problem = WriteCommand::ScanSettingsProblem;
    QList<FlagSetting> turnedOff;
    for (;;) {
        const RadioConfiguration &config = session.Configuration();
        const Problem problem = WriteCommand::ScanSettingsCheck(config);
        FlagSetting setting = FlagSetting::ChannelScan;
        // An empty scan list the base already had is left alone, since the import did not cause
        // it.
        if (problem == Problem::EmptyScanList && WriteCommand::ScanSettingsCheck(base) != Problem::EmptyScanList)
            setting = FlagSetting::ChannelScan;
        else if (problem == Problem::NoPriorityChannel && config.PriorityChannel() != base.PriorityChannel())
            setting = FlagSetting::PriorityScan;  // the import emptied the priority channel
        else
            break;
        // When a setting was already turned off and its problem is still reported, the loop stops
        // here, so it cannot repeat forever.
        if (turnedOff.contains(setting))
            break;
        session.SetFlag(setting, false, ChangeBy::Program);
        turnedOff << setting;
    }
    // The settings come back in the order they were turned off.
    return turnedOff;
}

QString ScanTurnedOffText(FlagSetting setting)
{
    const QString why = setting == FlagSetting::ChannelScan
                            ? ScanText::tr("扫描列表中没有信道")
                            : ScanText::tr("%1为 \"OFF\"").arg(SettingLabel(TextSetting::PriorityChannel));
    // One line for a setting that was turned off: its label, the reason, and the refusal the write
    // would stop at.
    return ScanText::tr("%1: 关（%2；开着时写频会停在 \"%3\"）")
        .arg(SettingLabel(setting), why, RadioCommandText::ScanSettingsRejected());
}
