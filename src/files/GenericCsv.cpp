#include "files/GenericCsv.h"

#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/Labels.h"
#include "config/RadioConfiguration.h"
#include "files/ConfigurationFindings.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace {

// What is said about a list comes in the language the program shows.
struct GenericText {
    Q_DECLARE_TR_FUNCTIONS(GenericCsv)
};

const QString kLocation = QStringLiteral("Location");
const QString kName = QStringLiteral("Name");
const QString kFrequency = QStringLiteral("Frequency");
const QString kDuplex = QStringLiteral("Duplex");
const QString kOffset = QStringLiteral("Offset");
const QString kTone = QStringLiteral("Tone");
const QString kRToneFreq = QStringLiteral("rToneFreq");
const QString kCToneFreq = QStringLiteral("cToneFreq");
const QString kDtcsCode = QStringLiteral("DtcsCode");
const QString kDtcsPolarity = QStringLiteral("DtcsPolarity");
const QString kRxDtcsCode = QStringLiteral("RxDtcsCode");
const QString kCrossMode = QStringLiteral("CrossMode");
const QString kMode = QStringLiteral("Mode");
const QString kTStep = QStringLiteral("TStep");
const QString kSkip = QStringLiteral("Skip");
const QString kPower = QStringLiteral("Power");

// Frequencies in units of 10 Hz, the radio's resolution.
constexpr qint64 kUnitsPerMegahertz = 100000;
// Beyond this a Duplex of "+" or "-" is no repeater offset: "split".
constexpr qint64 kMaxOffsetUnits = 70 * kUnitsPerMegahertz;
// Far above every band: larger values are held at this, so that sums stay
// exact; the channel editor refuses them all alike.
constexpr qint64 kMaxUnits = 100000 * kUnitsPerMegahertz;
// A note names at most this many Locations, then how many more.
constexpr int kLocationsNamed = 8;

// A frequency text in the channel list's form: at least three integer
// digits, exactly five decimals, cut to the field's nine characters (only a
// frequency of 1000 MHz or more is cut, and the editor refuses those anyway).
QString FrequencyCell(qint64 units)
{
    const QString text = QStringLiteral("%1.%2")
                             .arg(units / kUnitsPerMegahertz, 3, 10, QLatin1Char('0'))
                             .arg(units % kUnitsPerMegahertz, 5, 10, QLatin1Char('0'));
    return text.left(FieldWidth(ChannelField::RxFrequency));
}

// Six decimals, as the layout writes megahertz.
QString MegahertzText(qint64 units)
{
    return QStringLiteral("%1.%2").arg(units / kUnitsPerMegahertz).arg((units % kUnitsPerMegahertz) * 10, 6, 10,
                                                                        QLatin1Char('0'));
}

// A CTCSS tone in the tone list's form: one decimal when the value has no
// finer one ("88.50" and "88.5" give "88.5", "100" gives "100.0"); a finer
// value keeps its digits and is then not in the tone list.
QString CtcssText(const QString &hertz)
{
    ExactDecimal d = LeadingDecimal(hertz);
    while (d.decimals > 1 && d.mantissa % 10 == 0) {
        d.mantissa /= 10;
        --d.decimals;
    }
    if (d.decimals == 0) {
        d.mantissa *= 10;
        d.decimals = 1;
    }
    const QString text = ShortestDecimalText(d.mantissa, d.decimals);
    return text.contains(QLatin1Char('.')) ? text : text + QStringLiteral(".0");
}

// One row of a list, with the list's columns to find its cells by.
struct RowReader {
    const GenericCsvList &list;
    int index;  // 0-based among the rows after the heading

    int FileRow() const { return index + 2; }
    QString Cell(const QString &column) const { return list.Cell(index, column); }
    CsvFault FaultAt(const QString &column, const QString &reason, std::optional<QString> echoed = std::nullopt) const
    {
        return CsvFault{FileRow(), list.ColumnNumber(column), reason, std::move(echoed)};
    }
};

// Megahertz in 10 Hz units, rounded to the nearest unit; `finer` tells
// whether the text held more than the radio can tune.
std::optional<qint64> Megahertz(const QString &text, bool *finer = nullptr)
{
    if (!IsPlainNumber(text))
        return std::nullopt;
    const ExactDecimal d = LeadingDecimal(text);
    if (finer) {
        qint64 below = 1;
        for (int i = 5; i < d.decimals && below < 1000000000000000LL; ++i)
            below *= 10;
        *finer = below > 1 && d.mantissa % below != 0;
    }
    return std::min(FrequencyUnits(text), kMaxUnits);
}

enum class ToneKind { None, Ctcss, Dcs };

// A tone as the list gives it, for the channel's one side.
struct ListTone {
    ToneKind kind = ToneKind::None;
    QString column;  // where its value is
};

QString PolarityLetter(QChar listLetter)
{
    return listLetter == QLatin1Char('R') ? QStringLiteral("I") : QStringLiteral("N");
}

// Collects the notes of a list, one per kind, in the order they are said,
// each with the file rows it concerns; the rows are named by their Location
// once the list is planned.
class Notes {
public:
    void Add(GenericNoteKind kind, int row, const QString &value = {})
    {
        GenericNote &note = notes_[int(kind)];
        Seen &seen = seen_[int(kind)];
        note.kind = kind;
        // Each value and row once, found in constant time however many rows
        // a list has.
        if (!value.isNull() && !seen.values.contains(value)) {
            seen.values.insert(value);
            note.values << value;
        }
        if (!seen.rows.contains(row)) {
            seen.rows.insert(row);
            note.locations << row;
        }
    }
    // A note about the list as a whole, without rows.
    void Say(GenericNoteKind kind, const QStringList &values = {})
    {
        notes_[int(kind)].kind = kind;
        notes_[int(kind)].values << values;
    }
    // Takes the notes of one row, which was planned on its own.
    void Merge(const Notes &other)
    {
        for (const GenericNote &note : other.notes_)
            for (const int row : note.locations) {
                if (note.values.isEmpty())
                    Add(note.kind, row);
                for (const QString &value : note.values)
                    Add(note.kind, row, value);
            }
    }
    // Whether every row a note names has a Location of its own to be named
    // by: one that no other row of the list gives too.
    bool AllLocated(const QHash<int, int> &locationOfRow, const QSet<int> &shared) const
    {
        for (const GenericNote &note : notes_)
            for (const int row : note.locations)
                if (!locationOfRow.contains(row) || shared.contains(locationOfRow.value(row)))
                    return false;
        return true;
    }
    // Every note, its rows named by file row, or by Location (each once).
    QList<GenericNote> All(bool byFileRow, const QHash<int, int> &locationOfRow) const
    {
        QList<GenericNote> all = notes_.values();
        for (GenericNote &note : all) {
            note.byFileRow = byFileRow;
            if (byFileRow)
                continue;
            QList<int> locations;
            QSet<int> named;
            for (const int row : std::as_const(note.locations)) {
                const int location = locationOfRow.value(row);
                if (!named.contains(location)) {
                    named.insert(location);
                    locations << location;
                }
            }
            note.locations = locations;
        }
        return all;
    }

private:
    struct Seen {
        QSet<QString> values;
        QSet<int> rows;
    };
    QMap<int, GenericNote> notes_;
    QHash<int, Seen> seen_;
};

// Plans one row; its notes name it by its file row.
class RowPlanner {
public:
    RowPlanner(const RowReader &row, Notes &notes) : row_(row), notes_(notes) {}

    // The receive and transmit frequencies alone: what decides whether the
    // row lies in the band.
    std::optional<CsvFault> PlanFrequencies(GenericChannel &channel)
    {
        channel.row = row_.FileRow();
        bool finer = false;
        const qint64 rx = *Megahertz(row_.Cell(kFrequency), &finer);
        if (finer)
            Note(GenericNoteKind::FinerThan10Hz);
        channel.rxFrequency = FrequencyCell(rx);
        if (std::optional<CsvFault> fault = PlanTransmit(rx, channel))
            return fault;
        channel.simplex = channel.txFrequency == channel.rxFrequency;
        return std::nullopt;
    }

    std::optional<CsvFault> Plan(GenericChannel &channel)
    {
        if (std::optional<CsvFault> fault = PlanFrequencies(channel))
            return fault;
        if (std::optional<CsvFault> fault = PlanTones(channel))
            return fault;
        if (channel.txFrequency.isEmpty())
            channel.txTone.clear();

        const QString mode = row_.Cell(kMode);
        if (mode == QStringLiteral("FM"))
            channel.narrow = false;
        else if (mode == QStringLiteral("NFM"))
            channel.narrow = true;
        else if (!mode.isEmpty())
            Note(GenericNoteKind::OtherMode, mode);

        const QString skip = row_.Cell(kSkip);
        channel.skipped = skip == QStringLiteral("S");
        if (!skip.isEmpty() && !channel.skipped)
            Note(GenericNoteKind::SkipValue, skip);
        if (!row_.Cell(kName).isEmpty())
            Note(GenericNoteKind::Name);
        if (!row_.Cell(kPower).isEmpty())
            Note(GenericNoteKind::Power);
        return std::nullopt;
    }

private:
    void Note(GenericNoteKind kind, const QString &value = {}) { notes_.Add(kind, row_.FileRow(), value); }

    std::optional<CsvFault> PlanTransmit(qint64 rx, GenericChannel &channel)
    {
        const QString duplex = row_.Cell(kDuplex).toLower();
        channel.txColumn = kFrequency;
        // Without a Duplex column an Offset says neither its direction nor
        // whether it is the transmit frequency itself.
        const QString offsetGiven = row_.Cell(kOffset);
        if (!row_.list.Has(kDuplex) && !offsetGiven.isEmpty()
            && !(IsPlainNumber(offsetGiven) && FrequencyUnits(offsetGiven) == 0))
            return row_.FaultAt(kOffset, GenericText::tr("列表中没有 Duplex 列，看不出 Offset 是加、减还是发射频率本身："
                                                         "请加上 Duplex 列（空白、+、-、split 或 off）"));
        if (duplex.isEmpty()) {
            channel.txFrequency = channel.rxFrequency;
            return std::nullopt;
        }
        if (duplex == QStringLiteral("off"))
            return std::nullopt;
        if (duplex != QStringLiteral("+") && duplex != QStringLiteral("-") && duplex != QStringLiteral("split"))
            return row_.FaultAt(kDuplex, GenericText::tr("\"%1\" 不是 Duplex 的值：应为空白、+、-、split 或 off"),
                                row_.Cell(kDuplex));
        channel.txColumn = row_.list.Has(kOffset) ? kOffset : kDuplex;
        if (!row_.list.Has(kOffset))
            return row_.FaultAt(kDuplex, GenericText::tr("Duplex %1 需要 Offset 列，而列表中没有这一列")
                                             .arg(duplex));
        bool finer = false;
        QString offsetCell = row_.Cell(kOffset);
        // Some lists give the offset of a "-" (or "+") repeater a sign of its
        // own; the Duplex says the direction, the Offset only its size.
        if (duplex != QStringLiteral("split") && offsetCell.startsWith(QLatin1Char('-')) && IsPlainNumber(offsetCell.mid(1))) {
            offsetCell = offsetCell.mid(1);
            Note(GenericNoteKind::NegativeOffset);
        }
        const std::optional<qint64> offset = Megahertz(offsetCell, &finer);
        if (!offset)
            return row_.FaultAt(kOffset, GenericText::tr("\"%1\" 不是以 MHz 为单位的频率"), row_.Cell(kOffset));
        if (finer)
            Note(GenericNoteKind::FinerThan10Hz);
        qint64 tx = *offset;
        if (duplex == QStringLiteral("+"))
            tx = std::min(rx + *offset, kMaxUnits);
        else if (duplex == QStringLiteral("-"))
            tx = rx - *offset;
        if (tx <= 0)
            return row_.FaultAt(kOffset, duplex == QStringLiteral("split")
                                             ? GenericText::tr("split 需要在这里给出发射频率")
                                             : GenericText::tr("Frequency 减去 Offset 后没有发射频率"));
        channel.txFrequency = FrequencyCell(tx);
        return std::nullopt;
    }

    // The tone text of one side: "OFF", "88.5" or "D023N".
    std::optional<CsvFault> ToneText(const ListTone &tone, int side, QString &text) const
    {
        if (tone.kind == ToneKind::None) {
            text = QStringLiteral("OFF");
            return std::nullopt;
        }
        if (!row_.list.Has(tone.column))
            return row_.FaultAt(kTone, GenericText::tr("这种亚音方式需要 %1 列，而列表中没有这一列")
                                           .arg(tone.column));
        const QString value = row_.Cell(tone.column);
        if (tone.kind == ToneKind::Ctcss) {
            if (!IsPlainNumber(value))
                return row_.FaultAt(tone.column, GenericText::tr("\"%1\" 不是以 Hz 为单位的 CTCSS 亚音"), value);
            text = CtcssText(value);
            return std::nullopt;
        }
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
        if (!digits.match(value).hasMatch())
            return row_.FaultAt(tone.column, GenericText::tr("\"%1\" 不是三位数字的 DCS 码"), value);
        QString polarity = row_.Cell(kDtcsPolarity);
        if (polarity.isEmpty())
            polarity = QStringLiteral("NN");
        static const QRegularExpression letters(QStringLiteral("^[NR]{2}$"));
        if (!letters.match(polarity).hasMatch())
            return row_.FaultAt(kDtcsPolarity, GenericText::tr("\"%1\" 不是两个 N 或 R 字母"), polarity);
        text = QLatin1Char('D') + value.rightJustified(3, QLatin1Char('0')) + PolarityLetter(polarity.at(side));
        // The window picks DCS codes from the tone list only.
        if (!ToneChoices().contains(text))
            return row_.FaultAt(tone.column, DcsNotInToneList(), value);
        return std::nullopt;
    }

    // Where the list keeps a side's tone of the given kind.
    QString ToneColumn(ToneKind kind, int side) const
    {
        if (kind == ToneKind::Ctcss)
            return side == 0 ? kRToneFreq : kCToneFreq;
        // Older lists carry one DCS code for both sides.
        return side == 1 && row_.list.Has(kRxDtcsCode) ? kRxDtcsCode : kDtcsCode;
    }

    std::optional<CsvFault> PlanTones(GenericChannel &channel)
    {
        using enum ToneKind;
        static const QMap<QString, std::pair<ToneKind, ToneKind>> kCrossModes = {
            {QStringLiteral("Tone->Tone"), {Ctcss, Ctcss}}, {QStringLiteral("Tone->DTCS"), {Ctcss, Dcs}},
            {QStringLiteral("DTCS->Tone"), {Dcs, Ctcss}},   {QStringLiteral("DTCS->"), {Dcs, None}},
            {QStringLiteral("->DTCS"), {None, Dcs}},        {QStringLiteral("->Tone"), {None, Ctcss}},
            {QStringLiteral("DTCS->DTCS"), {Dcs, Dcs}},
        };
        // Without a Tone column a tone value says neither whether it is used
        // nor on which side.
        if (!row_.list.Has(kTone))
            for (const QString &column : {kRToneFreq, kCToneFreq, kDtcsCode, kRxDtcsCode})
                if (!row_.Cell(column).isEmpty())
                    return row_.FaultAt(column, GenericText::tr("列表中没有 Tone 列，看不出这个亚音是否使用、用在哪一边："
                                                                "请加上 Tone 列（空白、Tone、TSQL、DTCS 或 Cross）"));
        const QString mode = row_.Cell(kTone);
        ListTone tx;
        ListTone rx;
        if (mode == QStringLiteral("Tone")) {
            tx = {Ctcss, kRToneFreq};
        } else if (mode == QStringLiteral("TSQL")) {
            tx = rx = {Ctcss, kCToneFreq};
        } else if (mode == QStringLiteral("DTCS")) {
            tx = rx = {Dcs, kDtcsCode};
        } else if (mode == QStringLiteral("Cross")) {
            QString cross = row_.Cell(kCrossMode);
            if (cross.isEmpty())
                cross = QStringLiteral("Tone->Tone");  // the layout's own default
            const auto found = kCrossModes.constFind(cross);
            if (found == kCrossModes.constEnd()) {
                Note(GenericNoteKind::ToneMode, QStringLiteral("Cross %1").arg(cross));
            } else {
                tx = {found->first, ToneColumn(found->first, 0)};
                rx = {found->second, ToneColumn(found->second, 1)};
            }
        } else if (!mode.isEmpty()) {
            Note(GenericNoteKind::ToneMode, mode);
        }
        channel.txToneColumn = tx.kind == None ? kTone : tx.column;
        channel.rxToneColumn = rx.kind == None ? kTone : rx.column;
        if (std::optional<CsvFault> fault = ToneText(tx, 0, channel.txTone))
            return fault;
        return ToneText(rx, 1, channel.rxTone);
    }

    const RowReader &row_;
    Notes &notes_;
};

enum class Outside { None, Receive, Transmit };

// Which side of a row lies outside the band: its receive frequency, else the
// transmit frequency its Duplex and Offset give; nothing when both lie in it
// or the row cannot say which transmit frequency it means (its fault is said
// when the row is planned). `channel` gets the frequencies found.
Outside OutsideBand(const RowReader &row, const BandRange &band, GenericChannel &channel)
{
    Notes unsaid;
    const bool transmitKnown = !RowPlanner(row, unsaid).PlanFrequencies(channel);
    const auto outside = [&](const QString &cell) {
        const double megahertz = LeadingNumber(cell);
        return !cell.isEmpty() && (megahertz < band.lower || megahertz > band.upper);
    };
    if (outside(channel.rxFrequency))
        return Outside::Receive;
    if (transmitKnown && outside(channel.txFrequency))
        return Outside::Transmit;
    return Outside::None;
}

bool BlankRow(const QStringList &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return cell.isEmpty(); });
}

// The rows a note concerns: by Location ("Location 1, 2, 5"), or by file
// row when the list gives no Locations ("第 2, 3, 6 行"); the first 8, then
// how many more.
QString PlacesText(const QList<int> &places, bool byFileRow)
{
    QStringList named;
    for (int i = 0; i < places.size() && i < kLocationsNamed; ++i)
        named << QString::number(places.at(i));
    const QString list = named.join(QStringLiteral(", "));
    const qsizetype more = places.size() - kLocationsNamed;
    if (byFileRow)
        return more > 0 ? GenericText::tr("第 %1 行及另外 %2 行").arg(list).arg(more) : GenericText::tr("第 %1 行").arg(list);
    const QString text = QStringLiteral("Location ") + list;
    return more > 0 ? GenericText::tr("%1 及另外 %2 行").arg(text).arg(more) : text;
}

// The columns the import reads values from; every other column (Name,
// Power, Comment, TStep, the digital voice columns, columns outside the
// layout) is at most looked at for being empty.
bool ColumnRead(const QString &column)
{
    static const QSet<QString> read = {kLocation, kFrequency,   kDuplex,      kOffset,    kTone, kRToneFreq, kCToneFreq,
                                       kDtcsCode, kDtcsPolarity, kRxDtcsCode, kCrossMode, kMode, kSkip};
    return read.contains(column);
}

bool AllAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Frequencies in 10 Hz units with five decimals of megahertz, uncut.
QString FiveDecimals(qint64 units)
{
    return QStringLiteral("%1.%2").arg(units / kUnitsPerMegahertz).arg(units % kUnitsPerMegahertz, 5, 10, QLatin1Char('0'));
}

// Why a list none of whose rows lies in the base's band is refused: how
// many rows, the band, the range the rows lie in, and the bands of the radio
// that hold them all.
QString EveryRowOutsideRefusal(qsizetype rows, const QString &band, qint64 lowest, qint64 highest)
{
    const QString range = lowest == highest
                              ? QStringLiteral("%1 MHz").arg(FiveDecimals(lowest))
                              : QStringLiteral("%1–%2 MHz").arg(FiveDecimals(lowest), FiveDecimals(highest));
    QString text = GenericText::tr("%1 行都不在 %2 内（%3）").arg(rows).arg(band, range);
    QStringList holding;
    for (const BandInfo &info : BandTable())
        if (lowest >= info.lower * kUnitsPerMegahertz && highest <= info.upper * kUnitsPerMegahertz)
            holding << info.text;
    if (!holding.isEmpty())
        text += GenericText::tr("；它们都在频段 %1 内：请用这个频段的文件作基础文件").arg(holding.join(GenericText::tr(" 或 ")));
    return text;
}

// --- writing ---

struct RecordTone {
    ToneKind kind = ToneKind::None;
    QString value;        // "88.5" or "023"
    QChar polarity = QLatin1Char('N');  // the list's letter
    bool named = true;    // false for a text that names no tone
};

RecordTone ToneOfRecord(const QString &field)
{
    const QString text = field.trimmed();
    if (text.isEmpty() || text == QStringLiteral("OFF"))
        return {};
    static const QRegularExpression dcs(QStringLiteral("^D([0-7]{3})([NI])$"));
    if (const QRegularExpressionMatch match = dcs.match(text); match.hasMatch())
        return {ToneKind::Dcs, match.captured(1), match.captured(2) == QStringLiteral("I") ? QLatin1Char('R') : QLatin1Char('N')};
    if (IsPlainNumber(text))
        return {ToneKind::Ctcss, CtcssText(text)};
    RecordTone unnamed;
    unnamed.named = false;
    return unnamed;
}

// TStep: the widest step both frequencies lie on.
QString StepText(qint64 rx, std::optional<qint64> tx)
{
    const auto on = [&](qint64 step) { return rx % step == 0 && (!tx || *tx % step == 0); };
    if (on(1250))
        return QStringLiteral("12.50");
    if (on(625))
        return QStringLiteral("6.25");
    return QStringLiteral("5.00");
}

}  // namespace

const QStringList &GenericCsvHeader()
{
    static const QStringList header = {kLocation,  kName,      kFrequency, kDuplex,     kOffset,
                                       kTone,      kRToneFreq, kCToneFreq, kDtcsCode,   kDtcsPolarity,
                                       kRxDtcsCode, kCrossMode, kMode,      kTStep,      kSkip,
                                       kPower,     QStringLiteral("Comment"), QStringLiteral("URCALL"),
                                       QStringLiteral("RPT1CALL"), QStringLiteral("RPT2CALL"), QStringLiteral("DVCODE")};
    return header;
}

int GenericCsvList::ColumnNumber(const QString &column) const
{
    if (numbers.isEmpty())
        return int(columns.indexOf(column)) + 1;
    return numbers.value(column);
}

QString GenericCsvList::Cell(int row, const QString &column) const
{
    const int number = ColumnNumber(column);
    if (number == 0 || row < 0 || row >= rows.size())
        return {};
    const QStringList &cells = rows.at(row);
    return number <= cells.size() ? cells.at(number - 1) : QString();
}

bool IsGenericCsv(QByteArrayView bytes)
{
    // Only the heading is read: the faults of the rows are the parser's to say.
    const CsvRecords heading = ReadCsvRecords(bytes, kMaxGenericCsvBytes, 1, true);
    if (!heading.records || heading.records->isEmpty())
        return false;
    const QStringList &cells = heading.records->first();
    return cells.contains(kLocation) || cells.contains(kFrequency);
}

GenericCsvParse ParseGenericCsv(QByteArrayView bytes)
{
    CsvRecords read = ReadCsvRecords(bytes, kMaxGenericCsvBytes, -1, true);
    if (!read.records)
        return {std::nullopt, read.fault};
    if (read.records->isEmpty())
        return {std::nullopt, CsvFault{1, 0, GenericText::tr("文件是空的")}};
    GenericCsvList list;
    list.columns = read.records->takeFirst();
    list.rows = std::move(*read.records);
    for (int i = 0; i < list.columns.size(); ++i)
        list.numbers.insert(list.columns.at(i), list.numbers.value(list.columns.at(i), i + 1));
    if (!list.Has(kFrequency))
        return {std::nullopt, CsvFault{1, 0, GenericText::tr("标题行中没有 %1 列").arg(kFrequency)}};
    // Read as Windows-1252, a list is taken only when the bytes that code
    // page was needed for stand where nothing is read from (names, comments):
    // a wrong guess of the code page then changes nothing the radio stores.
    if (read.windows1252) {
        for (const QStringList &cells : std::as_const(list.rows))
            for (int i = 0; i < cells.size(); ++i)
                if (ColumnRead(list.columns.value(i)) && !AllAscii(cells.at(i)))
                    return {std::nullopt, CsvFault{0, 0, UnknownEncodingRefusal()}};
    }
    return {std::move(list), {}};
}

GenericPlan PlanGenericList(const GenericCsvList &list, const GenericOptions &options)
{
    GenericPlan plan;
    Notes notes;
    // Each row's Location where it is a whole number, for naming the rows;
    // it is judged only for the rows kept.
    QHash<int, int> locationOfRow;
    QSet<int> locations;
    QSet<int> sharedLocations;  // given by more than one row
    QList<int> withFrequency;   // the rows with a frequency, in file order
    for (int index = 0; index < list.rows.size(); ++index) {
        if (BlankRow(list.rows.at(index)))
            continue;
        const RowReader row{list, index};
        bool whole = false;
        const int location = row.Cell(kLocation).toInt(&whole);
        if (whole) {
            locationOfRow.insert(row.FileRow(), location);
            if (locations.contains(location))
                sharedLocations.insert(location);
            locations.insert(location);
        }
        const QString frequency = row.Cell(kFrequency);
        if (frequency.isEmpty() || (IsPlainNumber(frequency) && FrequencyUnits(frequency) == 0)) {
            notes.Add(GenericNoteKind::NoFrequency, row.FileRow());
            continue;
        }
        if (!IsPlainNumber(frequency)) {
            plan.fault = row.FaultAt(kFrequency, GenericText::tr("\"%1\" 不是以 MHz 为单位的频率"), frequency);
            return plan;
        }
        withFrequency << index;
    }

    // The band first, judged by the rows' frequencies alone: a row outside
    // it is left out with --skip-out-of-band, else it refuses the list (the
    // first in Location order, or in file order when not every such row has
    // a Location).
    QList<int> kept;
    QList<int> outOfBand;
    qint64 lowest = kMaxUnits;
    qint64 highest = 0;
    QList<std::pair<int, CsvFault>> outside;  // refusing the list: the row's index and why
    for (const int index : withFrequency) {
        const RowReader row{list, index};
        GenericChannel frequencies;
        const Outside side = options.band ? OutsideBand(row, *options.band, frequencies) : Outside::None;
        if (side != Outside::None && !options.skipOutOfBand) {
            const bool receive = side == Outside::Receive;
            outside << std::pair{index, row.FaultAt(receive ? kFrequency : frequencies.txColumn,
                                                    OutOfBandRefusal(options.bandText),
                                                    receive ? frequencies.rxFrequency : frequencies.txFrequency)};
            continue;
        }
        if (side != Outside::None) {
            outOfBand << index;
            for (const QString &cell : {frequencies.rxFrequency, frequencies.txFrequency})
                if (!cell.isEmpty()) {
                    lowest = std::min(lowest, FrequencyUnits(cell));
                    highest = std::max(highest, FrequencyUnits(cell));
                }
            continue;
        }
        kept << index;
    }
    if (!outside.isEmpty()) {
        const auto locationOf = [&](const std::pair<int, CsvFault> &row) { return locationOfRow.find(row.first + 2); };
        const bool located = std::all_of(outside.begin(), outside.end(),
                                         [&](const auto &row) { return locationOf(row) != locationOfRow.end(); });
        const auto first = !located ? outside.begin() : std::min_element(outside.begin(), outside.end(), [&](const auto &a, const auto &b) {
            return *locationOf(a) < *locationOf(b);
        });
        plan.fault = first->second;
        return plan;
    }
    if (!withFrequency.isEmpty() && kept.isEmpty()) {
        plan.fault = CsvFault{0, 0, EveryRowOutsideRefusal(outOfBand.size(), options.bandText, lowest, highest)};
        return plan;
    }

    // Locations: every row kept gives one, or none does and the rows go in
    // file order; a row whose Location is blank among numbered ones could
    // go anywhere.
    const auto blankLocation = [&](int index) { return list.Cell(index, kLocation).isEmpty(); };
    const auto firstBlank = std::find_if(kept.begin(), kept.end(), blankLocation);
    plan.fileOrder = !kept.isEmpty() && std::all_of(kept.begin(), kept.end(), blankLocation);
    if (!plan.fileOrder && firstBlank != kept.end() && list.Has(kLocation)) {
        plan.fault = RowReader{list, *firstBlank}.FaultAt(
            kLocation, GenericText::tr("这一行没有 Location，而别的行有：请给每一行编号，或者让 Location 都空着"
                                       "（各行按文件中的顺序放入 CH01、CH02 …）"));
        return plan;
    }
    struct Used {
        int index;
        int location;
    };
    QList<Used> used;
    for (const int index : std::as_const(kept)) {
        const RowReader row{list, index};
        if (!plan.fileOrder && !locationOfRow.contains(row.FileRow())) {
            plan.fault = row.FaultAt(kLocation, GenericText::tr("\"%1\" 不是整数"), row.Cell(kLocation));
            return plan;
        }
        used << Used{index, locationOfRow.value(row.FileRow())};
    }
    if (!plan.fileOrder)
        std::stable_sort(used.begin(), used.end(), [](const Used &a, const Used &b) { return a.location < b.location; });

    // Each row in that order: of the rows in the band, 16 fit.
    QHash<int, int> rowOfLocation;
    for (const Used &row : used) {
        const RowReader reader{list, row.index};
        if (plan.channels.size() == kGenericChannels) {
            if (!options.skipExtra) {
                plan.fault = reader.FaultAt(kLocation, GenericText::tr("这是第 17 个有频率的行：对讲机只有 %1 个信道")
                                                           .arg(kGenericChannels));
                plan.tooManyRows = true;
                return plan;
            }
            notes.Add(GenericNoteKind::ExtraRows, reader.FileRow());
            continue;
        }
        if (!plan.fileOrder) {
            if (rowOfLocation.contains(row.location)) {
                plan.fault = reader.FaultAt(kLocation, GenericText::tr("Location %1 重复出现（第一次在第 %2 行）")
                                                           .arg(row.location)
                                                           .arg(rowOfLocation.value(row.location)));
                return plan;
            }
            rowOfLocation.insert(row.location, reader.FileRow());
        }
        Notes rowNotes;
        GenericChannel channel;
        if (std::optional<CsvFault> fault = RowPlanner(reader, rowNotes).Plan(channel)) {
            plan.fault = fault;
            return plan;
        }
        channel.location = row.location;
        channel.located = !plan.fileOrder;
        notes.Merge(rowNotes);
        plan.channels << channel;
    }
    for (const int index : std::as_const(outOfBand))
        notes.Add(GenericNoteKind::OutOfBand, index + 2, options.bandText);

    // Locations that all name a channel place their rows there; any other
    // numbering, and a list without Locations, fills CH01, CH02, ... in order.
    const bool placed = !plan.fileOrder && std::all_of(plan.channels.begin(), plan.channels.end(), [](const GenericChannel &c) {
        return c.location >= 1 && c.location <= kGenericChannels;
    });
    for (int i = 0; i < plan.channels.size(); ++i)
        plan.channels[i].channel = placed ? plan.channels[i].location : i + 1;
    if (plan.fileOrder)
        notes.Say(GenericNoteKind::FileOrder);
    else if (!placed && !plan.channels.isEmpty())
        notes.Say(GenericNoteKind::FilledInOrder);
    for (GenericChannel &channel : plan.channels) {
        if (channel.channel == kGenericChannels && !channel.skipped) {
            notes.Add(GenericNoteKind::LastChannelScanned, channel.row);
            channel.skipped = true;
        }
    }

    // Columns outside the layout that give the rows taken a value: not
    // taken, and named.
    QStringList unknown;
    for (int i = 0; i < list.columns.size(); ++i) {
        const QString &column = list.columns.at(i);
        const QString name = column.isEmpty() ? GenericText::tr("第 %1 列").arg(i + 1) : column;
        if (GenericCsvHeader().contains(column) || unknown.contains(name))
            continue;
        const bool valued = std::any_of(plan.channels.begin(), plan.channels.end(), [&](const GenericChannel &c) {
            const QStringList &cells = list.rows.at(c.row - 2);
            return i < cells.size() && !cells.at(i).isEmpty();
        });
        if (valued)
            unknown << name;
    }
    if (!unknown.isEmpty())
        notes.Say(GenericNoteKind::UnknownColumns, unknown);

    // The rows are named by their Location, unless the list gives none or a
    // row named has none of its own (a row left out is not judged for it).
    plan.byFileRow = plan.fileOrder || !notes.AllLocated(locationOfRow, sharedLocations)
                     || std::any_of(plan.channels.begin(), plan.channels.end(),
                                    [&](const GenericChannel &c) { return sharedLocations.contains(c.location); });
    for (GenericChannel &channel : plan.channels)
        channel.place = plan.byFileRow ? channel.row : channel.location;
    plan.notes = notes.All(plan.byFileRow, locationOfRow);
    return plan;
}

bool NoteChangesStoredValue(GenericNoteKind kind)
{
    switch (kind) {
    case GenericNoteKind::NoFrequency:
    case GenericNoteKind::ExtraRows:
    case GenericNoteKind::Name:
    case GenericNoteKind::Power:
    case GenericNoteKind::BandwidthSet:
        return false;
    case GenericNoteKind::FinerThan10Hz:
    case GenericNoteKind::ToneMode:
    case GenericNoteKind::OtherMode:
    case GenericNoteKind::MixedModes:
    case GenericNoteKind::SkipValue:
    case GenericNoteKind::LastChannelScanned:
    case GenericNoteKind::ScanListKept:
    case GenericNoteKind::PriorityChannelOff:
        return true;
    case GenericNoteKind::NegativeOffset:
    case GenericNoteKind::OutOfBand:
    case GenericNoteKind::FilledInOrder:
    case GenericNoteKind::FileOrder:
        return false;
    // A column outside the layout may have meant something the radio
    // stores (a tone, a direction): what it held is not known to be unneeded.
    case GenericNoteKind::UnknownColumns:
        return true;
    }
    return true;
}

QString GenericNoteText(const GenericNote &note, const std::function<QString(const QString &)> &shown)
{
    QStringList quoted;
    for (const QString &value : note.values)
        quoted << QStringLiteral("\"%1\"").arg(shown ? shown(value) : value);
    const QString values = quoted.join(QStringLiteral(", "));
    QString text;
    switch (note.kind) {
    case GenericNoteKind::NoFrequency:
        text = GenericText::tr("Frequency：没有频率的行未导入");
        break;
    case GenericNoteKind::ExtraRows:
        text = GenericText::tr("Location：对讲机只有 %1 个信道；第 16 个之后有频率的行未导入")
                   .arg(kGenericChannels);
        break;
    case GenericNoteKind::Name:
        text = GenericText::tr("Name：对讲机不保存信道名称；未导入");
        break;
    case GenericNoteKind::Power:
        text = GenericText::tr("Power：对讲机没有各信道的功率设置；未导入");
        break;
    case GenericNoteKind::FinerThan10Hz:
        text = GenericText::tr("Frequency：对讲机的频率以 10 Hz 为单位；已舍入到最近的 10 Hz");
        break;
    case GenericNoteKind::ToneMode:
        text = GenericText::tr("Tone %1：对讲机没有这种亚音方式；按无亚音导入").arg(values);
        break;
    case GenericNoteKind::OtherMode:
        text = GenericText::tr("Mode %1：对讲机只收发 FM；按 FM 信道导入").arg(values);
        break;
    case GenericNoteKind::MixedModes:
        text = GenericText::tr("Mode：各行 FM 与 NFM 混杂，而对讲机所有信道共用一个段宽；段宽保持基础文件中的 %1，"
                              "与这些行不同")
                   .arg(values);
        break;
    case GenericNoteKind::BandwidthSet:
        text = GenericText::tr("Mode：所有行都是 %1；%2由 %4 改为 %3")
                   .arg(quoted.value(0), SettingLabel(TextSetting::Bandwidth), quoted.value(1), quoted.value(2));
        return text;
    case GenericNoteKind::SkipValue:
        text = GenericText::tr("Skip %1：对讲机只分扫描与跳过（S）；按扫描导入").arg(values);
        break;
    case GenericNoteKind::LastChannelScanned:
        text = GenericText::tr("Skip：CH16 不能扫描；按跳过导入");
        break;
    case GenericNoteKind::ScanListKept:
        text = GenericText::tr("Skip：基础文件中“%1”是关闭的，扫描列表保持基础文件中的样子，与这些行不同")
                   .arg(SettingLabel(FlagSetting::ChannelScan));
        break;
    case GenericNoteKind::NegativeOffset:
        text = GenericText::tr("Offset：负的偏移量按其大小计，方向由 Duplex 决定");
        break;
    case GenericNoteKind::OutOfBand:
        text = GenericText::tr("Frequency：接收或发射频率不在频段 %1 内；按 --skip-out-of-band 未导入").arg(note.values.value(0));
        break;
    case GenericNoteKind::FilledInOrder:
        text = GenericText::tr("Location：编号不都在 1 到 %1 之间，各行按 Location 的顺序放入 CH01、CH02 …").arg(kGenericChannels);
        break;
    case GenericNoteKind::PriorityChannelOff:
        text = GenericText::tr("Skip：%1 %2 已不在扫描列表中；现在为 \"OFF\"")
                   .arg(SettingLabel(TextSetting::PriorityChannel), values);
        break;
    case GenericNoteKind::FileOrder:
        text = GenericText::tr("Location：各行都没有编号，按文件中的顺序放入 CH01、CH02 …");
        break;
    case GenericNoteKind::UnknownColumns: {
        // The columns by their names as the heading gives them.
        QStringList names;
        for (const QString &value : note.values)
            names << (shown ? shown(value) : value);
        return GenericText::tr("%1: 未导入").arg(names.join(QStringLiteral(", ")));
    }
    }
    if (!note.locations.isEmpty())
        text += GenericText::tr("（%1）").arg(PlacesText(note.locations, note.byFileRow));
    return text;
}

QString GenericFaultText(const GenericCsvList &list, const CsvFault &fault,
                         const std::function<QString(const QString &)> &shown)
{
    const QString location = fault.row >= 2 ? list.Cell(fault.row - 2, kLocation) : QString();
    const QString rowName = location.isEmpty() ? QString() : kLocation + QLatin1Char(' ') + (shown ? shown(location) : location);
    return CsvFaultText(fault, rowName, list.columns, shown);
}

QByteArray ExportGenericCsv(const RadioConfiguration &config, QStringList *notes)
{
    QString text = GenericCsvHeader().join(QLatin1Char(',')) + QStringLiteral("\r\n");
    const QString mode = config.Bandwidth().trimmed() == QStringLiteral("Narrow") ? QStringLiteral("NFM")
                                                                                  : QStringLiteral("FM");
    for (int channel = 1; channel <= ChannelTable::kNormalCount; ++channel) {
        const ChannelRecord &record = config.Channels()[channel];
        if (record.IsEmpty())
            continue;
        const qint64 rx = std::min(FrequencyUnits(record.RxFrequency()), kMaxUnits);
        const bool transmits = LeadingNumber(record.TxFrequency()) != 0.0;
        const qint64 tx = transmits ? std::min(FrequencyUnits(record.TxFrequency()), kMaxUnits) : 0;

        QString duplex;
        qint64 offset = 0;
        if (!transmits) {
            duplex = QStringLiteral("off");
        } else if (tx != rx && std::abs(tx - rx) <= kMaxOffsetUnits) {
            duplex = tx > rx ? QStringLiteral("+") : QStringLiteral("-");
            offset = std::abs(tx - rx);
        } else if (tx != rx) {
            duplex = QStringLiteral("split");
            offset = tx;
        }

        const auto tone = [&](const QString &field, const QString &side) {
            RecordTone found = ToneOfRecord(field);
            if (!found.named && notes)
                notes->append(GenericText::tr("%1 %2 \"%3\" 不是任何亚音；按无亚音写出")
                                  .arg(ChannelName(channel), side, field.trimmed()));
            return found;
        };
        const RecordTone rxTone = tone(record.RxTone(), ChannelColumnTitles().at(3));
        const RecordTone txTone = transmits ? tone(record.TxTone(), ChannelColumnTitles().at(4)) : RecordTone{};

        // The simplest mode that says both tones; the columns a mode does not
        // use hold the layout's neutral values, which every reader takes.
        QString toneMode;
        QString crossMode = QStringLiteral("Tone->Tone");
        QString rTone = QStringLiteral("88.5");
        QString cTone = QStringLiteral("88.5");
        QString code = QStringLiteral("023");
        QString rxCode;
        const auto kindName = [](ToneKind kind) {
            return kind == ToneKind::Ctcss ? QStringLiteral("Tone") : kind == ToneKind::Dcs ? QStringLiteral("DTCS") : QString();
        };
        if (txTone.kind == ToneKind::Ctcss)
            rTone = txTone.value;
        if (rxTone.kind == ToneKind::Ctcss)
            cTone = rxTone.value;
        if (txTone.kind == ToneKind::Dcs)
            code = txTone.value;
        else if (rxTone.kind == ToneKind::Dcs)
            code = rxTone.value;
        rxCode = rxTone.kind == ToneKind::Dcs ? rxTone.value : code;
        if (txTone.kind == ToneKind::None && rxTone.kind == ToneKind::None) {
        } else if (txTone.kind == ToneKind::Ctcss && rxTone.kind == ToneKind::None) {
            toneMode = QStringLiteral("Tone");
        } else if (txTone.kind == ToneKind::Ctcss && rxTone.kind == ToneKind::Ctcss && txTone.value == rxTone.value) {
            toneMode = QStringLiteral("TSQL");
        } else if (txTone.kind == ToneKind::Dcs && rxTone.kind == ToneKind::Dcs && txTone.value == rxTone.value) {
            toneMode = QStringLiteral("DTCS");
        } else {
            toneMode = QStringLiteral("Cross");
            crossMode = kindName(txTone.kind) + QStringLiteral("->") + kindName(rxTone.kind);
        }
        const QString polarity = QString(txTone.kind == ToneKind::Dcs ? txTone.polarity : QLatin1Char('N'))
                                 + QString(rxTone.kind == ToneKind::Dcs ? rxTone.polarity : QLatin1Char('N'));
        const bool scanned = channel <= kScanListSize && config.ScanListEntry(channel - 1);

        const QStringList cells = {QString::number(channel),
                                   QString(),
                                   MegahertzText(rx),
                                   duplex,
                                   MegahertzText(offset),
                                   toneMode,
                                   rTone,
                                   cTone,
                                   code,
                                   polarity,
                                   rxCode,
                                   crossMode,
                                   mode,
                                   StepText(rx, transmits ? std::optional<qint64>(tx) : std::nullopt),
                                   scanned ? QString() : QStringLiteral("S"),
                                   QString(),
                                   QString(),
                                   QString(),
                                   QString(),
                                   QString(),
                                   QString()};
        text += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}
