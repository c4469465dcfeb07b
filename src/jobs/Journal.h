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
};

// The header line's cells, in the program's language.
QStringList JournalHeader();
// One entry's cells, as the line holds them.
QStringList JournalCells(const JournalEntry &entry);
// One CSV line of cells, quoted where a cell holds a comma, a quote or a
// line end, ending in CR LF.
QByteArray CsvLine(const QStringList &cells);
// What one append adds to a file that holds `existing` bytes: for an empty
// file the byte-order mark and the header first; for a file whose last line
// has no end, that line end first; then the entry's line.
QByteArray JournalAppendBytes(const QByteArray &existingTail, bool fileEmpty, const JournalEntry &entry);

// The SHA-256 of a file's bytes in lowercase hexadecimal; empty when it
// cannot be read.
QString FileSha256(const QString &path);

class Journal {
public:
    explicit Journal(QString path) : path_(std::move(path)) {}

    const QString &Path() const { return path_; }
    // Appends the entry's line; false with the reason when the file refuses.
    bool Append(const JournalEntry &entry, QString *reason = nullptr) const;
    // The cells of the lines whose time falls on `day`, in the file's order
    // (the header and other days left out).
    QList<QStringList> LinesOf(const QDate &day) const;

private:
    QString path_;
};

// Splits one CSV line (without its line end) into cells.
QStringList CsvCells(const QString &line);
