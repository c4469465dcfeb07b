#include "files/ChannelCsv.h"

#include "base/GbkText.h"
#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/Labels.h"
#include "config/RadioConfiguration.h"
#include "files/ConfigurationFile.h"
#include "files/ConfigurationFindings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// What the reader says about a table comes in the language the program shows.
struct CsvText {
    Q_DECLARE_TR_FUNCTIONS(ChannelCsv)
};

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray kUtf16LeBom = QByteArrayLiteral("\xFF\xFE");
const QByteArray kUtf16BeBom = QByteArrayLiteral("\xFE\xFF");
const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");
// The largest file whose heading is read to judge its layout: beyond it no
// list of any layout lies.
constexpr qsizetype kMaxHeadingJudgedBytes = 1024 * 1024;

// A cell needs quotes when it holds a separator, a quote or a line end. The
// cells hold the list's texts without blanks around them, which the reader
// would trim, quoted or not.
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

// Whether a spreadsheet would take the text as a formula: its first
// character that a spreadsheet keeps is a formula lead. Control characters
// in front (a NUL, a line feed) are dropped by a spreadsheet, so a cell
// "\0=1+1" is computed as "=1+1".
bool NeedsGuard(QStringView text)
{
    for (const QChar c : text) {
        if (FormulaLead(c))
            return true;
        if (c.category() != QChar::Other_Control)
            return false;
    }
    return false;
}

std::optional<QString> Decoded(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The text of a table's bytes. A byte-order mark names the encoding: UTF-8
// or UTF-16 (either byte order). Without one the bytes are UTF-8 when they
// are valid UTF-8, else GBK, the code page in which a spreadsheet on a
// Chinese Windows saves CSV. Nothing when the bytes are none of these,
// unless `windows1252` is given: then they are read as Windows-1252 (a
// Western Windows' "CSV") and it is set.
std::optional<QString> TableText(QByteArrayView bytes, bool *windows1252 = nullptr)
{
    if (bytes.startsWith(kBom))
        return Decoded(QStringConverter::Utf8, bytes.sliced(kBom.size()));
    if (bytes.startsWith(kUtf16LeBom) || bytes.startsWith(kUtf16BeBom)) {
        if (bytes.size() % 2 != 0)
            return std::nullopt;
        return Decoded(bytes.startsWith(kUtf16LeBom) ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                       bytes.sliced(kUtf16LeBom.size()));
    }
    if (std::optional<QString> text = Decoded(QStringConverter::Utf8, bytes))
        return text;
    if (std::optional<QString> text = GbkToItem(bytes); text || !windows1252)
        return text;
    std::optional<QString> text = DecodeWindows1252(bytes);
    *windows1252 = text.has_value();
    return text;
}

// A spreadsheet's workbook, known by its first bytes whatever its name: a
// ZIP archive (.xlsx, .ods) or an OLE2 compound file (.xls). What to do
// instead, in the program's words; nothing for any other file.
std::optional<QString> WorkbookRefusal(QByteArrayView bytes)
{
    QString kind;
    if (bytes.startsWith("PK\x03\x04"))
        kind = CsvText::tr("Excel (.xlsx) 或 OpenDocument (.ods) 工作簿");
    else if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        kind = CsvText::tr("Excel 97-2003 (.xls) 工作簿");
    else
        return std::nullopt;
    return CsvText::tr("这是 %1，不是 CSV 文件：请在电子表格程序中用“另存为”存成 CSV（UTF-8 或 GBK），再导入那个文件")
        .arg(kind);
}

QString SeparatorName(QChar separator)
{
    if (separator == QLatin1Char(';'))
        return CsvText::tr("分号");
    if (separator == QLatin1Char('\t'))
        return CsvText::tr("制表符");
    return CsvText::tr("逗号");
}

QString ListCell(const QString &field)
{
    return field.trimmed();
}

// A number cell with a decimal comma ("438,500"), as a spreadsheet of a
// European locale saves it, read with a point. Only where the comma cannot
// be the separator.
QString DecimalPoint(const QString &cell, QChar separator)
{
    if (separator == QLatin1Char(','))
        return cell;
    static const QRegularExpression decimalComma(QStringLiteral("^[0-9]+,[0-9]+$"));
    if (!decimalComma.match(cell).hasMatch())
        return cell;
    QString number = cell;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    return number;
}

// The separator of a table, found in its heading line: the comma, the
// semicolon (spreadsheets of European locales) or the tab (the "Unicode
// text" save), whichever the line holds most of outside quotes; the comma
// when it holds none.
QChar SeparatorOf(const QString &text)
{
    const QChar candidates[] = {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')};
    int counts[3] = {0, 0, 0};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\r') || c == QLatin1Char('\n')))
            break;
        else if (!quoted)
            for (int i = 0; i < 3; ++i)
                counts[i] += c == candidates[i] ? 1 : 0;
    }
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (counts[i] > counts[best])
            best = i;
    return candidates[best];
}

// Where the reader stands in the text: the record (row) and cell (column)
// being read, both counted from 1.
struct CsvReader {
    const QString &text;
    qsizetype at = 0;
    int row = 1;
    QChar separator = QLatin1Char(',');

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

    // One record's cells; a fault when a quote is left open, stray text
    // follows a closing quote or the record has more than kMaxCsvColumns
    // cells (counted to the record's end, but not kept).
    std::optional<CsvFault> ReadRecord(QList<QString> &cells)
    {
        // A new list for every record: a cleared one would keep (and, while
        // the last record still shares it, copy) room for the widest record.
        cells = QList<QString>();
        qsizetype count = 0;
        for (;;) {
            const int column = int(std::min<qsizetype>(count, kMaxCsvColumns)) + 1;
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
                    return CsvFault{row, column, CsvText::tr("引号没有闭合")};
                // Blanks between the closing quote and the separator are harmless.
                while (!AtEnd() && Peek() == QLatin1Char(' '))
                    ++at;
                if (!AtEnd() && Peek() != separator && Peek() != QLatin1Char('\r')
                    && Peek() != QLatin1Char('\n'))
                    return CsvFault{row, column, CsvText::tr("单元格的右引号后面还有文字")};
            } else {
                while (!AtEnd() && Peek() != separator && Peek() != QLatin1Char('\r')
                       && Peek() != QLatin1Char('\n')) {
                    if (Peek() == QLatin1Char('"'))
                        return CsvFault{row, column, CsvText::tr("不以引号开头的单元格中有引号")};
                    cell += Peek();
                    ++at;
                }
            }
            if (++count <= kMaxCsvColumns)
                cells << DecimalPoint(CellText(cell.trimmed()), separator);
            if (!AtEnd() && Peek() == separator) {
                ++at;
                continue;
            }
            TakeLineEnd();
            if (count > kMaxCsvColumns) {
                cells = QList<QString>();
                return CsvFault{row, 0, CsvText::tr("这一行有 %1 个单元格，超过 %2 个：不是信道表").arg(count).arg(kMaxCsvColumns)};
            }
            return std::nullopt;
        }
    }
};

bool AllBlank(const QList<QString> &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return cell.isEmpty(); });
}

std::optional<CsvFault> CheckFrequency(int row, int column, const QString &cell)
{
    if (cell.isEmpty())
        return std::nullopt;
    if (!IsPlainNumber(cell))
        return CsvFault{row, column, CsvText::tr("\"%1\" 不是以 MHz 为单位的频率"), cell};
    if (DecimalsOf(cell) > 5)
        return CsvFault{row, column, CsvText::tr("%1 的小数超过五位"), cell};
    if (cell.size() > FieldWidth(ChannelField::RxFrequency))
        return CsvFault{row, column, CsvText::tr("%1 超过 9 个字符"), cell};
    return std::nullopt;
}

std::optional<CsvFault> CheckTone(int row, int column, const QString &cell)
{
    // A CTCSS value goes into the editor's box as typed, and OK corrects it
    // as it corrects a typed one; DCS codes and "OFF" are picked from the
    // tone list only.
    if (cell.isEmpty() || ToneChoices().contains(cell) || IsPlainNumber(cell))
        return std::nullopt;
    if (IsDcsText(cell))
        return CsvFault{row, column, DcsNotInToneList(), cell};
    return CsvFault{row, column, CsvText::tr("\"%1\" 不在亚音列表中"), cell};
}

std::optional<CsvFault> CheckYesNo(int row, int column, const QString &cell, bool blankAllowed)
{
    if (cell == kYes || cell == kNo || (blankAllowed && cell.isEmpty()))
        return std::nullopt;
    return CsvFault{row, column,
                    blankAllowed ? CsvText::tr("\"%1\" 不是 Yes、No 或空白") : CsvText::tr("\"%1\" 不是 Yes 或 No"),
                    cell};
}

}  // namespace

QString SpreadsheetCell(const QString &text)
{
    return NeedsGuard(text) ? QLatin1Char('\'') + text : text;
}

QString CellText(const QString &cell)
{
    return cell.size() >= 2 && cell.front() == u'\'' && NeedsGuard(QStringView(cell).sliced(1)) ? cell.sliced(1) : cell;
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

std::optional<QByteArray> EncodeChannelCsv(const RadioConfiguration &config, CsvEncoding encoding)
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
    if (encoding == CsvEncoding::Gbk)
        return ItemToGbk(text);
    return kBom + text.toUtf8();
}

QByteArray ExportChannelCsv(const RadioConfiguration &config)
{
    return *EncodeChannelCsv(config, CsvEncoding::Utf8);
}

QString CsvFaultText(const CsvFault &fault, const QString &rowName, const QStringList &columnNames,
                     const std::function<QString(const QString &)> &shown)
{
    const QString reason = !fault.echoed ? fault.reason : fault.reason.arg(shown ? shown(*fault.echoed) : *fault.echoed);
    if (fault.row <= 0)
        return reason;
    QString where = CsvText::tr("第 %1 行").arg(fault.row);
    if (!rowName.isEmpty())
        where += QStringLiteral(" (%1)").arg(rowName);
    if (fault.column > 0) {
        where += CsvText::tr("，第 %1 列").arg(fault.column);
        if (fault.column <= columnNames.size())
            where += QStringLiteral(" (%1)").arg(columnNames.at(fault.column - 1));
    }
    return where + QStringLiteral(": ") + reason;
}

QString CsvFaultText(const CsvFault &fault, const std::function<QString(const QString &)> &shown)
{
    const bool channelRow = fault.row >= 2 && fault.row <= kCsvChannelRows + 1;
    // The columns by the names the window shows for them, in the language shown.
    return CsvFaultText(fault, channelRow ? ChannelName(fault.row - 1) : QString(),
                        ChannelColumnTitles() << ScanColumnTitle(), shown);
}

ChannelCsvParse ParseChannelCsv(QByteArrayView bytes)
{
    const auto fail = [](int row, int column, const QString &reason, std::optional<QString> echoed = std::nullopt) {
        return ChannelCsvParse{std::nullopt, CsvFault{row, column, reason, std::move(echoed)}};
    };
    // The heading says first whether the file is a table of this layout at
    // all, so a large file of another layout is refused for its heading; only
    // a file far beyond any list is refused for its size at once.
    const auto tooLarge = [&] { return fail(0, 0, CsvText::tr("文件远大于信道表（%1 字节）").arg(bytes.size())); };
    if (const std::optional<QString> workbook = WorkbookRefusal(bytes))
        return fail(0, 0, *workbook);
    if (bytes.size() > kMaxHeadingJudgedBytes)
        return tooLarge();
    const std::optional<QString> decoded = TableText(bytes);
    if (!decoded)
        return fail(0, 0, UnknownEncodingRefusal());
    const QString &text = *decoded;

    CsvReader reader{text, 0, 1, SeparatorOf(text)};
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
                            CsvText::tr("标题行是 \"%1\"（分隔符为%2），不是已知的格式：应为本程序的信道表 \"%3\"，"
                                        "或含 Location 和 Frequency 列的通用格式信道列表")
                                .arg(QStringLiteral("%1"), SeparatorName(reader.separator),
                                     rowText(QList<QString>(header.begin(), header.end()))),
                            rowText(cells));
            if (bytes.size() > kMaxCsvBytes)
                return tooLarge();
            continue;
        }
        if (channelRows == kCsvChannelRows) {
            if (AllBlank(cells))
                continue;  // blank lines after the table
            return fail(row, 0, CsvText::tr("信道行超过 %1 行").arg(kCsvChannelRows));
        }
        if (cells.size() < kCsvColumnCount)
            return fail(row, int(cells.size()) + 1,
                        CsvText::tr("缺少单元格：这一行只有 %1 个，应有 %2 个").arg(cells.size()).arg(kCsvColumnCount));
        if (cells.size() > kCsvColumnCount)
            return fail(row, kCsvColumnCount + 1,
                        CsvText::tr("多出单元格：这一行有 %1 个，应有 %2 个").arg(cells.size()).arg(kCsvColumnCount));
        const int channel = channelRows + 1;
        if (cells.at(0) != ChannelName(channel))
            return fail(row, kCsvChannel, CsvText::tr("这里应为 %2，却是 \"%1\"").arg(QStringLiteral("%1"), ChannelName(channel)),
                        cells.at(0));
        std::copy(cells.begin(), cells.end(), table.rows[size_t(channelRows)].begin());
        ++channelRows;
    }
    if (reader.row == 1)
        return fail(1, 0, CsvText::tr("文件是空的"));
    if (channelRows < kCsvChannelRows)
        return fail(channelRows + 2, 0,
                    CsvText::tr("表格在 %1 个信道行后就结束了，应有 %2 行").arg(channelRows).arg(kCsvChannelRows));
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

QString UnknownEncodingRefusal()
{
    return CsvText::tr("文件不是 UTF-8、带字节序标记的 UTF-16 或 GBK 编码的文本");
}

QString OutOfBandRefusal(const QString &band)
{
    return CsvText::tr("%1 不在频段 %2 内；--skip-out-of-band 略过这样的行").arg(QStringLiteral("%1"), band.trimmed());
}

std::optional<CsvFault> CheckScanCell(int channel, const CsvRow &cells)
{
    const int row = channel + 1;
    const QString &cell = cells[size_t(kCsvScan - 1)];
    if (channel <= kScanListSize)
        return CheckYesNo(row, kCsvScan, cell, false);
    if (!cell.isEmpty())
        return CsvFault{row, kCsvScan, CsvText::tr("只有 CH01 到 CH15 能扫描；这个单元格应为空白")};
    return std::nullopt;
}

CsvRecords ReadCsvRecords(QByteArrayView bytes, qsizetype limit, int maxRecords, bool orWindows1252)
{
    CsvRecords result;
    if (bytes.size() > limit) {
        result.fault = CsvFault{0, 0, CsvText::tr("文件远大于信道列表（%1 字节）").arg(bytes.size())};
        return result;
    }
    if (const std::optional<QString> workbook = WorkbookRefusal(bytes)) {
        result.fault = CsvFault{0, 0, *workbook};
        return result;
    }
    const std::optional<QString> text = TableText(bytes, orWindows1252 ? &result.windows1252 : nullptr);
    if (!text) {
        result.fault = CsvFault{0, 0, UnknownEncodingRefusal()};
        return result;
    }
    CsvReader reader{*text, 0, 1, SeparatorOf(*text)};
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
