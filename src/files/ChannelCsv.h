#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class RadioConfiguration;

// The 32 channels as a table for spreadsheets: UTF-8 with a byte-order mark
// (so spreadsheets take the Chinese headings right), CR LF line ends, the
// heading row
//   信道,接收频率MHz,发射频率MHz,接收亚音,发射亚音,繁忙锁定,SHIFT,扫描
// and one row per channel CH01..CH32 (CH17..CH32 are the test channels). The
// cells hold what the channel list shows, without its padding: frequencies in
// the form "000.00000", tones and flags as stored; the scan column holds
// "Yes" or "No" for CH01..CH15 and nothing after. A cell that a spreadsheet
// would take as a formula (one whose first character that a spreadsheet
// keeps is "=", "+", "-", "@", a tab or a carriage return; control
// characters in front are dropped) is written with an apostrophe in front,
// and so is one that begins with an apostrophe; the reader takes that one
// apostrophe off again.

inline constexpr int kCsvColumnCount = 8;
inline constexpr int kCsvChannelRows = 32;
// A channel table is a few kilobytes; anything far larger is not one.
inline constexpr qsizetype kMaxCsvBytes = 64 * 1024;
// The most cells a row of a table or list may have: the layouts in use have
// some tens of columns; a row with more is refused at once, with its count.
inline constexpr int kMaxCsvColumns = 256;

// Columns, counted from 1 as a spreadsheet counts them.
enum CsvColumn : int {
    kCsvChannel = 1,
    kCsvRxFrequency,
    kCsvTxFrequency,
    kCsvRxTone,
    kCsvTxTone,
    kCsvBusyLock,
    kCsvShift,
    kCsvScan,
};

using CsvRow = std::array<QString, kCsvColumnCount>;

// A cell's text as the table holds it: with an apostrophe in front when it
// begins with "=", "+", "-", "@", a tab or a carriage return, also after
// control characters that a spreadsheet drops ("\0=1+1"; a spreadsheet
// would take it as a formula, "=cmd|' /C ..."), or with an apostrophe itself.
QString SpreadsheetCell(const QString &text);
// The text of a cell as the table holds it: SpreadsheetCell undone, exactly
// one such apostrophe taken off. Any other cell is its own text.
QString CellText(const QString &cell);

// The heading row.
const CsvRow &ChannelCsvHeader();

// The row of channel 1..32 as the table holds it.
CsvRow ChannelCsvRow(const RadioConfiguration &config, int channel);

// How a table's text is written: UTF-8 with a byte-order mark (what a
// spreadsheet opens right everywhere), or GBK without a mark for tools that
// take only the code page of a Chinese Windows.
enum class CsvEncoding { Utf8, Gbk };

// The whole table's bytes in `encoding`; nothing when a cell holds a
// character that GBK cannot write (never for UTF-8).
std::optional<QByteArray> EncodeChannelCsv(const RadioConfiguration &config, CsvEncoding encoding);
// The whole table's bytes in UTF-8.
QByteArray ExportChannelCsv(const RadioConfiguration &config);

// Where a table is at fault and why, in the program's words. Rows are
// counted as a spreadsheet shows them (the heading is row 1, CH01 row 2);
// row 0 means the whole file, column 0 the whole row.
struct CsvFault {
    int row = 0;
    int column = 0;
    // Holds "%1" where the table's own text is echoed: "\"%1\" is not in the tone list".
    QString reason;
    // The table's text that the reason echoes, kept apart so that whoever
    // shows the fault can show it safely (cut, control characters made visible).
    std::optional<QString> echoed = std::nullopt;

    bool operator==(const CsvFault &other) const = default;
};

// "row 5 (CH04), column 4 (接收亚音): <reason>", shortened where the fault is
// not one cell's. The echoed text goes into the reason through `shown`
// when given, else as it is.
QString CsvFaultText(const CsvFault &fault, const std::function<QString(const QString &)> &shown = {});
// The same for a table of another layout, whose caller names the fault's
// row (nothing when empty) and the columns, counted from 1.
QString CsvFaultText(const CsvFault &fault, const QString &rowName, const QStringList &columnNames,
                     const std::function<QString(const QString &)> &shown);

// The 32 channel rows of a table, cells trimmed of surrounding blanks.
struct ChannelCsvTable {
    std::array<CsvRow, kCsvChannelRows> rows;
};

struct ChannelCsvParse {
    std::optional<ChannelCsvTable> table;
    CsvFault fault;  // when there is no table
};

// Takes a table's bytes apart: UTF-8 (a byte-order mark is taken and not
// needed), UTF-16 after its byte-order mark, or GBK when the bytes are not
// UTF-8 (what a spreadsheet on a Chinese Windows saves); cells separated by commas, a cell in double quotes may hold commas,
// line ends and doubled quotes. The heading row must be exactly the one
// above (judged before the size, so that a large file of another layout is
// refused for its heading), followed by exactly 32 rows of 8 cells naming CH01..CH32 in order;
// blank lines after the last row are ignored. The cells' contents are not
// judged here (see CheckChannelCells). Any bytes are taken without crashing,
// hanging or growing without bound.
ChannelCsvParse ParseChannelCsv(QByteArrayView bytes);

// Whether the channel cells of channel 1..32 (row `channel` as
// ParseChannelCsv gives it) hold what the channel editor's boxes can take:
// each frequency blank or a number of megahertz (digits with at most one
// point, at most five decimals, at most 9 characters); each tone blank, a
// CTCSS value in hertz (OK corrects it as a typed one) or one of the tone
// list ("OFF", the DCS codes); busy lock and SHIFT "Yes", "No" or blank.
// Nothing when they do; else the first cell at fault.
std::optional<CsvFault> CheckChannelCells(int channel, const CsvRow &cells);

// Why a file in none of the encodings a table may have is refused.
QString UnknownEncodingRefusal();

// Why a row whose frequency lies outside the base's band is refused, in the
// command line's words, with "%1" for the value as the table gives it:
// "452.10000 不在频段 400-420MHz 内；--skip-out-of-band 略过这样的行".
QString OutOfBandRefusal(const QString &band);

// Whether the scan cell of channel 1..32 is "Yes" or "No" for CH01..CH15
// and blank for the others, which have no scan-list box.
std::optional<CsvFault> CheckScanCell(int channel, const CsvRow &cells);

// The records of a CSV file in another program's layout, each a list of its
// cells, read as ParseChannelCsv reads a table (UTF-8, UTF-16 or GBK as the
// bytes say, quoted cells, cells trimmed, a formula apostrophe taken off)
// without judging the heading or the rows. A blank line, or one of empty
// cells only, is a record without cells; record i is row i + 1 as a
// spreadsheet counts (a quoted cell that spans lines aside). Bytes beyond
// `limit`, bytes in none of those encodings, a malformed record and one of
// more than kMaxCsvColumns cells give a fault instead, a record's at its
// row. The work for a record is in proportion to the record. With `maxRecords` not negative,
// reading stops after that many records. With `orWindows1252`, bytes in none
// of those encodings are read as Windows-1252 (what a spreadsheet on a
// Western Windows saves as "CSV"), and the result says so; the caller judges
// where that is safe.
struct CsvRecords {
    std::optional<QList<QStringList>> records;
    CsvFault fault;  // when there are no records
    bool windows1252 = false;  // the bytes were read as Windows-1252
};
CsvRecords ReadCsvRecords(QByteArrayView bytes, qsizetype limit, int maxRecords = -1, bool orWindows1252 = false);
