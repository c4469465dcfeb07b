/*
 * Checks and carries out where each radio's configuration report goes. SheetOutputProblem is asked
 * before any radio, to find a folder that cannot be written or a missing default printer. PutSheet
 * then prints the report on the default printer, or paints it as a PDF at a free port-and-time
 * path in the folder. Both switch on SheetOutput::Kind, and None gives an empty text in each.
 * Every outcome of PutSheet is a translated line for the tile, not an error code, so a sheet that
 * fails never fails the radio's job.
 */
#include "station/StationSheets.h"

#include "base/OutputFile.h"
#include "print/paint/ReportPdf.h"
#include "print/paint/ReportPainter.h"
#include "print/widgets/ReportPrinter.h"
#include "station/StationJobs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// SheetText only gives these free functions a tr() in the StationSheets context, so their texts
// are translated with the rest of the station.
struct SheetText {
    Q_DECLARE_TR_FUNCTIONS(StationSheets)
};
}  // namespace

QString SheetOutputProblem(const SheetOutput &output)
{
    switch (output.kind) {
    case SheetOutput::Kind::None: return {};
    case SheetOutput::Kind::Printer:
        return QPrinterInfo::defaultPrinter().isNull() ? SheetText::tr("这台电脑没有默认打印机") : QString();
    case SheetOutput::Kind::Folder: {
        if (output.folder.isEmpty())
            return SheetText::tr("请选择保存报表的文件夹");
        // A file of the name a sheet would get, made and taken away again.
        const QString probe = QDir(output.folder).filePath(QStringLiteral("check-sheet.pdf"));
        // The probe is judged as a Replace, the same check a real sheet's save meets, so a folder
        // refused here would also refuse every sheet; the refusal's reason is shown as it is.
        if (const std::optional<OutputRefusal> refused = OutputRefused(probe, OutputMode::Replace))
            return refused->reason;
        return {};
    }
    }
    // Reached only by a Kind value outside the three named cases.
    return {};
}

QString PutSheet(const SheetOutput &output, const RadioConfiguration &config, const QString &port)
{
    switch (output.kind) {
    case SheetOutput::Kind::None: return {};
    case SheetOutput::Kind::Printer: {
        const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
        if (printerInfo.isNull())
            return SheetText::tr("报表没有打印: 这台电脑没有默认打印机");
        QPrinter printer(printerInfo, QPrinter::HighResolution);
        UsePrinterDefaultPage(printer);
        if (!PaintReportPage(printer, config))
            return SheetText::tr("报表没有打印: 打印机 %1 不能打印").arg(printerInfo.printerName());
        return SheetText::tr("已打印报表（打印机 %1）").arg(printerInfo.printerName());
    }
    case SheetOutput::Kind::Folder: {
        // The current time names the file, and FreePortFilePath adds "-2", "-3" when a PDF of that
        // port and second exists, so two radios done on one port within a second both keep their
        // sheets.
        const QString path = FreePortFilePath(output.folder, port, QDateTime::currentDateTime(), QStringLiteral("pdf"));
        OutputRefusal refusal;
        // Only the Refused case reads refusal.reason, and it puts the native form of the full path
        // in front of it; Written names just the file.
        switch (PaintReportPdf(config, path, QStringLiteral("qx914b-station"), refusal)) {
        case ReportPdfResult::Written: return SheetText::tr("报表已保存: %1").arg(QFileInfo(path).fileName());
        case ReportPdfResult::NotPainted: return SheetText::tr("报表没有保存: %1").arg(SheetText::tr("报表不能绘制"));
        case ReportPdfResult::Refused:
            return SheetText::tr("报表没有保存: %1").arg(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), refusal.reason));
        }
        return {};
    }
    }
    return {};
}
