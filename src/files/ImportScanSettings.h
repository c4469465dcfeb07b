#pragma once

#include "config/RadioConfiguration.h"

#include <QList>
#include <QString>

class ConfigurationSession;

// A channel table or list can leave scan settings that the write refuses
// ("扫描信道设置错误 !"): a list that skips every channel leaves channel scan
// on with an empty scan list, and one that takes the priority channel out of
// the scan list leaves priority scan on without a priority channel. Nothing
// on the command line could mend such a file, so the import turns those
// settings off as the window's check boxes would (through the settings
// rules, as the program's change: channel scan off also empties the scan
// list and the priority channel) until the write takes the file, and says
// each. Only what the import caused is turned off: a base file that the write
// refuses already keeps its fault, which check names. The settings turned
// off, in order.
QList<FlagSetting> TurnOffScanTheWriteRefuses(ConfigurationSession &session, const RadioConfiguration &base);

// The change in the words of the window's settings, one line:
//   优先扫描: 关（优先扫描信道为 "OFF"；开着时写频会停在 "扫描信道设置错误 !"）
QString ScanTurnedOffText(FlagSetting setting);
