#include "files/GenericCsvImport.h"

#include "config/ConfigurationSession.h"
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
void TakeBandwidth(ConfigurationSession &session, const QList<GenericChannel> &channels, QList<GenericNote> &notes)
{
    bool wide = false;
    bool narrow = false;
    for (const GenericChannel &channel : channels) {
        if (channel.narrow)
            (*channel.narrow ? narrow : wide) = true;
    }
    const QString base = session.Configuration().Bandwidth();
    if (wide && narrow) {
        GenericNote note{GenericNoteKind::MixedModes, {base}, {}};
        for (const GenericChannel &channel : channels)
            if (channel.narrow && *channel.narrow != IsNarrow(base))
                note.locations << channel.location;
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

}  // namespace

GenericImport ImportGenericCsv(ConfigurationSession &session, const GenericCsvList &list, bool skipExtra,
                               QList<FieldChange> *changes)
{
    GenericImport result;
    GenericPlan plan = PlanGenericList(list, skipExtra);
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
    TakeBandwidth(session, plan.channels, result.notes);

    // The list as our own table: the base's rows where the list says
    // nothing, so that those channels stay exactly as stored.
    const RadioConfiguration &base = session.Configuration();
    const bool scanCanChange = session.Controls().scanControlsEnabled;
    GenericNote scanKept{GenericNoteKind::ScanListKept, {}, {}};
    ChannelCsvTable table;
    for (int channel = 1; channel <= kCsvChannelRows; ++channel) {
        CsvRow &row = table.rows[size_t(channel - 1)];
        row = ChannelCsvRow(base, channel);
        if (channel > ChannelTable::kNormalCount)
            continue;
        const GenericChannel *given = channel <= plan.channels.size() ? &plan.channels.at(channel - 1) : nullptr;
        const ChannelRecord &record = base.Channels()[channel];
        const auto flag = [&](const QString &field) { return given && !record.IsEmpty() && field == QStringLiteral("Yes") ? kYes : kNo; };
        row[kCsvRxFrequency - 1] = given ? given->rxFrequency : QString();
        row[kCsvTxFrequency - 1] = given ? given->txFrequency : QString();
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
            scanKept.locations << given->location;
    }
    if (!scanKept.locations.isEmpty())
        result.notes << scanKept;

    const QString priority = base.PriorityChannel();
    if (std::optional<CsvFault> fault = ImportChannelCsv(session, table, changes)) {
        // Only a channel the list fills can be at fault: the others are
        // emptied or kept.
        const int channel = fault->row - 1;
        if (channel >= 1 && channel <= plan.channels.size()) {
            const GenericChannel &given = plan.channels.at(channel - 1);
            fault->column = list.ColumnNumber(ListColumn(given, fault->column));
            fault->row = given.row;
        } else {
            fault->row = fault->column = 0;
        }
        result.fault = fault;
        return result;
    }
    if (session.Configuration().PriorityChannel() != priority)
        result.notes << GenericNote{GenericNoteKind::PriorityChannelOff, {priority.trimmed()}, {}};
    std::stable_sort(result.notes.begin(), result.notes.end(),
                     [](const GenericNote &a, const GenericNote &b) { return a.kind < b.kind; });
    return result;
}
