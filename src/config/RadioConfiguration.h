#pragma once

#include "config/ChannelRecord.h"

#include <QString>
#include <QStringList>

#include <array>

// The text settings of the radio, each held as the text its box shows.
enum class TextSetting {
    Model, Band, Bandwidth, SquelchLevel, TimeOutTimer, MonitorKey,
    PriorityChannel, ScanMode, DwellTime, BackScanTime, RevertChannel,
};
inline constexpr int kTextSettingCount = 11;

// The on/off settings, each held as the state of its check box.
enum class FlagSetting { BatterySave, Beep, ChannelScan, PriorityScan, FixFlag };
inline constexpr int kFlagSettingCount = 5;

// The scan list covers normal channels 1..15; entry i stands for channel i + 1.
inline constexpr int kScanListSize = 15;

// Everything the program knows about one radio, in the form the user sees it.
// This is a plain value: copying it keeps a whole configuration. Changes made
// by the user, a read or a file go through ConfigurationSession, which runs the
// settings rules; the raw setters here run no rules.
class RadioConfiguration {
public:
    RadioConfiguration();  // the start state

    const QString &Text(TextSetting s) const { return texts_[static_cast<size_t>(s)]; }
    bool Flag(FlagSetting s) const { return flags_[static_cast<size_t>(s)]; }
    void SetText(TextSetting s, const QString &text) { texts_[static_cast<size_t>(s)] = text; }
    void SetFlag(FlagSetting s, bool on) { flags_[static_cast<size_t>(s)] = on; }

    const QString &Model() const { return Text(TextSetting::Model); }
    const QString &Band() const { return Text(TextSetting::Band); }
    const QString &Bandwidth() const { return Text(TextSetting::Bandwidth); }
    const QString &SquelchLevel() const { return Text(TextSetting::SquelchLevel); }
    const QString &TimeOutTimer() const { return Text(TextSetting::TimeOutTimer); }
    const QString &MonitorKey() const { return Text(TextSetting::MonitorKey); }
    const QString &PriorityChannel() const { return Text(TextSetting::PriorityChannel); }
    const QString &ScanMode() const { return Text(TextSetting::ScanMode); }
    const QString &DwellTime() const { return Text(TextSetting::DwellTime); }
    const QString &BackScanTime() const { return Text(TextSetting::BackScanTime); }
    const QString &RevertChannel() const { return Text(TextSetting::RevertChannel); }
    bool BatterySave() const { return Flag(FlagSetting::BatterySave); }
    bool Beep() const { return Flag(FlagSetting::Beep); }
    bool ChannelScan() const { return Flag(FlagSetting::ChannelScan); }
    bool PriorityScan() const { return Flag(FlagSetting::PriorityScan); }
    bool FixFlag() const { return Flag(FlagSetting::FixFlag); }

    // Scan-list entry i (0..14) for normal channel i + 1.
    bool ScanListEntry(int i) const { return scanList_.at(static_cast<size_t>(i)); }
    void SetScanListEntry(int i, bool on) { scanList_.at(static_cast<size_t>(i)) = on; }

    // Position of the current band in the band list, remembered separately
    // from the band text (the band rule compares a picked band against it).
    int BandIndex() const { return bandIndex_; }
    void SetBandIndex(int index) { bandIndex_ = index; }

    // "OFF" and the names of the channels in the scan list, in ascending order.
    const QStringList &PriorityChannelChoices() const { return priorityChoices_; }
    void SetPriorityChannelChoices(const QStringList &choices) { priorityChoices_ = choices; }

    ChannelTable &Channels() { return channels_; }
    const ChannelTable &Channels() const { return channels_; }

    bool operator==(const RadioConfiguration &other) const = default;

private:
    std::array<QString, kTextSettingCount> texts_;
    std::array<bool, kFlagSettingCount> flags_{};
    std::array<bool, kScanListSize> scanList_{};
    int bandIndex_ = 2;
    QStringList priorityChoices_;
    ChannelTable channels_;
};

// Whether two configurations hold the same settings for the radio and its
// files: the same setting texts, check boxes and scan list, and the same
// channels (SameChannel). The band's list position and the priority channel
// choices follow from these and are not compared.
bool SameConfiguration(const RadioConfiguration &a, const RadioConfiguration &b);
