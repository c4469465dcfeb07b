#include "jobs/Journal.h"

#include "base/OutputFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

namespace {
struct JournalText {
    Q_DECLARE_TR_FUNCTIONS(Journal)
};

const QByteArray kBom("\xEF\xBB\xBF");
constexpr qint64 kMostRead = 64 * 1024 * 1024;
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
            JournalText::tr("到达块"), JournalText::tr("核对差异数"), JournalText::tr("尝试次数")};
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
            QString::number(entry.tries)};
}

QByteArray CsvLine(const QStringList &cells)
{
    QStringList quoted;
    for (const QString &cell : cells) {
        const bool quote = cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"'))
                           || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
        quoted << (quote ? QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\""))
                               + QLatin1Char('"')
                         : cell);
    }
    return quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QStringList CsvCells(const QString &line)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell;
    return cells;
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

bool Journal::Append(const JournalEntry &entry, QString *reason) const
{
    OutputFile out(path_, OutputMode::Append);
    const auto refused = [&] {
        if (reason)
            *reason = out.Refusal().reason;
        return false;
    };
    if (!out.Open())
        return refused();
    QFileDevice &file = out.Device();
    const qint64 size = file.size();
    QByteArray tail;
    if (size > 0 && file.seek(size - 1))
        tail = file.read(1);
    const QByteArray bytes = JournalAppendBytes(tail, size == 0, entry);
    // One write: the line reaches the file whole or not at all.
    if (file.write(bytes) != bytes.size())
        return refused();
    if (!out.Commit())
        return refused();
    return true;
}

QList<QStringList> Journal::LinesOf(const QDate &day) const
{
    QList<QStringList> lines;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostRead)
        return lines;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(kBom))
        bytes.remove(0, kBom.size());
    const QString prefix = day.toString(QStringLiteral("yyyy-MM-dd"));
    for (const QByteArray &raw : bytes.split('\n')) {
        QString line = QString::fromUtf8(raw);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.startsWith(prefix))
            continue;
        lines << CsvCells(line);
    }
    return lines;
}
