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

// The port's own name, fit for a file name: the last part of a path.
QString PortFileStem(const QString &port)
{
    QString stem = QFileInfo(port).fileName();
    if (stem.isEmpty())
        stem = QStringLiteral("port");
    for (QChar &c : stem)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    return stem;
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
            const QString path = QDir(station.folder).filePath(ReadFileName(work.target.name, QDateTime::currentDateTime()));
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
