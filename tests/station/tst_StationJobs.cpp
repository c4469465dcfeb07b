// The station's jobs on radios in the test's own process (EmulatedRadios),
// in its window, as a dealer works at the counter: radios that already hold
// the file are read and left alone, a radio that leaves the read back's
// handshake unanswered once is read back again without a second write,
// every line carries the order, each green radio gets its sheet and a sound,
// a tile keeps what ran on it whatever is chosen afterwards, and a verify
// names the fields that differ as the command line's verify names them.

#include "base/Language.h"
#include "cli/CliTestSupport.h"
#include "print/paint/ReportPdf.h"
#include "config/Differences.h"
#include "jobs/Journal.h"
#include "radio/MemoryImage.h"
#include "station/Station.h"
#include "station/widgets/PortTile.h"
#include "station/widgets/StationWindow.h"
#include "support/EmulatedRadios.h"
#include "support/FindWidget.h"
#include "support/PdfText.h"
#ifndef Q_OS_WIN
#include "support/PtyPort.h"
#include "support/RadioProcess.h"
#endif
#include "support/ScriptedDialogs.h"

#include "FactoryImage.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString kExample = QStringLiteral(QX_TEST_DATA "/example.zlt");

QByteArray ExampleBytes()
{
    QFile file(kExample);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifndef Q_OS_WIN
constexpr int kJobsMs = 120'000;  // reads, a write and a read back, on a busy machine

RadioConfiguration Loaded(const QString &path)
{
    ScriptedDialogs dialogs;
    ConfigurationSession session(dialogs);
    if (OpenConfiguration(session, path))
        qWarning("%s does not open", qPrintable(path));
    return session.Configuration();
}

// A radio's memory after a write of the file: the factory's with every
// block the write sends.
QByteArray Holding(const RadioConfiguration &config)
{
    QByteArray image = FactoryImage();
    for (quint16 address : WrittenAddresses()) {
        const MemoryBlock block = *WriteBlockData(config, address);
        for (int i = 0; i < kBlockSize; ++i)
            image[address + i] = char(block[size_t(i)]);
    }
    return image;
}

QString Label(QWidget *parent, const char *name)
{
    return FindWidget<QLabel>(parent, QLatin1String(name))->text();
}

// The journal's lines by port.
QHash<QString, QString> LinesByPort(const QString &journal)
{
    QHash<QString, QString> lines;
    for (const QString &line : JournalLines(journal))
        lines.insert(line.section(QLatin1Char(','), 1, 1), line);
    return lines;
}

// A PDF's text, where a program here reads it; its first bytes otherwise.
QString PdfContent(const QString &pdf)
{
    if (PdfTextTool().isEmpty())
        return QString::fromLatin1(ReadAll(pdf).left(5));
    QProcess text;
    text.start(PdfTextTool(), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(30'000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

#endif

}  // namespace

class TestStationJobs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseLanguage(Language::Chinese); }

    // A configuration that cannot be opened: the window says why in the
    // command line's words, and the file in use stays.
    void fileThatDoesNotOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("cut short") << ExampleBytes().left(400);
        QTest::newRow("another model") << ExampleBytes().replace("QX-914B", "QX-915X");
    }
    void fileThatDoesNotOpen()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.zlt"));
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        NoLines none;
        const CliRun check = RunProgram({"check", path}, none);
        QCOMPARE(check.err.size(), 1);

        EmulatedRadios radios;
        Station station(radios);
        QVERIFY(station.LoadFile(kExample));
        ScriptedDialogs dialogs;
        StationWindow window(station, dialogs);
        dialogs.filePaths.push_back(path);
        window.findChild<QPushButton *>(QStringLiteral("ChooseFile"))->click();
        // The command line's line names the file first; the window's
        // message follows the file chosen, with the same words after it.
        QVERIFY(check.err.first().startsWith(path + QStringLiteral(": ")));
        QCOMPARE(dialogs.MessageTexts(),
                 QStringList{QStringLiteral("这个配置文件不能用: ") + check.err.first().mid(path.size() + 2)});
        QCOMPARE(station.FilePath(), kExample);
    }

    void atTheCounter()
    {
#ifdef Q_OS_WIN
        QSKIP("a folder of links to pseudo-terminals stands for the ports only on Unix");
#else
        QTemporaryDir dir;
        const QString ports = dir.filePath(QStringLiteral("ports"));
        const QString sheets = dir.filePath(QStringLiteral("sheets"));
        QVERIFY(QDir().mkpath(ports) && QDir().mkpath(sheets));
        std::vector<std::unique_ptr<PtyPort>> cables;
        for (const char *name : {"a", "b", "c", "d"}) {
            cables.push_back(std::make_unique<PtyPort>(ports + QLatin1Char('/') + QLatin1String(name)));
            QVERIFY(cables.back()->Ok());
        }
        const RadioConfiguration file = Loaded(kExample);
        const QString sha = FileSha256(kExample);
        // a already holds the file; b and d do not; c does not, and leaves
        // its third handshake (the read back's, after the first read and
        // the write) unanswered.
        EmulatedRadios radios;
        radios.Plug(QStringLiteral("a"), Holding(file));
        radios.Plug(QStringLiteral("b"), FactoryImage());
        RadioEmulator::Options busyOnce;
        busyOnce.missedHandshake = 3;
        radios.Plug(QStringLiteral("c"), FactoryImage(), busyOnce);
        radios.Plug(QStringLiteral("d"), FactoryImage());
        const QString journal = dir.filePath(QStringLiteral("radios.csv"));

        Station station(radios);
        station.SetPortsFolder(ports);
        QVERIFY(station.SetJournal(journal));
        QVERIFY(station.LoadFile(kExample));
        station.SetSheets({SheetOutput::Kind::Folder, sheets});
        ScriptedDialogs dialogs;
        StationWindow window(station, dialogs);
        QList<bool> chimes;
        window.SetChime([&](bool done) { chimes << done; });
        window.ShowSettings();
        window.show();
        station.Begin();
        QCOMPARE(station.Tiles().size(), 4);

        // As the dealer sets it up: read each radio first, and the order.
        window.findChild<QCheckBox *>(QStringLiteral("SkipSame"))->click();
        QVERIFY(station.SkipSame());
        auto *order = window.findChild<QLineEdit *>(QStringLiteral("OrderText"));
        order->setFocus();
        QTest::keyClicks(order, QStringLiteral("A-17"));
        QCOMPARE(station.Order(), QStringLiteral("A-17"));
        QTRY_VERIFY(!station.Busy());
        for (const char *tile : {"Tile1", "Tile2", "Tile3"})
            QTest::mouseClick(window.findChild<QWidget *>(QLatin1String(tile))->findChild<QPushButton *>(QStringLiteral("TileStart")),
                              Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(JournalLines(journal).size() == 3 && !station.Busy(), kJobsMs);

        // a is read and left as it is; b is written once and read back; c
        // is written once and read back on the second try.
        const QHash<QString, QString> lines = LinesByPort(journal);
        const QString ran = QStringLiteral(",写频并核对,%1,%2,").arg(kExample, sha);
        QVERIFY2(lines.value("a").endsWith(QStringLiteral(",a") + ran + QStringLiteral("完成：已有这个文件的配置，没有写入,74/74,0,1,A-17,")),
                 qPrintable(lines.value("a")));
        QVERIFY2(lines.value("b").endsWith(QStringLiteral(",b") + ran + QStringLiteral("完成：写频完成，读回核对无误,74/74,0,1,A-17,")),
                 qPrintable(lines.value("b")));
        QVERIFY2(lines.value("c").endsWith(QStringLiteral(",c") + ran
                                           + QStringLiteral("完成：写频完成，读回核对无误（读回第 2 次才应答）,74/74,0,2,A-17,")),
                 qPrintable(lines.value("c")));
        QCOMPARE(radios.Writes(QStringLiteral("a")), 0);
        QCOMPARE(radios.Writes(QStringLiteral("b")), 1);
        QCOMPARE(radios.Writes(QStringLiteral("c")), 1);
        QVERIFY(radios.Notes(QStringLiteral("c")).contains(QStringLiteral("handshake 3 left unanswered")));
        QCOMPARE(radios.Image(QStringLiteral("b")), Holding(file));
        QCOMPARE(radios.Image(QStringLiteral("c")), Holding(file));

        auto *tileA = window.findChild<QWidget *>(QStringLiteral("Tile1"));
        auto *tileB = window.findChild<QWidget *>(QStringLiteral("Tile2"));
        QCOMPARE(Label(tileA, "TileState"), QStringLiteral("已有这个文件"));
        QCOMPARE(Label(tileA, "TileDetail").section(QLatin1Char('\n'), 0, 0), QStringLiteral("已有这个文件的配置，没有写入"));
        QCOMPARE(Label(tileB, "TileState"), QStringLiteral("写频完成，已核对"));
        QCOMPARE(Label(tileB, "TileRan"), QStringLiteral("example.zlt · 订单: A-17"));
        QCOMPARE(Label(tileB, "TileNext"), QStringLiteral("请取下这台对讲机，再接下一台"));
        QCOMPARE(Label(&window, "Totals"), QStringLiteral("今天: 完成 3 台，失败 0 台"));
        QCOMPARE(chimes, (QList<bool>{true, true, true}));

        // A sheet for each green radio: the main window's report of the
        // file, named by the port.
        const QStringList pdfs = QDir(sheets).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        QCOMPARE(pdfs.size(), 3);
        for (qsizetype i = 0; i < pdfs.size(); ++i)
            QVERIFY2(pdfs.at(i).startsWith(QStringList{"a-", "b-", "c-"}.at(i)), qPrintable(pdfs.at(i)));
        const QString reference = dir.filePath(QStringLiteral("reference.pdf"));
        OutputRefusal refusal;
        QCOMPARE(PaintReportPdf(file, reference, QStringLiteral("qx914b-station"), refusal), ReportPdfResult::Written);
        QCOMPARE(PdfContent(QDir(sheets).filePath(pdfs.first())), PdfContent(reference));
        QVERIFY(Label(tileB, "TileDetail").endsWith(QStringLiteral("报表已保存: ") + pdfs.at(1)));

        // The next order and another job: the tiles keep what their radios
        // got (the window asks first, radios being on their cables).
        order->clear();
        QTest::keyClicks(order, QStringLiteral("B-2"));
        dialogs.confirmAnswers.push_back(true);
        auto *job = window.findChild<QComboBox *>(QStringLiteral("JobChoice"));
        job->setCurrentIndex(job->findData(int(StationJob::Read)));
        QCOMPARE(station.Job(), StationJob::Read);
        QCOMPARE(Label(tileB, "TileState"), QStringLiteral("写频完成，已核对"));
        QCOMPARE(Label(tileB, "TileRan"), QStringLiteral("example.zlt · 订单: A-17"));
        QCOMPARE(Label(tileA, "TileState"), QStringLiteral("已有这个文件"));

        // A verify of d, which differs: the tile names the first fields as
        // qx914b-cli verify names them, and says what to do; no sound now.
        window.findChild<QCheckBox *>(QStringLiteral("Sound"))->click();
        dialogs.confirmAnswers.push_back(true);
        job->setCurrentIndex(job->findData(int(StationJob::Verify)));
        QCOMPARE(station.Job(), StationJob::Verify);
        auto *tileD = window.findChild<QWidget *>(QStringLiteral("Tile4"));
        QTest::mouseClick(tileD->findChild<QPushButton *>(QStringLiteral("TileStart")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(JournalLines(journal).size() == 4 && !station.Busy(), kJobsMs);
        // The station looks at the radios no more while the command line
        // reads d.
        station.Finish(false);
        QTRY_VERIFY(!station.Busy());
        const CliRun verify = RunProgram({"verify", "--port", ports + QStringLiteral("/d"), kExample}, radios);
        QCOMPARE(verify.Code(), 1);
        const QStringList differences = verify.out.filter(QStringLiteral(": 文件 "));
        QVERIFY2(differences.size() > kDifferencesShown, qPrintable(verify.out.join('\n')));
        const QString summary = DifferenceCount(differences.size());
        const QStringList detail = Label(tileD, "TileDetail").split(QLatin1Char('\n'));
        QCOMPARE(detail, (QStringList{summary} + differences.mid(0, kDifferencesShown)
                          + QStringList{QStringLiteral("……（共 %1 处）").arg(differences.size()),
                                        QStringLiteral("这台对讲机不是文件的配置：要它用这个文件，请用“写频并核对”写入")}));
        QCOMPARE(Label(tileD, "TileState"), QStringLiteral("失败"));
        QVERIFY2(LinesByPort(journal).value("d").endsWith(QStringLiteral(",d,核对,%1,%2,失败：%3,74/74,%4,1,B-2,")
                                                             .arg(kExample, sha, summary)
                                                             .arg(differences.size())),
                 qPrintable(LinesByPort(journal).value("d")));
        QCOMPARE(chimes.size(), 3);
        QCOMPARE(Label(&window, "Totals"), QStringLiteral("今天: 完成 3 台，失败 1 台"));

        // The journal's lines searched: by order, and by port.
        auto *search = window.findChild<QLineEdit *>(QStringLiteral("JournalSearch"));
        auto *list = window.findChild<QTableWidget *>(QStringLiteral("TodayJobs"));
        QCOMPARE(list->rowCount(), 4);
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("b-2"));
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->item(0, 1)->text(), QStringLiteral("d"));
        QCOMPARE(list->item(0, 3)->text(), QStringLiteral("example.zlt"));
        QCOMPARE(list->item(0, 4)->text(), QStringLiteral("B-2"));
#endif
    }
};

QTEST_MAIN(TestStationJobs)
#include "tst_StationJobs.moc"
