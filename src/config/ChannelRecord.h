#pragma once

#include <QString>

#include <array>

// One channel of the radio as the program keeps it: seven fixed-width texts,
// left-aligned and filled with blanks. A text longer than its field is cut to
// the field's width when stored, a shorter one is padded.
enum class ChannelField { Name, RxFrequency, RxTone, TxFrequency, TxTone, BusyLock, Shift };

inline constexpr std::array<ChannelField, 7> kAllChannelFields = {
    ChannelField::Name,       ChannelField::RxFrequency, ChannelField::RxTone, ChannelField::TxFrequency,
    ChannelField::TxTone,     ChannelField::BusyLock,    ChannelField::Shift};

// Width in characters of a channel field (Name 4, frequencies 9, tones 5, flags 3).
int FieldWidth(ChannelField field);

// The text cut to `width` characters or padded with blanks to it.
QString FitToWidth(const QString &text, int width);

class ChannelRecord {
public:
    ChannelRecord();  // the empty record: every field blank

    const QString &Get(ChannelField field) const { return fields_[static_cast<size_t>(field)]; }
    void Set(ChannelField field, const QString &text);

    const QString &Name() const { return Get(ChannelField::Name); }
    const QString &RxFrequency() const { return Get(ChannelField::RxFrequency); }
    const QString &RxTone() const { return Get(ChannelField::RxTone); }
    const QString &TxFrequency() const { return Get(ChannelField::TxFrequency); }
    const QString &TxTone() const { return Get(ChannelField::TxTone); }
    const QString &BusyLock() const { return Get(ChannelField::BusyLock); }
    const QString &Shift() const { return Get(ChannelField::Shift); }

    void SetName(const QString &t) { Set(ChannelField::Name, t); }
    void SetRxFrequency(const QString &t) { Set(ChannelField::RxFrequency, t); }
    void SetRxTone(const QString &t) { Set(ChannelField::RxTone, t); }
    void SetTxFrequency(const QString &t) { Set(ChannelField::TxFrequency, t); }
    void SetTxTone(const QString &t) { Set(ChannelField::TxTone, t); }
    void SetBusyLock(const QString &t) { Set(ChannelField::BusyLock, t); }
    void SetShift(const QString &t) { Set(ChannelField::Shift, t); }

    // A channel whose receive frequency is blank or reads as zero holds no channel.
    bool IsEmpty() const;

    bool operator==(const ChannelRecord &other) const = default;

private:
    std::array<QString, 7> fields_;
};

// Whether two texts of a field mean the same: frequencies by SameFrequency,
// tones by SameTone, busy lock and SHIFT by the state of their check box
// ("Yes" ticked, anything else not), Name as stored.
bool SameFieldMeaning(ChannelField field, const QString &a, const QString &b);

// Whether two records hold the same channel, field by field.
bool SameChannel(const ChannelRecord &a, const ChannelRecord &b);

// Blanks every field except Name.
void ClearChannel(ChannelRecord &record);

// Applies NormaliseTone to both tone fields of a record.
void NormaliseTones(ChannelRecord &record);

// The six data columns of a channel-list row: receive frequency, transmit
// frequency, receive tone, transmit tone, busy lock, SHIFT.
// The record itself is not changed.
using RowTexts = std::array<QString, 6>;
RowTexts ChannelRowTexts(const ChannelRecord &record);

// Records 1..16 are the normal channels CH01..CH16, records 17..32 the test
// channels; test channel k is record 16 + k.
class ChannelTable {
public:
    static constexpr int kCount = 32;
    static constexpr int kNormalCount = 16;

    ChannelRecord &operator[](int index) { return records_.at(static_cast<size_t>(index - 1)); }
    const ChannelRecord &operator[](int index) const { return records_.at(static_cast<size_t>(index - 1)); }

    bool operator==(const ChannelTable &other) const = default;

private:
    std::array<ChannelRecord, kCount> records_{};
};
