#pragma once

#include "config/RadioConfiguration.h"

#include <QList>
#include <QString>

// One field that differs between two configurations (or between a
// configuration and a radio), named in the words of the main window:
// "频段", "CH03 接收亚音", "CH05 扫描". Values are as the window shows them,
// without padding (a setting's value in the program's language: "Level 5" in
// English where the configuration holds "5级").
struct Difference {
    QString field;
    QString first;
    QString second;

    bool operator==(const Difference &other) const = default;
};

// "CH03 接收亚音: file 88.5, radio 100.0": the field, then each value after
// the name of its side. A blank value reads "(blank)".
QString DifferenceLine(const Difference &difference, const QString &firstName, const QString &secondName);

// Every field of two configurations that differs, settings first (in the
// order of the window's frames), then the scan list, then channels 1..32
// (CH17..CH32 are the test channels) column by column, and last the fields
// the window never shows but files keep (FIX, the channels' Name).
// Frequencies compare as the list shows them, so 146.525 and 146.52500 are
// the same; check boxes read "True" or "False" as the printed report has them.
QList<Difference> ConfigurationDifferences(const RadioConfiguration &first, const RadioConfiguration &second);

// "1 difference", "3 differences".
QString DifferenceCount(qsizetype count);

// The helpers both comparisons share.
namespace DifferenceText {
QString Flag(bool on);                    // "True" / "False"
QString ScanEntry(bool on);               // "Yes" / "No"
QString ChannelField(int channel, int column);  // "CH03 接收亚音" for column 0..5 of the list's data columns
// A stored text in double quotes, with the characters a terminal cannot
// show made visible ("AB\x00C").
QString Quoted(const QString &text);
}  // namespace DifferenceText
