#include "config/Labels.h"

const QStringList &ChannelColumnTitles()
{
    static const QStringList titles = {QStringLiteral("信道"),     QStringLiteral("接收频率MHz"),
                                       QStringLiteral("发射频率MHz"), QStringLiteral("接收亚音"),
                                       QStringLiteral("发射亚音"), QStringLiteral("繁忙锁定"),
                                       QStringLiteral("SHIFT")};
    return titles;
}

QString SettingLabel(TextSetting setting)
{
    switch (setting) {
    case TextSetting::Model: return QStringLiteral("机型");
    case TextSetting::Band: return QStringLiteral("频段");
    case TextSetting::Bandwidth: return QStringLiteral("段宽");
    case TextSetting::SquelchLevel: return QStringLiteral("噪 音 级 数");
    case TextSetting::TimeOutTimer: return QStringLiteral("发射限时TOT");
    case TextSetting::MonitorKey: return QStringLiteral("Monitor Key");
    case TextSetting::PriorityChannel: return QStringLiteral("优先扫描信道");
    case TextSetting::ScanMode: return QStringLiteral("扫描方式");
    case TextSetting::DwellTime: return QStringLiteral("停留时间");
    case TextSetting::BackScanTime: return QStringLiteral("回扫时间");
    case TextSetting::RevertChannel: return QStringLiteral("恢复信道");
    }
    return {};
}

QString SettingLabel(FlagSetting setting)
{
    switch (setting) {
    case FlagSetting::BatterySave: return QStringLiteral("省电功能");
    case FlagSetting::Beep: return QStringLiteral("Beep标志");
    case FlagSetting::ChannelScan: return QStringLiteral("信道扫描");
    case FlagSetting::PriorityScan: return QStringLiteral("优先扫描");
    case FlagSetting::FixFlag: return QStringLiteral("FIX");
    }
    return {};
}

QString ScanColumnTitle()
{
    return QStringLiteral("扫描");
}

const std::array<TextSetting, kTextSettingCount> &TextSettingsInOrder()
{
    static const std::array<TextSetting, kTextSettingCount> order = {
        TextSetting::Model,        TextSetting::Band,          TextSetting::Bandwidth,
        TextSetting::SquelchLevel, TextSetting::TimeOutTimer,  TextSetting::MonitorKey,
        TextSetting::ScanMode,     TextSetting::PriorityChannel, TextSetting::DwellTime,
        TextSetting::BackScanTime, TextSetting::RevertChannel};
    return order;
}

const std::array<FlagSetting, kFlagSettingCount> &FlagSettingsInOrder()
{
    static const std::array<FlagSetting, kFlagSettingCount> order = {
        FlagSetting::BatterySave, FlagSetting::Beep, FlagSetting::ChannelScan, FlagSetting::PriorityScan,
        FlagSetting::FixFlag};
    return order;
}
