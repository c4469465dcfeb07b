/*
 * Sets the start values of a configuration and compares two configurations setting by setting.
 */
#include "config/RadioConfiguration.h"

RadioConfiguration::RadioConfiguration()
{
    SetText(TextSetting::Model, QStringLiteral("QX-914B"));
    SetText(TextSetting::Band, QStringLiteral("400-420MHz"));
    SetText(TextSetting::Bandwidth, QStringLiteral("Wide"));
    SetText(TextSetting::SquelchLevel, QStringLiteral("5级"));
    SetText(TextSetting::TimeOutTimer, QStringLiteral("180秒"));
    SetText(TextSetting::MonitorKey, QStringLiteral("SQ off"));
    SetText(TextSetting::PriorityChannel, QStringLiteral("OFF"));
    SetText(TextSetting::ScanMode, QStringLiteral("载波控制方式"));
    SetText(TextSetting::DwellTime, QStringLiteral("5.0秒"));
    SetText(TextSetting::BackScanTime, QStringLiteral("5.0秒"));
    SetText(TextSetting::RevertChannel, QStringLiteral("Last call"));
    SetFlag(FlagSetting::BatterySave, true);
    SetFlag(FlagSetting::Beep, true);
    SetFlag(FlagSetting::ChannelScan, false);
    SetFlag(FlagSetting::PriorityScan, false);
    SetFlag(FlagSetting::FixFlag, false);
    // The scan list starts all off because it is zero-initialized, so "OFF" is the only priority
    // choice.
    bandIndex_ = 2;
    priorityChoices_ = {QStringLiteral("OFF")};
}

bool SameConfiguration(const RadioConfiguration &a, const RadioConfiguration &b)
{
    // Walks each enum by casting 0..count-1, which relies on the enums numbering from 0 with no
    // gaps; the function returns false at the first setting that differs.
    for (int s = 0; s < kTextSettingCount; ++s)
        if (a.Text(TextSetting(s)) != b.Text(TextSetting(s)))
            return false;
    for (int s = 0; s < kFlagSettingCount; ++s)
        if (a.Flag(FlagSetting(s)) != b.Flag(FlagSetting(s)))
            return false;
    for (int i = 0; i < kScanListSize; ++i)
        if (a.ScanListEntry(i) != b.ScanListEntry(i))
            return false;
    // Channels are indexed 1..kCount here, test channels included; unlike operator==, this
    // comparison leaves out the band position and the priority choices.
    for (int index = 1; index <= ChannelTable::kCount; ++index)
        if (!SameChannel(a.Channels()[index], b.Channels()[index]))
            return false;
    return true;
}
