#pragma once

#include "config/Choices.h"
#include "files/ChannelCsv.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class RadioConfiguration;

// Channel lists in the generic CSV layout that many radio programmers and
// repeater directories share: a heading row naming the columns, then one row
// per memory. Columns are found by their heading, in any order; unknown
// columns are ignored. The columns this radio has a use for:
//   Location      the memory's number; the rows go to CH01, CH02, ... in its order
//   Frequency     receive frequency in MHz ("146.520000")
//   Duplex        "" transmit on the receive frequency, "+" / "-" receive
//                 frequency plus / minus Offset, "split" transmit on Offset,
//                 "off" no transmit
//   Offset        MHz
//   Tone          "" no tones, "Tone" transmit CTCSS rToneFreq, "TSQL" both
//                 CTCSS cToneFreq, "DTCS" both DCS DtcsCode, "Cross" as
//                 CrossMode says
//   rToneFreq, cToneFreq   CTCSS tones in Hz ("88.5")
//   DtcsCode, RxDtcsCode   DCS codes ("023"); RxDtcsCode is the receive code
//                 of Cross, DtcsCode in older lists that lack it
//   DtcsPolarity  transmit then receive polarity, "N" normal or "R" reversed
//                 (the tone text's "N" / "I" ending)
//   CrossMode     "Tone->Tone", "Tone->DTCS", "DTCS->Tone", "DTCS->",
//                 "->DTCS", "->Tone", "DTCS->DTCS" (transmit->receive)
//   Mode          "FM" wide, "NFM" narrow; the radio has one bandwidth for all
//   Skip          "" scanned, "S" skipped
// Name and Power are things this radio has no place for; TStep, Comment and
// the digital voice columns mean nothing to it. A column outside the layout
// is not taken, and is named when the rows taken give it a value.

// A list of this layout may be a repeater directory of some thousand rows,
// of which --skip-extra takes the first 16.
inline constexpr qsizetype kMaxGenericCsvBytes = 1024 * 1024;

// The most rows a list can fill: the 16 normal channels.
inline constexpr int kGenericChannels = 16;

// The heading of the layout as written, in its usual column order.
const QStringList &GenericCsvHeader();

// A list as read: the heading's cells and the rows after it.
struct GenericCsvList {
    QStringList columns;
    QList<QStringList> rows;  // row i is the file's row i + 2
    // Each heading's column number (the first column of that heading), made
    // once with the columns, so that finding a row's cell costs the same
    // however wide the heading is.
    QHash<QString, int> numbers;

    // The column's number counted from 1, or 0 when the list lacks it.
    int ColumnNumber(const QString &column) const;
    bool Has(const QString &column) const { return ColumnNumber(column) > 0; }
    // The cell of row i (0-based) in the column; empty when the list lacks
    // the column or the row ends before it.
    QString Cell(int row, const QString &column) const;
};

struct GenericCsvParse {
    std::optional<GenericCsvList> list;
    CsvFault fault;  // when there is no list; rows as the file counts them
};

// Whether the bytes are a list in this layout: its first row names a
// Location or a Frequency column. Our own channel table's heading names
// neither.
bool IsGenericCsv(QByteArrayView bytes);

// Takes a list apart (read as ReadCsvRecords reads it, quoted cells as a
// spreadsheet writes them). The heading must name Frequency; a list without
// a Location column is one whose Locations are all blank. The cells are not
// judged here, except that a list in none of the encodings a table may have
// is read as Windows-1252 only when every byte beyond ASCII stands in a
// column the import does not read (Name, Comment, a column outside the
// layout): those are never stored. Any bytes are taken without crashing,
// hanging or growing without bound.
GenericCsvParse ParseGenericCsv(QByteArrayView bytes);

// Something a list says that the radio cannot take as it is, said once per
// kind with the Locations of the rows it concerns. In the order they are said.
enum class GenericNoteKind {
    NoFrequency,         // rows without a frequency are left out
    ExtraRows,           // rows after the 16th left out (--skip-extra)
    Name,                // the radio keeps no channel names
    Power,               // the radio has no power level per channel
    FinerThan10Hz,       // a frequency between the radio's 10 Hz steps, rounded
    ToneMode,            // a tone or cross mode the radio has no place for: no tones
    OtherMode,           // a mode other than FM and NFM, taken as an FM channel
    MixedModes,          // FM and NFM rows: the bandwidth stays the base file's
    BandwidthSet,        // every row agrees: the bandwidth set from the list
    SkipValue,           // a Skip value other than "" and "S", taken as scanned
    LastChannelScanned,  // CH16 not skipped: it can never be scanned
    ScanListKept,        // channel scan off in the base file: the scan list stays
    PriorityChannelOff,  // the priority channel left the scan list: "OFF"
    NegativeOffset,      // a "+" or "-" row with a negative Offset: its size taken
    OutOfBand,           // rows outside the base's band left out (--skip-out-of-band)
    FilledInOrder,       // Locations outside 1..16: the rows fill CH01, CH02, ... in order
    FileOrder,           // no row has a Location: the rows fill CH01, CH02, ... in file order
    UnknownColumns,      // columns outside the layout that hold values in the rows taken: not taken
};

// Whether a note says that a value the radio stores was taken otherwise than
// the list gives it (a tone mode dropped, AM taken as FM, a Skip or a mode
// not followed, a frequency rounded), which --strict refuses; names, power
// levels, rows without a frequency or left out on request, and a bandwidth
// taken from the list are only said.
bool NoteChangesStoredValue(GenericNoteKind kind);

struct GenericNote {
    GenericNoteKind kind = GenericNoteKind::Name;
    QStringList values;     // the list's own texts the note is about, each once
    QList<int> locations;   // the Locations of the rows it concerns, in list order
    bool byFileRow = false; // `locations` holds the file's rows: the list gives no Locations

    bool operator==(const GenericNote &other) const = default;
};

// The line that says a note, in the language the program shows:
//   Name：对讲机不保存信道名称；未导入（Location 1, 2, 5）
//   OffsetDir, RxTone, TxTone: 未导入
// The list's own texts go in through `shown` when given, else as they are.
QString GenericNoteText(const GenericNote &note, const std::function<QString(const QString &)> &shown = {});

// What one row of a list makes of one channel, as the cells of our own
// channel table give it, so that the channel editor takes it as it takes a
// row of that table.
struct GenericChannel {
    int row = 0;       // the file's row
    int location = 0;
    bool located = true;  // false: the list gives no Locations (location is 0)
    int channel = 0;   // CH01..CH16 it goes to
    QString rxFrequency;  // "000.00000" form
    QString txFrequency;  // "000.00000" form, blank for no transmit
    QString rxTone;       // "OFF", "88.5" or "D023N"
    QString txTone;       // the same, blank without a transmit frequency
    bool skipped = false;
    std::optional<bool> narrow;  // Mode NFM or FM; nothing for another mode or none
    // The list gives one frequency for both sides: the channel stays simplex.
    bool simplex = false;
    // The list's columns the values come from, for saying where a fault is.
    QString txColumn;
    QString rxToneColumn;
    QString txToneColumn;

    // What the notes name the row by: its Location, or its file row (see
    // GenericPlan::byFileRow).
    int place = 0;
};

// How a list is taken: the base's band, whose rows outside it are refused
// (naming the value and the band) or, with `skipOutOfBand`, left out; and
// whether rows after the 16th kept are left out (`skipExtra`) or refused.
struct GenericOptions {
    bool skipExtra = false;
    bool skipOutOfBand = false;
    std::optional<BandRange> band;  // nothing: no band to judge by
    QString bandText;               // "400-420MHz"
};

// A list turned into channels. Each row with a frequency is judged first
// for the band (its receive frequency, then the transmit frequency its
// Duplex and Offset give): outside it, the row is refused, or with
// `skipOutOfBand` left out; then, in Location order (in file order when no
// row kept has a Location, said once; a mix of blank and numbered Locations
// is refused at the first blank one), the 16-channel limit: the 17th row
// kept is refused, or with `skipExtra` left out with all after it. A row
// left out is judged for nothing else: neither its other cells nor its
// Location. Each row kept is placed on the channel of its Location when
// every Location kept lies in 1..16, else on CH01, CH02, ... in order (said
// once); and the notes about the rows themselves (the bandwidth and the
// scan list are the import's, which knows the base file). A row kept that the
// radio cannot take at all (a cell that is no number, an unknown Duplex, a
// Location given twice, an Offset without a Duplex column, tone values
// without a Tone column) gives a fault at its row and column instead. When
// every row with a frequency lies outside the band, the fault says so with
// the band, the range the rows lie in and any band of the radio that holds
// them all.
struct GenericPlan {
    std::optional<CsvFault> fault;
    bool tooManyRows = false;  // the fault is the 17th row with a frequency
    bool fileOrder = false;    // the list gives no Locations: rows in file order
    bool byFileRow = false;    // the notes name rows by file row (see GenericNote)
    QList<GenericChannel> channels;
    QList<GenericNote> notes;
};
GenericPlan PlanGenericList(const GenericCsvList &list, const GenericOptions &options);

// Where a fault of a list is, in the language the program shows:
//   第 5 行 (Location 4)，第 3 列 (Frequency): <reason>
// shortened where the fault is not one cell's.
QString GenericFaultText(const GenericCsvList &list, const CsvFault &fault,
                         const std::function<QString(const QString &)> &shown = {});

// The used normal channels CH01..CH16 of a configuration in this layout, as
// Location 1..16: UTF-8 without a byte-order mark, CR LF line ends, the full
// heading. Frequency and Offset with six decimals; Duplex from the transmit
// frequency (empty when it equals the receive frequency, "+" / "-" up to
// 70 MHz away, "split" beyond, "off" without one); the tones in the simplest
// mode that says them; Mode from the bandwidth; Skip from the scan list;
// TStep 12.50 when both frequencies lie on the 12.5 kHz grid, 6.25 on the
// 6.25 kHz grid, 5.00 otherwise. A tone text that names no tone is written as none and said in
// `notes` (CH05 接收亚音 "abc" ...), one line each.
QByteArray ExportGenericCsv(const RadioConfiguration &config, QStringList *notes = nullptr);
