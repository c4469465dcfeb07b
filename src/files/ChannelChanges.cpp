/*
 * Compares the fields an import gave for a channel with what the stored record holds after the
 * editor took them, and words each difference. StoredChanges lists every given field whose stored
 * value differs. Each change gets a ChangeReason from ReasonFor, judged from the given text, the
 * list's shown text and the stored record. The text functions turn a FieldChange into a line
 * naming the channel, the column, the given and stored texts, and the reason.
 */
#include "files/ChannelChanges.h"

#include "config/Choices.h"
#include "config/ConfigField.h"
#include "config/ConfigText.h"
#include "config/Labels.h"
#include "files/ConfigurationFindings.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

// What the import says comes in the language the program shows.
struct ChangeText {
    Q_DECLARE_TR_FUNCTIONS(ChannelChanges)
};

// Where a field stands among the channel list's six data columns; -1 for
// the Name, which the list does not show.
int ListColumn(ChannelField field)
{
    switch (field) {
    case ChannelField::RxFrequency: return ChannelColumn::RxFrequency;
    case ChannelField::TxFrequency: return ChannelColumn::TxFrequency;
    case ChannelField::RxTone: return ChannelColumn::RxTone;
    case ChannelField::TxTone: return ChannelColumn::TxTone;
    case ChannelField::BusyLock: return ChannelColumn::BusyLock;
    case ChannelField::Shift: return ChannelColumn::Shift;
    case ChannelField::Name: break;
    }
    return -1;
}

bool IsFrequency(ChannelField field)
{
    return field == ChannelField::RxFrequency || field == ChannelField::TxFrequency;
}

bool IsTone(ChannelField field)
{
    return field == ChannelField::RxTone || field == ChannelField::TxTone;
}

// The field as the channel list shows it, without the blanks around it.
QString ListText(const ChannelRecord &record, ChannelField field)
{
    const int column = ListColumn(field);
    // Columns index the row texts of ChannelRowTexts. The Name, having no column, is read straight
    // from the record.
    return column < 0 ? record.Get(field) : ChannelRowTexts(record)[size_t(column)].trimmed();
}

// Within half a step of the finer grid: the editor's snapping, not a
// replacement of the value.
bool OnTheNextGridPoint(const QString &given, const QString &stored)
{
    // The difference is in 10 Hz units, so 625 is 6.25 kHz. For example, "400.003" against
    // "400.00625" differs by 325 units and counts as snapping.
    return ReadsAsNumber(given) && ReadsAsNumber(stored) && std::llabs(FrequencyUnits(given) - FrequencyUnits(stored)) < 625;
}

ChangeReason ReasonFor(ChannelField field, const QString &given, const QString &shown, const ChannelRecord &stored)
{
    // A blank stored value has three causes: the channel has no receive frequency and is empty, a
    // transmit tone has no transmit frequency, or some other editor rule applies.
    if (shown.isEmpty()) {
        if (stored.RxFrequency().trimmed().isEmpty())
            return ChangeReason::NoReceiveFrequency;
        if (field == ChannelField::TxTone && stored.TxFrequency().trimmed().isEmpty())
            return ChangeReason::NoTransmitFrequency;
        return ChangeReason::EditorRule;
    }
    if (IsFrequency(field))
        return OnTheNextGridPoint(given, shown) ? ChangeReason::ChannelGrid : ChangeReason::EditorRule;
    if (IsTone(field)) {
        // A tone left blank is stored as "OFF".
        if (given.isEmpty() && shown == QLatin1String("OFF"))
            return ChangeReason::NoToneGiven;
        if (NormaliseTone(given) == shown)
            return ChangeReason::ToneForm;
        return ChangeReason::EditorRule;
    }
    // A blank flag field is stored as "No". The Name is left out, being free text.
    if (field != ChannelField::Name && given.isEmpty() && shown == QLatin1String("No"))
        return ChangeReason::FlagNotTicked;
    return ChangeReason::EditorRule;
}

QString ReasonText(ChangeReason reason)
{
    switch (reason) {
    case ChangeReason::ChannelGrid: return ChangeText::tr("信道步进");
    case ChangeReason::ToneForm: return ChangeText::tr("亚音的标准写法");
    case ChangeReason::NoToneGiven: return ChangeText::tr("没有给出亚音");
    case ChangeReason::FlagNotTicked: return ChangeText::tr("空白即不勾选");
    case ChangeReason::NoReceiveFrequency: return ChangeText::tr("没有接收频率，信道为空");
    case ChangeReason::NoTransmitFrequency: return ChangeText::tr("没有发射频率");
    case ChangeReason::EditorRule: break;
    }
    return ChangeText::tr("信道编辑器的规则");
}

QString FieldLabel(ChannelField field)
{
    const int column = ListColumn(field);
    // The titles list is read at column + 1, one past the data column's index.
    return column < 0 ? ChangeText::tr("名称") : ChannelColumnTitles().at(column + 1);
}

}  // namespace

QList<FieldChange> StoredChanges(int channel, const QList<GivenField> &given, const ChannelRecord &stored)
{
    QList<FieldChange> changes;
    for (const GivenField &field : given) {
        const QString shown = ListText(stored, field.field);
        // Frequencies and tones compare by value, so "400.1" and "400.10" are the same. Other
        // fields compare trimmed text with the list's shown text.
        const bool same = IsFrequency(field.field) ? SameFrequency(field.text, stored.Get(field.field))
                          : IsTone(field.field)    ? SameTone(field.text, stored.Get(field.field))
                                                   : field.text.trimmed() == shown;
        if (!same)
            changes.append({channel, field.field, field.text, shown, ReasonFor(field.field, field.text.trimmed(), shown, stored)});
    }
    return changes;
}

QString ChangeReasonText(const FieldChange &change)
{
    // A tone OK corrected is said in the words check uses for it.
    std::optional<QString> reason;
    // For a tone the editor changed by rule, the correction text of ToneCorrection is used when it
    // returns one.
    if (change.reason == ChangeReason::EditorRule && IsTone(change.field))
        reason = ToneCorrection(change.given);
    return reason.value_or(ReasonText(change.reason));
}

QString StoredText(const FieldChange &change, const std::function<QString(const QString &)> &shown)
{
    // An empty stored value is shown as the word for blank rather than as nothing.
    return change.stored.isEmpty() ? ChangeText::tr("空白") : (shown ? shown(change.stored) : change.stored);
}

QString StoredAsText(const FieldChange &change, const std::function<QString(const QString &)> &shown)
{
    return ChangeText::tr("\"%1\" 存为 %2（%3）")
        .arg(shown ? shown(change.given) : change.given, StoredText(change, shown), ChangeReasonText(change));
}

QString FieldChangeText(const FieldChange &change, const std::function<QString(const QString &)> &shown)
{
    return QStringLiteral("%1 %2: %3").arg(ChannelName(change.channel), FieldLabel(change.field), StoredAsText(change, shown));
}
