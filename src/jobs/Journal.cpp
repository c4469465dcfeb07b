#include "jobs/Journal.h"

#include "base/FileLock.h"
#include "base/OutputFile.h"
#include "base/RegularFile.h"
#include "base/SystemErrors.h"
#include "files/ChannelCsv.h"
#include "jobs/TerminalText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileDevice>
#include <QRegularExpression>

#include <cerrno>

namespace {
struct JournalText {
    Q_DECLARE_TR_FUNCTIONS(Journal)
};

const QByteArray kBom("\xEF\xBB\xBF");

// Writes `bytes` to the output in one write; false, with the system's reason
// for what kept them from the file (a full disk, a file size limit), when
// not all of them reached it.
bool WriteWhole(OutputFile &out, const QByteArray &bytes, QString *reason)
{
    QFileDevice &file = out.Device();
    errno = 0;
    const qint64 written = file.write(bytes);
    const int error = errno;
    if (written == bytes.size())
        return true;
    out.Commit();
    if (reason) {
        *reason = out.Refusal().reason;
        if (reason->isEmpty())
            *reason = error != 0 ? SystemErrorText(error) : FileFailureText(file, 0);
    }
    return false;
}
}  // namespace

QString StationJobName(StationJob job)
{
    switch (job) {
    case StationJob::WriteVerify: return QStringLiteral("write-verify");
    case StationJob::Verify: return QStringLiteral("verify");
    case StationJob::Read: return QStringLiteral("read");
    }
    return {};
}

std::optional<StationJob> StationJobFromName(const QString &name)
{
    for (StationJob job : {StationJob::WriteVerify, StationJob::Verify, StationJob::Read})
        if (StationJobName(job) == name)
            return job;
    return std::nullopt;
}

QString StationJobText(StationJob job)
{
    switch (job) {
    case StationJob::WriteVerify: return JournalText::tr("写频并核对");
    case StationJob::Verify: return JournalText::tr("核对");
    case StationJob::Read: return JournalText::tr("读频并保存");
    }
    return {};
}

QStringList JournalHeader()
{
    return {JournalText::tr("时间"),   JournalText::tr("端口"), JournalText::tr("任务"),
            JournalText::tr("配置文件"), QStringLiteral("SHA-256"), JournalText::tr("结果"),
            JournalText::tr("到达块"), JournalText::tr("核对差异数"), JournalText::tr("尝试次数"),
            JournalText::tr("订单/客户"), JournalText::tr("同一台对讲机")};
}

QStringList JournalCells(const JournalEntry &entry)
{
    return {entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            entry.port,
            StationJobText(entry.job),
            entry.file,
            entry.sha256,
            entry.result,
            entry.blocks > 0 ? QStringLiteral("%1/%2").arg(entry.blocksDone).arg(entry.blocks) : QString(),
            entry.differences ? QString::number(*entry.differences) : QString(),
            QString::number(entry.tries),
            entry.order,
            entry.sameRadio ? JournalText::tr("是") : QString()};
}

QByteArray CsvLine(const QStringList &cells)
{
    QStringList quoted;
    for (const QString &text : cells) {
        // One line, whatever the text holds, and never a formula.
        const QString cell = SpreadsheetCell(TerminalLine(text));
        const bool quote = cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"'));
        quoted << (quote ? QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\""))
                               + QLatin1Char('"')
                         : cell);
    }
    return quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QByteArray JournalAppendBytes(const QByteArray &existingTail, bool fileEmpty, const JournalEntry &entry)
{
    QByteArray bytes;
    if (fileEmpty)
        bytes += kBom + CsvLine(JournalHeader());
    else if (!existingTail.endsWith('\n'))
        bytes += "\r\n";
    return bytes + CsvLine(JournalCells(entry));
}

QString FileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

bool Journal::Check(QString *reason) const
{
    return Add(nullptr, reason);
}

bool Journal::Append(const JournalEntry &entry, QString *reason) const
{
    return Add(&entry, reason);
}

bool Journal::Add(const JournalEntry *entry, QString *reason) const
{
    OutputFile out(path_, OutputMode::Append);
    const auto refused = [&](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!out.Open())
        return refused(out.Refusal().reason);
    QFileDevice &file = out.Device();
    // Under the lock: of two stations that make the journal at once, one
    // writes the mark and the heading, the other finds them; their lines
    // never run into each other.
    const FileLock lock(file);
    if (!lock.Locked())
        return refused(JournalText::tr("记录文件被另一个程序锁住"));
    const qint64 size = file.size();
    QByteArray bytes;
    if (entry) {
        QByteArray tail;
        if (size > 0 && file.seek(size - 1))
            tail = file.read(1);
        bytes = JournalAppendBytes(tail, size == 0, *entry);
    } else if (size == 0) {
        bytes = kBom + CsvLine(JournalHeader());
    }
    // One write: the line reaches the file whole or not at all. A write the
    // system refuses (a full disk) is told with the system's reason.
    if (!bytes.isEmpty() && !WriteWhole(out, bytes, reason))
        return false;
    if (!out.Commit())
        return refused(out.Refusal().reason);
    return true;
}

QList<QStringList> Journal::LinesOf(const std::optional<QDate> &day, const QString &search) const
{
    QList<QStringList> lines;
    QFile file(path_);
    if (!OpenRegularFile(file))
        return lines;
    static const QRegularExpression time(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    const QString dayText = day ? day->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    // From the end backwards: each piece ends where the one after it began,
    // at the start of a line.
    qint64 end = file.size();
    bool before = false;  // a line of an earlier day was seen: nothing before it is wanted
    while (end > 0 && !before && lines.size() < kMostLines) {
        const qint64 start = qMax<qint64>(0, end - kTodayBytes);
        if (!file.seek(start))
            break;
        QByteArray bytes = file.read(end - start);
        if (bytes.size() != end - start)
            break;
        // From the middle of the file: the first line is only the end of
        // one, read with the piece before.
        qsizetype skipped = 0;
        if (start > 0) {
            skipped = bytes.indexOf('\n') + 1;
            if (skipped <= 0) {
                // A line longer than a piece is no line of ours.
                end = start;
                continue;
            }
            bytes.remove(0, skipped);
        }
        end = start + skipped;
        const CsvRecords records = ReadCsvRecords(bytes, bytes.size());
        if (!records.records)
            continue;
        QList<QStringList> piece;
        for (const QStringList &record : *records.records) {
            if (record.size() < kOldJournalColumns || !time.match(record.first()).hasMatch())
                continue;
            const QString date = record.first().left(10);
            if (day && date < dayText)
                before = true;
            if ((day && date != dayText) || !JournalLineFound(record, search))
                continue;
            QStringList cells = record.mid(0, kJournalColumns);
            while (cells.size() < kJournalColumns)
                cells << QString();
            piece << cells;
        }
        lines = piece + lines;
        if (start == 0)
            break;
    }
    // The newest lines when there are more than are kept.
    if (lines.size() > kMostLines)
        lines = lines.mid(lines.size() - kMostLines);
    return lines;
}

bool JournalLineFound(const QStringList &cells, const QString &search)
{
    const QString wanted = search.trimmed();
    if (wanted.isEmpty())
        return true;
    for (JournalColumn column : {JournalColumn::Order, JournalColumn::File, JournalColumn::Port, JournalColumn::Result})
        if (Cell(column) < cells.size() && cells.at(Cell(column)).contains(wanted, Qt::CaseInsensitive))
            return true;
    return false;
}
