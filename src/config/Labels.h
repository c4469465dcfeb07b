#pragma once

#include "config/RadioConfiguration.h"

#include <QString>
#include <QStringList>

// The words the main window shows for the settings and the channel columns,
// for every front end that names a setting or a channel field to the user,
// in the language the program shows.

// A label as shown to the user, or as the program writes it whatever the
// language shown: the headings of channel table files are data that every
// language reads and writes alike.
enum class LabelForm { Shown, Written };

// The headings of the channel list's seven columns, in order: "信道",
// "接收频率MHz", "发射频率MHz", "接收亚音", "发射亚音", "繁忙锁定", "SHIFT".
QStringList ChannelColumnTitles(LabelForm form = LabelForm::Shown);

// The label beside a setting's box, without its closing colon ("频段",
// "噪 音 级 数", "发射限时TOT", "Monitor Key", "优先扫描信道").
QString SettingLabel(TextSetting setting);
// The caption of a setting's check box ("省电功能", "Beep标志", "信道扫描",
// "优先扫描", "FIX").
QString SettingLabel(FlagSetting setting);

// The heading of the scan-list column of the channel table files ("扫描").
QString ScanColumnTitle(LabelForm form = LabelForm::Shown);

// Every text setting and every on/off setting, in the order the window's
// frames show them: model and band, function settings, scan settings.
const std::array<TextSetting, kTextSettingCount> &TextSettingsInOrder();
const std::array<FlagSetting, kFlagSettingCount> &FlagSettingsInOrder();
