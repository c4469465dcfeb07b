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
    bandIndex_ = 2;
    priorityChoices_ = {QStringLiteral("OFF")};
}
