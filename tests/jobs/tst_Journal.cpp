// The journal: the exact bytes of its lines, the byte-order mark and header
// only in a new file, a last line without its end mended before the next, and
// files that are no journal refused.

#include "base/SystemErrors.h"
#include "jobs/Journal.h"
#include "jobs/TerminalText.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/FileSizeLimit.h"

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kHeader("时间,端口,任务,配置文件,SHA-256,结果,到达块,核对差异数,尝试次数,订单/客户,同一台对讲机\r\n");
// The heading of a journal made before the order column.
const QByteArray kOldHeader("时间,端口,任务,配置文件,SHA-256,结果,到达块,核对差异数,尝试次数\r\n");

JournalEntry Entry(const QString &port, const QString &result, int reached, std::optional<int> differences, int tries)
{
    JournalEntry entry;
    entry.time = QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7));
    entry.port = port;
    entry.job = StationJob::WriteVerify;
    entry.file = QStringLiteral("/shop/fleet.zlt");
    entry.sha256 = QStringLiteral("ab12");
    entry.result = result;
    entry.blocksDone = reached;
    entry.blocks = 73;
    entry.differences = differences;
    entry.tries = tries;
    return entry;
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

Q_DECLARE_METATYPE(JournalEntry)

class TestJournal : public QObject {
    Q_OBJECT
private slots:
    // One line per entry, whatever its cells hold: control characters
    // written out visibly, a formula kept text, cells quoted only where a
    // comma or a quote needs it; read back, each cell is what was written.
    void lines_data()
    {
        QTest::addColumn<JournalEntry>("entry");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("done") << Entry("ttyUSB0", "完成：写频完成，读回核对无误", 73, 0, 1)
                              << QByteArray("2026-12-14 09:05:07,ttyUSB0,写频并核对,/shop/fleet.zlt,ab12,"
                                            "完成：写频完成，读回核对无误,73/73,0,1,,\r\n");
        QTest::newRow("comma in the result")
            << Entry("COM2", "失败：连接错误,请重试!", 20, std::nullopt, 3)
            << QByteArray("2026-12-14 09:05:07,COM2,写频并核对,/shop/fleet.zlt,ab12,\"失败：连接错误,请重试!\",20/73,,3,,\r\n");
        QTest::newRow("quote and line end in a port's name")
            << Entry("a\"b\nc", "完成", 73, 2, 1)
            << QByteArray("2026-12-14 09:05:07,\"a\"\"b\\nc\",写频并核对,/shop/fleet.zlt,ab12,完成,73/73,2,1,,\r\n");
        QTest::newRow("formula in a port's name")
            << Entry("=HYPERLINK(\"http://x\",\"完成\")", "完成", 73, 0, 1)
            << QByteArray("2026-12-14 09:05:07,\"'=HYPERLINK(\"\"http://x\"\",\"\"完成\"\")\",写频并核对,/shop/fleet.zlt,ab12,"
                          "完成,73/73,0,1,,\r\n");
        JournalEntry again = Entry("COM4", "完成", 73, 0, 2);
        again.order = QStringLiteral("A-17, 王先生");
        again.sameRadio = true;
        QTest::newRow("order and the same radio again")
            << again
            << QByteArray("2026-12-14 09:05:07,COM4,写频并核对,/shop/fleet.zlt,ab12,完成,73/73,0,2,\"A-17, 王先生\",是\r\n");
        JournalEntry formula = Entry("COM4", "完成", 73, 0, 1);
        formula.order = QStringLiteral("=1+1");
        QTest::newRow("formula in the order")
            << formula << QByteArray("2026-12-14 09:05:07,COM4,写频并核对,/shop/fleet.zlt,ab12,完成,73/73,0,1,'=1+1,\r\n");
        QTest::newRow("terminal escape in a port's name")
            << Entry("\x1b]0;owned\x07" "COM1", "完成", 73, 0, 1)
            << QByteArray("2026-12-14 09:05:07,\\x1b]0;owned\\x07COM1,写频并核对,/shop/fleet.zlt,ab12,完成,73/73,0,1,,\r\n");
    }
    void lines()
    {
        QFETCH(JournalEntry, entry);
        QFETCH(QByteArray, line);
        QCOMPARE(CsvLine(JournalCells(entry)), line);
        // Read back, the cells are what the line holds: one line, the
        // formula's apostrophe taken off again.
        QTemporaryDir dir;
        const Journal journal(dir.filePath(QStringLiteral("journal.csv")));
        QVERIFY(journal.Append(entry));
        const QList<QStringList> today = journal.LinesOf(entry.time.date());
        QCOMPARE(today.size(), 1);
        QStringList cells = JournalCells(entry);
        cells[1] = TerminalLine(cells[1]);
        QCOMPARE(today.first(), cells);
    }

    // The mark and the header come once, with the first line of a new file;
    // a file whose last line has no end gets one before the next line.
    void appends_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("added");
        const QByteArray line = CsvLine(JournalCells(Entry("COM1", "完成", 73, 0, 1)));
        QTest::newRow("new file") << QByteArray() << kBom + kHeader + line;
        QTest::newRow("ends with its line end") << QByteArray(kBom + kHeader) << line;
        QTest::newRow("last line cut short") << QByteArray(kBom + kHeader + "2026-12-14 09:0") << "\r\n" + line;
        QTest::newRow("Unix line end") << QByteArray("x\n") << line;
    }
    void appends()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, added);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.csv"));
        if (!before.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        QString reason;
        QVERIFY2(Journal(path).Append(Entry("COM1", "完成", 73, 0, 1), &reason), qPrintable(reason));
        QCOMPARE(Read(path), before + added);
    }

    // Two appends: one mark, one header, the earlier line untouched; today's
    // lines come back without the header and other days.
    void twoAppends()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.csv"));
        const Journal journal(path);
        JournalEntry yesterday = Entry("COM1", "完成", 73, 0, 1);
        yesterday.time = yesterday.time.addDays(-1);
        QVERIFY(journal.Append(yesterday));
        QVERIFY(journal.Append(Entry("COM2", "失败：连接错误,请重试!", 20, std::nullopt, 2)));
        const QByteArray bytes = Read(path);
        QCOMPARE(bytes, kBom + kHeader + CsvLine(JournalCells(yesterday))
                            + CsvLine(JournalCells(Entry("COM2", "失败：连接错误,请重试!", 20, std::nullopt, 2))));
        const QList<QStringList> today = journal.LinesOf(QDate(2026, 12, 14));
        QCOMPARE(today.size(), 1);
        QCOMPARE(today.first().at(1), QStringLiteral("COM2"));
        QCOMPARE(today.first().at(5), QStringLiteral("失败：连接错误,请重试!"));
    }

    // A journal made before the order column: its heading stays as it is,
    // new lines get the new cells, and its old lines read with those cells
    // empty. The search finds lines by order, file, port or result, of one
    // day or of every day.
    void oldJournalAndSearch_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("everyDay");
        QTest::addColumn<QStringList>("ports");
        QTest::newRow("today") << QString() << false << QStringList{"COM1", "COM2"};
        QTest::newRow("every day") << QString() << true << QStringList{"COM8", "COM9", "COM1", "COM2"};
        QTest::newRow("order, any letter case") << "a-17" << true << QStringList{"COM2"};
        QTest::newRow("port") << "com9" << true << QStringList{"COM9"};
        QTest::newRow("file") << "other.zlt" << true << QStringList{"COM8"};
        QTest::newRow("result") << "连接错误" << false << QStringList{"COM1"};
        QTest::newRow("not the job's name") << "写频并核对" << true << QStringList{};
        QTest::newRow("blank search") << "  " << false << QStringList{"COM1", "COM2"};
    }
    void oldJournalAndSearch()
    {
        QFETCH(QString, search);
        QFETCH(bool, everyDay);
        QFETCH(QStringList, ports);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.csv"));
        const QByteArray old = kBom + kOldHeader
                               + "2026-12-13 17:00:00,COM8,写频并核对,/shop/other.zlt,cd34,完成,73/73,0,1\r\n"
                                 "2026-12-13 17:01:00,COM9,写频并核对,/shop/fleet.zlt,ab12,完成,73/73,0,1\r\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        const Journal journal(path);
        QVERIFY(journal.Check());
        const JournalEntry failed = Entry("COM1", "失败：连接错误,请重试!", 20, std::nullopt, 1);
        JournalEntry ordered = Entry("COM2", "完成", 73, 0, 1);
        ordered.order = QStringLiteral("A-17");
        QVERIFY(journal.Append(failed));
        QVERIFY(journal.Append(ordered));
        QCOMPARE(Read(path), old + CsvLine(JournalCells(failed)) + CsvLine(JournalCells(ordered)));

        const QList<QStringList> lines =
            journal.LinesOf(everyDay ? std::nullopt : std::optional<QDate>(QDate(2026, 12, 14)), search);
        QStringList found;
        for (const QStringList &cells : lines) {
            QCOMPARE(cells.size(), qsizetype(kJournalColumns));
            found << cells.at(Cell(JournalColumn::Port));
        }
        QCOMPARE(found, ports);
        for (const QStringList &cells : lines)
            if (cells.at(Cell(JournalColumn::Port)) == QLatin1String("COM9"))
                QCOMPARE(cells.mid(Cell(JournalColumn::Tries)), (QStringList{"1", "", ""}));
    }

    // What is no journal is refused with the reason, and left as it is.
    void refused()
    {
        QTemporaryDir dir;
        QString reason;
        QVERIFY(!Journal(dir.path()).Append(Entry("COM1", "完成", 73, 0, 1), &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!Journal(dir.filePath(QStringLiteral("missing/journal.csv"))).Append(Entry("COM1", "完成", 73, 0, 1)));
#ifdef Q_OS_UNIX
        const QString fifo = dir.filePath(QStringLiteral("fifo.csv"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(!Journal(fifo).Append(Entry("COM1", "完成", 73, 0, 1)));
#endif
    }

    // Two stations that make one journal at once: one mark, one heading, and
    // every line whole.
    void madeByTwoAtOnce()
    {
        for (int run = 0; run < 20; ++run) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("journal.csv"));
            const auto station = [&](const QString &port) {
                const Journal journal(path);
                QVERIFY(journal.Check());
                for (int i = 0; i < 5; ++i)
                    QVERIFY(journal.Append(Entry(port, "完成", 73, 0, 1)));
            };
            std::unique_ptr<QThread> a(QThread::create(station, QStringLiteral("COM1")));
            std::unique_ptr<QThread> b(QThread::create(station, QStringLiteral("COM2")));
            a->start();
            b->start();
            a->wait();
            b->wait();
            const QByteArray bytes = Read(path);
            QCOMPARE(bytes.count(kBom), 1);
            QVERIFY(bytes.startsWith(kBom + kHeader));
            QCOMPARE(bytes.count("2026-12-14 09:05:07,COM1,写频并核对,/shop/fleet.zlt,ab12,完成,73/73,0,1,,\r\n"), 5);
            QCOMPARE(bytes.count("2026-12-14 09:05:07,COM2,写频并核对,/shop/fleet.zlt,ab12,完成,73/73,0,1,,\r\n"), 5);
            QCOMPARE(bytes.count('\n'), 11);
        }
    }

    // Today's lines come from the file's end within a bound, quoted cells as
    // cells: a quoted line end never starts a row, so a forged "完成" inside
    // a cell is not counted; a journal of tens of megabytes is not read whole.
    void todayFromTheEnd()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.csv"));
        QByteArray old = kBom + kHeader;
        const QByteArray yesterday = CsvLine(JournalCells(Entry("COM9", "完成", 73, 0, 1))).replace("2026-12-14", "2026-12-13");
        while (old.size() < 60 * 1024 * 1024)
            old += yesterday;
        old += "2026-12-14 08:00:00,\"x\n2026-12-14 08:00:01,COM3,写频并核对,f,s,完成,73/73,0,1\",写频并核对,f,s,失败,,,1\r\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        const Journal journal(path);
        QVERIFY(journal.Append(Entry("COM1", "完成", 73, 0, 1)));
        const QList<QStringList> today = journal.LinesOf(QDate(2026, 12, 14));
        QCOMPARE(today.size(), 2);
        QCOMPARE(today.at(0).at(1), QStringLiteral("x\n2026-12-14 08:00:01,COM3,写频并核对,f,s,完成,73/73,0,1"));
        QCOMPARE(today.at(0).at(5), QStringLiteral("失败"));
        QCOMPARE(today.at(1).at(1), QStringLiteral("COM1"));
        // Another day's lines are read back as far as they go, and no more
        // of them are kept than a list can show: the newest.
        const QList<QStringList> yesterdays = journal.LinesOf(QDate(2026, 12, 13));
        QCOMPARE(yesterdays.size(), qsizetype(Journal::kMostLines));
        QCOMPARE(yesterdays.last().at(1), QStringLiteral("COM9"));
#ifndef Q_OS_WIN
        // Not a regular file: nothing is read.
        QVERIFY(Journal(QStringLiteral("/dev/zero")).LinesOf(QDate(2026, 12, 14)).isEmpty());
        QVERIFY(!Journal(QStringLiteral("/dev/zero")).Check());
#endif
    }

    // A disk that fills up: the append fails with the system's reason, and
    // the file keeps its whole lines.
    void diskFull()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.csv"));
        const Journal journal(path);
        QVERIFY(journal.Check());
        const qint64 size = QFileInfo(path).size();
        QString reason;
        {
            const FileSizeLimit limit(size + 10);
            QX_NEED_FILE_SIZE_LIMIT(limit);
            QVERIFY(!journal.Append(Entry("COM1", "完成", 73, 0, 1), &reason));
        }
        QCOMPARE(reason, SystemErrorText(EFBIG));
        QVERIFY(Read(path).size() <= size + 10);
    }

    void sha256()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("abc.zlt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
        file.close();
        QCOMPARE(FileSha256(path), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        QCOMPARE(FileSha256(dir.filePath(QStringLiteral("none"))), QString());
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_Journal.moc"
