#include "files/ChannelCsvImport.h"

#include "base/Dialogs.h"
#include "config/ChannelEditor.h"
#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/ConfigurationSession.h"
#include "config/Labels.h"

#include <QCoreApplication>

namespace {

// What the import says comes in the language the program shows.
struct ImportText {
    Q_DECLARE_TR_FUNCTIONS(ChannelCsvImport)
};

const QString kYes = QStringLiteral("Yes");

// The editor's warnings, kept instead of shown: each one refuses the row.
class WarningsKept : public Dialogs {
public:
    void Message(const QString &, const QString &text, MessageIcon) override { warnings << text; }
    bool Confirm(const QString &, const QString &) override { return false; }
    std::optional<QString> OpenFileName(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<QString> SaveFileName(const FileDialogRequest &) override { return std::nullopt; }
    bool ChoosePrinter(QPrinter &) override { return false; }

    QStringList warnings;
};

// Whether a row's channel cells give what the list shows for the channel:
// frequencies and tones by their value ("146.525" is 146.52500, "67" is
// 67.0), the flags as written.
bool SameChannelCells(const CsvRow &a, const CsvRow &b)
{
    const auto cell = [](const CsvRow &row, int column) { return row[size_t(column - 1)]; };
    for (const int column : {kCsvRxFrequency, kCsvTxFrequency})
        if (!SameFrequency(cell(a, column), cell(b, column)))
            return false;
    for (const int column : {kCsvRxTone, kCsvTxTone})
        if (!SameTone(cell(a, column), cell(b, column)))
            return false;
    return cell(a, kCsvBusyLock) == cell(b, kCsvBusyLock) && cell(a, kCsvShift) == cell(b, kCsvShift);
}

QString Cell(const CsvRow &row, int column)
{
    return row[size_t(column - 1)];
}

// The column OK's warning is about: the transmit band warning names the
// transmit frequency, the others the receive frequency. Told apart by the
// warning itself, in whatever language it came.
int ColumnOfWarning(const QString &warning)
{
    return warning == ChannelEditor::TransmitOutOfBandWarning() ? kCsvTxFrequency : kCsvRxFrequency;
}

// The channel cells of a row by the field of the record they give.
QList<GivenField> GivenFields(const CsvRow &cells)
{
    return {{ChannelField::RxFrequency, Cell(cells, kCsvRxFrequency)}, {ChannelField::TxFrequency, Cell(cells, kCsvTxFrequency)},
            {ChannelField::RxTone, Cell(cells, kCsvRxTone)},           {ChannelField::TxTone, Cell(cells, kCsvTxTone)},
            {ChannelField::BusyLock, Cell(cells, kCsvBusyLock)},       {ChannelField::Shift, Cell(cells, kCsvShift)}};
}

std::optional<CsvFault> EditChannel(ConfigurationSession &session, int channel, const CsvRow &cells,
                                    QList<FieldChange> *changes)
{
    const int row = channel + 1;
    const bool test = channel > ChannelTable::kNormalCount;
    const int listRow = test ? channel - ChannelTable::kNormalCount : channel;
    const ChannelRecord before = session.Configuration().Channels()[channel];

    session.SetView(test ? ChannelView::Test : ChannelView::Normal);
    WarningsKept warnings;
    ChannelEditor editor(session, warnings);
    editor.LoadRow(listRow);
    EditorBoxes boxes = session.Controls().editor;
    boxes.rxFrequency = Cell(cells, kCsvRxFrequency);
    boxes.txFrequency = Cell(cells, kCsvTxFrequency);
    boxes.rxTone = Cell(cells, kCsvRxTone);
    boxes.txTone = Cell(cells, kCsvTxTone);
    boxes.busyLock = Cell(cells, kCsvBusyLock) == kYes;
    boxes.shift = Cell(cells, kCsvShift) == kYes;
    session.SetEditorBoxes(boxes);
    editor.Ok(listRow);
    if (!warnings.warnings.isEmpty()) {
        const QString &warning = warnings.warnings.first();
        return CsvFault{row, ColumnOfWarning(warning), warning};
    }

    // A frequency or tone that keeps its value in another spelling (146.525
    // for 146.52500, 67.0 for 67) keeps the text the channel had.
    ChannelRecord after = session.Configuration().Channels()[channel];
    for (const ChannelField field : {ChannelField::RxFrequency, ChannelField::TxFrequency, ChannelField::RxTone,
                                     ChannelField::TxTone})
        if (!before.Get(field).trimmed().isEmpty() && SameFieldMeaning(field, after.Get(field), before.Get(field)))
            after.Set(field, before.Get(field));
    session.StoreRecord(channel, after);
    if (changes)
        *changes << StoredChanges(channel, GivenFields(cells), session.Configuration().Channels()[channel]);
    return std::nullopt;
}

std::optional<CsvFault> SetScanEntry(ConfigurationSession &session, int channel, bool on)
{
    const int row = channel + 1;
    if (!session.Controls().scanControlsEnabled)
        return CsvFault{row, kCsvScan, ImportText::tr("基础文件中“%1”是关闭的，扫描列表不能改变")
                                           .arg(SettingLabel(FlagSetting::ChannelScan))};
    session.SetScanListEntry(channel - 1, on, ChangeBy::User);
    if (session.Configuration().ScanListEntry(channel - 1) != on)
        return CsvFault{row, kCsvScan, ImportText::tr("没有接收频率的信道不能扫描")};
    return std::nullopt;
}

// The first frequency cell of a row that lies outside the band, as a fault;
// a transmit frequency of 0 is none.
std::optional<CsvFault> OutsideBand(int channel, const CsvRow &cells, const QString &band)
{
    const std::optional<BandRange> limits = BandLimits(band);
    if (!limits)
        return std::nullopt;
    for (const int column : {kCsvRxFrequency, kCsvTxFrequency}) {
        const QString cell = Cell(cells, column);
        const double megahertz = LeadingNumber(cell);
        const bool given = column == kCsvRxFrequency ? !cell.isEmpty() : megahertz != 0.0;
        if (given && (megahertz < limits->lower || megahertz > limits->upper))
            return CsvFault{channel + 1, column, OutOfBandRefusal(band), cell};
    }
    return std::nullopt;
}

}  // namespace

std::optional<CsvFault> ImportChannelCsv(ConfigurationSession &session, const ChannelCsvTable &table,
                                         QList<FieldChange> *changes, bool skipOutOfBand, QList<int> *skippedRows)
{
    std::optional<CsvFault> fault;
    for (int channel = 1; channel <= kCsvChannelRows && !fault; ++channel) {
        const CsvRow &cells = table.rows[size_t(channel - 1)];
        const CsvRow shown = ChannelCsvRow(session.Configuration(), channel);
        const bool channelChanged = !SameChannelCells(cells, shown);
        const bool scanChanged = Cell(cells, kCsvScan) != Cell(shown, kCsvScan);
        if (!channelChanged && !scanChanged)
            continue;
        if (channelChanged && !(fault = CheckChannelCells(channel, cells))) {
            if (std::optional<CsvFault> outside = OutsideBand(channel, cells, session.Configuration().Band())) {
                if (!skipOutOfBand) {
                    fault = outside;
                    break;
                }
                if (skippedRows)
                    *skippedRows << channel + 1;
                continue;
            }
            fault = EditChannel(session, channel, cells, changes);
        }
        if (!fault && scanChanged && !(fault = CheckScanCell(channel, cells)))
            fault = SetScanEntry(session, channel, Cell(cells, kCsvScan) == kYes);
    }
    session.SetView(ChannelView::Normal);
    return fault;
}
