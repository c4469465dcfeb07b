/*
 * Tests the channel editor: snapping typed frequencies to a channel grid, band warnings, tone
 * corrections, loading a row into the edit boxes, deleting a row and what that does to the scan
 * list and priority channel, and the key and text filters of the boxes. EditorFixture builds the
 * editor over the session and dialogs of a SessionFixture, and Enter always goes LoadRow, then
 * SetEditorBoxes, then Ok. Results are read back three ways: Config() holds the stored,
 * blank-padded records, Controls() holds what the window shows, and dialogs.shown holds each
 * message raised. Row numbers count from 1, and row 0 means no row is selected.
 */
#include "support/Channels.h"
#include "config/ChannelEditor.h"
#include "support/SessionFixture.h"

#include <QtTest>

namespace {
// Exact message texts compared with dialogs.MessageTexts(): receive out of band, transmit out of
// band, and receive zero.
const QString kRxOut = QStringLiteral("请注意，接受频率值不在频段内？");
const QString kTxOut = QStringLiteral("请注意，发射频率值不在频段内？");
const QString kRxZero = QStringLiteral("请注意，接受频率值不能为零？");

// The editor is built from the base's session and dialogs, which are base members and so exist
// before it is constructed.
struct EditorFixture : SessionFixture {
    ChannelEditor editor{session, dialogs};

    // Clicks `row`, types the boxes and presses OK.
    void Enter(int row, const QString &rx, const QString &tx, const QString &rxTone = QStringLiteral("OFF"),
               const QString &txTone = QStringLiteral("OFF"), bool busy = false, bool shift = false)
    {
        // Loading first enables the editor and fills the boxes from the row; the copy below then
        // changes only these six fields, and Ok stores them back into the same row.
        editor.LoadRow(row);
        EditorBoxes boxes = Controls().editor;
        boxes.rxFrequency = rx;
        boxes.txFrequency = tx;
        boxes.rxTone = rxTone;
        boxes.txTone = txTone;
        boxes.busyLock = busy;
        boxes.shift = shift;
        session.SetEditorBoxes(boxes);
        editor.Ok(row);
    }
};
} // namespace

class ChannelEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Example: 145.0031 goes to the nearest 5 kHz step, 145.005. 400.01125 lies exactly 1.25 kHz
    // from both 400.010 (5 kHz grid) and 400.0125 (6.25 kHz grid), so only the tie rule decides
    // between them. 400.0124 is 0.1 kHz from 400.0125 but 2.4 kHz from 400.010. Text already on
    // either grid comes back exactly as typed, with its trailing zeros kept.
    void snapToChannelGrid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("transmit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("off grid to 5 kHz") << "145.0031" << false << "145.005";
        QTest::newRow("on 6.25 kHz stays as typed") << "146.52500" << false << "146.52500";
        QTest::newRow("on 5 kHz stays") << "145.0050" << false << "145.0050";
        QTest::newRow("receive tie to 5 kHz") << "400.01125" << false << "400.01";
        QTest::newRow("transmit tie to 6.25 kHz") << "400.01125" << true << "400.0125";
        QTest::newRow("to 6.25 kHz") << "400.0124" << false << "400.0125";
        QTest::newRow("whole MHz result") << "400.0001" << false << "400";
        QTest::newRow("blank left alone") << "" << false << "";
        QTest::newRow("non-number left alone") << "OFF" << true << "OFF";
        QTest::newRow("many decimals") << "400.0112500000001" << true << "400.0125";
    }
    void snapToChannelGrid()
    {
        QFETCH(QString, text);
        QFETCH(bool, transmit);
        QFETCH(QString, expected);
        // The transmit column chooses which grid wins a tie.
        QCOMPARE(SnapToChannelGrid(text, transmit ? GridTie::ToSixPointTwoFiveKilohertz : GridTie::ToFiveKilohertz),
                 expected);
    }

    // The stored text is padded with blanks to nine characters, while the table shows five
    // decimals. Row 1 appears in rows[0] but is stored in Channels()[1]. The band is set first so
    // that both frequencies lie inside it and no warning is raised.
    void okStoresSnappedFrequencies()
    {
        EditorFixture f;
        f.session.SetText(TextSetting::Band, QStringLiteral("136-150MHz"), ChangeBy::Program);
        f.Enter(1, QStringLiteral("145.0031"), QStringLiteral("146.52500"));
        QCOMPARE(f.Config().Channels()[1].RxFrequency(), QStringLiteral("145.005  "));
        QCOMPARE(f.Config().Channels()[1].TxFrequency(), QStringLiteral("146.52500"));
        QCOMPARE(f.Controls().rows[0][0], QStringLiteral("145.00500"));
        QCOMPARE(f.Controls().rows[0][1], QStringLiteral("146.52500"));
        QVERIFY(f.dialogs.shown.isEmpty());
        QVERIFY(!f.Controls().editorEnabled);

        // Both boxes take the same tie value, so the two columns differ only by the tie rule:
        // receive snaps to 400.01 and transmit to 400.0125.
        f.session.SetText(TextSetting::Band, QStringLiteral("400-420MHz"), ChangeBy::Program);
        f.Enter(2, QStringLiteral("400.01125"), QStringLiteral("400.01125"));
        QCOMPARE(f.Config().Channels()[2].RxFrequency().trimmed(), QStringLiteral("400.01"));
        QCOMPARE(f.Config().Channels()[2].TxFrequency().trimmed(), QStringLiteral("400.0125"));
    }

    // A value far outside becomes 136.00000 or 512.00000, whichever band is chosen, while 150 and
    // 174 lie outside their band yet are kept as typed, each with one warning. A blank transmit
    // box is stored as nine blanks. A transmit value of 0 raises no warning.
    void bandWarnings_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("storedRx");
        QTest::addColumn<QString>("storedTx");
        QTest::newRow("far below: 136") << "400-420MHz" << "50" << "" << QStringList{kRxOut} << "136.00000" << "         ";
        QTest::newRow("far above: 512") << "136-150MHz" << "700" << "" << QStringList{kRxOut} << "512.00000" << "         ";
        QTest::newRow("below, kept") << "400-420MHz" << "150" << "150" << QStringList{kRxOut, kTxOut} << "150      " << "150      ";
        QTest::newRow("above, kept") << "136-150MHz" << "174" << "420" << QStringList{kRxOut, kTxOut} << "174      " << "420      ";
        QTest::newRow("transmit 0 not checked") << "400-420MHz" << "410" << "0" << QStringList{} << "410      " << "0        ";
        QTest::newRow("inside") << "450-470MHz" << "462.5625" << "467.5625" << QStringList{} << "462.5625 " << "467.5625 ";
    }
    // Every warning must use the caption "Message" and show no icon, whatever the number of
    // warnings.
    void bandWarnings()
    {
        QFETCH(QString, band);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QStringList, warnings);
        QFETCH(QString, storedRx);
        QFETCH(QString, storedTx);
        EditorFixture f;
        f.session.SetText(TextSetting::Band, band, ChangeBy::Program);
        f.Enter(4, rx, tx);
        QCOMPARE(f.dialogs.MessageTexts(), warnings);
        for (const auto &shown : f.dialogs.shown) {
            QCOMPARE(shown.caption, QStringLiteral("Message"));
            QCOMPARE(shown.icon, MessageIcon::None);
        }
        QCOMPARE(f.Config().Channels()[4].RxFrequency(), storedRx);
        QCOMPARE(f.Config().Channels()[4].TxFrequency(), storedTx);
    }

    // Tones are padded to five characters. Whole numbers gain ".0", values below 67 are raised to
    // 67.0, and values above 250.3 are lowered to it. 99.55 is cut to 99.5, not rounded up. DCS
    // codes and in-range values outside the list are kept. A blank becomes OFF.
    void toneCorrections_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("whole 88") << "88" << "88.0 ";
        QTest::newRow("below 67") << "66" << "67.0 ";
        QTest::newRow("two decimals below 100") << "99.55" << "99.5 ";
        QTest::newRow("above 250.3") << "300" << "250.3";
        QTest::newRow("not in list but in range") << "123.4" << "123.4";
        QTest::newRow("DCS untouched") << "D754I" << "D754I";
        QTest::newRow("OFF") << "OFF" << "OFF  ";
        QTest::newRow("blank becomes OFF") << "" << "OFF  ";
    }
    void toneCorrections()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        EditorFixture f;
        // The same typed text goes into both tone boxes, so both columns must follow the same
        // correction.
        f.Enter(1, QStringLiteral("410.0"), QStringLiteral("410.0"), typed, typed);
        QCOMPARE(f.Config().Channels()[1].RxTone(), stored);
        QCOMPARE(f.Config().Channels()[1].TxTone(), stored);
    }

    // A blank receive box raises the zero warning and resets the whole record to its default, even
    // with transmit, tones and both check boxes set. Table row 5 is then blank in every column.
    void receiveBlankEmptiesTheChannel()
    {
        EditorFixture f;
        f.Enter(5, QString(), QStringLiteral("145.000"), QStringLiteral("67.0"), QStringLiteral("67.0"), true, true);
        QCOMPARE(f.dialogs.MessageTexts(), QStringList{kRxZero});
        QCOMPARE(f.Config().Channels()[5], ChannelRecord());
        for (const QString &column : f.Controls().rows[4])
            QVERIFY(column.trimmed().isEmpty());
    }

    // Only receive is kept. The blank receive tone still becomes "OFF  ", but the transmit
    // frequency and transmit tone stay blank (9 and 5 blanks). The flags are stored as padded
    // "Yes" and "No ".
    void transmitBlankKeepsOnlyReceive()
    {
        EditorFixture f;
        f.Enter(6, QStringLiteral("410.0"), QString(), QString(), QString(), true, false);
        const ChannelRecord &r = f.Config().Channels()[6];
        QCOMPARE(r.RxTone(), QStringLiteral("OFF  "));
        QCOMPARE(r.TxFrequency(), QStringLiteral("         "));
        QCOMPARE(r.TxTone(), QStringLiteral("     "));
        QCOMPARE(r.BusyLock(), QStringLiteral("Yes"));
        QCOMPARE(r.Shift(), QStringLiteral("No "));
        QVERIFY(!f.Controls().editor.busyLock);  // CloseEditor clears the check boxes
    }

    // In the test view, row 3 is stored in Channels()[19], and Channels()[3] is left at its
    // default.
    void testViewEditsTestChannels()
    {
        EditorFixture f;
        f.session.ShowTestView();
        f.Enter(3, QStringLiteral("410.0"), QStringLiteral("410.0"));
        QVERIFY(!f.Config().Channels()[19].IsEmpty());
        QCOMPARE(f.Config().Channels()[3], ChannelRecord());
    }

    // The record's transmit "0" loads as an empty box. The boxes start with shift checked so that
    // the "Nx" value must visibly clear it.
    void loadRow()
    {
        EditorFixture f;
        ChannelRecord r = MakeChannel(QStringLiteral("146.525"), QStringLiteral("0"), QStringLiteral("67.0"),
                                      QStringLiteral("D023N"), QStringLiteral("Yes"), QStringLiteral("Nx"));
        f.session.StoreRecord(7, r);
        f.session.SetEditorBoxes(EditorBoxes{"", "", "", "", false, true});
        f.editor.LoadRow(7);
        const EditorBoxes &b = f.Controls().editor;
        QCOMPARE(b.rxFrequency, QStringLiteral("146.52500"));
        QCOMPARE(b.txFrequency, QString());
        QCOMPARE(b.rxTone, QStringLiteral("67.0"));
        QCOMPARE(b.txTone, QStringLiteral("D023N"));
        QVERIFY(b.busyLock);
        QVERIFY(!b.shift);  // begins with "N"
        QVERIFY(f.Controls().editorEnabled);

        r.SetBusyLock(QStringLiteral("Maybe"));  // neither value: the box stays as it was
        r.SetShift(QStringLiteral("Yes"));
        f.session.StoreRecord(7, r);
        f.editor.LoadRow(7);
        QVERIFY(f.Controls().editor.busyLock);
        QVERIFY(f.Controls().editor.shift);

        f.editor.LoadRow(8);  // an empty channel clears both check boxes
        QCOMPARE(f.Controls().editor.rxFrequency, QString());
        QVERIFY(!f.Controls().editor.busyLock);
        QVERIFY(!f.Controls().editor.shift);
    }

    // Scan-list entry 1 belongs to channel 2, one below the channel number. Deleting channel 2
    // clears that entry, and the priority channel CH02 falls back to OFF, which is then the only
    // choice left.
    void deleteAndTheScanList()
    {
        EditorFixture f;
        for (int i = 1; i <= 16; ++i)
            f.GiveFrequency(i);
        f.ScanOn();
        f.session.SetScanListEntry(1, true, ChangeBy::User);
        f.session.SetFlag(FlagSetting::PriorityScan, true, ChangeBy::User);
        f.session.SetText(TextSetting::PriorityChannel, QStringLiteral("CH02"), ChangeBy::User);
        f.editor.Delete(2);
        QVERIFY(!f.Config().ScanListEntry(1));
        QCOMPARE(f.Config().PriorityChannelChoices(), QStringList{"OFF"});
        QCOMPARE(f.Config().PriorityChannel(), QStringLiteral("OFF"));
        QVERIFY(f.Config().Channels()[2].IsEmpty());
        QVERIFY(f.dialogs.shown.isEmpty());

        f.session.SetScanListEntry(2, true, ChangeBy::User);
        f.editor.Delete(16);  // channel 16 has no scan-list box
        QVERIFY(f.Config().ScanListEntry(2));
        f.session.ShowTestView();
        f.editor.Delete(3);  // the test view never touches the scan list
        QVERIFY(f.Config().ScanListEntry(2));
        QVERIFY(!f.Config().Channels()[3].IsEmpty());
    }

    // Unlike Delete, pressing OK with both frequencies blank empties channel 4 but leaves its
    // scan-list entry 3 set.
    void okKeepsTheScanList()
    {
        EditorFixture f;
        f.GiveFrequency(4);
        f.ScanOn();
        f.session.SetScanListEntry(3, true, ChangeBy::User);
        f.Enter(4, QString(), QString());
        QVERIFY(f.Config().Channels()[4].IsEmpty());
        QVERIFY(f.Config().ScanListEntry(3));
    }

    // With row 0 nothing changes: neither the stored configuration nor any control.
    void noRowSelectedDoesNothing()
    {
        EditorFixture f;
        const SessionSnapshot before = f.session.Snapshot();
        f.editor.LoadRow(0);
        f.editor.Ok(0);
        f.editor.Delete(0);
        QCOMPARE(f.Config(), before.configuration);
        QCOMPARE(f.Controls(), before.controls);
    }

    // A box takes one character beyond `limit`, so a frequency box (limit 8) accepts up to nine
    // characters and a tone box (limit 4) up to five. Once full, only Backspace (\b) passes,
    // unless text is selected. Leading and trailing blanks are not counted.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("allowed");
        QTest::newRow("frequency with room") << "400.12" << false << 8 << "0123456789.\b";
        QTest::newRow("nine characters, nothing selected") << "400.12500" << false << 8 << "\b";
        QTest::newRow("nine characters, selection") << "400.12500" << true << 8 << "0123456789.\b";
        QTest::newRow("eight characters") << "400.1250" << false << 8 << "0123456789.\b";
        QTest::newRow("blanks do not count") << "  400.1250  " << false << 8 << "0123456789.\b";
        QTest::newRow("tone full") << "D023N" << false << 4 << "\b";
        QTest::newRow("tone with room") << "67.0" << false << 4 << "0123456789.\b";
    }
    void keyFilter()
    {
        QFETCH(QString, text);
        QFETCH(bool, selection);
        QFETCH(int, limit);
        QFETCH(QString, allowed);
        // Every ASCII key from 1 to 127 is tried. An accepted key comes back unchanged, and a
        // rejected one comes back as 0.
        for (int key = 1; key < 128; ++key) {
            const bool expected = allowed.contains(QChar(key));
            QCOMPARE(FilterEditorKey(key, text, selection, limit) == key, expected);
            if (!expected)
                QCOMPARE(FilterEditorKey(key, text, selection, limit), 0);
        }
    }

    // Text that arrives at once (input method, paste, drop) goes in as if
    // typed one character after another.
    void textAtOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        QTest::newRow("ideographic full stop") << "146。525" << "" << 0 << 0 << 8 << "146.525";
        QTest::newRow("full-width digits and point") << "１４６．５２５" << "" << 0 << 0 << 8 << "146.525";
        QTest::newRow("letters, blanks and units dropped") << " 145.005 MHz" << "" << 0 << 0 << 8 << "145.005";
        QTest::newRow("Chinese numerals are no digits") << "八八８８" << "" << 0 << 0 << 4 << "88";
        QTest::newRow("DCS code loses its letters") << "D754I" << "" << 0 << 0 << 4 << "754";
        QTest::newRow("Backspace and controls dropped") << "1\b2\t3\r" << "" << 0 << 0 << 4 << "123";
        // A frequency box takes a ninth character, then nothing more.
        QTest::newRow("frequency cut after nine") << "146.5250001" << "" << 0 << 0 << 8 << "146.52500";
        QTest::newRow("tone cut after five") << "123.45" << "" << 0 << 0 << 4 << "123.4";
        // The box is already nine characters with the cursor at its end and nothing selected, so
        // nothing is kept.
        QTest::newRow("full box, no selection") << "7" << "400.12500" << 9 << 0 << 8 << "";
        // Only the first character replaces the selection; the box is then full again.
        QTest::newRow("full box, selection") << "375" << "400.12500" << 4 << 1 << 8 << "3";
        // Three selected characters are replaced, which frees room for all three typed ones.
        QTest::newRow("selection leaves room") << "375" << "400.12500" << 4 << 3 << 8 << "375";
        // "67.0" trimmed is four characters, so only a fifth character fits.
        QTest::newRow("blanks of the box do not count") << "12" << "  67.0  " << 0 << 0 << 4 << "1";
    }
    void textAtOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, box);
        QFETCH(int, position);
        QFETCH(int, selected);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        QCOMPARE(FilterEditorText(text, box, position, selected, limit), kept);
    }

    // Letters match the allowed text in either case. Backspace (8) passes only when the last
    // argument is true, and with empty allowed text even that argument does not let 'x' through.
    void testTextIgnoresCase()
    {
        QCOMPARE(TestText('a', QStringLiteral("ABC"), false), int('a'));
        QCOMPARE(TestText('D', QStringLiteral("d"), false), int('D'));
        QCOMPARE(TestText(8, QStringLiteral("0123"), false), 0);
        QCOMPARE(TestText(8, QStringLiteral("0123"), true), 8);
        QCOMPARE(TestText('x', QString(), true), 0);
    }
};

QTEST_GUILESS_MAIN(ChannelEditorTest)
#include "tst_ChannelEditor.moc"
