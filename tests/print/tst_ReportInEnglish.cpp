// The printed report in English: the same lines at the same places as in
// Chinese, English headings and labels, the multiple-choice settings' values
// in the English window's words, and the other values (bands, channels,
// check boxes as True and False) as the configuration holds them.

#include "base/Language.h"
#include "print/ReportLayout.h"

#include <QtTest>

namespace {

// Channel scan and priority scan are on, so the whole scan part prints. Scan-list index 4 is
// zero-based, which makes CH05 the one scanned channel and the only text of the scan-list row.
RadioConfiguration Scanning()
{
    RadioConfiguration config;
    config.SetFlag(FlagSetting::ChannelScan, true);
    config.SetFlag(FlagSetting::PriorityScan, true);
    config.SetFlag(FlagSetting::Beep, false);
    config.SetText(TextSetting::PriorityChannel, QStringLiteral("CH05"));
    config.SetText(TextSetting::ScanMode, QStringLiteral("时间控制方式"));
    config.SetText(TextSetting::DwellTime, QStringLiteral("2.0秒"));
    config.SetText(TextSetting::BackScanTime, QStringLiteral("12秒"));  // from a file: outside the list
    config.SetScanListEntry(4, true);
    return config;
}

// Switches the texts to `language`, takes the layout and then switches back to Chinese. Because of
// that, the order of the two calls in a test does not matter. A language without texts stops the
// whole run through qFatal rather than failing one row.
QList<ReportText> LayoutIn(Language language, const RadioConfiguration &config)
{
    if (!UseLanguage(language))
        qFatal("no texts for %s", qPrintable(LanguageCode(language)));
    const QList<ReportText> page = ReportLayout(config);
    UseLanguage(Language::Chinese);
    return page;
}

} // namespace

class ReportInEnglishTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row names one text by its place (y, then x) on the layout's scale, with its expected
    // English wording. Values that Scanning() leaves alone (Wide, level 5, 180 s) come from the
    // start configuration. The back-scan row shows a label translated while a value outside the
    // list keeps its Chinese unit.
    void sameLinesEnglishLabels_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("english");
        QTest::newRow("model heading") << 10 << 50 << "Model selection:";
        QTest::newRow("model") << 20 << 66 << "Model: QX-914B    Band: 400-420MHz    Bandwidth: Wide";
        QTest::newRow("squelch") << 50 << 66 << "Squelch level: Level 5    Battery save: True";
        QTest::newRow("time-out") << 60 << 66 << "Time-out timer (TOT): 180 s    Beep: False";
        QTest::newRow("scan mode") << 100 << 66 << "Scan mode: Time";
        QTest::newRow("priority") << 110 << 66 << "Priority scan: True    Priority channel: CH05";
        QTest::newRow("scan times") << 120 << 66 << QString::fromUtf8("Dwell time: 2.0 s    Back-scan time: 12秒");
        QTest::newRow("revert channel") << 130 << 66 << "Revert channel: Last call";
        QTest::newRow("scan list heading") << 140 << 50 << "Channels scanned:";
        QTest::newRow("scan list") << 150 << 66 << "CH05";
        // Scan is on, so the channel part sits 60 lower: the column titles are at 130 + 60 = 190,
        // and x 291 = 66 + 45 × 5 is the sixth column.
        QTest::newRow("column title") << 190 << 291 << "Busy lock";
        // The first channel row is at 190 + 20 = 210.
        QTest::newRow("channel row") << 210 << 66 << "CH01";
    }
    // Both layouts must agree entry by entry on place and boldness, so only the wording may
    // differ. find_if then takes the first text at (x, y), which at (66, 150) is the one scan-list
    // entry.
    void sameLinesEnglishLabels()
    {
        QFETCH(int, y);
        QFETCH(int, x);
        QFETCH(QString, english);
        const QList<ReportText> chinese = LayoutIn(Language::Chinese, Scanning());
        const QList<ReportText> inEnglish = LayoutIn(Language::English, Scanning());
        QCOMPARE(inEnglish.size(), chinese.size());
        for (qsizetype i = 0; i < chinese.size(); ++i) {
            QCOMPARE(inEnglish[i].x, chinese[i].x);
            QCOMPARE(inEnglish[i].y, chinese[i].y);
            QCOMPARE(inEnglish[i].bold, chinese[i].bold);
        }
        const auto at = std::find_if(inEnglish.begin(), inEnglish.end(),
                                     [&](const ReportText &text) { return text.x == x && text.y == y; });
        QVERIFY(at != inEnglish.end());
        QCOMPARE(at->text, english);
    }
};

QTEST_GUILESS_MAIN(ReportInEnglishTest)
#include "tst_ReportInEnglish.moc"
