/*
 * Parses allow-list text into frequency ranges and tones, and checks a configuration's channels
 * against them. ParseAllowList decodes the bytes, splits lines, strips comments and maps each
 * keyword to one or more entry kinds, with ParseValue filling each entry. The first fault stops
 * parsing and is returned with its line number. LoadAllowList reads the file and turns a fault
 * into text through AllowListFaultText. AllowListFindings walks every non-empty channel and
 * reports each value that no entry of its kind allows, for the kinds the list limits.
 */
#include "files/AllowList.h"

#include "base/RegularFile.h"
#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/Labels.h"
#include "config/RadioConfiguration.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>

namespace {

// What is said about an allow list comes in the language the program shows.
struct AllowText {
    Q_DECLARE_TR_FUNCTIONS(AllowList)
};

// A line longer than this holds no entry of ours.
constexpr qsizetype kMaxLineLength = 200;
// A finding names at most this many lines of the file, then how many more.
constexpr int kLinesNamed = 8;

// One keyword may stand for several kinds. A "freq" line adds one Receive and one Transmit entry,
// and both count towards kMaxAllowListEntries.
struct Keyword {
    QString word;
    QList<AllowEntry::Kind> kinds;
};

const QList<Keyword> &Keywords()
{
    using K = AllowEntry::Kind;
    static const QList<Keyword> keywords = {{QStringLiteral("rx"), {K::Receive}},
                                            {QStringLiteral("tx"), {K::Transmit}},
                                            {QStringLiteral("freq"), {K::Receive, K::Transmit}},
                                            {QStringLiteral("tone"), {K::Tone}}};
    return keywords;
}

// A frequency of the list in 10 Hz units: a plain number of megahertz with
// at most five decimals and a sensible size.
std::optional<qint64> Units(const QString &text)
{
    // A text that is not a plain number, has more than five decimals or is longer than 12
    // characters is refused before FrequencyUnits converts it.
    if (!IsPlainNumber(text) || DecimalsOf(text) > 5 || text.size() > 12)
        return std::nullopt;
    return FrequencyUnits(text);
}

std::optional<AllowListFault> ParseValue(const QString &value, AllowEntry &entry)
{
    if (entry.kind == AllowEntry::Kind::Tone) {
        // A CTCSS value of at most one decimal once trailing zeros are gone.
        QString number = value;
        // Trailing zeros after a point are dropped only for counting decimals, for example "88.50"
        // becomes "88.5" with one decimal. The size check and the stored tone still use the value
        // as written.
        while (number.contains(QLatin1Char('.')) && number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (ToneChoices().contains(value) || IsDcsText(value)
            || (IsPlainNumber(value) && DecimalsOf(number) <= 1 && value.size() <= 8)) {
            entry.tone = value;
            return std::nullopt;
        }
        return AllowListFault{entry.line, AllowText::tr("\"%1\" 不是 CTCSS 亚音（如 67.0）或 DCS 码（如 D023N）"), value};
    }
    // The value splits at its first dash, and each side is trimmed, so "400 - 410" gives 400 and
    // 410. Without a dash both ends are the same value, which makes a single frequency a one-point
    // range.
    const qsizetype dash = value.indexOf(QLatin1Char('-'));
    const QString low = (dash < 0 ? value : value.left(dash)).trimmed();
    const QString high = (dash < 0 ? value : value.mid(dash + 1)).trimmed();
    const std::optional<qint64> lowUnits = Units(low);
    const std::optional<qint64> highUnits = Units(high);
    // A zero or negative low end is refused. "-5" splits into an empty low end, which fails Units.
    if (!lowUnits || !highUnits || *lowUnits <= 0)
        return AllowListFault{entry.line, AllowText::tr("\"%1\" 不是以 MHz 为单位的频率或频率范围（如 400.125 或 400-410）"),
                              value};
    if (*lowUnits > *highUnits)
        return AllowListFault{entry.line, AllowText::tr("范围 \"%1\" 的下限大于上限"), value};
    entry.lowUnits = *lowUnits;
    entry.highUnits = *highUnits;
    return std::nullopt;
}

bool Allows(const AllowEntry &entry, const QString &value)
{
    if (entry.kind == AllowEntry::Kind::Tone)
        return SameTone(entry.tone, value);
    const qint64 units = FrequencyUnits(value);
    // Both range ends are included. The trimmed value must be a plain number, so a blank or word
    // text is never allowed.
    return IsPlainNumber(value.trimmed()) && units >= entry.lowUnits && units <= entry.highUnits;
}

QString KindText(AllowEntry::Kind kind)
{
    switch (kind) {
    case AllowEntry::Kind::Receive: return AllowText::tr("接收频率");
    case AllowEntry::Kind::Transmit: return AllowText::tr("发射频率");
    case AllowEntry::Kind::Tone: return AllowText::tr("亚音");
    }
    // Reached only for a Kind value outside the enum.
    return {};
}

}  // namespace

AllowListParse ParseAllowList(QByteArrayView bytes, const QString &name)
{
    const auto fail = [](int line, const QString &reason, std::optional<QString> echoed = std::nullopt) {
        return AllowListParse{std::nullopt, AllowListFault{line, reason, std::move(echoed)}};
    };
    // The size limit is checked before any decoding, so an oversized input costs nothing more.
    if (bytes.size() > kMaxAllowListBytes)
        return fail(0, AllowText::tr("文件远大于允许清单（%1 字节）").arg(bytes.size()));
    QByteArrayView body = bytes;
    // A leading UTF-8 byte order mark is skipped, so it does not reach the first line's keyword.
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    // A stateless decoder takes the body in one piece, and hasError reports any invalid UTF-8
    // sequence.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return fail(0, AllowText::tr("文件不是 UTF-8 编码的文本"));

    AllowList list;
    list.name = name;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        QString line = lines.at(i);
        // CRLF files leave a '\r' on each line after the split on '\n'.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The length is checked before the comment is cut, so an over-long comment line is a fault
        // too.
        if (line.size() > kMaxLineLength)
            return fail(number, AllowText::tr("这一行超过 %1 个字符").arg(kMaxLineLength));
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        // simplified collapses runs of blanks and tabs into one space, so the first space
        // separates the keyword from its value.
        line = line.simplified();
        if (line.isEmpty())
            continue;
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        const QString word = blank < 0 ? line : line.left(blank);
        const QString value = blank < 0 ? QString() : line.mid(blank + 1);
        // Keywords match in any case, so "RX" and "Rx" both count as rx.
        const auto keyword = std::find_if(Keywords().begin(), Keywords().end(),
                                          [&](const Keyword &k) { return k.word == word.toLower(); });
        if (keyword == Keywords().end())
            return fail(number, AllowText::tr("\"%1\" 不是 rx、tx、freq 或 tone"), word);
        if (value.isEmpty())
            return fail(number, AllowText::tr("%1 后面缺少值").arg(keyword->word));
        for (const AllowEntry::Kind kind : keyword->kinds) {
            // The limit is checked before each entry, so a "freq" line arriving at 999 entries
            // fails on its second entry.
            if (list.entries.size() >= kMaxAllowListEntries)
                return fail(number, AllowText::tr("允许清单超过 %1 项").arg(kMaxAllowListEntries));
            AllowEntry entry;
            entry.kind = kind;
            entry.line = number;
            if (std::optional<AllowListFault> fault = ParseValue(value, entry))
                return {std::nullopt, *fault};
            list.entries << entry;
        }
    }
    // A list emptied by mistake must not let everything through.
    if (list.entries.isEmpty())
        return fail(0, AllowText::tr("允许列表中没有任何条目"));
    // An empty AllowListFault goes with a list, since the fault is read only when there is none.
    return {std::move(list), {}};
}

std::optional<AllowList> LoadAllowList(const QString &path, QString &reason,
                                       const std::function<QString(const QString &)> &shown)
{
    QByteArray bytes;
    // ReadWholeRegularFile returns a reason only when the file cannot be read in whole.
    if (const std::optional<QString> unread = ReadWholeRegularFile(path, kMaxAllowListBytes, bytes)) {
        reason = *unread;
        return std::nullopt;
    }
    // The path serves as the list's name, which the findings quote.
    AllowListParse parsed = ParseAllowList(bytes, path);
    if (!parsed.list) {
        reason = AllowListFaultText(parsed.fault, shown);
        return std::nullopt;
    }
    return std::move(parsed.list);
}

QString AllowListFaultText(const AllowListFault &fault, const std::function<QString(const QString &)> &shown)
{
    // Only a fault with echoed text has "%1" filled, passed through `shown` when given.
    const QString reason = !fault.echoed ? fault.reason : fault.reason.arg(shown ? shown(*fault.echoed) : *fault.echoed);
    if (fault.line <= 0)
        return reason;
    return AllowText::tr("第 %1 行: %2").arg(fault.line).arg(reason);
}

QList<Finding> AllowListFindings(const RadioConfiguration &config, const AllowList &list)
{
    // Every value is judged as the radio will get it: what the write's bytes
    // decode to, where that is not the text the file holds.
    const QList<std::pair<ConfigField, QString>> held = HeldOtherwise(config);
    const auto sent = [&](const ConfigField &field) { return HeldValue(held, field); };
    QList<Finding> findings;
    // A value passes as soon as any entry of its kind allows it. Otherwise the distinct lines of
    // that kind are collected in file order.
    const auto judge = [&](const ConfigField &field, AllowEntry::Kind kind, const QString &text) {
        const std::optional<QString> instead = sent(field);
        const QString value = instead.value_or(text);
        QList<int> lines;
        for (const AllowEntry &entry : list.entries) {
            if (entry.kind != kind)
                continue;
            if (Allows(entry, value))
                return;
            if (!lines.contains(entry.line))
                lines << entry.line;
        }
        if (lines.isEmpty())
            return;  // that kind is not limited
        QStringList named;
        // At most kLinesNamed lines are listed. Ten failing lines give "1, 2, …, 8" followed by
        // the total of 10.
        for (qsizetype i = 0; i < lines.size() && i < kLinesNamed; ++i)
            named << QString::number(lines.at(i));
        QString where = named.join(QStringLiteral(", "));
        if (lines.size() > kLinesNamed)
            where = AllowText::tr("%1 等 %2 行").arg(where).arg(lines.size());
        QString reason = AllowText::tr("不在 %1 允许的%2内（第 %3 行）").arg(list.name, KindText(kind), where);
        if (instead)
            reason = AllowText::tr("对讲机收到的是 %1，%2").arg(instead->isEmpty() ? AllowText::tr("(空白)") : *instead, reason);
        // The finding carries the file's text without fill, while the reason names the value the
        // radio receives when that differs.
        findings.append({field, WithoutFill(text), reason, Finding::Kind::NotAllowed});
    };
    const auto valueOf = [&](const ConfigField &field, const QString &text) { return sent(field).value_or(text); };
    for (int channel = 1; channel <= ChannelTable::kCount; ++channel) {
        const ChannelRecord &record = config.Channels()[channel];
        if (record.IsEmpty())
            continue;
        judge(ConfigField::Column(channel, ChannelColumn::RxFrequency), AllowEntry::Kind::Receive, record.RxFrequency());
        const ConfigField txField = ConfigField::Column(channel, ChannelColumn::TxFrequency);
        // A channel whose sent transmit frequency reads as zero does not transmit, so its transmit
        // frequency and transmit tone are not judged.
        const bool transmits = LeadingNumber(valueOf(txField, record.TxFrequency())) != 0.0;
        if (transmits)
            judge(txField, AllowEntry::Kind::Transmit, record.TxFrequency());
        const auto tone = [&](int column, const QString &text) {
            const ConfigField field = ConfigField::Column(channel, column);
            const QString value = valueOf(field, text).trimmed();
            // A blank tone or "OFF" is never judged, so no tone is always allowed.
            if (!value.isEmpty() && value != QStringLiteral("OFF"))
                judge(field, AllowEntry::Kind::Tone, text);
        };
        tone(ChannelColumn::RxTone, record.RxTone());
        if (transmits)
            tone(ChannelColumn::TxTone, record.TxTone());
    }
    return findings;
}
