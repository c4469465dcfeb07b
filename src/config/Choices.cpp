/*
 * Builds each fixed list once, as a function-local static, and hands out references to it. Band
 * lookups match the trimmed text exactly against BandTable. The tone list is assembled from the
 * CTCSS values and the DCS codes with "N" and "I" endings. The settings whose stored texts are
 * Chinese come from QT_TRANSLATE_NOOP arrays. This lets ShownSettingText translate a stored text
 * in context "Choices", but only when that text is one of the setting's own choices.
 */
#include "config/Choices.h"

#include "config/ConfigText.h"
#include "config/RadioConfiguration.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

const std::vector<BandInfo> &BandTable()
{
    // Built on the first call; the order here is the list order that BandPosition returns, and the
    // limits are whole MHz.
    static const std::vector<BandInfo> table = {
        {QStringLiteral("136-150MHz"), 136, 150}, {QStringLiteral("150-174MHz"), 150, 174},
        {QStringLiteral("400-420MHz"), 400, 420}, {QStringLiteral("406-430MHz"), 406, 430},
        {QStringLiteral("450-470MHz"), 450, 470}, {QStringLiteral("470-490MHz"), 470, 490},
        {QStringLiteral("490-512MHz"), 490, 512},
    };
    return table;
}

QStringList BandChoices()
{
    QStringList texts;
    for (const BandInfo &band : BandTable())
        texts << band.text;
    return texts;
}

std::optional<BandRange> BandLimits(const QString &band)
{
    const int position = BandPosition(band);
    // A band text outside the table has no limits at all.
    if (position < 0)
        return std::nullopt;
    const BandInfo &info = BandTable()[static_cast<size_t>(position)];
    return BandRange{info.lower, info.upper};
}

int BandPosition(const QString &band)
{
    // Matching is exact after trimming and case-sensitive: "400-420mhz" gives -1.
    const QString trimmed = band.trimmed();
    const auto &table = BandTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].text == trimmed)
            return static_cast<int>(i);
    return -1;
}

const QStringList &DcsCodes()
{
    // Splitting on single spaces yields the 82 codes in ascending order.
    static const QStringList codes = QStringLiteral(
        "023 025 026 031 032 043 047 051 054 065 071 072 073 074 114 115 116 125 131 132 134 143 152 155 "
        "156 162 165 172 174 205 223 226 243 244 245 251 261 263 271 306 311 315 331 343 346 351 364 365 "
        "371 411 412 413 423 431 432 445 464 465 466 503 506 516 532 546 565 606 612 624 627 631 632 654 "
        "662 664 703 712 723 731 732 734 743 754").split(QLatin1Char(' '));
    return codes;
}

const QStringList &ToneChoices()
{
    // The lambda runs once and fixes the order: "OFF" at 0, CTCSS at 1..39, all "N" codes at
    // 40..121, then all "I" codes at 122..203, so "D023N" is at 40 and "D023I" at 122.
    static const QStringList tones = [] {
        QStringList list{QStringLiteral("OFF")};
        list << QStringLiteral(
                    "67.0 69.3 71.9 74.4 77.0 79.7 82.5 85.4 88.5 91.5 94.8 97.4 100.0 103.5 107.2 110.9 "
                    "114.8 118.8 123.0 127.3 131.8 136.5 141.3 146.2 151.4 156.7 162.2 167.9 173.8 179.9 "
                    "186.2 192.8 203.5 210.7 218.1 225.7 233.6 241.8 250.3")
                    .split(QLatin1Char(' '));
        for (const QString &code : DcsCodes())
            list << QStringLiteral("D") + code + QStringLiteral("N");
        for (const QString &code : DcsCodes())
            list << QStringLiteral("D") + code + QStringLiteral("I");
        return list;
    }();
    return tones;
}

bool IsDcsText(const QString &tone)
{
    const QString text = tone.trimmed();
    // Checks the form only: "D999N" passes, while "d023n" fails because the letters are
    // case-sensitive.
    if (text.size() != 5 || text.front() != u'D' || (text.back() != u'N' && text.back() != u'I'))
        return false;
    // The limit below 128 rejects digits of other scripts, such as full-width ones, which isDigit
    // accepts.
    return std::all_of(text.begin() + 1, text.end() - 1, [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

bool InToneList(const QString &tone)
{
    const QString text = tone.trimmed();
    // The exact text is tried first, which covers "OFF", the DCS codes and CTCSS values written as
    // listed.
    if (ToneChoices().contains(text))
        return true;
    if (!IsPlainNumber(text))
        return false;
    // Compares by value only against choices IsPlainNumber accepts, so "67.00" finds "67.0".
    return std::any_of(ToneChoices().begin(), ToneChoices().end(),
                       [&](const QString &choice) { return IsPlainNumber(choice) && SameTone(choice, text); });
}

const QStringList &ModelChoices()
{
    static const QStringList list{QStringLiteral("QX-914B")};
    return list;
}

const QStringList &BandwidthChoices()
{
    static const QStringList list{QStringLiteral("Wide"), QStringLiteral("Narrow")};
    return list;
}

namespace {

// The choices whose stored texts are Chinese. Each is also the source text of
// its English words in the translation (context "Choices"), so that one table
// gives both what the radio and the files hold and what the English window
// shows.
constexpr std::array kSquelchLevels = {
    QT_TRANSLATE_NOOP("Choices", "0级"), QT_TRANSLATE_NOOP("Choices", "1级"), QT_TRANSLATE_NOOP("Choices", "2级"),
    QT_TRANSLATE_NOOP("Choices", "3级"), QT_TRANSLATE_NOOP("Choices", "4级"), QT_TRANSLATE_NOOP("Choices", "5级"),
    QT_TRANSLATE_NOOP("Choices", "6级"), QT_TRANSLATE_NOOP("Choices", "7级"), QT_TRANSLATE_NOOP("Choices", "8级"),
    QT_TRANSLATE_NOOP("Choices", "9级")};
constexpr std::array kTimeOutTimes = {
    QT_TRANSLATE_NOOP("Choices", "30秒"),  QT_TRANSLATE_NOOP("Choices", "60秒"),  QT_TRANSLATE_NOOP("Choices", "90秒"),
    QT_TRANSLATE_NOOP("Choices", "120秒"), QT_TRANSLATE_NOOP("Choices", "150秒"), QT_TRANSLATE_NOOP("Choices", "180秒"),
    QT_TRANSLATE_NOOP("Choices", "210秒"), QT_TRANSLATE_NOOP("Choices", "240秒"), QT_TRANSLATE_NOOP("Choices", "270秒"),
    QT_TRANSLATE_NOOP("Choices", "300秒")};
constexpr std::array kScanModes = {QT_TRANSLATE_NOOP("Choices", "载波控制方式"),
                                   QT_TRANSLATE_NOOP("Choices", "时间控制方式")};
// The dwell times; the back-scan times are the first ten of them.
constexpr std::array kScanTimes = {
    QT_TRANSLATE_NOOP("Choices", "0.5秒"),  QT_TRANSLATE_NOOP("Choices", "1.0秒"),
    QT_TRANSLATE_NOOP("Choices", "1.5秒"),  QT_TRANSLATE_NOOP("Choices", "2.0秒"),
    QT_TRANSLATE_NOOP("Choices", "2.5秒"),  QT_TRANSLATE_NOOP("Choices", "3.0秒"),
    QT_TRANSLATE_NOOP("Choices", "3.5秒"),  QT_TRANSLATE_NOOP("Choices", "4.0秒"),
    QT_TRANSLATE_NOOP("Choices", "4.5秒"),  QT_TRANSLATE_NOOP("Choices", "5.0秒"),
    QT_TRANSLATE_NOOP("Choices", "10.0秒"), QT_TRANSLATE_NOOP("Choices", "15.0秒"),
    QT_TRANSLATE_NOOP("Choices", "20.0秒"), QT_TRANSLATE_NOOP("Choices", "25.0秒")};
// The back-scan list takes the first ten of kScanTimes, "0.5秒" through "5.0秒"; "10.0秒" and above
// are dwell times only.
constexpr size_t kBackScanTimeCount = 10;

// QT_TRANSLATE_NOOP leaves its source text unchanged, so the arrays hold the UTF-8 stored texts,
// and this turns a pointer range of them into a list.
QStringList TextList(const char *const *first, const char *const *last)
{
    QStringList list;
    for (const char *const *text = first; text != last; ++text)
        list << QString::fromUtf8(*text);
    return list;
}

} // namespace

const QStringList &SquelchLevelChoices()
{
    static const QStringList list = TextList(kSquelchLevels.begin(), kSquelchLevels.end());
    return list;
}

const QStringList &TimeOutTimerChoices()
{
    static const QStringList list = TextList(kTimeOutTimes.begin(), kTimeOutTimes.end());
    return list;
}

const QStringList &MonitorKeyChoices()
{
    static const QStringList list{QStringLiteral("Monitor momentary"), QStringLiteral("Monitor Lock"),
                                  QStringLiteral("SQ off"), QStringLiteral("off")};
    return list;
}

const QStringList &ScanModeChoices()
{
    static const QStringList list = TextList(kScanModes.begin(), kScanModes.end());
    return list;
}

const QStringList &DwellTimeChoices()
{
    static const QStringList list = TextList(kScanTimes.begin(), kScanTimes.end());
    return list;
}

const QStringList &BackScanTimeChoices()
{
    static const QStringList list = TextList(kScanTimes.begin(), kScanTimes.begin() + kBackScanTimeCount);
    return list;
}

const QStringList &RevertChannelChoices()
{
    static const QStringList list{QStringLiteral("Last call"), QStringLiteral("Last used"),
                                  QStringLiteral("First add channel"), QStringLiteral("Priority")};
    return list;
}

QString ChannelName(int channel)
{
    // rightJustified pads but never cuts, so a three-digit number stays whole: 100 gives "CH100".
    return QStringLiteral("CH") + QString::number(channel).rightJustified(2, QLatin1Char('0'));
}

const QStringList &SettingChoices(TextSetting setting)
{
    // BandChoices returns a new list on each call, so it is copied once into a static to give the
    // returned reference storage that outlives the call.
    static const QStringList bands = BandChoices();
    static const QStringList none;
    switch (setting) {
    case TextSetting::Model: return ModelChoices();
    case TextSetting::Band: return bands;
    case TextSetting::Bandwidth: return BandwidthChoices();
    case TextSetting::SquelchLevel: return SquelchLevelChoices();
    case TextSetting::TimeOutTimer: return TimeOutTimerChoices();
    case TextSetting::MonitorKey: return MonitorKeyChoices();
    // The empty list makes ShownSettingText show the priority channel's stored text unchanged.
    case TextSetting::PriorityChannel: return none;
    case TextSetting::ScanMode: return ScanModeChoices();
    case TextSetting::DwellTime: return DwellTimeChoices();
    case TextSetting::BackScanTime: return BackScanTimeChoices();
    case TextSetting::RevertChannel: return RevertChannelChoices();
    }
    // Reached only for a value outside the named settings.
    return none;
}

QString ShownSettingText(TextSetting setting, const QString &stored)
{
    // Only a choice of the setting's own list is translated: a text the radio
    // or a file supplied outside the list ("12级", or "5级" as a revert
    // channel) is shown exactly as it is held.
    if (!SettingChoices(setting).contains(stored))
        return stored;
    // The stored UTF-8 text is the translation key; where no translation exists, Qt returns the
    // key itself, so "Wide" stays "Wide".
    return QCoreApplication::translate("Choices", stored.toUtf8().constData());
}
