#include "files/GenericCsvImport.h"

#include "config/ChannelEditor.h"
#include "config/ConfigurationSession.h"
#include "config/Choices.h"
#include "config/ConfigText.h"
#include "files/ChannelCsvImport.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// What is said about a list comes in the language the program shows.
struct GenericCsvImportText {
    Q_DECLARE_TR_FUNCTIONS(GenericCsvImport)
};

const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

bool IsNarrow(const QString &bandwidth)
{
    return bandwidth.trimmed() == QStringLiteral("Narrow");
}

// The bandwidth the rows agree on; notes when they do not, or when it
// changes the base's.
void TakeBandwidth(ConfigurationSession &session, const GenericPlan &plan, QList<GenericNote> &notes)
{
    const QList<GenericChannel> &channels = plan.channels;
    bool wide = false;
    bool narrow = false;
    for (const GenericChannel &channel : channels) {
        if (channel.narrow)
            (*channel.narrow ? narrow : wide) = true;
    }
    const QString base = session.Configuration().Bandwidth();
    if (wide && narrow) {
        GenericNote note{GenericNoteKind::MixedModes, {base}, {}, plan.byFileRow};
        for (const GenericChannel &channel : channels)
            if (channel.narrow && *channel.narrow != IsNarrow(base))
                note.locations << channel.place;
        notes << note;
        return;
    }
    if ((!wide && !narrow) || narrow == IsNarrow(base))
        return;
    const QString taken = narrow ? QStringLiteral("Narrow") : QStringLiteral("Wide");
    notes << GenericNote{GenericNoteKind::BandwidthSet, {narrow ? QStringLiteral("NFM") : QStringLiteral("FM"), taken, base}, {}};
    session.SetText(TextSetting::Bandwidth, taken, ChangeBy::Program);
}

// Our own table's column that a fault of the import names, as the list's
// column the value came from.
QString ListColumn(const GenericChannel &channel, int column)
{
    switch (column) {
    case kCsvTxFrequency:
        return channel.txColumn;
    case kCsvRxTone:
        return channel.rxToneColumn;
    case kCsvTxTone:
        return channel.txToneColumn;
    case kCsvScan:
        return QStringLiteral("Skip");
    default:
        return QStringLiteral("Frequency");
    }
}

// The channel a list's row fills, or nothing.
const GenericChannel *ChannelFilled(const QList<GenericChannel> &channels, int channel)
{
    for (const GenericChannel &given : channels)
        if (given.channel == channel)
            return &given;
    return nullptr;
}

// Our own table's column of a channel field that a list gives; 0 for the
// busy lock and SHIFT, which come from the base.
int ColumnOfField(ChannelField field)
{
    switch (field) {
    case ChannelField::RxFrequency: return kCsvRxFrequency;
    case ChannelField::TxFrequency: return kCsvTxFrequency;
    case ChannelField::RxTone: return kCsvRxTone;
    case ChannelField::TxTone: return kCsvTxTone;
    default: return 0;
    }
}

// The side a field of the channel is on.
ChannelSide SideOf(ChannelField field)
{
    return field == ChannelField::TxFrequency || field == ChannelField::TxTone ? ChannelSide::Transmit
                                                                               : ChannelSide::Receive;
}

QString SideText(ChannelSide side)
{
    switch (side) {
    case ChannelSide::Receive: return GenericCsvImportText::tr("接收");
    case ChannelSide::Transmit: return GenericCsvImportText::tr("发射");
    case ChannelSide::Both: break;
    }
    return GenericCsvImportText::tr("收发");
}

}  // namespace

QString GenericChangeText(const GenericChange &change, const std::function<QString(const QString &)> &shown)
{
    if (change.row == 0)
        return FieldChangeText(change.change, shown);
    const QString given = shown ? shown(change.given) : change.given;
    const QString storedAs = GenericCsvImportText::tr("%1 存为 %2（%3），%4")
                                 .arg(ReadsAsNumber(change.given) ? given : QStringLiteral("\"%1\"").arg(given),
                                      StoredText(change.change, shown), SideText(change.side),
                                      ChangeReasonText(change.change));
    if (!change.located)
        return GenericCsvImportText::tr("第 %1 行，%2: %3").arg(change.row).arg(change.column, storedAs);
    return GenericCsvImportText::tr("第 %1 行 (Location %2)，%3: %4")
        .arg(change.row)
        .arg(change.location)
        .arg(change.column, storedAs);
}

GenericImport ImportGenericCsv(ConfigurationSession &session, const GenericCsvList &list, bool skipExtra,
                               QList<GenericChange> *changes, bool skipOutOfBand)
{
    GenericImport result;
    const QString band = session.Configuration().Band();
    GenericPlan plan = PlanGenericList(list, {skipExtra, skipOutOfBand, BandLimits(band), band.trimmed()});
    if (plan.fault) {
        result.fault = plan.fault;
        result.tooManyRows = plan.tooManyRows;
        return result;
    }
    // A list without a single channel row (a heading alone, blank lines,
    // rows without a frequency) is no list of an empty radio: taken, it
    // would empty every channel, and a write would empty the radio.
    if (plan.channels.isEmpty()) {
        result.fault = CsvFault{0, 0, GenericCsvImportText::tr("表中没有信道")};
        return result;
    }
    result.notes = plan.notes;
    TakeBandwidth(session, plan, result.notes);

    // The list as our own table: the base's rows where the list says
    // nothing, so that those channels stay exactly as stored.
    const RadioConfiguration &base = session.Configuration();
    const bool scanCanChange = session.Controls().scanControlsEnabled;
    GenericNote scanKept{GenericNoteKind::ScanListKept, {}, {}, plan.byFileRow};
    ChannelCsvTable table;
    for (int channel = 1; channel <= kCsvChannelRows; ++channel) {
        CsvRow &row = table.rows[size_t(channel - 1)];
        row = ChannelCsvRow(base, channel);
        if (channel > ChannelTable::kNormalCount)
            continue;
        const GenericChannel *given = ChannelFilled(plan.channels, channel);
        const ChannelRecord &record = base.Channels()[channel];
        const auto flag = [&](const QString &field) { return given && !record.IsEmpty() && field == QStringLiteral("Yes") ? kYes : kNo; };
        row[kCsvRxFrequency - 1] = given ? given->rxFrequency : QString();
        // A simplex row's one frequency goes to both sides as the editor
        // stores a receive frequency, which it then keeps on both.
        row[kCsvTxFrequency - 1] = !given          ? QString()
                                   : given->simplex ? EditorStoredFrequency(given->rxFrequency, true, base.Band())
                                                    : given->txFrequency;
        row[kCsvRxTone - 1] = given ? given->rxTone : QString();
        row[kCsvTxTone - 1] = given ? given->txTone : QString();
        row[kCsvBusyLock - 1] = given ? flag(record.BusyLock()) : QString();
        row[kCsvShift - 1] = given ? flag(record.Shift()) : QString();
        if (channel > kScanListSize)
            continue;
        const QString wanted = given && !given->skipped ? kYes : kNo;
        if (scanCanChange)
            row[kCsvScan - 1] = wanted;
        else if (wanted != row[kCsvScan - 1] && given)
            scanKept.locations << given->place;
    }
    if (!scanKept.locations.isEmpty())
        result.notes << scanKept;

    const QString priority = base.PriorityChannel();
    QList<FieldChange> stored;
    if (std::optional<CsvFault> fault = ImportChannelCsv(session, table, &stored)) {
        // Only a channel the list fills can be at fault: the others are
        // emptied or kept.
        if (const GenericChannel *given = ChannelFilled(plan.channels, fault->row - 1)) {
            fault->column = list.ColumnNumber(ListColumn(*given, fault->column));
            fault->row = given->row;
        } else {
            fault->row = fault->column = 0;
        }
        result.fault = fault;
        return result;
    }
    // Each change named by the list's row, Location and column, with the
    // list's own text where the column holds the value itself.
    if (changes) {
        for (const FieldChange &change : stored) {
            GenericChange named{change, 0, 0, true, QString(), change.given, SideOf(change.field)};
            if (const GenericChannel *given = ChannelFilled(plan.channels, change.channel)) {
                const int column = ColumnOfField(change.field);
                if (column > 0) {
                    named.row = given->row;
                    named.location = given->location;
                    named.located = given->located;
                    named.column = ListColumn(*given, column);
                    // A simplex row's Frequency is both frequencies.
                    if (given->simplex && change.field == ChannelField::RxFrequency)
                        named.side = ChannelSide::Both;
                    const QString cell = list.Cell(given->row - 2, named.column);
                    if (ReadsAsNumber(cell) && ReadsAsNumber(change.given) && SameFieldMeaning(change.field, cell, change.given))
                        named.given = cell;
                }
            }
            // A column that gives both sides (TSQL's cToneFreq) changed alike
            // on both: one line for both.
            const auto same = std::find_if(changes->begin(), changes->end(), [&](const GenericChange &c) {
                return named.row != 0 && c.row == named.row && c.column == named.column && c.given == named.given
                       && c.change.stored == named.change.stored && c.change.reason == named.change.reason;
            });
            if (same != changes->end())
                same->side = ChannelSide::Both;
            else
                *changes << named;
        }
    }
    if (session.Configuration().PriorityChannel() != priority)
        result.notes << GenericNote{GenericNoteKind::PriorityChannelOff, {priority.trimmed()}, {}};
    std::stable_sort(result.notes.begin(), result.notes.end(),
                     [](const GenericNote &a, const GenericNote &b) { return a.kind < b.kind; });
    return result;
}
