#include "config/ConfigField.h"

#include "config/Choices.h"
#include "config/Differences.h"
#include "config/Labels.h"

QString ConfigField::Name() const
{
    switch (kind) {
    case Kind::Text: return SettingLabel(text);
    case Kind::Flag: return SettingLabel(flag);
    case Kind::ScanEntry: return ChannelName(channel) + QLatin1Char(' ') + ScanColumnTitle();
    case Kind::Channel: return DifferenceText::ChannelField(channel, column);
    case Kind::ChannelBandwidth: return ChannelName(channel) + QLatin1Char(' ') + SettingLabel(TextSetting::Bandwidth);
    case Kind::Block: return QStringLiteral("block 0x") + QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
    }
    return {};
}
