#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The fixed lists of choices that the settings boxes and the tone boxes offer.

struct BandInfo {
    QString text;  // "400-420MHz"
    int lower;     // MHz
    int upper;     // MHz
};

// The seven bands in list order; BandIndex is a position in this list.
const std::vector<BandInfo> &BandTable();
QStringList BandChoices();
// The lower and upper limit in MHz of a band text; nullopt for a text outside the table.
struct BandRange {
    int lower;
    int upper;
};
std::optional<BandRange> BandLimits(const QString &band);
// The position of a band text (blanks around it ignored) in the band list; -1 when none.
int BandPosition(const QString &band);

// The 204 tone choices: "OFF", 39 CTCSS tones, 82 normal and 82 inverted DCS codes.
const QStringList &ToneChoices();
// The 82 DCS codes as three octal digits ("023" .. "754").
const QStringList &DcsCodes();
// Whether a tone text has the form of a DCS code: "D", three digits and "N"
// or "I" ("D023N", and "D999N", which no code of the list is).
bool IsDcsText(const QString &tone);
// Whether a tone text names a tone of the tone list, a CTCSS tone by its
// value ("67", "67.0" and "67.00" alike), the others as written; blanks
// around it aside.
bool InToneList(const QString &tone);

const QStringList &ModelChoices();
const QStringList &BandwidthChoices();
const QStringList &SquelchLevelChoices();
const QStringList &TimeOutTimerChoices();
const QStringList &MonitorKeyChoices();
const QStringList &ScanModeChoices();
const QStringList &DwellTimeChoices();
const QStringList &BackScanTimeChoices();
const QStringList &RevertChannelChoices();

enum class TextSetting;

// The choices a text setting's box offers, in list order, as stored texts;
// none for the priority channel, whose choices follow the scan list.
const QStringList &SettingChoices(TextSetting setting);

// How a setting's stored text is shown to the user. In English the choices
// whose stored texts are Chinese show English words ("5级" -> "Level 5",
// "180秒" -> "180 s", "载波控制方式" -> "Carrier", "5.0秒" -> "5.0 s"); in
// Chinese, for the choices that are English already ("Wide", "Last call") and
// for a text outside the setting's list ("12级") it is the stored text itself.
// For showing only: files, the radio, the settings rules and every comparison
// work on the stored text.
QString ShownSettingText(TextSetting setting, const QString &stored);

// "CH" and the channel number in two digits: 7 gives "CH07".
QString ChannelName(int channel);
