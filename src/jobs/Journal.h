#pragma once

#include "jobs/JobRunner.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The programming station's record of every radio: one CSV line per job in a
// file the dealer chooses, UTF-8 with a byte-order mark (written with the
// header when the file is new) so that spreadsheets open it. Each line goes
// to the file's end in one write and reaches the disk before the next job
// ends, so a crash never spoils a line written before it.

// The station's jobs.
enum class StationJob { WriteVerify, Verify, Read };

// The job's name on the command line: "write-verify", "verify", "read".
QString StationJobName(StationJob job);
std::optional<StationJob> StationJobFromName(const QString &name);
// The job in the program's language: "写频并核对", "核对", "读频并保存".
QString StationJobText(StationJob job);

// The journal's columns, in the order of its cells. A journal made before
// the order and the same-radio columns has only the first nine.
enum class JournalColumn {
    Time, Port, Job, File, Sha256, Result, Reached, Differences, Tries, Order, SameRadio,
};
inline constexpr int kJournalColumns = 11;
inline constexpr int kOldJournalColumns = 9;
inline qsizetype Cell(JournalColumn column) { return qsizetype(column); }

// One job as the journal records it.
struct JournalEntry {
    QDateTime time;          // when it ended, local time
    QString port;            // the port's name
    StationJob job = StationJob::WriteVerify;
    QString file;            // the configuration written or compared; for a read the file saved
    QString sha256;          // the file's SHA-256 in lowercase hexadecimal; empty without a file
    QString result;          // what became of the radio, in the program's words
    bool done = false;       // the job did what it was asked
    int blocksDone = 0;      // blocks reached, of
    int blocks = 0;
    std::optional<int> differences;  // fields that differ after the verify; none without one
    int tries = 1;
    QString order;           // the order or customer the radio belongs to, as the dealer typed it
    // The job ran on the radio of the port's line before, which had not been
    // taken off in between (a radio that failed and was started again).
    bool sameRadio = false;
};

// The header line's cells, in the program's language.
QStringList JournalHeader();
// One entry's cells, as the line holds them.
QStringList JournalCells(const JournalEntry &entry);
// One CSV line of cells, ending in CR LF. Each cell is written as the
// program's CSV exports write cells: control characters (a line end, an
// escape, a NUL) written out visibly ("\n", "\x1b"), an apostrophe in front
// of one that a spreadsheet would take as a formula ("=HYPERLINK(...)"), and
// quoted where it holds a comma or a quote. So a line is one line, whatever
// a port's or a file's name holds.
QByteArray CsvLine(const QStringList &cells);
// What one append adds to a file that holds `existing` bytes: for an empty
// file the byte-order mark and the header first; for a file whose last line
// has no end, that line end first; then the entry's line.
QByteArray JournalAppendBytes(const QByteArray &existingTail, bool fileEmpty, const JournalEntry &entry);

// Whether a line's order, file, port or result holds `search` (letter case
// aside); every line when `search` is empty.
bool JournalLineFound(const QStringList &cells, const QString &search);

// The SHA-256 of a file's bytes in lowercase hexadecimal; empty when it
// cannot be read.
QString FileSha256(const QString &path);

// Two stations may share one journal: every append takes the file's lock
// (FileLock), so the mark and the heading are written once and lines never
// run into each other.
class Journal {
public:
    explicit Journal(QString path) : path_(std::move(path)) {}

    // The most of the file's end that LinesOf reads: far more than a day's
    // lines at any bench.
    static constexpr qint64 kTodayBytes = 2 * 1024 * 1024;
    // The most lines LinesOf gives: far more than a bench does in a day.
    static constexpr int kMostLines = 5000;

    const QString &Path() const { return path_; }
    // Opens the journal as an append would, before any radio is worked on:
    // only a regular file (or a new one in a folder that exists) is taken,
    // a FIFO, a device or a folder is refused without waiting; a new or
    // empty file gets its mark and heading now. False with the reason when
    // it cannot be written.
    bool Check(QString *reason = nullptr) const;
    // Appends the entry's line; false with the reason when the file refuses
    // (the system's own reason: "磁盘已满").
    bool Append(const JournalEntry &entry, QString *reason = nullptr) const;
    // The cells of the lines whose time falls on `day` (any day when none),
    // in the file's order, the header left out, each with kJournalColumns
    // cells (a line of a journal made before the order column gets empty
    // ones); with `search`, only the lines it finds (JournalLineFound).
    // Quoted cells are read as cells: a quoted line end is part of its
    // cell, never the start of a line. The file is read from its end
    // backwards, kTodayBytes at a time, and no further than the day's first
    // line; at most the newest kMostLines are kept.
    QList<QStringList> LinesOf(const std::optional<QDate> &day, const QString &search = {}) const;

private:
    // Opens and locks the journal, gives a new one its mark and heading,
    // and adds the entry's line when there is one.
    bool Add(const JournalEntry *entry, QString *reason) const;

    QString path_;
};

