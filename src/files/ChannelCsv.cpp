#include "files/ChannelCsv.h"

#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/Labels.h"
#include "config/RadioConfiguration.h"

#include <QStringDecoder>

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");
const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

// A cell needs quotes when it holds a separator, a quote or a line end, or
// when blanks around it would be lost to the trimming of the reader.
QString QuotedWhereNeeded(const QString &cell)
{
    const bool needed = cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"'))
                        || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
    if (!needed)
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A spreadsheet takes a cell that begins with one of these as a formula
// (=cmd|' /C ...), whatever the file meant; an apostrophe in front keeps it
// text. An apostrophe itself is among them, so that exactly one is taken
// off again.
bool FormulaLead(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r' || c == u'\'';
}

QString ListCell(const QString &field)
{
    return field.trimmed();
}

// Digits with at most one point and something to read: "146.525", "67", "400.".
bool IsDecimalNumber(const QString &text)
{
    int digits = 0;
    int points = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('.'))
            ++points;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

int DecimalsOf(const QString &number)
{
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(number.size() - point - 1);
}

// Where the reader stands in the text: the record (row) and cell (column)
// being read, both counted from 1.
struct CsvReader {
    const QString &text;
    qsizetype at = 0;
    int row = 1;

    bool AtEnd() const { return at >= text.size(); }
    QChar Peek() const { return text.at(at); }

    // Consumes a line end (CR LF, LF or a lone CR) if one is here.
    bool TakeLineEnd()
    {
        if (AtEnd())
            return false;
        if (Peek() == QLatin1Char('\r')) {
            ++at;
            if (!AtEnd() && Peek() == QLatin1Char('\n'))
                ++at;
            return true;
        }
        if (Peek() == QLatin1Char('\n')) {
            ++at;
            return true;
        }
        return false;
    }

    // One record's cells; a fault when a quote is left open or stray text
    // follows a closing quote.
    std::optional<CsvFault> ReadRecord(QList<QString> &cells)
    {
        cells.clear();
        for (;;) {
            const int column = int(cells.size()) + 1;
            QString cell;
            if (!AtEnd() && Peek() == QLatin1Char('"')) {
                ++at;
                bool closed = false;
                while (!AtEnd()) {
                    const QChar c = Peek();
                    ++at;
                    if (c != QLatin1Char('"')) {
                        cell += c;
                        continue;
                    }
                    if (!AtEnd() && Peek() == QLatin1Char('"')) {
                        cell += c;
                        ++at;
                        continue;
                    }
                    closed = true;
                    break;
                }
                if (!closed)
                    return CsvFault{row, column, QStringLiteral("a quote is left open")};
                // Blanks between the closing quote and the separator are harmless.
                while (!AtEnd() && Peek() == QLatin1Char(' '))
                    ++at;
                if (!AtEnd() && Peek() != QLatin1Char(',') && Peek() != QLatin1Char('\r')
                    && Peek() != QLatin1Char('\n'))
                    return CsvFault{row, column, QStringLiteral("text after the closing quote of a cell")};
            } else {
                while (!AtEnd() && Peek() != QLatin1Char(',') && Peek() != QLatin1Char('\r')
                       && Peek() != QLatin1Char('\n')) {
                    if (Peek() == QLatin1Char('"'))
                        return CsvFault{row, column, QStringLiteral("a quote inside a cell that does not start with one")};
                    cell += Peek();
                    ++at;
                }
            }
            cells << CellText(cell.trimmed());
            if (!AtEnd() && Peek() == QLatin1Char(',')) {
                ++at;
                continue;
            }
            TakeLineEnd();
            return std::nullopt;
        }
    }
};

// The text of a table's bytes: UTF-8, a byte-order mark in front taken and
// not needed. Nothing when the bytes are not UTF-8.
std::optional<QString> TableText(QByteArrayView bytes)
{
    if (bytes.startsWith(kBom))
        bytes = bytes.sliced(kBom.size());
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool AllBlank(const QList<QString> &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return cell.isEmpty(); });
}

std::optional<CsvFault> CheckFrequency(int row, int column, const QString &cell)
{
    if (cell.isEmpty())
        return std::nullopt;
    if (!IsDecimalNumber(cell))
        return CsvFault{row, column, QStringLiteral("\"%1\" is not a frequency in MHz"), cell};
    if (DecimalsOf(cell) > 5)
        return CsvFault{row, column, QStringLiteral("%1 has more than five decimals"), cell};
    if (cell.size() > FieldWidth(ChannelField::RxFrequency))
        return CsvFault{row, column, QStringLiteral("%1 is longer than 9 characters"), cell};
    return std::nullopt;
}

std::optional<CsvFault> CheckTone(int row, int column, const QString &cell)
{
    if (cell.isEmpty() || ToneChoices().contains(cell))
        return std::nullopt;
    // A whole number of hertz is the tone with ".0", as the editor takes it.
    if (IsDecimalNumber(cell) && ToneChoices().contains(NormaliseTone(cell)))
        return std::nullopt;
    return CsvFault{row, column, QStringLiteral("\"%1\" is not in the tone list"), cell};
}

std::optional<CsvFault> CheckYesNo(int row, int column, const QString &cell, bool blankAllowed)
{
    if (cell == kYes || cell == kNo || (blankAllowed && cell.isEmpty()))
        return std::nullopt;
    return CsvFault{row, column,
                    blankAllowed ? QStringLiteral("\"%1\" is not Yes, No or blank") : QStringLiteral("\"%1\" is not Yes or No"),
                    cell};
}

}  // namespace

QString SpreadsheetCell(const QString &text)
{
    return !text.isEmpty() && FormulaLead(text.front()) ? QLatin1Char('\'') + text : text;
}

QString CellText(const QString &cell)
{
    return cell.size() >= 2 && cell.front() == u'\'' && FormulaLead(cell.at(1)) ? cell.sliced(1) : cell;
}

const CsvRow &ChannelCsvHeader()
{
    static const CsvRow header = [] {
        CsvRow row;
        // The file's own heading, the same in every language.
        const QStringList titles = ChannelColumnTitles(LabelForm::Written);
        for (int i = 0; i < titles.size(); ++i)
            row[size_t(i)] = titles.at(i);
        row[kCsvScan - 1] = ScanColumnTitle(LabelForm::Written);
        return row;
    }();
    return header;
}

CsvRow ChannelCsvRow(const RadioConfiguration &config, int channel)
{
    const ChannelRecord &record = config.Channels()[channel];
    const RowTexts columns = ChannelRowTexts(record);
    CsvRow row;
    row[kCsvChannel - 1] = ChannelName(channel);
    for (size_t i = 0; i < columns.size(); ++i)
        row[kCsvRxFrequency - 1 + i] = ListCell(columns[i]);
    if (channel <= kScanListSize)
        row[kCsvScan - 1] = config.ScanListEntry(channel - 1) ? kYes : kNo;
    return row;
}

QByteArray ExportChannelCsv(const RadioConfiguration &config)
{
    const auto line = [](const CsvRow &row) {
        QStringList cells;
        for (const QString &cell : row)
            cells << QuotedWhereNeeded(SpreadsheetCell(cell));
        return cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    QString text = line(ChannelCsvHeader());
    for (int channel = 1; channel <= kCsvChannelRows; ++channel)
        text += line(ChannelCsvRow(config, channel));
    return kBom + text.toUtf8();
}

QString CsvFaultText(const CsvFault &fault, const std::function<QString(const QString &)> &shown)
{
    const QString reason = !fault.echoed ? fault.reason : fault.reason.arg(shown ? shown(*fault.echoed) : *fault.echoed);
    if (fault.row <= 0)
        return reason;
    QString where = QStringLiteral("row %1").arg(fault.row);
    if (fault.row >= 2 && fault.row <= kCsvChannelRows + 1)
        where += QStringLiteral(" (%1)").arg(ChannelName(fault.row - 1));
    if (fault.column > 0) {
        where += QStringLiteral(", column %1").arg(fault.column);
        if (fault.column <= kCsvColumnCount)
            where += QStringLiteral(" (%1)").arg(ChannelCsvHeader()[size_t(fault.column - 1)]);
    }
    return where + QStringLiteral(": ") + reason;
}

ChannelCsvParse ParseChannelCsv(QByteArrayView bytes)
{
    const auto fail = [](int row, int column, const QString &reason, std::optional<QString> echoed = std::nullopt) {
        return ChannelCsvParse{std::nullopt, CsvFault{row, column, reason, std::move(echoed)}};
    };
    if (bytes.size() > kMaxCsvBytes)
        return fail(0, 0, QStringLiteral("the file is far larger than a channel table (%1 bytes)").arg(bytes.size()));
    const std::optional<QString> decoded = TableText(bytes);
    if (!decoded)
        return fail(0, 0, QStringLiteral("the file is not UTF-8 text"));
    const QString &text = *decoded;

    CsvReader reader{text};
    QList<QString> cells;
    ChannelCsvTable table;
    int channelRows = 0;
    const auto rowText = [](const QList<QString> &row) { return row.join(QLatin1Char(',')); };
    for (; !reader.AtEnd(); ++reader.row) {
        if (const std::optional<CsvFault> fault = reader.ReadRecord(cells))
            return {std::nullopt, *fault};
        const int row = reader.row;
        if (row == 1) {
            const CsvRow &header = ChannelCsvHeader();
            if (cells.size() != kCsvColumnCount
                || !std::equal(cells.begin(), cells.end(), header.begin(), header.end()))
                return fail(1, 0,
                            QStringLiteral("the heading row is \"%1\", not \"%2\"")
                                .arg(QStringLiteral("%1"), rowText(QList<QString>(header.begin(), header.end()))),
                            rowText(cells));
            continue;
        }
        if (channelRows == kCsvChannelRows) {
            if (AllBlank(cells))
                continue;  // blank lines after the table
            return fail(row, 0, QStringLiteral("more than %1 channel rows").arg(kCsvChannelRows));
        }
        if (cells.size() < kCsvColumnCount)
            return fail(row, int(cells.size()) + 1,
                        QStringLiteral("missing cell: the row has %1 of %2 cells").arg(cells.size()).arg(kCsvColumnCount));
        if (cells.size() > kCsvColumnCount)
            return fail(row, kCsvColumnCount + 1,
                        QStringLiteral("extra cell: the row has %1 cells, not %2").arg(cells.size()).arg(kCsvColumnCount));
        const int channel = channelRows + 1;
        if (cells.at(0) != ChannelName(channel))
            return fail(row, kCsvChannel, QStringLiteral("\"%1\" where %2 is expected").arg(QStringLiteral("%1"), ChannelName(channel)),
                        cells.at(0));
        std::copy(cells.begin(), cells.end(), table.rows[size_t(channelRows)].begin());
        ++channelRows;
    }
    if (reader.row == 1)
        return fail(1, 0, QStringLiteral("the file is empty"));
    if (channelRows < kCsvChannelRows)
        return fail(channelRows + 2, 0,
                    QStringLiteral("the table ends after %1 channel rows; %2 are needed").arg(channelRows).arg(kCsvChannelRows));
    return {table, {}};
}

std::optional<CsvFault> CheckChannelCells(int channel, const CsvRow &cells)
{
    const int row = channel + 1;
    const auto cell = [&](int column) -> const QString & { return cells[size_t(column - 1)]; };
    if (auto fault = CheckFrequency(row, kCsvRxFrequency, cell(kCsvRxFrequency)))
        return fault;
    if (auto fault = CheckFrequency(row, kCsvTxFrequency, cell(kCsvTxFrequency)))
        return fault;
    if (auto fault = CheckTone(row, kCsvRxTone, cell(kCsvRxTone)))
        return fault;
    if (auto fault = CheckTone(row, kCsvTxTone, cell(kCsvTxTone)))
        return fault;
    if (auto fault = CheckYesNo(row, kCsvBusyLock, cell(kCsvBusyLock), true))
        return fault;
    return CheckYesNo(row, kCsvShift, cell(kCsvShift), true);
}

std::optional<CsvFault> CheckScanCell(int channel, const CsvRow &cells)
{
    const int row = channel + 1;
    const QString &cell = cells[size_t(kCsvScan - 1)];
    if (channel <= kScanListSize)
        return CheckYesNo(row, kCsvScan, cell, false);
    if (!cell.isEmpty())
        return CsvFault{row, kCsvScan, QStringLiteral("only CH01 to CH15 can be scanned; leave the cell blank")};
    return std::nullopt;
}

CsvRecords ReadCsvRecords(QByteArrayView bytes, qsizetype limit, int maxRecords)
{
    CsvRecords result;
    if (bytes.size() > limit) {
        result.fault = CsvFault{0, 0, QStringLiteral("the file is far larger than a channel list (%1 bytes)").arg(bytes.size())};
        return result;
    }
    const std::optional<QString> text = TableText(bytes);
    if (!text) {
        result.fault = CsvFault{0, 0, QStringLiteral("the file is not UTF-8 text")};
        return result;
    }
    CsvReader reader{*text};
    QList<QString> cells;
    QList<QStringList> records;
    for (; !reader.AtEnd() && (maxRecords < 0 || records.size() < maxRecords); ++reader.row) {
        if (std::optional<CsvFault> fault = reader.ReadRecord(cells)) {
            result.fault = *fault;
            return result;
        }
        // A blank line holds nothing; kept as a record without cells, it
        // costs no more than its place in the list.
        records << (AllBlank(cells) ? QStringList() : QStringList(cells));
    }
    result.records = std::move(records);
    return result;
}
