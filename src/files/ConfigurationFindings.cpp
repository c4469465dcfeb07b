#include "files/ConfigurationFindings.h"

#include "config/ChannelEditor.h"
#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/Differences.h"
#include "config/Labels.h"
#include "config/RadioConfiguration.h"
#include "radio/RadioCommand.h"
#include "radio/RadioDifferences.h"
#include "radio/WriteCommand.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// The reasons come in the language the program shows.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ConfigurationFindings)
};

using Judgement = std::optional<std::pair<QString, Finding::Kind>>;

Judgement NeverStored(const QString &reason)
{
    return std::pair{reason, Finding::Kind::NeverStored};
}

// "OFF" and the channels that can scan: what the priority channel's box offers.
QStringList PriorityChannelTexts()
{
    QStringList texts{QStringLiteral("OFF")};
    for (int channel = 1; channel <= kScanListSize; ++channel)
        texts << ChannelName(channel);
    return texts;
}

// What a setting's box can hold; the priority channel's box follows the
// scan list, so any channel that can scan counts.
QStringList ChoicesOf(TextSetting setting)
{
    return setting == TextSetting::PriorityChannel ? PriorityChannelTexts() : SettingChoices(setting);
}

// What the channel editor's OK makes of a frequency: the number it would
// replace, the grid it would snap to, each with what it would store; and
// the band it warns about.
Judgement FrequencyJudgement(const QString &field, bool receive, const QString &band)
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (!IsPlainNumber(text))
        return NeverStored(Text::tr("不是数字"));
    const double megahertz = LeadingNumber(text);
    if (!receive && megahertz == 0.0)
        return std::nullopt;  // no transmit frequency
    const QString stored = EditorStoredFrequency(text, receive, band);
    const QString storedShown = FixedFormOrAsStored(stored);
    if (megahertz < 100)
        return NeverStored(Text::tr("低于 100 MHz：信道编辑器会存为 %1").arg(storedShown));
    if (megahertz > 600)
        return NeverStored(Text::tr("高于 600 MHz：信道编辑器会存为 %1").arg(storedShown));
    if (!SameFrequency(stored, text))
        return NeverStored(Text::tr("既不在 5 kHz 也不在 6.25 kHz 的信道步进上：信道编辑器会存为 %1").arg(storedShown));
    if (const std::optional<BandRange> limits = BandLimits(band))
        if (megahertz < limits->lower || megahertz > limits->upper)
            return std::pair{Text::tr("不在频段 %1 内").arg(band), Finding::Kind::Note};
    return std::nullopt;
}

// What the channel editor makes of a tone: DCS codes and "OFF" only from its
// list; a CTCSS value as OK corrects it (67.0 to 250.3 Hz, one decimal below
// 100 Hz), compared by its value, so 67 and 67.0 are the same tone. A value
// OK keeps that is no tone of the list is a note.
Judgement ToneJudgement(const QString &field)
{
    const QString text = field.trimmed();
    if (text.isEmpty() || ToneChoices().contains(text))
        return std::nullopt;
    if (IsDcsText(text))
        return NeverStored(Text::tr("不是亚音列表中的 DCS 码"));
    if (!IsPlainNumber(text))
        return NeverStored(Text::tr("没有对应的亚音代码"));
    if (const std::optional<QString> correction = ToneCorrection(text))
        return NeverStored(Text::tr("%1：信道编辑器会存为 %2").arg(*correction, EditorStoredTone(text).trimmed()));
    if (!InToneList(text))
        return std::pair{Text::tr("不在亚音列表中"), Finding::Kind::Note};
    return std::nullopt;
}

}  // namespace

QList<std::pair<ConfigField, QString>> HeldOtherwise(const RadioConfiguration &config)
{
    QList<std::pair<ConfigField, QString>> held;
    for (const FieldDifference &difference : RadioFieldDifferences(config, WrittenBlocks(config)))
        held.append({difference.field, difference.difference.second});
    return held;
}

std::optional<QString> HeldValue(const QList<std::pair<ConfigField, QString>> &held, const ConfigField &field)
{
    for (const auto &[where, value] : held)
        if (where == field)
            return value;
    return std::nullopt;
}

QList<Finding> ConfigurationFindings(const RadioConfiguration &config)
{
    const QList<std::pair<ConfigField, QString>> notHeld = HeldOtherwise(config);
    const auto heldInstead = [&](const ConfigField &field) { return HeldValue(notHeld, field); };

    QList<Finding> findings;
    std::vector<ConfigField> visited;
    const auto add = [&](const ConfigField &field, const QString &value, const Judgement &judgement) {
        visited.push_back(field);
        if (const std::optional<QString> radio = heldInstead(field)) {
            const QString reason = judgement && judgement->second != Finding::Kind::Note
                                       ? judgement->first
                                       : Text::tr("对讲机会保存为 %1")
                                             .arg(radio->isEmpty() ? Text::tr("(空白)") : DifferenceText::Quoted(*radio));
            findings.append({field, value, reason, Finding::Kind::NotHeld});
        } else if (judgement) {
            findings.append({field, value, judgement->first, judgement->second});
        }
    };

    const WriteCommand::ScanSettingsProblem scanProblem = WriteCommand::ScanSettingsCheck(config);
    const QString refusedByWrite = RadioCommandText::ScanSettingsRejected();
    for (const TextSetting setting : TextSettingsInOrder()) {
        const QString &value = config.Text(setting);
        Judgement judgement;
        if (!ChoicesOf(setting).contains(value))
            judgement = NeverStored(Text::tr("不是可选的值之一"));
        else if (setting == TextSetting::PriorityChannel && scanProblem == WriteCommand::ScanSettingsProblem::NoPriorityChannel)
            judgement = NeverStored(Text::tr("优先扫描已打开却没有优先扫描信道：写频会停在 \"%1\"")
                                        .arg(refusedByWrite));
        add(ConfigField::Of(setting), value, judgement);
    }
    for (const FlagSetting setting : FlagSettingsInOrder()) {
        Judgement judgement;
        if (setting == FlagSetting::ChannelScan && scanProblem == WriteCommand::ScanSettingsProblem::EmptyScanList)
            judgement = NeverStored(Text::tr("已打开，但扫描列表中没有信道：写频会停在 \"%1\"")
                                        .arg(refusedByWrite));
        add(ConfigField::Of(setting), DifferenceText::Flag(config.Flag(setting)), judgement);
    }
    for (int channel = 1; channel <= kScanListSize; ++channel) {
        const bool on = config.ScanListEntry(channel - 1);
        Judgement judgement;
        // The scan-list rule lets such a box spring back; only a file sets it.
        if (on && config.ChannelScan() && LeadingNumber(config.Channels()[channel].RxFrequency()) == 0.0)
            judgement = NeverStored(Text::tr("%1 没有接收频率").arg(ChannelName(channel)));
        add(ConfigField::ScanEntry(channel), DifferenceText::ScanEntry(on), judgement);
    }
    for (int channel = 1; channel <= ChannelTable::kCount; ++channel) {
        const ChannelRecord &record = config.Channels()[channel];
        const QString &band = config.Band();
        add(ConfigField::Column(channel, ChannelColumn::RxFrequency), WithoutFill(record.RxFrequency()),
            FrequencyJudgement(record.RxFrequency(), true, band));
        add(ConfigField::Column(channel, ChannelColumn::TxFrequency), WithoutFill(record.TxFrequency()),
            FrequencyJudgement(record.TxFrequency(), false, band));
        add(ConfigField::Column(channel, ChannelColumn::RxTone), WithoutFill(record.RxTone()), ToneJudgement(record.RxTone()));
        add(ConfigField::Column(channel, ChannelColumn::TxTone), WithoutFill(record.TxTone()), ToneJudgement(record.TxTone()));
        add(ConfigField::Column(channel, ChannelColumn::BusyLock), WithoutFill(record.BusyLock()), std::nullopt);
        add(ConfigField::Column(channel, ChannelColumn::Shift), WithoutFill(record.Shift()), std::nullopt);
    }
    // Anything else the radio would not hold back (none is known): told as it is.
    for (const auto &[field, radio] : notHeld)
        if (std::find(visited.begin(), visited.end(), field) == visited.end())
            findings.append({field, QString(), Text::tr("对讲机会保存为 %1").arg(DifferenceText::Quoted(radio)),
                             Finding::Kind::NotHeld});
    return findings;
}

QString FindingLine(const Finding &finding)
{
    // A setting's value as the window shows it ("Level 5" in English).
    const QString value = finding.field.kind == ConfigField::Kind::Text
                              ? ShownSettingText(finding.field.text, finding.value)
                              : finding.value;
    return QStringLiteral("%1 %2: %3").arg(finding.field.Name(), DifferenceText::Quoted(value), finding.reason);
}
