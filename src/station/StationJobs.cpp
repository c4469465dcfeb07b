#include "station/StationJobs.h"

#include "config/Differences.h"
#include "files/FileCommands.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
struct StationText {
    Q_DECLARE_TR_FUNCTIONS(StationJobs)
};

// The port's own name, fit for a file name on every system, and one name for
// one port: ASCII letters, digits and "-" stay, every other byte of its
// UTF-8 is written "_XX" in hexadecimal ("a b" "a_20b", "a_b" "a_5Fb",
// "a:b" "a_3Ab"), so no two port names give the same file name.
QString PortFileStem(const QString &port)
{
    QString stem;
    for (const char byte : port.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
            stem += QLatin1Char(char(c));
        else
            stem += QStringLiteral("_%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    return stem.isEmpty() ? QStringLiteral("port") : stem;
}

// A path in `folder` for a read of `port` at `time` that no file has yet: a
// second read in the same second gets "-2", "-3" before the extension.
QString FreeReadPath(const QString &folder, const QString &port, const QDateTime &time)
{
    const QDir dir(folder);
    const QString name = ReadFileName(port, time);
    QString path = dir.filePath(name);
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1-%2.zlt").arg(name.chopped(4)).arg(n));
    return path;
}

PortReport Verify(RadioWork &work, const RadioConfiguration &file, const QString &writtenFirst)
{
    PortReport report;
    const RadioCommandOutcome read = CompareRadio(work, file, report.results);
    if (read != RadioCommandOutcome::Completed) {
        report = ReportOf(work, read);
        if (!writtenFirst.isEmpty())
            report.summary = StationText::tr("写频完成，但没有读回: %1").arg(report.summary);
        return report;
    }
    report.status = report.results.isEmpty() ? JobStatus::Done : JobStatus::Differences;
    if (writtenFirst.isEmpty())
        report.summary = report.results.isEmpty() ? StationText::tr("与文件的配置相同")
                                                  : DifferenceCount(report.results.size());
    else
        report.summary = report.results.isEmpty()
                             ? StationText::tr("写频完成，读回核对无误")
                             : StationText::tr("写频完成，但读回有 %1").arg(DifferenceCount(report.results.size()));
    return report;
}
}  // namespace

QString ReadFileName(const QString &port, const QDateTime &time)
{
    return QStringLiteral("%1-%2.zlt").arg(PortFileStem(port), time.toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

RadioJob StationRadioJob(const StationWork &station)
{
    return [station](RadioWork &work) -> PortReport {
        switch (station.job) {
        case StationJob::WriteVerify: {
            ConfigurationSession session(work.dialogs);
            session.Restore(station.file);
            WriteCommand::Reach reach;
            const RadioCommandOutcome written = WriteRadio(work, session, &reach);
            if (written != RadioCommandOutcome::Completed)
                return WriteReportOf(work, written, reach);
            return Verify(work, station.file.configuration, StationText::tr("写频完成"));
        }
        case StationJob::Verify: return Verify(work, station.file.configuration, {});
        case StationJob::Read: {
            ConfigurationSession session(work.dialogs);
            BlocksRead blocks;
            const RadioCommandOutcome outcome = ReadRadio(work, session, blocks);
            if (outcome != RadioCommandOutcome::Completed)
                return ReportOf(work, outcome);
            const QString path = FreeReadPath(station.folder, work.target.name, QDateTime::currentDateTime());
            FileCommands files(session, work.dialogs);
            QString reason;
            if (files.SavePath(path, &reason) != WriteProblem::None)
                return PortReport{JobStatus::FileProblem, {}, StationText::tr("读频完成，但没有保存: %1").arg(reason)};
            return PortReport{JobStatus::Done, {path}, StationText::tr("读频完成，已保存: %1").arg(QFileInfo(path).fileName())};
        }
        }
        return {};
    };
}
