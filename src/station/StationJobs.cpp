#include "station/StationJobs.h"

#include "config/Differences.h"
#include "files/FileCommands.h"
#include "radio/ProgrammingProtocol.h"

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

// The file's name for a port at a time, with its extension.
QString PortFileName(const QString &port, const QDateTime &time, const QString &extension)
{
    return QStringLiteral("%1-%2.%3").arg(PortFileStem(port), time.toString(QStringLiteral("yyyyMMdd-HHmmss")), extension);
}

PortReport Verify(RadioWork &work, const RadioConfiguration &file, const QString &writtenFirst)
{
    PortReport report;
    RadioCommandOutcome read = CompareRadio(work, file, report.results);
    // The radio took the write but did not answer the read back's
    // handshake: it is asked once more, and only the read is repeated.
    if (read == RadioCommandOutcome::NoRadio && !writtenFirst.isEmpty() && !work.protocol.Stopped()) {
        work.observer.Retrying(work.target, 2, 2);
        report.results.clear();
        read = CompareRadio(work, file, report.results);
        report.tries = 2;
    }
    if (read != RadioCommandOutcome::Completed) {
        const int tries = report.tries;
        report = ReportOf(work, read);
        report.tries = tries;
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
    if (report.tries > 1)
        report.summary += StationText::tr("（读回第 %1 次才应答）").arg(report.tries);
    return report;
}

// Reads the radio first: one that already holds every value of the file is
// left as it is; any other is written and verified.
PortReport SkipOrWrite(RadioWork &work, const StationWork &station, const std::function<PortReport()> &write)
{
    PortReport report;
    const RadioCommandOutcome read = CompareRadio(work, station.file.configuration, report.results);
    if (read != RadioCommandOutcome::Completed)
        return ReportOf(work, read);
    if (!report.results.isEmpty())
        return write();
    report.alreadyHeld = true;
    report.summary = StationText::tr("已有这个文件的配置，没有写入");
    return report;
}
}  // namespace

QString ReadFileName(const QString &port, const QDateTime &time)
{
    return PortFileName(port, time, QStringLiteral("zlt"));
}

QString FreePortFilePath(const QString &folder, const QString &port, const QDateTime &time, const QString &extension)
{
    const QDir dir(folder);
    const QString name = PortFileName(port, time, extension);
    QString path = dir.filePath(name);
    const QString stem = name.chopped(int(extension.size()) + 1);
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(extension));
    return path;
}

RadioJob StationRadioJob(const StationWork &station)
{
    return [station](RadioWork &work) -> PortReport {
        switch (station.job) {
        case StationJob::WriteVerify: {
            const auto write = [&]() {
                ConfigurationSession session(work.dialogs);
                session.Restore(station.file);
                WriteCommand::Reach reach;
                const RadioCommandOutcome written = WriteRadio(work, session, &reach);
                if (written != RadioCommandOutcome::Completed)
                    return WriteReportOf(work, written, reach);
                return Verify(work, station.file.configuration, StationText::tr("写频完成"));
            };
            return station.skipSame ? SkipOrWrite(work, station, write) : write();
        }
        case StationJob::Verify: return Verify(work, station.file.configuration, {});
        case StationJob::Read: {
            ConfigurationSession session(work.dialogs);
            BlocksRead blocks;
            const RadioCommandOutcome outcome = ReadRadio(work, session, blocks);
            if (outcome != RadioCommandOutcome::Completed)
                return ReportOf(work, outcome);
            const QString path =
                FreePortFilePath(station.folder, work.target.name, QDateTime::currentDateTime(), QStringLiteral("zlt"));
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
