/*
 * Tests ReportLayout, which turns a RadioConfiguration into an ordered list of texts placed on a
 * 400 × 650 scale, with bold headings at x 50 and lines at x 66. The channel table is laid out in
 * columns 45 apart. Between cuts the page into bands of y in print order, and RowAt reads one
 * channel row while checking each cell's x. CheckChannelPartAt checks the whole table wherever the
 * scan part pushed it. Each test builds a configuration directly and compares exact texts, padding
 * blanks included. The scan part's tests also check the shift d, which is 0 or 60, that the scan
 * part imposes on everything below it.
 */
#include "support/Channels.h"
#include "config/Choices.h"
#include "print/ReportLayout.h"

#include <QtTest>

// Lets ReportText, and the QList<ReportText> column of scanPart_data, travel through the test data
// table.
Q_DECLARE_METATYPE(ReportText)

// A report text for failure messages: the text in quotes (blanks visible),
// its place and whether it is bold.
static QString Describe(const ReportText &t)
{
    // The quotes make padding blanks visible in failure messages, so a five-blank tone cell can be
    // told apart from an empty text.
    return QStringLiteral("\"%1\" at (%2, %3)%4")
        .arg(t.text)
        .arg(t.x)
        .arg(t.y)
        .arg(t.bold ? QStringLiteral(" bold") : QString());
}

// QCOMPARE finds this overload for ReportText, so a failed comparison prints both sides through
// Describe; the test library frees the string that QTest::toString allocates.
char *toString(const ReportText &t)
{
    return QTest::toString(Describe(t));
}

namespace {

// ReportText is built in member order: text, x, y, bold. Every heading is bold at x 50.
ReportText Heading(const QString &text, int y)
{
    return {text, 50, y, true};
}

// A plain line is never bold; its x differs between lines (66) and table cells (66 + 45 × column).
ReportText Line(const QString &text, int x, int y)
{
    return {text, x, y, false};
}

// The texts of the page whose top edge lies in [top, bottom), in print order.
QList<ReportText> Between(const QList<ReportText> &page, int top, int bottom)
{
    // Keeps the page's order, so comparing a band against an expected list also checks the order
    // in which the layout emits texts.
    QList<ReportText> part;
    for (const ReportText &t : page)
        if (t.y >= top && t.y < bottom)
            part.append(t);
    return part;
}

// The seven texts of one channel row at y, left to right.
QStringList RowAt(const QList<ReportText> &page, int y)
{
    QStringList cells;
    // The band [y, y + 1) takes only texts whose y equals y. Cell n must sit at x 66 + 45 × n; the
    // third cell, for example, sits at 156. It must also not be bold. The first misplaced text
    // replaces the whole result with one "misplaced:" entry, so the comparison shows it.
    for (const ReportText &t : Between(page, y, y + 1)) {
        if (t.x != 66 + 45 * static_cast<int>(cells.size()) || t.bold)
            return {QStringLiteral("misplaced: ") + Describe(t)};
        cells << t.text;
    }
    return cells;
}

// The channel table's column headings, expected in this order as the row at 130 + d.
const QStringList kColumnHeadings = {"信道", "接收频率MHz", "发射频率MHz", "接收亚音", "发射亚音", "繁忙锁定",
                                     "Shift"};

// The channel part of the page: its heading, the column headings and the
// 16 rows, shifted down by d.
void CheckChannelPartAt(const QList<ReportText> &page, int d)
{
    // The bottom edge of 651 takes everything to the page's foot. That is 1 heading, 7 column
    // headings and 16 rows of 7 cells, 120 texts in all. A stray text below the table, such as a
    // test-channel row, changes the count.
    const QList<ReportText> part = Between(page, 120 + d, 651);
    QCOMPARE(part.size(), 1 + 7 + 16 * 7);
    QCOMPARE(part.first(), Heading("信道参数：", 120 + d));
    QCOMPARE(RowAt(page, 130 + d), kColumnHeadings);
    // Rows are 20 apart: channel i is at 130 + d + 20i, so with d 60 channel 16 is at 510. Only
    // each row's name cell is checked here.
    for (int i = 1; i <= 16; ++i)
        QCOMPARE(RowAt(page, 130 + d + 20 * i).value(0), ChannelName(i));
}

} // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The start configuration prints steps 1 to 8 and the channel table right
    // under the scan heading, every text exactly as the report table has it.
    void startConfigurationPage()
    {
        // A default-constructed configuration is the start configuration every other test changes.
        const RadioConfiguration config;
        const QList<ReportText> page = ReportLayout(config);

        QList<ReportText> expected = {
            Heading("机型选择：", 10),
            Line("机型：QX-914B    频段：400-420MHz    段宽：Wide", 66, 20),
            Heading("功能设置：", 40),
            Line("噪音级数：5级    省电功能：True", 66, 50),
            Line("发射限时TOT：180秒    Beep标志：True", 66, 60),
            Line("Monitor Key：SQ off", 66, 70),
            Heading("扫描设置：", 90),
            Line("信道扫描功能被关闭！", 66, 100),
            Heading("信道参数：", 120),
        };
        for (int c = 0; c < 7; ++c)
            expected << Line(kColumnHeadings[c], 66 + 45 * c, 130);
        // Empty fields print as fixed-width blanks: 9 for each frequency, 5 for each tone, and 3
        // for busy lock and for shift.
        const QStringList blankCells = {QString(9, ' '), QString(9, ' '), QString(5, ' '), QString(5, ' '),
                                        QString(3, ' '), QString(3, ' ')};
        for (int i = 1; i <= 16; ++i) {
            expected << Line(ChannelName(i), 66, 130 + 20 * i);
            for (int c = 0; c < 6; ++c)
                expected << Line(blankCells[c], 111 + 45 * c, 130 + 20 * i);
        }
        QCOMPARE(page, expected);
        // With scan off the last row, channel 16, lies at 130 + 20 × 16 = 450.
        QCOMPARE(page.last().y, 450);
    }

    // Steps 2, 4, 5 and 6: settings joined by four blanks, check boxes as
    // "True"/"False", and texts outside the lists of choices as held.
    void settingsLines_data()
    {
        QTest::addColumn<QString>("bandwidth");
        QTest::addColumn<QString>("squelch");
        QTest::addColumn<bool>("batterySave");
        QTest::addColumn<QString>("timeOut");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<QString>("monitorKey");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("narrow, both off")
            << "Narrow" << "0级" << false << "30秒" << false << "Monitor momentary"
            << QStringList{"机型：QX-914B    频段：470-490MHz    段宽：Narrow", "噪音级数：0级    省电功能：False",
                           "发射限时TOT：30秒    Beep标志：False", "Monitor Key：Monitor momentary"};
        QTest::newRow("save on, beep off")
            << "Wide" << "9级" << true << "300秒" << false << "off"
            << QStringList{"机型：QX-914B    频段：470-490MHz    段宽：Wide", "噪音级数：9级    省电功能：True",
                           "发射限时TOT：300秒    Beep标志：False", "Monitor Key：off"};
        // An empty time-out prints its label with nothing after the colon. Squelch and monitor-key
        // texts outside the choices print unchanged.
        QTest::newRow("texts from the radio outside the lists")
            << "Wide" << "12级" << false << "" << true << "Monitor Lock"
            << QStringList{"机型：QX-914B    频段：470-490MHz    段宽：Wide", "噪音级数：12级    省电功能：False",
                           "发射限时TOT：    Beep标志：True", "Monitor Key：Monitor Lock"};
    }
    void settingsLines()
    {
        QFETCH(QString, bandwidth);
        QFETCH(QString, squelch);
        QFETCH(bool, batterySave);
        QFETCH(QString, timeOut);
        QFETCH(bool, beep);
        QFETCH(QString, monitorKey);
        QFETCH(QStringList, lines);

        RadioConfiguration config;
        config.SetText(TextSetting::Band, "470-490MHz");
        config.SetText(TextSetting::Bandwidth, bandwidth);
        config.SetText(TextSetting::SquelchLevel, squelch);
        config.SetFlag(FlagSetting::BatterySave, batterySave);
        config.SetText(TextSetting::TimeOutTimer, timeOut);
        config.SetFlag(FlagSetting::Beep, beep);
        config.SetText(TextSetting::MonitorKey, monitorKey);

        const QList<ReportText> expected = {
            Heading("机型选择：", 10), Line(lines[0], 66, 20), Heading("功能设置：", 40), Line(lines[1], 66, 50),
            Line(lines[2], 66, 60),     Line(lines[3], 66, 70)};
        // The band stops at 90, just above the scan heading, so only the model and settings lines
        // are compared.
        QCOMPARE(Between(ReportLayout(config), 0, 90), expected);
    }

    // Steps 7 to 15: what the scan part holds, and where the channel part
    // starts below it.
    void scanPart_data()
    {
        QTest::addColumn<bool>("channelScan");
        QTest::addColumn<bool>("priorityScan");
        QTest::addColumn<QList<int>>("scanList");  // channels whose scan-list box is on
        QTest::addColumn<QList<ReportText>>("expected");
        QTest::addColumn<int>("d");

        // The scan lines are 10 apart from y 100, and the list heading and row follow at 140 and
        // 150. With scan on, the channel heading moves from 120 to 180, so d is 60 even when the
        // list is empty and neither list line prints.
        const ReportText mode = Line("扫描方式 ：时间控制方式", 66, 100);
        const ReportText priorityOff = Line("优先扫描：False", 66, 110);
        const ReportText priorityOn = Line("优先扫描：True    优先扫描信道：CH05", 66, 110);
        const ReportText times = Line("停留时间：2.5秒    回扫时间：1.0秒", 66, 120);
        const ReportText revert = Line("恢复信道：First add channel", 66, 130);
        const ReportText listHeading = Heading("参与扫描的信道：", 140);
        const ReportText off = Line("信道扫描功能被关闭！", 66, 100);

        // With channel scan off the other scan settings are not printed,
        // whatever they hold.
        QTest::newRow("scan off") << false << false << QList<int>{} << QList<ReportText>{off} << 0;
        QTest::newRow("scan off, priority and list held")
            << false << true << QList<int>{1, 5} << QList<ReportText>{off} << 0;
        QTest::newRow("scan on, priority off, empty list")
            << true << false << QList<int>{} << QList<ReportText>{mode, priorityOff, times, revert} << 60;
        QTest::newRow("scan on, priority on, empty list")
            << true << true << QList<int>{} << QList<ReportText>{mode, priorityOn, times, revert} << 60;
        QTest::newRow("scan on, three entries")
            << true << false << QList<int>{2, 5, 12}
            << QList<ReportText>{mode,        priorityOff, times, revert, listHeading, Line("CH02", 66, 150),
                                 Line("CH05", 86, 150), Line("CH12", 106, 150)}
            << 60;
        QTest::newRow("scan on, only CH15") << true << true << QList<int>{15}
                                            << QList<ReportText>{mode, priorityOn, times, revert, listHeading,
                                                                 Line("CH15", 66, 150)}
                                            << 60;

        QList<int> all;
        QList<ReportText> allExpected = {mode, priorityOff, times, revert, listHeading};
        // Scan-list entries share one row at y 150, 20 apart from x 66, so here CH15 lands at 66 +
        // 20 × 14 = 346.
        for (int k = 0; k < 15; ++k) {
            all << k + 1;
            allExpected << Line(ChannelName(k + 1), 66 + 20 * k, 150);
        }
        QTest::newRow("scan on, all fifteen") << true << false << all << allExpected << 60;
    }
    void scanPart()
    {
        QFETCH(bool, channelScan);
        QFETCH(bool, priorityScan);
        QFETCH(QList<int>, scanList);
        QFETCH(QList<ReportText>, expected);
        QFETCH(int, d);

        RadioConfiguration config;
        config.SetFlag(FlagSetting::ChannelScan, channelScan);
        config.SetFlag(FlagSetting::PriorityScan, priorityScan);
        config.SetText(TextSetting::PriorityChannel, "CH05");
        config.SetText(TextSetting::ScanMode, "时间控制方式");
        config.SetText(TextSetting::DwellTime, "2.5秒");
        config.SetText(TextSetting::BackScanTime, "1.0秒");
        config.SetText(TextSetting::RevertChannel, "First add channel");
        for (int channel : scanList)
            config.SetScanListEntry(channel - 1, true);

        const QList<ReportText> page = ReportLayout(config);
        // The scan heading is the same in every row, so it is added here rather than in the data.
        expected.prepend(Heading("扫描设置：", 90));
        // The band ends where the channel heading starts (120 + d), so it holds the scan part and
        // nothing else.
        QCOMPARE(Between(page, 90, 120 + d), expected);
        CheckChannelPartAt(page, d);
        // Every row below moves with the scan part: the last row is at 450 + d.
        QCOMPARE(page.last().y, 450 + d);
    }

    // Step 18: the cells of one channel row, formatted for print.
    void channelRow_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("fields");  // RxFrequency, RxTone, TxFrequency, TxTone, BusyLock, Shift
        QTest::addColumn<QStringList>("cells");   // the seven cells, left to right

        // Frequencies print with three integer digits and five decimals, so "99.5" becomes
        // "099.50000" and "1.1234567" rounds to "001.12346". Tones are padded to 5 characters, and
        // busy lock and shift to 3. A text that is no number, such as "1x2", is padded to 9 as it
        // stands.
        QTest::newRow("short frequencies in the fixed form, tones with their blank")
            << 1 << QStringList{"146.525", "67.0", "146.525", "D023N", "No", "Yes"}
            << QStringList{"CH01", "146.52500", "146.52500", "67.0 ", "D023N", "No ", "Yes"};
        QTest::newRow("receive and transmit frequencies in their own columns")
            << 7 << QStringList{"400.0125", "OFF", "410", "100.0", "Yes", "No"}
            << QStringList{"CH07", "400.01250", "410.00000", "OFF  ", "100.0", "Yes", "No "};
        QTest::newRow("zero and fewer than three integer digits")
            << 16 << QStringList{"0", "D754I", "99.5", "OFF", "Yes", "Yes"}
            << QStringList{"CH16", "000.00000", "099.50000", "D754I", "OFF  ", "Yes", "Yes"};
        QTest::newRow("more than five decimals rounded, fixed form kept")
            << 9 << QStringList{"1.1234567", "250.3", "146.52500", "", "No", "No"}
            << QStringList{"CH09", "001.12346", "146.52500", "250.3", "     ", "No ", "No "};
        QTest::newRow("no number: as stored, blanks included")
            << 3 << QStringList{"1x2", "", "", "", "", ""}
            << QStringList{"CH03", "1x2      ", "         ", "     ", "     ", "   ", "   "};
    }
    void channelRow()
    {
        QFETCH(int, channel);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, cells);

        RadioConfiguration config;
        // Channels() is indexed by channel number. Channel 4 is the row at 130 + 20 × 4 = 210.
        ChannelRecord &record = config.Channels()[channel];
        // The fields are passed in the table's column order: both frequencies, then both tones,
        // then busy lock and shift.
        record = MakeChannel(fields[0], fields[2], fields[1], fields[3], fields[4], fields[5]);
        const ChannelRecord stored = record;

        const QList<ReportText> page = ReportLayout(config);
        QCOMPARE(RowAt(page, 130 + 20 * channel), cells);
        // The padding and rounding happen only in the printed texts. The stored record must
        // compare equal afterwards.
        QCOMPARE(config.Channels()[channel], stored);
    }

    // A channel emptied with Delete prints blank cells, not the fixed form of zero.
    void clearedChannel()
    {
        RadioConfiguration config;
        ChannelRecord &record = config.Channels()[4];
        record.SetName("ab");
        record.SetRxFrequency("146.525");
        record.SetTxFrequency("146.525");
        record.SetRxTone("67.0");
        record.SetTxTone("D023N");
        record.SetBusyLock("Yes");
        record.SetShift("Yes");
        // After ClearChannel the frequency cells are blanks, whereas a stored "0" would print as
        // "000.00000".
        ClearChannel(record);

        QCOMPARE(RowAt(ReportLayout(config), 210),
                 (QStringList{"CH04", QString(9, ' '), QString(9, ' '), QString(5, ' '), QString(5, ' '),
                              QString(3, ' '), QString(3, ' ')}));
    }

    // Every normal channel prints on its own row; the test channels 17 to 32
    // never print, whichever of them hold data.
    void normalChannelsOnlyEachOnItsRow_data()
    {
        QTest::addColumn<bool>("channelScan");
        QTest::newRow("scan off") << false;
        QTest::newRow("scan on") << true;
    }
    void normalChannelsOnlyEachOnItsRow()
    {
        QFETCH(bool, channelScan);
        RadioConfiguration config;
        config.SetFlag(FlagSetting::ChannelScan, channelScan);
        // All 32 records hold data. The test channels 17 to 32 get the tone D023N and the
        // frequencies 417 to 432 and 467 to 482, which no normal channel uses (401 to 416 and 451
        // to 466). Any printed trace of them can therefore be found.
        for (int index = 1; index <= 32; ++index) {
            ChannelRecord &record = config.Channels()[index];
            record.SetRxFrequency(QString::number(400 + index));
            record.SetTxFrequency(QString::number(450 + index));
            record.SetRxTone(index > 16 ? "D023N" : "67.0");
        }

        const QList<ReportText> page = ReportLayout(config);
        const int d = channelScan ? 60 : 0;
        for (int i = 1; i <= 16; ++i) {
            const QStringList row = RowAt(page, 130 + d + 20 * i);
            // Channel i's row begins with its name, 400 + i and 450 + i in the fixed form, and the
            // padded tone "67.0 ".
            QCOMPARE(row.mid(0, 4), (QStringList{ChannelName(i), QStringLiteral("%1.00000").arg(400 + i),
                                                 QStringLiteral("%1.00000").arg(450 + i), "67.0 "}));
        }
        for (const ReportText &t : page) {
            QVERIFY2(!t.text.contains("D023N"), qPrintable(Describe(t)));
            // startsWith catches a test channel's frequency in any cell; channel 17, for example,
            // would print as "417.00000".
            for (int index = 17; index <= 32; ++index)
                QVERIFY2(!t.text.startsWith(QString::number(400 + index))
                             && !t.text.startsWith(QString::number(450 + index)),
                         qPrintable(Describe(t)));
        }
        CheckChannelPartAt(page, d);
    }
};

// ReportLayout needs no application object, so the tests run without one.
QTEST_APPLESS_MAIN(ReportLayoutTest)
#include "tst_ReportLayout.moc"
