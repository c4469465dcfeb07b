/*
 * Lists the differences between two configurations as field name, first text and second text. They
 * come in a fixed order: text settings, flags other than FIX, scan-list entries, the data columns
 * of every channel, the FIX flag, and finally the channel names. Fields are compared by their
 * texts, not by value, so "100" and "100.0" differ here. DifferenceCount and DifferenceLine turn
 * the list into lines in the program's language.
 */
#include "config/Differences.h"

#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/Labels.h"

#include <QCoreApplication>

namespace {

// The words around the values come in the language the program shows.
struct DifferenceWords {
    // This gives the struct a static tr() under the translation context "Differences".
    Q_DECLARE_TR_FUNCTIONS(Differences)
};

void Compare(QList<Difference> &out, const QString &field, const QString &first, const QString &second)
{
    // An equal pair adds nothing.
    if (first != second)
        out.append({field, first, second});
}

QString Shown(const QString &value)
{
    // An empty value is shown as a placeholder word, so it does not vanish from the line.
    return value.isEmpty() ? DifferenceWords::tr("(空白)") : value;
}

}  // namespace

namespace DifferenceText {
QString Flag(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }
QString ScanEntry(bool on) { return on ? QStringLiteral("Yes") : QStringLiteral("No"); }
QString ChannelField(int channel, int column)
{
    // Data column 0 takes title 1; title 0 is not used for a data column.
    return ChannelName(channel) + QLatin1Char(' ') + ChannelColumnTitles().at(column + 1);
}
QString Quoted(const QString &text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.isPrint() ? QString(c) : QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}
}  // namespace DifferenceText

QString DifferenceCount(qsizetype count)
{
    // A count of exactly 1 uses its own translatable text.
    return count == 1 ? DifferenceWords::tr("1 处不同") : DifferenceWords::tr("%1 处不同").arg(count);
}

QString DifferenceLine(const Difference &difference, const QString &firstName, const QString &secondName)
{
    // The field comes first, then each side's name with its shown value.
    return QStringLiteral("%1: %2 %3, %4 %5")
        .arg(difference.field, firstName, Shown(difference.first), secondName, Shown(difference.second));
}

QList<Difference> ConfigurationDifferences(const RadioConfiguration &first, const RadioConfiguration &second)
{
    QList<Difference> out;
    // Settings compare by their stored texts and are named by their shown ones.
    for (const TextSetting setting : TextSettingsInOrder())
        if (first.Text(setting) != second.Text(setting))
            out.append({SettingLabel(setting), ShownSettingText(setting, first.Text(setting)),
                        ShownSettingText(setting, second.Text(setting))});
    for (const FlagSetting setting : FlagSettingsInOrder())
        if (setting != FlagSetting::FixFlag)
            Compare(out, SettingLabel(setting), DifferenceText::Flag(first.Flag(setting)),
                    DifferenceText::Flag(second.Flag(setting)));
    for (int i = 0; i < kScanListSize; ++i)
        Compare(out, ChannelName(i + 1) + QLatin1Char(' ') + ScanColumnTitle(),
                DifferenceText::ScanEntry(first.ScanListEntry(i)), DifferenceText::ScanEntry(second.ScanListEntry(i)));
    for (int channel = 1; channel <= ChannelTable::kCount; ++channel) {
        const RowTexts a = ChannelRowTexts(first.Channels()[channel]);
        const RowTexts b = ChannelRowTexts(second.Channels()[channel]);
        for (size_t column = 0; column < a.size(); ++column)
            Compare(out, DifferenceText::ChannelField(channel, int(column)), a[column].trimmed(), b[column].trimmed());
    }
    Compare(out, SettingLabel(FlagSetting::FixFlag), DifferenceText::Flag(first.FixFlag()),
            DifferenceText::Flag(second.FixFlag()));
    for (int channel = 1; channel <= ChannelTable::kCount; ++channel) {
        const QString &a = first.Channels()[channel].Name();
        const QString &b = second.Channels()[channel].Name();
        // Names are compared untrimmed and quoted, so a difference in blanks or hidden characters
        // stays visible.
        if (a != b)
            out.append({ChannelName(channel) + QLatin1Char(' ') + DifferenceWords::tr("名称"), DifferenceText::Quoted(a),
                        DifferenceText::Quoted(b)});
    }
    return out;
}
