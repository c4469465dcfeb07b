#pragma once

#include "files/ChannelChanges.h"
#include "files/GenericCsv.h"

#include <functional>
#include <optional>

class ConfigurationSession;

// What became of a list put into a configuration.
struct GenericImport {
    // Where the list is at fault, in its own rows and columns (see
    // GenericFaultText); the caller must not keep the session then.
    std::optional<CsvFault> fault;
    bool tooManyRows = false;  // the fault is the 17th row with a frequency
    // What the radio could not take as the list says it, one per kind.
    QList<GenericNote> notes;
};

// Which side of the channel a value of a list gives: a list's column does
// not say it (Frequency is the receive frequency of a repeater row and both
// of a simplex one).
enum class ChannelSide { Receive, Transmit, Both };

// A change the editor made to a value of a list, placed in the list: its
// row, Location (when the list gives Locations) and column, with the list's
// own text where that column holds the value itself ("145.452" rather than
// our "145.45200"), and the side it is. Row 0 for a change of a field the
// list does not give.
struct GenericChange {
    FieldChange change;
    int row = 0;
    int location = 0;
    bool located = true;
    QString column;
    QString given;
    ChannelSide side = ChannelSide::Receive;
};

// The change in the list's terms, one line, with the side it is:
//   第 46 行 (Location 45)，Frequency: 145.452 存为 145.45000（收发），信道步进
//   第 3 行，Offset: 145.1031 存为 145.10625（发射），信道步进
// (a number as the list gives it, other texts in quotes; as FieldChangeText
// for a change the list does not give).
QString GenericChangeText(const GenericChange &change, const std::function<QString(const QString &)> &shown = {});

// Puts a list in the generic layout into the session's configuration as our
// own channel table would go in: the list becomes that table, whose rows
// then go through the channel editor's OK and the scan-list rule exactly
// as ImportChannelCsv takes them (band and grid checks, tone corrections,
// the refusal of the whole list on any warning). CH01..CH16 get the list's
// rows as PlanGenericList places them and are empty where the list has none,
// so the radio holds exactly the list; a channel filled from the list keeps the
// base's busy lock and SHIFT when it is used in the base, and "No " for both
// otherwise. A list without a single row with a frequency is refused
// ("表中没有信道"): it would empty every channel. The test channels and every setting stay the base's, except
// the bandwidth when every row's Mode agrees, and the scan list, which
// follows Skip while channel scan is on. The session's view is normal again
// afterwards. A row that gives one frequency for both sides stays simplex:
// its transmit frequency goes in as the editor stores its receive frequency
// (the editor's ties differ for the two sides, which would split it).
// `changes`, when given, gets every field the editor stored otherwise than
// the list's row gave it, placed in the list, once for both sides where a
// column gives both.
// Rows outside the base's band are refused, or left out with
// `skipOutOfBand` (see PlanGenericList).
GenericImport ImportGenericCsv(ConfigurationSession &session, const GenericCsvList &list, bool skipExtra,
                               QList<GenericChange> *changes = nullptr, bool skipOutOfBand = false);
