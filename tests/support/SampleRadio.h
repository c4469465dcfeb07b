#pragma once

#include "support/Channels.h"
#include "config/Choices.h"
#include "config/ConfigurationSession.h"
#include "config/RadioConfiguration.h"
#include "radio/MemoryCodec.h"

#include <QByteArray>

// A radio to read from and a window to read into: the radio holds channels
// in several forms (receive only, DCS normal and inverted, whole-number
// tones, an empty slot with stray bytes in its second block, test channels),
// a narrow bandwidth, scanning on with priority and four scan-list entries
// (one for an empty channel), function settings and a band other than the
// window's. Its memory is built with the codec.
namespace SampleRadio {

inline ChannelRecord Channel(const QString &rx, const QString &tx, const QString &rxTone, const QString &txTone,
                             const QString &busyLock, const QString &shift, const ChannelRecord &base = {})
{
    return MakeChannel(rx, tx, rxTone, txTone, busyLock, shift, base);
}

// What the radio holds, as a configuration.
inline RadioConfiguration Held()
{
    RadioConfiguration radio;
    radio.SetText(TextSetting::Bandwidth, QStringLiteral("Narrow"));
    ChannelTable &c = radio.Channels();
    c[1] = Channel("145.525", "145.525", "67.0", "D023N", "Yes", "No ");
    c[2] = Channel("462.5625", "", "OFF", "OFF", "No ", "No ");
    c[3] = Channel("438.51", "438.51", "D754I", "146.2", "Yes", "Yes");
    c[5] = Channel("136", "150.0125", "100.0", "OFF", "No ", "Yes");
    c[16] = Channel("409.75", "409.75", "88.5", "88.5", "No ", "No ");
    c[17] = Channel("400.125", "400.125", "67.0", "88.5", "Yes", "No ");
    c[32] = Channel("512", "511.99375", "250.3", "D023N", "No ", "Yes");
    radio.SetFlag(FlagSetting::ChannelScan, true);
    radio.SetFlag(FlagSetting::PriorityScan, true);
    radio.SetText(TextSetting::PriorityChannel, QStringLiteral("CH03"));
    radio.SetText(TextSetting::ScanMode, QStringLiteral("时间控制方式"));
    radio.SetText(TextSetting::RevertChannel, QStringLiteral("Last used"));
    radio.SetText(TextSetting::DwellTime, QStringLiteral("2.5秒"));
    radio.SetText(TextSetting::BackScanTime, QStringLiteral("3.0秒"));
    for (const int i : {0, 2, 3, 4})  // CH01, CH03, CH04 (empty), CH05
        radio.SetScanListEntry(i, true);
    radio.SetFlag(FlagSetting::BatterySave, false);
    radio.SetFlag(FlagSetting::Beep, true);
    radio.SetText(TextSetting::SquelchLevel, QStringLiteral("3级"));
    radio.SetText(TextSetting::MonitorKey, QStringLiteral("Monitor Lock"));
    radio.SetText(TextSetting::TimeOutTimer, QStringLiteral("90秒"));
    radio.SetText(TextSetting::Band, QStringLiteral("450-470MHz"));
    return radio;
}

inline void Put(QByteArray &image, int address, const char *hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    image.replace(address, bytes.size(), bytes);
}

// The radio's 1 KiB memory: Held() as the codec writes it, and bytes a write
// never produces: slot 0 holds a channel that indicates "Wide", the empty
// slot 4 has stray bytes in its second block, and the radio's own data fills
// 0x03E0..0x03FF.
inline QByteArray Image()
{
    QByteArray image(1024, char(0xFF));
    const RadioConfiguration radio = Held();
    for (const quint16 address : WrittenAddresses()) {
        const MemoryBlock block = *WriteBlockData(radio, address);
        image.replace(address, 8, QByteArray(reinterpret_cast<const char *>(block.data()), 8));
    }
    Put(image, 0x0000, "0025551400255514" "7006FFFFFB0101FF");
    Put(image, 0x0048, "702380F8010101FF");
    Put(image, 0x03E0, "0011223344556677" "8899AABBCCDDEEFF" "1032547698BADCFE" "0123456789ABCDEF");
    return image;
}

// The window before the read: other values on some channels, names, the test
// view on screen and the editor open with both boxes ticked.
inline void PrepareWindow(ConfigurationSession &session)
{
    ChannelRecord named;
    named.SetName(QStringLiteral("RPT1"));
    session.StoreRecord(1, Channel("430", "430", "OFF", "OFF", "No ", "No ", named));
    session.StoreRecord(4, Channel("400.5", "400.5", "77.0", "D023I", "Yes", "Yes"));
    named.SetName(QStringLiteral("TST1"));
    session.StoreRecord(17, Channel("401", "401", "OFF", "OFF", "No ", "No ", named));
    session.StoreRecord(20, Channel("402", "402", "OFF", "OFF", "No ", "No "));
    session.ShowTestView();
    session.OpenEditor();
    EditorBoxes boxes;
    boxes.busyLock = true;
    boxes.shift = true;
    session.SetEditorBoxes(boxes);
}

// The configuration a successful read of Image() leaves, given the one before.
inline RadioConfiguration AfterRead(const RadioConfiguration &before)
{
    RadioConfiguration after = before;
    after.SetText(TextSetting::Bandwidth, QStringLiteral("Narrow"));
    ChannelTable &c = after.Channels();
    for (int index = 1; index <= ChannelTable::kCount; ++index)
        ClearChannel(c[index]);  // names stay
    c[1] = Channel("145.525", "145.525", "67.0", "D023N", "Yes", "No ", c[1]);
    c[2] = Channel("462.5625", "", "OFF", "", "No ", "No ", c[2]);
    c[3] = Channel("438.51", "438.51", "D754I", "146.2", "Yes", "Yes", c[3]);
    c[5] = Channel("136", "150.0125", "100.0", "OFF", "No ", "Yes", c[5]);
    c[16] = Channel("409.75", "409.75", "88.5", "88.5", "No ", "No ", c[16]);
    c[17] = Channel("400.125", "400.125", "67", "88.5", "Yes", "No ", c[17]);  // test channels keep "67"
    c[32] = Channel("512", "511.99375", "250.3", "D023N", "No ", "Yes", c[32]);
    after.SetFlag(FlagSetting::ChannelScan, true);
    after.SetFlag(FlagSetting::PriorityScan, true);
    after.SetText(TextSetting::PriorityChannel, QStringLiteral("CH03"));
    after.SetText(TextSetting::ScanMode, QStringLiteral("时间控制方式"));
    after.SetText(TextSetting::RevertChannel, QStringLiteral("Last used"));
    after.SetText(TextSetting::DwellTime, QStringLiteral("2.5秒"));
    after.SetText(TextSetting::BackScanTime, QStringLiteral("3.0秒"));
    for (int i = 0; i < kScanListSize; ++i)
        after.SetScanListEntry(i, i == 0 || i == 2 || i == 4);  // CH04 has no frequency
    after.SetPriorityChannelChoices({QStringLiteral("CH01"), QStringLiteral("CH03"), QStringLiteral("CH05"),
                                     QStringLiteral("OFF")});
    after.SetFlag(FlagSetting::BatterySave, false);
    after.SetFlag(FlagSetting::Beep, true);
    after.SetText(TextSetting::SquelchLevel, QStringLiteral("3级"));
    after.SetText(TextSetting::MonitorKey, QStringLiteral("Monitor Lock"));
    after.SetText(TextSetting::TimeOutTimer, QStringLiteral("90秒"));
    after.SetText(TextSetting::Band, QStringLiteral("450-470MHz"));
    after.SetBandIndex(BandPosition(QStringLiteral("450-470MHz")));
    return after;
}

// A configuration to write: channels in several forms, test channels
// included, scanning on with priority, the normal view on screen.
inline void PrepareForWrite(ConfigurationSession &session)
{
    session.StoreRecord(1, Channel("145.52500", "145.52500", "67.0", "D023N", "Yes", "No "));
    session.StoreRecord(2, Channel("462.56250", "", "OFF", "OFF", "No ", "No "));
    session.StoreRecord(5, Channel("438.51000", "438.51000", "D754I", "146.2", "Yes", "Yes"));
    session.StoreRecord(17, Channel("400.12500", "400.12500", "100.0", "OFF", "No ", "Yes"));
    session.StoreRecord(32, Channel("136", "136", "250.3", "D023N", "Yes", "Yes"));
    session.SetFlag(FlagSetting::ChannelScan, true, ChangeBy::User);
    for (const int i : {0, 1, 4})
        session.SetScanListEntry(i, true, ChangeBy::User);
    session.SetFlag(FlagSetting::PriorityScan, true, ChangeBy::User);
    session.SetText(TextSetting::PriorityChannel, QStringLiteral("CH05"), ChangeBy::User);
    session.SetText(TextSetting::RevertChannel, QStringLiteral("Priority"), ChangeBy::User);
    session.SetText(TextSetting::BackScanTime, QStringLiteral("3.0秒"), ChangeBy::User);
}

// The radio's memory after a complete write of PrepareForWrite(), when it
// held `untouched` in every byte before: the bytes by hand, not by the codec.
inline QByteArray ImageAfterWrite(char untouched)
{
    QByteArray image(1024, untouched);
    for (int slot = 0; slot <= 32; ++slot)
        image.replace(16 * slot, 16, QByteArray(16, char(0xFF)));
    Put(image, 0x0010, "0025551400255514" "70062380FA0101FF");
    Put(image, 0x0020, "50622546FFFFFFFF" "FFFFFFFFFB01FFFF");
    Put(image, 0x0050, "0010854300108543" "54C76214F80000FF");
    Put(image, 0x0110, "0025014000250140" "0010FFFFF90101FF");
    Put(image, 0x0200, "0000601300006013" "03252380F80101FF");
    Put(image, 0x0280, "0102030405060708" "090A0B0C0D0E0F10");
    Put(image, 0x03B0, "0F053296FF0304FF");  // scanning on, priority, revert "Priority"
    Put(image, 0x03B8, "014FFFFFFFFFFFFF");  // CH01, CH02, CH05
    Put(image, 0x03C0, "FF050306FFFFFFFF");
    Put(image, 0x03C8, "FFFFFFFFFFFFFFFF");
    Put(image, 0x03D0, "0000F83730313350");
    return image;
}

}  // namespace SampleRadio
