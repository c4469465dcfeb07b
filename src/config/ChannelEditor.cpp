/*
 * Edits one normal channel row of the session. LoadRow fills the editor boxes from the stored
 * record. Ok checks the boxes against the band, snaps the frequencies to the channel grid,
 * corrects the tones and stores the record. Delete clears the record. The editor keeps no boxes of
 * its own: each step reads them from the session's controls and writes them back, so the
 * replacements CheckAgainstBand makes are what Ok then snaps. Free functions apply the band
 * replacement, grid snap and tone correction to single texts without dialogs, and filter typed or
 * pasted frequency text.
 */
#include "config/ChannelEditor.h"

#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/ConfigurationSession.h"
#include "base/Dialogs.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {
// The editor's warnings come in the language the program shows.
struct EditorText {
    Q_DECLARE_TR_FUNCTIONS(ChannelEditor)
};

QString WarningCaption() { return EditorText::tr("Message"); }
QString RxOutOfBand() { return EditorText::tr("请注意，接受频率值不在频段内？"); }
QString TxOutOfBand() { return EditorText::tr("请注意，发射频率值不在频段内？"); }
QString RxMissing() { return EditorText::tr("请注意，接受频率值不能为零？"); }

const QString kLowReplacement = QStringLiteral("136.00000");
const QString kHighReplacement = QStringLiteral("512.00000");
const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No ");

bool IsBlank(const QString &text) { return text.trimmed().isEmpty(); }

// The lowest and highest frequency the radio knows, for one typed far
// outside every band; nothing for the others.
std::optional<QString> FarOutsideReplacement(double megahertz)
{
    if (megahertz < 100)
        return kLowReplacement;
    if (megahertz > 600)
        return kHighReplacement;
    return std::nullopt;
}

// Wide enough for a frequency in 10 Hz units times a scale of up to 10^17.
__extension__ typedef __int128 WideInt;
WideInt Distance(WideInt a, WideInt b) { return a > b ? a - b : b - a; }
} // namespace

QString ChannelEditor::TransmitOutOfBandWarning()
{
    return TxOutOfBand();
}

ChannelEditor::ChannelEditor(ConfigurationSession &session, Dialogs &dialogs)
    : session_(session), dialogs_(dialogs)
{
}

void ChannelEditor::LoadRow(int row)
{
    if (row < 1 || row > ChannelTable::kNormalCount)
        return;
    const ChannelRecord &record = session_.Configuration().Channels()[session_.RecordOfRow(row)];
    EditorBoxes boxes = session_.Controls().editor;
    const auto frequencyBox = [](const QString &field) {
        return LeadingNumber(field) != 0.0 ? FixedFormOrAsStored(field) : QString();
    };
    boxes.rxFrequency = frequencyBox(record.RxFrequency());
    boxes.txFrequency = frequencyBox(record.TxFrequency());
    boxes.rxTone = record.RxTone().trimmed();
    boxes.txTone = record.TxTone().trimmed();
    // Only "Yes" ticks busy lock, and only a blank or "No " clears it; any other stored text
    // leaves the box as the session last had it. Shift is cleared by any text that starts with N.
    if (record.BusyLock() == kYes)
        boxes.busyLock = true;
    else if (IsBlank(record.BusyLock()) || record.BusyLock() == kNo)
        boxes.busyLock = false;
    if (record.Shift() == kYes)
        boxes.shift = true;
    else if (IsBlank(record.Shift()) || record.Shift().startsWith(QLatin1Char('N')))
        boxes.shift = false;
    if (IsBlank(boxes.rxFrequency)) {
        boxes.busyLock = false;
        boxes.shift = false;
    }
    session_.SetEditorBoxes(boxes);
    session_.OpenEditor();
}

// Warns about frequencies outside the current band; those far outside every
// band are replaced by the lowest or highest frequency the radio knows.
void ChannelEditor::CheckAgainstBand()
{
    EditorBoxes boxes = session_.Controls().editor;
    // A blank receive box skips every band check. Only a transmit frequency without a receive one
    // is warned about, and nothing is replaced.
    if (IsBlank(boxes.rxFrequency)) {
        if (!IsBlank(boxes.txFrequency))
            dialogs_.Message(WarningCaption(), RxMissing(), MessageIcon::None);
        return;
    }
    const auto limits = BandLimits(session_.Configuration().Band());
    if (!limits)
        return;
    const auto check = [&](QString &box, const QString &warning) {
        // Each side can warn. With limits 136 to 174, a typed 50 warns and becomes 136.00000, 700
        // warns and becomes 512.00000, and 300 warns but is kept. The upper check reads the
        // replaced value.
        if (LeadingNumber(box) < limits->lower) {
            dialogs_.Message(WarningCaption(), warning, MessageIcon::None);
            if (LeadingNumber(box) < 100)
                box = *FarOutsideReplacement(LeadingNumber(box));
        }
        if (LeadingNumber(box) > limits->upper) {
            dialogs_.Message(WarningCaption(), warning, MessageIcon::None);
            if (LeadingNumber(box) > 600)
                box = *FarOutsideReplacement(LeadingNumber(box));
        }
    };
    check(boxes.rxFrequency, RxOutOfBand());
    if (LeadingNumber(boxes.txFrequency) != 0.0)
        check(boxes.txFrequency, TxOutOfBand());
    session_.SetEditorBoxes(boxes);
}

QString CorrectedTone(const QString &tone)
{
    const QString trimmed = tone.trimmed();
    if (trimmed.startsWith(QLatin1Char('D')) || trimmed == QStringLiteral("OFF") || trimmed.isEmpty())
        return tone;
    QString box = tone;
    // Numeric tones are clamped to 67.0..250.3 and cut to four characters below 100, so 50 gives
    // 67.0, 88.54 gives 88.5 and 300 gives 250.3.
    if (LeadingNumber(box) < 67)
        box = QStringLiteral("67.0");
    if (LeadingNumber(box) < 100)
        box = box.trimmed().left(4);  // tones below 100 Hz keep one decimal
    if (LeadingNumber(box) > 250.3)
        box = QStringLiteral("250.3");
    return box;
}

QString EditorStoredFrequency(const QString &boxText, bool receive, const QString &band)
{
    QString box = boxText;
    const double megahertz = LeadingNumber(box);
    // A blank box, and a transmit frequency of 0, are left alone; a receive
    // frequency of 0 lies below every band.
    if (IsBlank(box) || (!receive && megahertz == 0.0))
        return box;
    // An out-of-band frequency is replaced only when it is also far outside every band, as
    // CheckAgainstBand does. The result is then snapped with the receive or transmit tie rule.
    if (const auto limits = BandLimits(band); limits && (megahertz < limits->lower || megahertz > limits->upper))
        if (const std::optional<QString> replacement = FarOutsideReplacement(megahertz))
            box = *replacement;
    return SnapToChannelGrid(box, receive ? GridTie::ToFiveKilohertz : GridTie::ToSixPointTwoFiveKilohertz);
}

QString EditorStoredTone(const QString &boxText)
{
    return NormaliseTone(CorrectedTone(boxText).left(FieldWidth(ChannelField::RxTone)));
}

void ChannelEditor::Ok(int row)
{
    if (row < 1 || row > ChannelTable::kNormalCount)
        return;
    // CheckAgainstBand runs first and writes its replacements to the session, so the boxes read
    // next already hold them.
    CheckAgainstBand();

    EditorBoxes boxes = session_.Controls().editor;
    boxes.rxFrequency = SnapToChannelGrid(boxes.rxFrequency, GridTie::ToFiveKilohertz);
    boxes.txFrequency = SnapToChannelGrid(boxes.txFrequency, GridTie::ToSixPointTwoFiveKilohertz);
    boxes.rxTone = CorrectedTone(boxes.rxTone);
    boxes.txTone = CorrectedTone(boxes.txTone);
    session_.SetEditorBoxes(boxes);

    const int index = session_.RecordOfRow(row);
    ChannelRecord record = session_.Configuration().Channels()[index];
    record.SetRxFrequency(boxes.rxFrequency);
    record.SetTxFrequency(boxes.txFrequency);
    record.SetRxTone(boxes.rxTone);
    record.SetTxTone(boxes.txTone);
    record.SetBusyLock(boxes.busyLock ? kYes : kNo);
    record.SetShift(boxes.shift ? kYes : kNo);
    if (IsBlank(boxes.rxTone) && LeadingNumber(boxes.rxFrequency) != 0.0)
        record.SetRxTone(QStringLiteral("OFF"));
    if (IsBlank(boxes.txTone) && LeadingNumber(boxes.txFrequency) != 0.0)
        record.SetTxTone(QStringLiteral("OFF"));
    // A blank receive frequency empties the channel's other fields, overriding the texts just set.
    // A blank transmit frequency empties its tone. Both run after the OFF step, so they win over
    // it.
    if (IsBlank(boxes.rxFrequency)) {
        for (ChannelField f : {ChannelField::TxFrequency, ChannelField::BusyLock, ChannelField::Shift,
                               ChannelField::RxTone, ChannelField::TxTone})
            record.Set(f, QString());
    }
    if (IsBlank(boxes.txFrequency)) {
        record.SetTxFrequency(QString());
        record.SetTxTone(QString());
    }
    NormaliseTones(record);
    session_.StoreRecord(index, record);
    session_.ShowChannelRow(row, index);
    session_.CloseEditor();
}

void ChannelEditor::Delete(int row)
{
    if (row < 1 || row > ChannelTable::kNormalCount)
        return;
    const int index = session_.RecordOfRow(row);
    // Deleting a channel drops it from the scan list only in the normal view, only while channel
    // scan is on, and never for the last normal row.
    if (session_.Controls().view == ChannelView::Normal && session_.Configuration().ChannelScan()
        && row != ChannelTable::kNormalCount)
        session_.SetScanListEntry(row - 1, false, ChangeBy::User);
    ChannelRecord record = session_.Configuration().Channels()[index];
    ClearChannel(record);
    session_.StoreRecord(index, record);
    session_.ShowChannelRow(row, index);
    session_.CloseEditor();
}

QString SnapToChannelGrid(const QString &boxText, GridTie tie)
{
    // x is the typed frequency in 10 Hz units, kept exact as xNumerator / xScale.
    ExactDecimal d = LeadingDecimal(boxText);
    if (d.mantissa == 0)
        return boxText;
    WideInt xScale = 1;
    WideInt xNumerator = d.mantissa;
    // The typed value is scaled to exactly 5 decimals: fewer decimals multiply the numerator, and
    // more multiply xScale. Extra digits are therefore compared exactly rather than through v.
    for (int i = d.decimals; i < 5; ++i)
        xNumerator *= 10;
    for (int i = 5; i < d.decimals; ++i)
        xScale *= 10;
    const qint64 v = FrequencyUnits(boxText);
    // v is in 10 Hz units, so 625 is the 6.25 kHz step and 500 the 5 kHz step. A frequency already
    // on either grid is kept as typed.
    if (v % 625 == 0 || v % 500 == 0)
        return boxText;
    // a and b are the nearest 6.25 kHz and 5 kHz grid points; a remainder at or below half rounds
    // down. For example, 145.0031 gives xNumerator 14500310, a = 14500000 (310 off) and b =
    // 14500500 (190 off), so b is chosen.
    const qint64 r = v % 625;
    const qint64 a = r <= 312 ? v - r : v - r + 625;
    const qint64 s = v % 500;
    const qint64 b = s <= 250 ? v - s : v - s + 500;
    const WideInt distanceA = Distance(a * xScale, xNumerator);
    const WideInt distanceB = Distance(b * xScale, xNumerator);
    // On an exact tie, ToFiveKilohertz picks the 5 kHz point and the other rule picks the 6.25 kHz
    // point.
    const bool chooseA = tie == GridTie::ToFiveKilohertz ? distanceB > distanceA : distanceB >= distanceA;
    return ShortestDecimalText(chooseA ? a : b, 5);
}

int TestText(int KeyIn, const QString &ListString, bool EditBasp)
{
    // The list is compared in upper case, so letters pass in either case. Backspace (8) is added
    // when EditBasp is set, and a key outside 1..0xFFFF is refused with 0.
    QString allowed = ListString.toUpper();
    if (EditBasp)
        allowed += QChar(8);
    if (KeyIn <= 0 || KeyIn > 0xFFFF)
        return 0;
    const QString key = QString(QChar(static_cast<char16_t>(KeyIn))).toUpper();
    return allowed.contains(key) ? KeyIn : 0;
}

int FilterEditorKey(int KeyIn, const QString &boxText, bool hasSelection, int limit)
{
    static const QString kDigitsAndPoint = QStringLiteral("0123456789.");
    // Once the trimmed text is longer than limit and nothing is selected, only backspace passes;
    // otherwise digits, the point and backspace do.
    const bool full = boxText.trimmed().size() > limit;
    return TestText(KeyIn, full && !hasSelection ? QString() : kDigitsAndPoint, true);
}

namespace {
// The ASCII form of a digit or point typed through a Chinese input method.
QChar FoldFullWidth(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xFF10 && u <= 0xFF19)  // full-width digits 0..9
        return QChar(static_cast<char16_t>(u'0' + (u - 0xFF10)));
    if (u == 0x3002 || u == 0xFF0E || u == 0xFF61)  // ideographic, full-width and half-width full stops
        return QLatin1Char('.');
    return c;
}
} // namespace

QString FilterEditorText(const QString &text, const QString &boxText, int position, int selectionLength, int limit)
{
    QString box = boxText;
    qsizetype at = std::clamp<qsizetype>(position, 0, box.size());
    qsizetype replaced = std::clamp<qsizetype>(selectionLength, 0, box.size() - at);
    QString kept;
    // Each character is judged against the box as it would be after the characters kept before it,
    // so further characters are refused once the box is past limit. The first kept character
    // replaces the selection, and later ones are inserted after it. Backspace is always dropped,
    // and only the kept characters, folded to ASCII, are returned.
    for (const QChar raw : text) {
        const QChar c = FoldFullWidth(raw);
        if (c.unicode() == 8 || FilterEditorKey(c.unicode(), box, replaced > 0, limit) == 0)
            continue;
        box.replace(at, replaced, c);
        ++at;
        replaced = 0;
        kept += c;
    }
    return kept;
}
