#include "config/Choices.h"
#include "print/ReportLayout.h"
#include "shell/widgets/MainWindow.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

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

// One word of the PDF's text as poppler finds it, with its box as a share of
// the page's width and height.
struct PdfWord {
    QString text;
    double left = 0;
    double top = 0;
};

QList<PdfWord> PdfWords(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("pdftotext failed: %s", process.readAllStandardError().constData());

    QList<PdfWord> words;
    double width = 0;
    double height = 0;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            width = a.value("width").toDouble();
            height = a.value("height").toDouble();
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord word;
            word.left = a.value("xMin").toDouble() / width;
            word.top = a.value("yMin").toDouble() / height;
            word.text = xml.readElementText();
            words.append(word);
        }
    }
    return words;
}

// The printed report of `session` as a PDF file, through the menu item and
// the print dialog's answer "print to this file".
bool PrintToPdf(MainWindow &window, ScriptedDialogs &dialogs, const QString &path)
{
    dialogs.printer = [path](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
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
    // come out as text, and every text of the page starts where the layout
    // puts it, as a share of the page.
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

        const QList<PdfWord> words = PdfWords(kKeptReport);
        QStringList texts;
        for (const PdfWord &w : words)
            texts << w.text;
        for (const char *heading : {"机型选择：", "功能设置：", "扫描设置：", "参与扫描的信道：", "信道参数："})
            QVERIFY2(texts.contains(QString::fromUtf8(heading)), heading);

        // A text of the layout may come out as several words (blanks split
        // it, and so may a change of font between Chinese and Latin letters);
        // its first word starts at its top left corner.
        constexpr double kTolerance = 0.002;  // under a unit across, 1.3 units down
        for (const ReportText &item : ReportLayout(before)) {
            const QString first = item.text.split(' ', Qt::SkipEmptyParts).value(0);
            if (first.isEmpty())
                continue;
            const double left = item.x / 400.0;
            const double top = item.y / 650.0;
            const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord &w) {
                return first.startsWith(w.text) && qAbs(w.left - left) < kTolerance
                    && qAbs(w.top - top) < kTolerance;
            });
            QVERIFY2(found != words.end(),
                     qPrintable(QStringLiteral("\"%1\" not found at (%2, %3)").arg(item.text).arg(item.x).arg(item.y)));
        }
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
