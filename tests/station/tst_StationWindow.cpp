// The programming station's window on ports that are pseudo-terminals
// linked into a folder, with lines to radios that never answer: the file and its summary,
// one tile per port as the ports come and go, a manual start that fails and
// says why in the tile, the journal and today's list, and automatic mode
// that records nothing while no radio answers.

#include "base/Language.h"
#include "station/Station.h"
#include "support/SilentLines.h"
#include "station/widgets/FittedLabel.h"
#include "station/widgets/PortTile.h"
#include "station/widgets/TileArea.h"
#include "station/widgets/StationWindow.h"
#include "support/ScriptedDialogs.h"
#ifndef Q_OS_WIN
#include "support/PtyPort.h"
#endif

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

[[maybe_unused]] QStringList JournalLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}

QString Text(QWidget *parent, const char *name)
{
    auto *label = parent->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

}  // namespace

class TestStationWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseLanguage(Language::Chinese); }

    void manualStartAndPorts()
    {
#ifdef Q_OS_WIN
        QSKIP("a folder of links to pseudo-terminals stands for the ports only on Unix");
#else
        QTemporaryDir dir;
        const QString ports = dir.filePath(QStringLiteral("ports"));
        QVERIFY(QDir().mkpath(ports));
        PtyPort a(ports + QStringLiteral("/a"));
        PtyPort b(ports + QStringLiteral("/b"));
        QVERIFY(a.Ok() && b.Ok());
        const QString journal = dir.filePath(QStringLiteral("radios.csv"));
        const QString file = QStringLiteral(QX_TEST_DATA "/example.zlt");

        SilentLines lines;
        Station station(lines);
        station.SetPortsFolder(ports);
        station.SetJournal(journal);
        QVERIFY(station.LoadFile(file));
        ScriptedDialogs dialogs;
        StationWindow window(station, dialogs);
        window.ShowSettings();
        window.show();
        station.Begin();

        QCOMPARE(window.windowTitle(), QStringLiteral("QX-914B 编程站"));
        QCOMPARE(Text(&window, "FileLabel"), QStringLiteral("example.zlt    ") + station.FileSummary());
        QVERIFY(station.FileSummary().contains(QStringLiteral("，信道 ")));
        QCOMPARE(station.Tiles().size(), 2);
        auto *first = window.findChild<QWidget *>(QStringLiteral("Tile1"));
        QVERIFY(first);
        QCOMPARE(Text(first, "TileName"), QStringLiteral("a"));
        QCOMPARE(Text(first, "TileState"), QStringLiteral("等待对讲机"));

        // Started by hand on a port where nothing answers: the tile fails
        // and says why, and the journal and today's list have the job.
        auto *start = first->findChild<QPushButton *>(QStringLiteral("TileStart"));
        QVERIFY(start && !start->isHidden() && start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(JournalLines(journal).size() == 1, 20000);
        QTRY_VERIFY(!station.Busy());
        first = window.findChild<QWidget *>(QStringLiteral("Tile1"));
        QCOMPARE(Text(first, "TileState"), QStringLiteral("失败"));
        QCOMPARE(Text(first, "TileDetail"),
                 QStringLiteral("未连接对讲机!\n端口上没有对讲机应答：检查对讲机已开机、写频线两头插好"));
        QCOMPARE(Text(first, "TileNext"), QStringLiteral("等待下一台对讲机"));
        const QString line = JournalLines(journal).first();
        QVERIFY2(line.endsWith(QStringLiteral(",a,写频并核对,%1,%2,失败：未连接对讲机!（端口上没有对讲机应答）,,,1,,")
                                   .arg(file, FileSha256(file))),
                 qPrintable(line));
        // Nothing answered: a job, but no radio.
        QCOMPARE(Text(&window, "Totals"), QStringLiteral("今天: 完成 0 台，失败 0 台"));
        QCOMPARE(window.findChild<QTableWidget *>(QStringLiteral("TodayJobs"))->rowCount(), 1);

        QCOMPARE(Text(first, "TileRan"), QStringLiteral("example.zlt"));

        // Automatic mode with another job: no Start buttons; ports where
        // nothing answers are tried and nothing is recorded, and the tile
        // still tells the job and file its last radio got.
        station.SetFolder(dir.path());
        auto *job = window.findChild<QComboBox *>(QStringLiteral("JobChoice"));
        job->setCurrentIndex(job->findData(int(StationJob::Read)));
        QCOMPARE(station.Job(), StationJob::Read);
        window.findChild<QCheckBox *>(QStringLiteral("Automatic"))->click();
        QVERIFY(station.Automatic());
        QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("StartAll"))->isEnabled());
        QTRY_VERIFY(!station.Busy());
        station.Poll();
        QTRY_VERIFY_WITH_TIMEOUT(!station.Busy(), 20000);
        QCOMPARE(JournalLines(journal).size(), 1);
        auto *second = window.findChild<QWidget *>(QStringLiteral("Tile2"));
        QCOMPARE(Text(second, "TileState"), QStringLiteral("等待对讲机"));
        QVERIFY(second->findChild<QPushButton *>(QStringLiteral("TileStart"))->isHidden());
        QCOMPARE(Text(first, "TileState"), QStringLiteral("失败"));
        QCOMPARE(Text(first, "TileRan"), QStringLiteral("example.zlt"));
        QCOMPARE(station.Tiles().at(0).job, StationJob::WriteVerify);

        // A port that goes away: its tile goes, unless it shows a result,
        // which stays red with the port's absence added.
        a.Pull();
        b.Pull();
        QTRY_VERIFY(!station.Busy());
        station.RefreshPorts();
        QCOMPARE(station.Tiles().size(), 1);
        first = window.findChild<QWidget *>(QStringLiteral("Tile1"));
        QCOMPARE(Text(first, "TileState"), QStringLiteral("失败"));
        QCOMPARE(Text(first, "TileNext"), QStringLiteral("端口不在"));
        QCOMPARE(first->palette().color(QPalette::Window), TileColour(TileState::Failed, true));
#endif
    }

    // A dealer's cables in a window of a dealer's screen, in both
    // languages: every tile whole in view, each text inside its tile, the
    // heading on its lines, and the Start buttons there; a tile at work has
    // its progress text inside its bar.
    void tilesFit_data()
    {
        QTest::addColumn<int>("ports");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("language");
        QTest::newRow("8 at 1280x800") << 8 << QSize(1280, 800) << int(Language::Chinese);
        QTest::newRow("8 at 1280x800, English") << 8 << QSize(1280, 800) << int(Language::English);
        QTest::newRow("16 at 1600x1000") << 16 << QSize(1600, 1000) << int(Language::Chinese);
        QTest::newRow("16 at 1600x1000, English") << 16 << QSize(1600, 1000) << int(Language::English);
    }
    void tilesFit()
    {
#ifdef Q_OS_WIN
        QSKIP("a folder of links to pseudo-terminals stands for the ports only on Unix");
#else
        QFETCH(int, ports);
        QFETCH(QSize, size);
        QFETCH(int, language);
        UseLanguage(Language(language));
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("ports"));
        QVERIFY(QDir().mkpath(folder));
        std::vector<std::unique_ptr<PtyPort>> cables;
        for (int i = 0; i < ports; ++i) {
            cables.push_back(std::make_unique<PtyPort>(folder + QStringLiteral("/ttyUSB%1").arg(i)));
            QVERIFY(cables.back()->Ok());
        }
        SilentLines lines;
        Station station(lines);
        station.SetPortsFolder(folder);
        QVERIFY(station.LoadFile(QStringLiteral(QX_TEST_DATA "/example.zlt")));
        ScriptedDialogs dialogs;
        StationWindow window(station, dialogs);
        window.ShowSettings();
        window.resize(size);
        window.show();
        station.Begin();
        QCOMPARE(station.Tiles().size(), ports);
        // Every port tried by hand: no radio answers anywhere.
        QTRY_VERIFY(!station.Busy());
        window.findChild<QPushButton *>(QStringLiteral("StartAll"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!station.Busy() && station.Tiles().last().state == TileState::Failed, 20000);
        QCOMPARE(window.size(), size);

        auto *area = window.findChild<TileArea *>();
        QVERIFY(area);
        const QRect view = area->viewport()->rect();
        for (int i = 1; i <= ports; ++i) {
            auto *tile = window.findChild<PortTile *>(QStringLiteral("Tile%1").arg(i));
            QVERIFY(tile);
            // In the order of the ports' numbers: ttyUSB2 before ttyUSB10.
            QCOMPARE(Text(tile, "TileName"), QStringLiteral("ttyUSB%1").arg(i - 1));
            const QRect place(tile->mapTo(area->viewport(), QPoint(0, 0)), tile->size());
            QVERIFY2(view.contains(place), qPrintable(QStringLiteral("Tile%1 at %2,%3 %4x%5 in %6x%7")
                                                         .arg(i).arg(place.x()).arg(place.y()).arg(place.width())
                                                         .arg(place.height()).arg(view.width()).arg(view.height())));
            for (QWidget *part : tile->findChildren<QWidget *>()) {
                if (part->isHidden())
                    continue;
                QVERIFY2(tile->rect().contains(part->geometry()), qPrintable(part->objectName()));
                if (auto *text = qobject_cast<FittedLabel *>(part)) {
                    QVERIFY2(text->ShownLines().size() * text->fontMetrics().lineSpacing() <= text->height(),
                             qPrintable(part->objectName()));
                    for (const QString &line : text->ShownLines())
                        QVERIFY2(text->fontMetrics().horizontalAdvance(line) <= text->width(), qPrintable(line));
                }
            }
            for (const char *whole : {"TileName", "TileState", "TileNext"})
                QVERIFY2(!tile->findChild<FittedLabel *>(QLatin1String(whole))->Cut(), whole);
            QVERIFY(!tile->findChild<QPushButton *>(QStringLiteral("TileStart"))->isHidden());

            // At work at this size: the step and the blocks, or the blocks
            // alone, inside the bar.
            PortTile working;
            working.resize(tile->size());
            Tile busy = station.Tiles().at(i - 1);
            busy.state = TileState::Working;
            busy.step = QCoreApplication::translate("RadioJobs", "写频");
            busy.done = 73;
            busy.total = 73;
            working.Show(busy, false);
            working.show();
            auto *bar = working.findChild<QProgressBar *>(QStringLiteral("TileProgress"));
            QVERIFY(!bar->isHidden());
            QVERIFY2(bar->fontMetrics().horizontalAdvance(bar->text()) < bar->contentsRect().width(), qPrintable(bar->text()));
        }
        UseLanguage(Language::Chinese);
#endif
    }

    // A reason longer than its tile: cut with "…" where the room ends,
    // whole on hover.
    void longReason()
    {
        PortTile tile;
        tile.resize(PortTile::MinimumTileSize(tile.font()));
        Tile failed;
        failed.target = PortTarget{QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"), 0};
        failed.state = TileState::Failed;
        failed.result = QStringLiteral("连接错误,请重试!，停在第 27 块（共 73 块）：对讲机现在只有部分新配置，请再写一次").repeated(4);
        failed.cause = JobCause::StoppedAnswering;
        tile.Show(failed, true);
        tile.show();
        auto *detail = tile.findChild<FittedLabel *>(QStringLiteral("TileDetail"));
        QVERIFY(detail->Cut());
        QCOMPARE(detail->toolTip(), detail->text());
        QVERIFY(detail->text().startsWith(failed.result));
        QVERIFY(!detail->ShownLines().isEmpty());
        QVERIFY(detail->ShownLines().last().endsWith(QChar(0x2026)));
        QVERIFY(detail->ShownLines().size() * detail->fontMetrics().lineSpacing() <= detail->height());
        // A short one is whole, with no tool tip.
        failed.result = QStringLiteral("未连接对讲机!");
        failed.cause = JobCause::None;
        tile.Show(failed, true);
        QVERIFY(!detail->Cut());
        QCOMPARE(detail->ShownLines(), QStringList{QStringLiteral("未连接对讲机!")});
        QVERIFY(detail->toolTip().isEmpty());
    }

    // A read needs a folder, a write a file: until then nothing starts.
    void notReady_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("notice");
        QTest::newRow("write and verify") << "write-verify" << "请选择配置文件";
        QTest::newRow("verify") << "verify" << "请选择配置文件";
        QTest::newRow("read") << "read" << "请选择读频保存的文件夹";
    }
    void notReady()
    {
        QFETCH(QString, job);
        QFETCH(QString, notice);
        SilentLines lines;
        Station station(lines);
        station.SetJob(*StationJobFromName(job));
        ScriptedDialogs dialogs;
        StationWindow window(station, dialogs);
        window.ShowSettings();
        QVERIFY(!station.Ready());
        QCOMPARE(Text(&window, "Notice"), notice);
    }
};

QTEST_MAIN(TestStationWindow)
#include "tst_StationWindow.moc"
