/*
 * Checks, without any window, the text helpers and the data model behind the configuration: how
 * frequency and tone texts are read as numbers, how channel record fields are cut and padded, what
 * the channel list rows show, the fixed choice lists and the start state of a new configuration.
 * Each slot calls the helpers directly and compares them with literal expectations. The slots
 * ending in _data feed one table row per case to the slot of the same name. Only
 * leadingNumberIgnoresLocale touches shared state, the default locale.
 */
#include "support/Channels.h"
#include "config/ChannelRecord.h"
#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/RadioConfiguration.h"

#include <QtTest>

class ConfigModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // LeadingNumber skips leading blanks, reads digits and at most one point, and stops at the
    // first other character; with no leading number it gives 0. So "1.2.3" stops at the second
    // point and gives 1.2, and "400..1" stops after "400." and gives 400.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("frequency with blanks") << QStringLiteral("146.525  ") << 146.525;
        QTest::newRow("leading blanks") << QStringLiteral("  88.5") << 88.5;
        QTest::newRow("DCS") << QStringLiteral("D023N") << 0.0;
        QTest::newRow("OFF") << QStringLiteral("OFF") << 0.0;
        QTest::newRow("blank") << QStringLiteral("     ") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("two points") << QStringLiteral("400..1") << 400.0;
        QTest::newRow("stops at letter") << QStringLiteral("67.0Hz") << 67.0;
        QTest::newRow("second point ends") << QStringLiteral("1.2.3") << 1.2;
        QTest::newRow("leading point") << QStringLiteral(".5") << 0.5;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // QCOMPARE on doubles compares fuzzily, so the parsed value need not match the literal bit
        // for bit.
        QCOMPARE(LeadingNumber(text), expected);
    }

    // The German locale writes a comma as the decimal sign, but both helpers must keep the point.
    // 14652500 units at five decimals print in shortest form as "146.525", not "146.52500".
    void leadingNumberIgnoresLocale()
    {
        // A default-constructed QLocale copies the current default, so it can be set back
        // afterwards.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(LeadingNumber(QStringLiteral("146.525")), 146.525);
        QCOMPARE(ShortestDecimalText(14652500, 5), QStringLiteral("146.525"));
        QLocale::setDefault(saved);
    }

    // FrequencyUnits counts in units of the fifth decimal, so 145.525 gives 14552500. An exact
    // half at the sixth decimal goes to the even neighbour: 40001124.5 stays 40001124 and
    // 40001125.5 becomes 40001126. Any digit beyond the half rounds up, giving 40001125.
    void frequencyUnits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("units");
        QTest::newRow("exact") << QStringLiteral("145.525") << qint64(14552500);
        QTest::newRow("half goes to even, down") << QStringLiteral("400.011245") << qint64(40001124);
        QTest::newRow("half goes to even, up") << QStringLiteral("400.011255") << qint64(40001126);
        QTest::newRow("above half") << QStringLiteral("400.0112451") << qint64(40001125);
        QTest::newRow("blank") << QStringLiteral("         ") << qint64(0);
        // Text too large for qint64 gives its maximum instead of wrapping.
        QTest::newRow("huge integer saturates") << QStringLiteral("99999999999999999999999") << std::numeric_limits<qint64>::max();
        // Sixty zeros after the point put the 1 far below one unit, so it rounds to 0.
        QTest::newRow("tiny") << QStringLiteral("0.") + QString(60, QLatin1Char('0')) + QStringLiteral("1") << qint64(0);
    }
    void frequencyUnits()
    {
        QFETCH(QString, text);
        QFETCH(qint64, units);
        QCOMPARE(FrequencyUnits(text), units);
    }

    // What every reader of a frequency or tone cell counts as a number, and
    // its decimals (looked at only for a plain number).
    void plainNumber_data()
    {
        // A plain number is digits with at most one point and at least one digit. No sign, blank,
        // exponent or letter is allowed. Its decimals are the digits after the point, so "400."
        // has 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<int>("decimals");
        QTest::newRow("frequency") << QStringLiteral("146.525") << true << 3;
        QTest::newRow("fixed form") << QStringLiteral("146.52500") << true << 5;
        QTest::newRow("whole tone") << QStringLiteral("67") << true << 0;
        QTest::newRow("point at the end") << QStringLiteral("400.") << true << 0;
        QTest::newRow("point in front") << QStringLiteral(".5") << true << 1;
        QTest::newRow("point alone") << QStringLiteral(".") << false << 0;
        QTest::newRow("empty") << QString() << false << 0;
        QTest::newRow("two points") << QStringLiteral("1.2.3") << false << 0;
        QTest::newRow("plus sign") << QStringLiteral("+1") << false << 0;
        QTest::newRow("minus sign") << QStringLiteral("-1") << false << 0;
        QTest::newRow("blank in front") << QStringLiteral(" 1") << false << 0;
        QTest::newRow("blank behind") << QStringLiteral("1 ") << false << 0;
        QTest::newRow("exponent") << QStringLiteral("1e3") << false << 0;
        QTest::newRow("hexadecimal") << QStringLiteral("0x1F") << false << 0;
        QTest::newRow("DCS code") << QStringLiteral("D023N") << false << 0;
    }
    void plainNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, plain);
        QFETCH(int, decimals);
        QCOMPARE(IsPlainNumber(text), plain);
        // DecimalsOf is checked only for plain texts; for the others the column holds 0 unused.
        if (plain)
            QCOMPARE(DecimalsOf(text), decimals);
    }

    // NormaliseTone adds ".0" to a whole tone from 67 to 250 and cuts "100.00" to "100.0". Numbers
    // outside that range come back unchanged. So do OFF, DCS codes and blanks, trailing blanks
    // included. "67   " loses its blanks because it is a tone in range.
    void normaliseTone_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole 88") << QStringLiteral("88") << QStringLiteral("88.0");
        QTest::newRow("88.5 stays") << QStringLiteral("88.5") << QStringLiteral("88.5");
        QTest::newRow("66 below range") << QStringLiteral("66") << QStringLiteral("66");
        QTest::newRow("251 above range") << QStringLiteral("251") << QStringLiteral("251");
        QTest::newRow("100.00") << QStringLiteral("100.00") << QStringLiteral("100.0");
        QTest::newRow("67 lower end") << QStringLiteral("67   ") << QStringLiteral("67.0");
        QTest::newRow("250 upper end") << QStringLiteral("250") << QStringLiteral("250.0");
        QTest::newRow("250.3 stays") << QStringLiteral("250.3") << QStringLiteral("250.3");
        QTest::newRow("OFF") << QStringLiteral("OFF  ") << QStringLiteral("OFF  ");
        QTest::newRow("DCS") << QStringLiteral("D023N") << QStringLiteral("D023N");
        QTest::newRow("blank") << QStringLiteral("     ") << QStringLiteral("     ");
    }
    void normaliseTone()
    {
        QFETCH(QString, tone);
        QFETCH(QString, expected);
        QCOMPARE(NormaliseTone(tone), expected);
    }

    // ChannelRowTexts formats a numeric frequency with three whole digits and five decimals,
    // rounding "1.1234567" to "001.12346". A non-numeric frequency is shown as stored, padded to
    // the nine-character field. An empty transmit frequency gives an empty column. The tone and
    // flag columns are one blank wider than their fields, so "No " shows as "No  ".
    void channelRowTexts_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("rxColumn");
        QTest::addColumn<QString>("txColumn");
        QTest::newRow("decoded and whole") << QStringLiteral("146.525") << QStringLiteral("440") << QStringLiteral("146.52500") << QStringLiteral("440.00000");
        QTest::newRow("zero") << QStringLiteral("0") << QString() << QStringLiteral("000.00000") << QString();
        QTest::newRow("not a number") << QStringLiteral("400..1") << QStringLiteral("abc") << QStringLiteral("400..1   ") << QStringLiteral("abc      ");
        QTest::newRow("rounded to five decimals") << QStringLiteral("1.1234567") << QStringLiteral("12.5") << QStringLiteral("001.12346") << QStringLiteral("012.50000");
    }
    void channelRowTexts()
    {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, rxColumn);
        QFETCH(QString, txColumn);
        ChannelRecord record = MakeChannel(rx, tx, QStringLiteral("67.0"), QStringLiteral("D023N"),
                                           QStringLiteral("No "), QStringLiteral("Yes"));
        const ChannelRecord before = record;
        const RowTexts texts = ChannelRowTexts(record);
        QCOMPARE(texts[0], rxColumn);
        QCOMPARE(texts[1], txColumn);
        QCOMPARE(texts[2], QStringLiteral("67.0  "));
        QCOMPARE(texts[3], QStringLiteral("D023N "));
        QCOMPARE(texts[4], QStringLiteral("No  "));
        QCOMPARE(texts[5], QStringLiteral("Yes "));
        // Building the row texts must leave the record itself unchanged.
        QCOMPARE(record, before);
    }

    // A new record holds every field as blanks of that field's width. Setters cut longer text to
    // the width, so "146.5250000" keeps nine characters as "146.52500", and pad shorter text with
    // blanks. A leading NUL counts as an ordinary character of the four-character name.
    void fieldsAreCutAndPadded()
    {
        ChannelRecord record;
        for (ChannelField f : kAllChannelFields)
            QCOMPARE(record.Get(f), QString(FieldWidth(f), QLatin1Char(' ')));
        record.SetRxFrequency(QStringLiteral("146.5250000"));
        QCOMPARE(record.RxFrequency(), QStringLiteral("146.52500"));
        record.SetRxTone(QStringLiteral("67.0"));
        QCOMPARE(record.RxTone(), QStringLiteral("67.0 "));
        record.SetName(QString(QChar(0)) + QStringLiteral("ABCD"));
        QCOMPARE(record.Name(), QString(QChar(0)) + QStringLiteral("ABC"));
        record.SetBusyLock(QStringLiteral("No"));
        QCOMPARE(record.BusyLock(), QStringLiteral("No "));
    }

    // A record is empty while its receive frequency is blank or zero. ClearChannel blanks the
    // receive frequency and tone here but keeps the name.
    void emptyChannel()
    {
        ChannelRecord record;
        QVERIFY(record.IsEmpty());
        record.SetRxFrequency(QStringLiteral("0"));
        QVERIFY(record.IsEmpty());
        record.SetRxFrequency(QStringLiteral("145.5"));
        QVERIFY(!record.IsEmpty());
        record.SetName(QStringLiteral("AB"));
        record.SetRxTone(QStringLiteral("67.0"));
        ClearChannel(record);
        QCOMPARE(record.Name(), QStringLiteral("AB  "));
        QCOMPARE(record.RxFrequency(), QString(9, QLatin1Char(' ')));
        QCOMPARE(record.RxTone(), QString(5, QLatin1Char(' ')));
    }

    void toneList()
    {
        const QStringList &tones = ToneChoices();
        QCOMPARE(tones.size(), 204);
        QCOMPARE(tones.first(), QStringLiteral("OFF"));
        QCOMPARE(tones.at(1), QStringLiteral("67.0"));
        QCOMPARE(tones.at(39), QStringLiteral("250.3"));
        QCOMPARE(tones.at(40), QStringLiteral("D023N"));
        QCOMPARE(tones.at(121), QStringLiteral("D754N"));
        QCOMPARE(tones.at(122), QStringLiteral("D023I"));
        QCOMPARE(tones.last(), QStringLiteral("D754I"));
        QCOMPARE(QSet<QString>(tones.begin(), tones.end()).size(), 204);
        for (const QString &tone : tones)
            QVERIFY2(tone.size() <= 5, qPrintable(tone));
    }

    // Each band's limits printed as "lower-upperMHz" must give back its label. BandPosition
    // ignores surrounding blanks but matches case exactly. BandLimits gives an empty result for
    // unknown text.
    void bandTable()
    {
        const QStringList bands = BandChoices();
        QCOMPARE(bands, (QStringList{"136-150MHz", "150-174MHz", "400-420MHz", "406-430MHz", "450-470MHz",
                                     "470-490MHz", "490-512MHz"}));
        for (int i = 0; i < bands.size(); ++i) {
            QCOMPARE(BandPosition(bands[i]), i);
            const auto limits = BandLimits(bands[i]);
            QVERIFY(limits);
            QCOMPARE(QStringLiteral("%1-%2MHz").arg(limits->lower).arg(limits->upper), bands[i]);
        }
        QCOMPARE(BandPosition(QStringLiteral(" 450-470MHz ")), 4);
        QCOMPARE(BandPosition(QStringLiteral("450-470mhz")), -1);
        QVERIFY(!BandLimits(QStringLiteral("")));
    }

    // A new configuration starts on the band at index 2 with every scan flag and scan-list entry
    // off. Its priority choice list holds OFF alone, and every channel equals a default blank
    // record.
    void startState()
    {
        const RadioConfiguration c;
        QCOMPARE(c.Model(), QStringLiteral("QX-914B"));
        QCOMPARE(c.Band(), QStringLiteral("400-420MHz"));
        QCOMPARE(c.BandIndex(), 2);
        QCOMPARE(c.Bandwidth(), QStringLiteral("Wide"));
        QCOMPARE(c.SquelchLevel(), QStringLiteral("5级"));
        QCOMPARE(c.TimeOutTimer(), QStringLiteral("180秒"));
        QCOMPARE(c.MonitorKey(), QStringLiteral("SQ off"));
        QCOMPARE(c.PriorityChannel(), QStringLiteral("OFF"));
        QCOMPARE(c.ScanMode(), QStringLiteral("载波控制方式"));
        QCOMPARE(c.DwellTime(), QStringLiteral("5.0秒"));
        QCOMPARE(c.BackScanTime(), QStringLiteral("5.0秒"));
        QCOMPARE(c.RevertChannel(), QStringLiteral("Last call"));
        QVERIFY(c.BatterySave());
        QVERIFY(c.Beep());
        QVERIFY(!c.ChannelScan());
        QVERIFY(!c.PriorityScan());
        QVERIFY(!c.FixFlag());
        for (int i = 0; i < kScanListSize; ++i)
            QVERIFY(!c.ScanListEntry(i));
        QCOMPARE(c.PriorityChannelChoices(), QStringList{QStringLiteral("OFF")});
        for (int index = 1; index <= ChannelTable::kCount; ++index)
            QCOMPARE(c.Channels()[index], ChannelRecord());
    }

    // ChannelName pads the number to two digits after "CH".
    void settingChoices()
    {
        QCOMPARE(SquelchLevelChoices().first(), QStringLiteral("0级"));
        QCOMPARE(SquelchLevelChoices().last(), QStringLiteral("9级"));
        QCOMPARE(TimeOutTimerChoices().size(), 10);
        QCOMPARE(TimeOutTimerChoices().last(), QStringLiteral("300秒"));
        QCOMPARE(DwellTimeChoices().size(), 14);
        QCOMPARE(DwellTimeChoices().at(10), QStringLiteral("10.0秒"));
        QCOMPARE(BackScanTimeChoices().size(), 10);
        QCOMPARE(ChannelName(7), QStringLiteral("CH07"));
        QCOMPARE(ChannelName(15), QStringLiteral("CH15"));
    }
};

QTEST_GUILESS_MAIN(ConfigModelTest)
#include "tst_ConfigModel.moc"
