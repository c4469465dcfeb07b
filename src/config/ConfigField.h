#pragma once

#include "config/RadioConfiguration.h"

#include <QString>

// One field of a configuration as the window shows it: a text setting, an
// on/off setting, an entry of the scan list, one of the six data columns of
// a channel, the bandwidth that a channel carries in the radio, or a block of
// the radio's memory that no field shows.
struct ConfigField {
    enum class Kind { Text, Flag, ScanEntry, Channel, ChannelBandwidth, Block };

    Kind kind = Kind::Text;
    TextSetting text = TextSetting::Model;
    FlagSetting flag = FlagSetting::BatterySave;
    int channel = 0;       // ScanEntry: 1..15; Channel, ChannelBandwidth: 1..32
    int column = 0;        // Channel: 0..5, the channel list's data columns in order
    quint16 address = 0;   // Block

    static ConfigField Of(TextSetting setting) { return {Kind::Text, setting}; }
    static ConfigField Of(FlagSetting setting) { return {Kind::Flag, TextSetting::Model, setting}; }
    static ConfigField ScanEntry(int channel) { return {Kind::ScanEntry, TextSetting::Model, FlagSetting::BatterySave, channel}; }
    static ConfigField Column(int channel, int column)
    {
        return {Kind::Channel, TextSetting::Model, FlagSetting::BatterySave, channel, column};
    }
    static ConfigField BandwidthOf(int channel)
    {
        return {Kind::ChannelBandwidth, TextSetting::Model, FlagSetting::BatterySave, channel};
    }
    static ConfigField Block(quint16 address)
    {
        return {Kind::Block, TextSetting::Model, FlagSetting::BatterySave, 0, 0, address};
    }

    // The field in the window's words, in the language the program shows:
    // "频段", "信道扫描", "CH05 扫描", "CH03 接收亚音", "CH03 段宽", "存储块 0x03B0".
    QString Name() const;

    bool operator==(const ConfigField &other) const = default;
};

// The six data columns of a channel, in the order of the channel list.
namespace ChannelColumn {
inline constexpr int RxFrequency = 0;
inline constexpr int TxFrequency = 1;
inline constexpr int RxTone = 2;
inline constexpr int TxTone = 3;
inline constexpr int BusyLock = 4;
inline constexpr int Shift = 5;
inline constexpr int Count = 6;
}  // namespace ChannelColumn
