/*
 * Sorts a configuration's findings into those that refuse a write and those it is sent with:
 * JudgedValues gathers them, WriteRefuses decides each one, and JudgeWrite records the write's own
 * scan check beside them.
 */
#include "files/WriteJudgement.h"

#include "radio/WriteCommand.h"

QList<Finding> JudgedValues(const RadioConfiguration &config, const std::optional<AllowList> &allowed)
{
    QList<Finding> findings = ConfigurationFindings(config);
    if (allowed)
        findings << AllowListFindings(config, *allowed);
    return findings;
}

bool WriteRefuses(const Finding &finding, bool strict, bool force)
{
    switch (finding.kind) {
    // A value the radio cannot hold is sent only when forced and not strict, so with strict it
    // refuses even under force.
    case Finding::Kind::NotHeld: return !force || strict;
    case Finding::Kind::NotAllowed: return true;
    case Finding::Kind::NeverStored:
    case Finding::Kind::Note: return strict;
    }
    // A kind outside the switch refuses the write.
    return true;
}

bool WriteVerdict::OnlyNotHeld() const
{
    if (scanSettingsRefused)
        return false;
    for (const Finding &finding : refused)
        if (finding.kind != Finding::Kind::NotHeld)
            return false;
    return true;
}

WriteVerdict JudgeWrite(const RadioConfiguration &config, const std::optional<AllowList> &allowed, bool strict,
                        bool force)
{
    WriteVerdict verdict;
    verdict.scanSettingsRefused = !WriteCommand::ScanSettingsSendable(config);
    for (const Finding &finding : JudgedValues(config, allowed))
        (WriteRefuses(finding, strict, force) ? verdict.refused : verdict.warnings) << finding;
    return verdict;
}
