// A shop's allow list: what it allows, what it finds outside it (naming the
// file's lines), and how a broken or hostile file is refused at its line.

#include "config/RadioConfiguration.h"
#include "files/AllowList.h"
#include "support/Channels.h"

#include <QtTest>

namespace {

// Two used channels and a used test channel.
RadioConfiguration Channels()
{
    // Channel 1 has a transmit frequency and OFF/67.0 tones, channel 2 is receive-only with a DCS
    // receive tone, and 17 uses 419.5 both ways with tones 67 and 88.5; every expected line below
    // depends on exactly these values.
    RadioConfiguration config;
    ChannelTable &c = config.Channels();
    c[1] = MakeChannel("401.25", "406.25", "OFF", "67.0", "No ", "No ");
    c[2] = MakeChannel("403.1", "", "D023N", "", "No ", "No ");
    c[17] = MakeChannel("419.5", "419.5", "67", "88.5", "No ", "No ");
    return config;
}

// Parses under the name shop.txt, which the expected lines quote; a refused file gives a single
// line, its fault text after "fault: ", so refusals and findings compare in the same string list.
QStringList FindingTexts(const QByteArray &file)
{
    const AllowListParse parsed = ParseAllowList(file, QStringLiteral("shop.txt"));
    if (!parsed.list)
        return {QStringLiteral("fault: ") + AllowListFaultText(parsed.fault)};
    QStringList lines;
    for (const Finding &finding : AllowListFindings(Channels(), *parsed.list))
        lines << FindingLine(finding);
    return lines;
}

}  // namespace

class AllowListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines");
        // One freq range limits receive and transmit alike and holds all four frequencies; the
        // upper-case TONE and the trailing # comment are accepted, and every tone in use is
        // listed.
        QTest::newRow("ranges that hold everything")
            << QByteArray("freq 400-420   # the licence\nTONE 67.0\ntone 88.5\ntone D023N\n") << QStringList{};
        // Tones compare by value, not text: "67" matches the channels' "67" and "67.0", and
        // "88.50" matches "88.5".
        QTest::newRow("a whole-number tone is the tone")
            << QByteArray("tone 67\ntone 88.50\ntone D023N\n") << QStringList{};
        QTest::newRow("receive limited, a range and a single value")
            << QByteArray("# site A\nrx 401.000-402.000\nrx 419.5\n")
            << QStringList{"CH02 接收频率MHz \"403.1\": 不在 shop.txt 允许的接收频率内（第 2, 3 行）"};
        // Spaces around the dash are allowed and both ends count as inside: 401.25 and 403.1 are
        // the receive range's ends, 406.25 and 419.5 the transmit range's.
        QTest::newRow("both ends of a range are allowed")
            << QByteArray("rx 401.25 - 403.1\nrx 419.5\ntx 406.25-419.5\n") << QStringList{};
        // Channel 2 has no transmit frequency, so there is nothing to judge; channel 1 sends on
        // the single allowed 406.25, channel 17's 419.5 does not match it.
        QTest::newRow("transmit limited: a receive-only channel passes")
            << QByteArray("tx 406.25\n") << QStringList{"CH17 发射频率MHz \"419.5\": 不在 shop.txt 允许的发射频率内（第 1 行）"};
        // Channel 1's OFF needs no entry and 67 matches 67.0; only D023N and 88.5 are left
        // outside.
        QTest::newRow("tones limited: OFF always passes")
            << QByteArray("tone 67.0\n")
            << QStringList{"CH02 接收亚音 \"D023N\": 不在 shop.txt 允许的亚音内（第 1 行）",
                           "CH17 发射亚音 \"88.5\": 不在 shop.txt 允许的亚音内（第 1 行）"};

        // A list without any entry would limit nothing: a shop's list
        // emptied by mistake is refused, not taken as "everything".
        const QStringList noEntry{"fault: 允许列表中没有任何条目"};
        QTest::newRow("empty") << QByteArray() << noEntry;
        QTest::newRow("comments and blank lines only") << QByteArray("# shop\r\n\r\n   # more\n") << noEntry;
        // Bytes before the first # and an indented #tone still leave no entry.
        QTest::newRow("entries commented out") << QByteArray("\xEF\xBB\xBF# rx 400-410\n  #tone 67.0\n") << noEntry;

        // Broken and hostile files: refused at their line.
        QTest::newRow("an unknown keyword") << QByteArray("rx 400-420\nband 400-420\n")
                                            << QStringList{"fault: 第 2 行: \"band\" 不是 rx、tx、freq 或 tone"};
        QTest::newRow("a keyword without a value") << QByteArray("\n\ntone   # none\n")
                                                   << QStringList{"fault: 第 3 行: tone 后面缺少值"};
        QTest::newRow("a frequency that is no number")
            << QByteArray("rx 4O1.5\n") << QStringList{"fault: 第 1 行: \"4O1.5\" 不是以 MHz 为单位的频率或频率范围（如 400.125 或 400-410）"};
        QTest::newRow("six decimals") << QByteArray("rx 401.123456\n")
                                      << QStringList{"fault: 第 1 行: \"401.123456\" 不是以 MHz 为单位的频率或频率范围（如 400.125 或 400-410）"};
        QTest::newRow("a range the wrong way round") << QByteArray("tx 410-400\n")
                                                     << QStringList{"fault: 第 1 行: 范围 \"410-400\" 的下限大于上限"};
        QTest::newRow("an open range") << QByteArray("tx 410-\n")
                                       << QStringList{"fault: 第 1 行: \"410-\" 不是以 MHz 为单位的频率或频率范围（如 400.125 或 400-410）"};
        QTest::newRow("a tone that is no tone") << QByteArray("tone 67.05\n")
                                                << QStringList{"fault: 第 1 行: \"67.05\" 不是 CTCSS 亚音（如 67.0）或 DCS 码（如 D023N）"};
        // The over-long line is a comment, yet it is refused for its length.
        QTest::newRow("a line far too long") << QByteArray("rx 400\n# " + QByteArray(300, 'x') + "\n")
                                             << QStringList{"fault: 第 2 行: 这一行超过 200 个字符"};
        // The encoding fault names no line: it is judged over the whole file.
        QTest::newRow("not UTF-8") << QByteArray("rx 400\xFF\n") << QStringList{"fault: 文件不是 UTF-8 编码的文本"};
        QByteArray many;
        for (int i = 0; i < 1001; ++i)
            many += "rx 400\n";
        QTest::newRow("too many entries") << many << QStringList{"fault: 第 1001 行: 允许清单超过 1000 项"};
        // 70 * 1024 = 71680 bytes, the figure in the message; the size refuses the file, not the
        // lack of entries.
        QTest::newRow("far too large") << QByteArray(70 * 1024, '\n') << QStringList{"fault: 文件远大于允许清单（71680 字节）"};
    }
    void findings()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        QCOMPARE(FindingTexts(file), lines);
    }

    // A value is judged as the radio gets it: the frequency its bytes
    // decode to, not the text the file holds.
    void judgedAsSent_data()
    {
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines");
        // The text and the list entry read as the same number, but the radio would get 040.02500,
        // so the finding is judged on that value and shows it.
        QTest::newRow("a leading zero moves the point")
            << "0401.2500" << QByteArray("tx 401.25\n")
            << QStringList{"CH01 发射频率MHz \"0401.2500\": 对讲机收到的是 040.02500，不在 shop.txt 允许的发射频率内（第 1 行）"};
        // The extra trailing zeros still decode to 401.25, so nothing is found.
        QTest::newRow("the same frequency written otherwise") << "401.25000" << QByteArray("tx 401.25\n") << QStringList{};
    }
    void judgedAsSent()
    {
        QFETCH(QString, tx);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        RadioConfiguration config;
        // Both tones are OFF, so the transmit frequency is the only value the list can find
        // outside.
        config.Channels()[1] = MakeChannel("401.25", tx, "OFF", "OFF", "No ", "No ");
        const AllowListParse parsed = ParseAllowList(file, QStringLiteral("shop.txt"));
        // Every file in this table must parse; a fault stops the row before any findings are
        // compared.
        QVERIFY(parsed.list);
        QStringList found;
        for (const Finding &finding : AllowListFindings(config, *parsed.list))
            found << FindingLine(finding);
        QCOMPARE(found, lines);
    }
};

QTEST_GUILESS_MAIN(AllowListTest)
#include "tst_AllowList.moc"
