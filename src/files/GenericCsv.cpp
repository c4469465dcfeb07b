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

// Collects the notes of a list, one per kind, in the order they are said.
class Notes {
public:
    void Add(GenericNoteKind kind, int location, const QString &value = {})
    {
        GenericNote &note = notes_[int(kind)];
        Seen &seen = seen_[int(kind)];
        note.kind = kind;
        // Each value and Location once, found in constant time however
        // many rows a list has.
        if (!value.isNull() && !seen.values.contains(value)) {
            seen.values.insert(value);
            note.values << value;
        }
        if (!seen.locations.contains(location)) {
            seen.locations.insert(location);
            note.locations << location;
        }
    }
    // A note about the list as a whole, without Locations.
    void Say(GenericNoteKind kind) { notes_[int(kind)].kind = kind; }
    QList<GenericNote> All() const { return notes_.values(); }
    // Takes the notes of one row, which was planned on its own.
    void Merge(const Notes &other)
    {
        for (const GenericNote &note : other.notes_)
            for (const int location : note.locations) {
                if (note.values.isEmpty())
                    Add(note.kind, location);
                for (const QString &value : note.values)
                    Add(note.kind, location, value);
            }
    }

private:
    struct Seen {
        QSet<QString> values;
        QSet<int> locations;
    };
    QMap<int, GenericNote> notes_;
    QHash<int, Seen> seen_;
};

class RowPlanner {
public:
    RowPlanner(const RowReader &row, int location, Notes &notes) : row_(row), location_(location), notes_(notes) {}

    std::optional<CsvFault> Plan(GenericChannel &channel)
    {
        channel.row = row_.FileRow();
        channel.location = location_;
        bool finer = false;
        const qint64 rx = *Megahertz(row_.Cell(kFrequency), &finer);
        if (finer)
            Note(GenericNoteKind::FinerThan10Hz);
        channel.rxFrequency = FrequencyCell(rx);
        if (std::optional<CsvFault> fault = PlanTransmit(rx, channel))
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
    void Note(GenericNoteKind kind, const QString &value = {}) { notes_.Add(kind, location_, value); }

    std::optional<CsvFault> PlanTransmit(qint64 rx, GenericChannel &channel)
    {
        const QString duplex = row_.Cell(kDuplex).toLower();
        channel.txColumn = kFrequency;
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
    int location_;
    Notes &notes_;
};

bool BlankRow(const QStringList &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return cell.isEmpty(); });
}

QString LocationsText(const QList<int> &locations)
{
    QStringList named;
    for (int i = 0; i < locations.size() && i < kLocationsNamed; ++i)
        named << QString::number(locations.at(i));
    QString text = QStringLiteral("Location ") + named.join(QStringLiteral(", "));
    if (locations.size() > kLocationsNamed)
        text = GenericText::tr("%1 及另外 %2 行").arg(text).arg(locations.size() - kLocationsNamed);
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
    const CsvRecords heading = ReadCsvRecords(bytes, kMaxGenericCsvBytes, 1);
    if (!heading.records || heading.records->isEmpty())
        return false;
    const QStringList &cells = heading.records->first();
    return cells.contains(kLocation) || cells.contains(kFrequency);
}

GenericCsvParse ParseGenericCsv(QByteArrayView bytes)
{
    CsvRecords read = ReadCsvRecords(bytes, kMaxGenericCsvBytes);
    if (!read.records)
        return {std::nullopt, read.fault};
    if (read.records->isEmpty())
        return {std::nullopt, CsvFault{1, 0, GenericText::tr("文件是空的")}};
    GenericCsvList list;
    list.columns = read.records->takeFirst();
    list.rows = std::move(*read.records);
    for (int i = 0; i < list.columns.size(); ++i)
        list.numbers.insert(list.columns.at(i), list.numbers.value(list.columns.at(i), i + 1));
    for (const QString &column : {kLocation, kFrequency})
        if (!list.Has(column))
            return {std::nullopt, CsvFault{1, 0, GenericText::tr("标题行中没有 %1 列").arg(column)}};
    return {std::move(list), {}};
}

GenericPlan PlanGenericList(const GenericCsvList &list, const GenericOptions &options)
{
    GenericPlan plan;
    Notes notes;
    struct Used {
        int index;
        int location;
    };
    QList<Used> used;
    QMap<int, int> rowOfLocation;
    for (int index = 0; index < list.rows.size(); ++index) {
        if (BlankRow(list.rows.at(index)))
            continue;
        const RowReader row{list, index};
        bool whole = false;
        const int location = row.Cell(kLocation).toInt(&whole);
        if (!whole) {
            plan.fault = row.FaultAt(kLocation, GenericText::tr("\"%1\" 不是整数"), row.Cell(kLocation));
            return plan;
        }
        if (rowOfLocation.contains(location)) {
            plan.fault = row.FaultAt(kLocation, GenericText::tr("Location %1 重复出现（第一次在第 %2 行）")
                                                    .arg(location)
                                                    .arg(rowOfLocation.value(location)));
            return plan;
        }
        rowOfLocation.insert(location, row.FileRow());
        const QString frequency = row.Cell(kFrequency);
        if (frequency.isEmpty() || (IsPlainNumber(frequency) && FrequencyUnits(frequency) == 0)) {
            notes.Add(GenericNoteKind::NoFrequency, location);
            continue;
        }
        if (!IsPlainNumber(frequency)) {
            plan.fault = row.FaultAt(kFrequency, GenericText::tr("\"%1\" 不是以 MHz 为单位的频率"), frequency);
            return plan;
        }
        used << Used{index, location};
    }
    std::stable_sort(used.begin(), used.end(), [](const Used &a, const Used &b) { return a.location < b.location; });

    // Each row in Location order: a row whose frequencies the base's band
    // cannot hold is left out or refused; of the rows kept, 16 fit.
    QList<int> outOfBand;
    for (const Used &row : used) {
        const RowReader reader{list, row.index};
        if (plan.channels.size() == kGenericChannels) {
            if (!options.skipExtra) {
                plan.fault = reader.FaultAt(kLocation, GenericText::tr("这是第 17 个有频率的行：对讲机只有 %1 个信道")
                                                           .arg(kGenericChannels));
                plan.tooManyRows = true;
                return plan;
            }
            notes.Add(GenericNoteKind::ExtraRows, row.location);
            continue;
        }
        Notes rowNotes;
        GenericChannel channel;
        if (std::optional<CsvFault> fault = RowPlanner(reader, row.location, rowNotes).Plan(channel)) {
            plan.fault = fault;
            return plan;
        }
        if (options.band) {
            const auto outside = [&](const QString &cell) {
                const double megahertz = LeadingNumber(cell);
                return !cell.isEmpty() && (megahertz < options.band->lower || megahertz > options.band->upper);
            };
            const bool rxOutside = outside(channel.rxFrequency);
            if (rxOutside || outside(channel.txFrequency)) {
                if (options.skipOutOfBand) {
                    outOfBand << row.location;
                    continue;
                }
                const QString column = rxOutside ? kFrequency : channel.txColumn;
                plan.fault = reader.FaultAt(column, OutOfBandRefusal(options.bandText),
                                            rxOutside ? channel.rxFrequency : channel.txFrequency);
                return plan;
            }
        }
        notes.Merge(rowNotes);
        plan.channels << channel;
    }
    for (const int location : outOfBand)
        notes.Add(GenericNoteKind::OutOfBand, location, options.bandText);

    // Locations that all name a channel place their rows there; any other
    // numbering fills CH01, CH02, ... in Location order.
    const bool placed = std::all_of(plan.channels.begin(), plan.channels.end(), [](const GenericChannel &c) {
        return c.location >= 1 && c.location <= kGenericChannels;
    });
    for (int i = 0; i < plan.channels.size(); ++i)
        plan.channels[i].channel = placed ? plan.channels[i].location : i + 1;
    if (!placed && !plan.channels.isEmpty())
        notes.Say(GenericNoteKind::FilledInOrder);
    for (GenericChannel &channel : plan.channels) {
        if (channel.channel == kGenericChannels && !channel.skipped) {
            notes.Add(GenericNoteKind::LastChannelScanned, channel.location);
            channel.skipped = true;
        }
    }
    plan.notes = notes.All();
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
        return false;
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
    }
    if (!note.locations.isEmpty())
        text += GenericText::tr("（%1）").arg(LocationsText(note.locations));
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
