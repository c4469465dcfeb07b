#pragma once

#include "files/ConfigurationFindings.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class RadioConfiguration;

// A shop's own limits: the receive and transmit frequencies and the tones a
// dealer may program, as a small text file (UTF-8 or ASCII), one entry a
// line, "#" starting a comment that runs to the line's end, blank lines
// ignored:
//
//   # licensed for the site
//   rx   400.000-410.000     receive frequencies from 400 to 410 MHz
//   tx   401.250             one transmit frequency
//   freq 403.1-403.2         receive and transmit
//   tone 67.0                a CTCSS tone, either side
//   tone D023N               a DCS code
//
// Frequencies are megahertz with a point and at most five decimals, a range
// two of them joined by "-", both ends included. A kind without any entry
// is not limited; "OFF" (no tone) is always allowed. A file without any
// entry (empty, or comments only) is no list: it would limit nothing.
inline constexpr qsizetype kMaxAllowListBytes = 64 * 1024;
inline constexpr int kMaxAllowListEntries = 1000;

struct AllowEntry {
    enum class Kind { Receive, Transmit, Tone };
    Kind kind = Kind::Receive;
    int line = 0;            // in the file, counted from 1
    qint64 lowUnits = 0;     // a frequency range in 10 Hz units, both ends included
    qint64 highUnits = 0;
    QString tone;            // a tone as written ("67.0", "D023N")
};

struct AllowList {
    QString name;  // the file's name, for the findings
    QList<AllowEntry> entries;
};

// Where a file is no allow list: the line (0 for the whole file) and why.
struct AllowListFault {
    int line = 0;
    QString reason;  // holds "%1" where the file's own text is echoed
    std::optional<QString> echoed = std::nullopt;
};

struct AllowListParse {
    std::optional<AllowList> list;
    AllowListFault fault;  // when there is no list
};

// Takes an allow list apart. Any bytes are taken without crashing or growing
// without bound: more than kMaxAllowListBytes or kMaxAllowListEntries, bytes
// that are not UTF-8, an unknown keyword, a value that is no frequency, a
// range whose ends are the wrong way round and a tone that is neither a
// CTCSS value nor a DCS code are faults at their line; a file without any
// entry is a fault of the whole file.
AllowListParse ParseAllowList(QByteArrayView bytes, const QString &name);

// The allow list in the file at `path` (a regular file, read whole within
// kMaxAllowListBytes), named by its path in the findings. Nothing, with why
// in `reason` (the line at fault first, the echoed text through `shown`
// when given), when the file cannot be read or is no allow list.
std::optional<AllowList> LoadAllowList(const QString &path, QString &reason,
                                       const std::function<QString(const QString &)> &shown = {});

// "第 3 行: ..." for a fault, the echoed text through `shown` when given.
QString AllowListFaultText(const AllowListFault &fault, const std::function<QString(const QString &)> &shown = {});

// Every value of the configuration's channels (CH01..CH32, the test
// channels too) that the list does not allow, one finding each, naming the
// lines that allow that kind of value.
QList<Finding> AllowListFindings(const RadioConfiguration &config, const AllowList &list);
