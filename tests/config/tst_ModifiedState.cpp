// Whether the configuration holds changes that nothing has kept yet: decided
// by the session from the configuration itself.
#include "support/SessionFixture.h"

#include <QtTest>

#include <functional>

using Change = std::function<void(SessionFixture &)>;
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(ChannelField)

class ModifiedStateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsUnmodified()
    {
        SessionFixture f;
        QVERIFY(!f.session.IsModified());
    }

    // Every part of the configuration counts, including what only files
    // carry (Name, FIX) and the test channels no view shows; the window's own
    // state and the editor's unconfirmed boxes do not.
    void whatCounts_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("modified");
        QTest::newRow("squelch level") << Change([](SessionFixture &f) {
            f.session.SetText(TextSetting::SquelchLevel, QStringLiteral("2级"), ChangeBy::User);
        }) << true;
        QTest::newRow("beep") << Change([](SessionFixture &f) {
            f.session.SetFlag(FlagSetting::Beep, false, ChangeBy::User);
        }) << true;
        QTest::newRow("FIX") << Change([](SessionFixture &f) {
            f.session.SetFlag(FlagSetting::FixFlag, true, ChangeBy::Program);
        }) << true;
        QTest::newRow("band") << Change([](SessionFixture &f) {
            f.session.SetBandByProgram(QStringLiteral("136-150MHz"));
        }) << true;
        QTest::newRow("scan list") << Change([](SessionFixture &f) {
            f.session.SetScanListEntry(4, true, ChangeBy::Program, true);
        }) << true;
        QTest::newRow("name of a test channel") << Change([](SessionFixture &f) {
            ChannelRecord record = f.Config().Channels()[32];
            record.Set(ChannelField::Name, QStringLiteral("A1"));
            f.session.StoreRecord(32, record);
        }) << true;
        QTest::newRow("frequency of a test channel") << Change([](SessionFixture &f) { f.GiveFrequency(20); }) << true;
        QTest::newRow("changed and changed back") << Change([](SessionFixture &f) {
            f.session.SetText(TextSetting::SquelchLevel, QStringLiteral("2级"), ChangeBy::User);
            f.session.SetText(TextSetting::SquelchLevel, QStringLiteral("5级"), ChangeBy::User);
        }) << false;
        QTest::newRow("editor boxes not confirmed") << Change([](SessionFixture &f) {
            EditorBoxes boxes;
            boxes.rxFrequency = QStringLiteral("410.5");
            f.session.SetEditorBoxes(boxes);
            f.session.OpenEditor();
        }) << false;
        QTest::newRow("views and status area") << Change([](SessionFixture &f) {
            f.session.ShowTestView();
            f.session.SetStatusText(QStringLiteral("正在读频..."));
            f.session.SetProgressVisible(true);
            f.session.ShowNormalView();
        }) << false;
    }
    void whatCounts()
    {
        QFETCH(Change, change);
        QFETCH(bool, modified);
        SessionFixture f;
        change(f);
        QCOMPARE(f.session.IsModified(), modified);
    }

    // A test channel with a whole-number tone, as a read or a file gives it,
    // gains ".0" when the test view shows it: the same tone, not a change.
    // Another tone in its place is one.
    void toneCompletedByTheViewIsNoChange()
    {
        SessionFixture f;
        f.session.StoreRecord(20, MakeChannel(QStringLiteral("410.5"), QStringLiteral("410.5"), QStringLiteral("100"),
                                              QStringLiteral("D023N"), QStringLiteral("No "), QStringLiteral("No ")));
        f.session.MarkUnmodified();
        f.session.ShowTestView();
        QCOMPARE(f.Config().Channels()[20].RxTone(), QStringLiteral("100.0"));
        QVERIFY(!f.session.IsModified());

        ChannelRecord record = f.Config().Channels()[20];
        record.SetRxTone(QStringLiteral("100.5"));
        f.session.StoreRecord(20, record);
        QVERIFY(f.session.IsModified());
    }

    // A channel field counts by what it means, not by how it is spelt: the
    // same frequency on the 10 Hz grid, the same tone, the same check box.
    void fieldCountsByItsMeaning_data()
    {
        QTest::addColumn<ChannelField>("field");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("modified");
        using F = ChannelField;
        QTest::newRow("frequency, short and fixed form") << F::RxFrequency << "438.51" << "438.51000" << false;
        QTest::newRow("frequency, whole megahertz") << F::TxFrequency << "440" << "440.00000" << false;
        QTest::newRow("frequency, 10 Hz apart") << F::RxFrequency << "400.075" << "400.07501" << true;
        QTest::newRow("frequency, zero and blank") << F::RxFrequency << "0" << "" << true;
        QTest::newRow("frequency, zero spelt twice") << F::RxFrequency << "0" << "0.000" << false;
        QTest::newRow("frequency, not a number") << F::RxFrequency << "400..1" << "400.1" << true;
        QTest::newRow("tone, completed") << F::RxTone << "100" << "100.0" << false;
        QTest::newRow("tone, trailing zero") << F::TxTone << "88.50" << "88.5" << false;
        QTest::newRow("tone, other decimal") << F::RxTone << "88.55" << "88.5" << true;
        QTest::newRow("tone, OFF and blank") << F::TxTone << "OFF" << "" << true;
        QTest::newRow("tone, DCS polarity") << F::RxTone << "D023N" << "D023I" << true;
        QTest::newRow("tone, out of range kept") << F::RxTone << "66" << "66.0" << false;
        QTest::newRow("busy lock, No and blank") << F::BusyLock << "No " << "" << false;
        QTest::newRow("busy lock, Yes and No") << F::BusyLock << "Yes" << "No " << true;
        QTest::newRow("SHIFT, Yes and blank") << F::Shift << "Yes" << "" << true;
        QTest::newRow("name, as stored") << F::Name << "A1" << " A1" << true;
    }
    void fieldCountsByItsMeaning()
    {
        QFETCH(ChannelField, field);
        QFETCH(QString, kept);
        QFETCH(QString, now);
        QFETCH(bool, modified);
        SessionFixture f;
        ChannelRecord record = MakeChannel(QStringLiteral("410.5"), QStringLiteral("410.5"), QStringLiteral("OFF"),
                                           QStringLiteral("OFF"), QStringLiteral("No "), QStringLiteral("No "));
        record.Set(field, kept);
        f.session.StoreRecord(20, record);
        f.session.MarkUnmodified();
        record.Set(field, now);
        f.session.StoreRecord(20, record);
        QCOMPARE(f.session.IsModified(), modified);
    }

    // MarkUnmodified and New make the configuration as it stands the one
    // compared against; a change after that counts again.
    void markAndNewStartAfresh()
    {
        SessionFixture f;
        f.GiveFrequency(3);
        f.session.MarkUnmodified();
        QVERIFY(!f.session.IsModified());
        f.session.SetFlag(FlagSetting::BatterySave, false, ChangeBy::User);
        QVERIFY(f.session.IsModified());
        f.session.New();
        QVERIFY(!f.session.IsModified());
        f.GiveFrequency(3);
        QVERIFY(f.session.IsModified());
    }
};

QTEST_MAIN(ModifiedStateTest)
#include "tst_ModifiedState.moc"
