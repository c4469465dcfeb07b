// Whether the configuration holds changes that nothing has kept yet: decided
// by the session from the configuration itself.
#include "support/SessionFixture.h"

#include <QtTest>

#include <functional>

using Change = std::function<void(SessionFixture &)>;
Q_DECLARE_METATYPE(Change)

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
