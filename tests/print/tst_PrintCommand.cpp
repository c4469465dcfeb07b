#include "config/Choices.h"
#include "print/ReportLayout.h"
#include "print/paint/ReportPainter.h"
#include "shell/widgets/MainWindow.h"
#include "support/PdfText.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// Where the report of the filled configuration is kept after the test, so
// that a picture of the page can be made from it.
const QString kKeptReport = QStringLiteral(QX_BINARY_DIR "/tests/print-report.pdf");

// A radio as a dealer would print it: every normal channel in use, scanning
// on with a priority channel and part of the channels in the scan list, and
// test channels that must not print.
void FillConfiguration(ConfigurationSession &session)
{
    session.SetBandByProgram("400-420MHz");
    session.SetText(TextSetting::Bandwidth, "Narrow", ChangeBy::Program);
    session.SetText(TextSetting::SquelchLevel, "3级", ChangeBy::Program);
    session.SetFlag(FlagSetting::Beep, false, ChangeBy::Program);
    session.SetText(TextSetting::MonitorKey, "Monitor momentary", ChangeBy::Program);
    const QStringList tones = {"67.0 ", "D023N", "OFF  ", "100.0", "D754I", "250.3"};
    for (int i = 1; i <= 32; ++i) {
        ChannelRecord record;
        record.SetRxFrequency(QStringLiteral("%1.%2").arg(400 + (i - 1) % 16).arg(i * 125 % 1000, 3, 10, QChar('0')));
        record.SetTxFrequency(i % 4 == 0 ? QStringLiteral("410") : record.RxFrequency());
        record.SetRxTone(tones[i % tones.size()]);
        record.SetTxTone(tones[(i + 2) % tones.size()]);
        record.SetBusyLock(i % 3 == 0 ? "Yes" : "No ");
        record.SetShift(i % 5 == 0 ? "Yes" : "No ");
        session.StoreRecord(i, record);
    }
    session.SetFlag(FlagSetting::ChannelScan, true, ChangeBy::Program);
    for (int channel : {1, 2, 3, 5, 8, 13, 15})
        session.SetScanListEntry(channel - 1, true, ChangeBy::Program);
    session.SetFlag(FlagSetting::PriorityScan, true, ChangeBy::Program);
    session.SetText(TextSetting::PriorityChannel, "CH03", ChangeBy::Program);
}

// One word of the PDF's text as poppler finds it, with its box in points
// from the page's top left corner.
struct PdfWord {
    QString text;
    QRectF box;

    bool operator==(const PdfWord &other) const = default;
};

// The one page of a PDF file: its size in points and its words.
struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;
    int pages = 0;

    QStringList Texts() const
    {
        QStringList texts;
        for (const PdfWord &word : words)
            texts << word.text;
        return texts;
    }
};

PdfPage ReadPdf(const QString &pdf)
{
    QProcess process;
    process.start(PdfTextTool(), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("pdftotext failed: %s", process.readAllStandardError().constData());

    PdfPage page;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            ++page.pages;
            page.size = QSizeF(a.value("width").toDouble(), a.value("height").toDouble());
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord word;
            word.box = QRectF(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                              QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
            word.text = xml.readElementText();
            page.words.append(word);
        }
    }
    return page;
}

// The page a PDF "printer" gives when nothing was chosen: portrait, its
// default paper and margins.
QPageLayout DefaultPdfPrinterPage()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPageLayout page = printer.pageLayout();
    page.setOrientation(QPageLayout::Portrait);
    return page;
}

// Every text of the report's layout starts, on a page laid out as `page`,
// where the 400 × 650 scale over the page's printable area puts its top
// left corner. A text may come out as several words (blanks split it, and so
// may a change of font between Chinese and Latin letters); its first word
// starts at the corner.
void CheckPlaces(const PdfPage &pdf, const QPageLayout &page, const RadioConfiguration &config)
{
    QCOMPARE(pdf.pages, 1);
    QCOMPARE(pdf.size, page.fullRectPoints().size().toSizeF());
    const QRectF area = page.paintRectPoints().toRectF();
    constexpr double kTolerance = 0.5;  // points
    for (const ReportText &item : ReportLayout(config)) {
        const QString first = item.text.split(' ', Qt::SkipEmptyParts).value(0);
        if (first.isEmpty())
            continue;
        const QPointF corner(area.left() + item.x * area.width() / 400, area.top() + item.y * area.height() / 650);
        const auto found = std::find_if(pdf.words.begin(), pdf.words.end(), [&](const PdfWord &w) {
            return first.startsWith(w.text) && qAbs(w.box.left() - corner.x()) < kTolerance
                && qAbs(w.box.top() - corner.y()) < kTolerance;
        });
        QVERIFY2(found != pdf.words.end(),
                 qPrintable(QStringLiteral("\"%1\" not found at (%2, %3)").arg(item.text).arg(item.x).arg(item.y)));
    }
}

// The report of the window's configuration printed to a PDF file through
// the menu item and the print dialog, where the user chose "print to this
// file" and whatever `choose` adds.
bool PrintToPdf(MainWindow &window, ScriptedDialogs &dialogs, const QString &path,
                const std::function<void(QPrinter &)> &choose = {})
{
    dialogs.printer = [path, choose](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (choose)
            choose(printer);
        return true;
    };
    window.findChild<QAction *>(QStringLiteral("mm16"))->trigger();
    return QFile::exists(path);
}

} // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The filled configuration printed to a PDF file: the Chinese headings
    // come out as text, every text of the page starts where the layout puts
    // it on the printer's own portrait page, and the letters have the
    // default font's size and shape: a Chinese character is one em wide.
    void printsTheLayoutToPdf()
    {
        ScriptedDialogs dialogs;
        MainWindow window(dialogs);
        window.Load();
        FillConfiguration(window.Session());
        const RadioConfiguration before = window.Session().Configuration();

        QFile::remove(kKeptReport);
        QVERIFY(PrintToPdf(window, dialogs, kKeptReport));
        QCOMPARE(window.Session().Configuration(), before);
        QVERIFY(dialogs.MessageTexts().isEmpty());

        QX_NEED_PDF_TEXT();
        const PdfPage pdf = ReadPdf(kKeptReport);
        for (const char *heading : {"机型选择：", "功能设置：", "扫描设置：", "参与扫描的信道：", "信道参数："})
            QVERIFY2(pdf.Texts().contains(QString::fromUtf8(heading)), heading);
        CheckPlaces(pdf, DefaultPdfPrinterPage(), before);
        if (QTest::currentTestFailed())
            return;

        const QString heading = QStringLiteral("机型选择：");
        const auto word = std::find_if(pdf.words.begin(), pdf.words.end(),
                                       [&](const PdfWord &w) { return w.text == heading; });
        QVERIFY(word != pdf.words.end());
        const qreal em = QGuiApplication::font().pointSizeF();
        QVERIFY2(qAbs(word->box.width() - heading.size() * em) < 0.02 * heading.size() * em,
                 qPrintable(QStringLiteral("%1 points wide").arg(word->box.width())));
    }

    // Of the dialog's choices only the printer counts: whatever paper,
    // orientation or margins the user picked there, the same page comes out.
    void dialogChoicesPrintTheSamePage_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("paper");
        QTest::addColumn<qreal>("margin");  // points, or -1 for the printer's own
        QTest::newRow("landscape") << int(QPageLayout::Landscape) << -1 << -1.0;
        QTest::newRow("A5 landscape, wide margins") << int(QPageLayout::Landscape) << int(QPageSize::A5) << 72.0;
        QTest::newRow("Legal, no margins") << int(QPageLayout::Portrait) << int(QPageSize::Legal) << 0.0;
    }
    void dialogChoicesPrintTheSamePage()
    {
        QFETCH(int, orientation);
        QFETCH(int, paper);
        QFETCH(qreal, margin);
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        MainWindow window(dialogs);
        window.Load();
        FillConfiguration(window.Session());

        QVERIFY(PrintToPdf(window, dialogs, dir.filePath("plain.pdf")));
        QVERIFY(PrintToPdf(window, dialogs, dir.filePath("chosen.pdf"), [=](QPrinter &printer) {
            if (paper >= 0)
                printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
            printer.setPageOrientation(QPageLayout::Orientation(orientation));
            if (margin >= 0)
                printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
        }));

        QX_NEED_PDF_TEXT();
        const PdfPage plain = ReadPdf(dir.filePath("plain.pdf"));
        const PdfPage chosen = ReadPdf(dir.filePath("chosen.pdf"));
        QVERIFY(!plain.words.isEmpty());
        QCOMPARE(chosen.size, plain.size);
        QCOMPARE(chosen.words, plain.words);
    }

    // The page painting on its own, as a program without a print dialog uses
    // it: a PDF writer set to landscape gets the report on a portrait page of
    // its paper, in the writer's default font.
    void paintsOnAPdfWriter()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        ScriptedDialogs dialogs;
        ConfigurationSession session(dialogs);
        FillConfiguration(session);
        {
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageOrientation(QPageLayout::Landscape);
            writer.setPageMargins(QMarginsF(20, 30, 20, 30), QPageLayout::Point);
            QVERIFY(PaintReportPage(writer, session.Configuration()));
            QCOMPARE(writer.pageLayout().orientation(), QPageLayout::Portrait);
        }
        QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 30, 20, 30),
                         QPageLayout::Point);
        QX_NEED_PDF_TEXT();
        CheckPlaces(ReadPdf(path), page, session.Configuration());
    }

    // Cancel in the print dialog prints nothing, shows nothing and changes nothing.
    void cancelPrintsNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        ScriptedDialogs dialogs;
        MainWindow window(dialogs);
        window.Load();
        FillConfiguration(window.Session());
        const SessionSnapshot before = window.Session().Snapshot();

        dialogs.printer = [path](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return false;
        };
        window.findChild<QAction *>(QStringLiteral("mm16"))->trigger();

        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, ScriptedDialogs::Kind::Print);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(window.Session().Configuration(), before.configuration);
        QCOMPARE(window.Session().Controls(), before.controls);
    }

    // A printer that cannot be opened ends the command without a message.
    void failureEndsWithoutMessage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("no such folder/report.pdf");
        ScriptedDialogs dialogs;
        MainWindow window(dialogs);
        window.Load();
        QVERIFY(!PrintToPdf(window, dialogs, path));
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.MessageTexts().isEmpty());
    }
};

QTEST_MAIN(PrintCommandTest)
#include "tst_PrintCommand.moc"
