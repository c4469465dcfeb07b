/*
 * Checks the rules the session keeps between related settings, and how they depend on whether a
 * change comes from the user or the program. Each test builds its own SessionFixture, drives it
 * through `session`, and reads the outcome from `Config()` and `Controls()`. Confirmation dialogs
 * are scripted: `dialogs.confirmAnswers` holds the answers to give, and `dialogs.shown` records
 * each dialog's caption, text and icon. That lets a test check both which questions were asked and
 * what the OK and Cancel paths leave behind.
 */
#include "support/SessionFixture.h"

#include <QtTest>

namespace {
// The exact texts the session must show when asking about channel scan and band changes; both are
// compared whole, so any change to the wording must be made here too.
const QString kScanOffQuestion = QStringLiteral("关闭信道扫描后，信道扫描数据将丢失？");
const QString kBandQuestion = QStringLiteral("改变对讲机的频段将失去目前所有信道设置数据!");
}

class SettingsRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Scan controls start disabled on a fresh fixture and follow channel scan. The priority
    // channel box stays disabled until priority scan is on, and turning scan on asks nothing.
    void channelScanOnEnablesScanControls()
    {
        SessionFixture f;
        QVERIFY(!f.Controls().scanControlsEnabled);
        f.ScanOn();
        QVERIFY(f.Controls().scanControlsEnabled);
        QVERIFY(!f.Controls().priorityChannelEnabled);
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // Scan-list entry i stands for channel i+1. An entry for a channel without a frequency is
    // refused silently, so the priority choices keep only "OFF".
    void scanListEntryNeedsAFrequency()
    {
        SessionFixture f;
        f.ScanOn();
        f.session.SetScanListEntry(2, true, ChangeBy::User);  // CH03 has no frequency
        QVERIFY(!f.Config().ScanListEntry(2));
        QCOMPARE(f.Config().PriorityChannelChoices(), QStringList{"OFF"});

        // A record whose receive frequency reads as zero still counts as empty, so the same entry
        // is refused again.
        ChannelRecord zero;
        zero.SetRxFrequency(QStringLiteral("0"));
        f.session.StoreRecord(3, zero);  // reads as zero: still empty
        f.session.SetScanListEntry(2, true, ChangeBy::User);
        QVERIFY(!f.Config().ScanListEntry(2));
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // The choices list the scan-list channels in channel order, whatever order they were added in,
    // with "OFF" last. Here entries 2, 11 and 0 give CH03, CH12, CH01, sorted as CH01, CH03, CH12,
    // OFF.
    void priorityChoicesFollowTheScanList()
    {
        SessionFixture f;
        f.GiveFrequency(1);
        f.GiveFrequency(3);
        f.GiveFrequency(12);
        f.ScanOn();
        f.session.SetScanListEntry(2, true, ChangeBy::User);
        f.session.SetScanListEntry(11, true, ChangeBy::User);
        f.session.SetScanListEntry(0, true, ChangeBy::User);
        QCOMPARE(f.Config().PriorityChannelChoices(), (QStringList{"CH01", "CH03", "CH12", "OFF"}));

        f.session.SetFlag(FlagSetting::PriorityScan, true, ChangeBy::User);
        QVERIFY(f.Controls().priorityChannelEnabled);
        f.session.SetText(TextSetting::PriorityChannel, QStringLiteral("CH03"), ChangeBy::User);
        f.session.SetScanListEntry(0, false, ChangeBy::User);  // another channel: priority stays
        QCOMPARE(f.Config().PriorityChannel(), QStringLiteral("CH03"));
        // Removing the priority channel's own entry resets the priority channel to "OFF" and drops
        // it from the choices.
        f.session.SetScanListEntry(2, false, ChangeBy::User);
        QCOMPARE(f.Config().PriorityChannel(), QStringLiteral("OFF"));
        QCOMPARE(f.Config().PriorityChannelChoices(), (QStringList{"CH12", "OFF"}));
    }

    void channelScanOffAsksTheUser_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    // Turning channel scan off as the user asks one warning. Both answers reset the priority
    // channel, and the dwell time survives either way.
    void channelScanOffAsksTheUser()
    {
        QFETCH(bool, answer);
        SessionFixture f;
        f.GiveFrequency(1);
        f.GiveFrequency(2);
        f.ScanOn();
        f.session.SetScanListEntry(0, true, ChangeBy::User);
        f.session.SetScanListEntry(1, true, ChangeBy::User);
        f.session.SetFlag(FlagSetting::PriorityScan, true, ChangeBy::User);
        f.session.SetText(TextSetting::PriorityChannel, QStringLiteral("CH02"), ChangeBy::User);
        f.session.SetText(TextSetting::DwellTime, QStringLiteral("2.0秒"), ChangeBy::User);

        // One scripted answer for the single question expected; a second question would find no
        // answer left.
        f.dialogs.confirmAnswers = {answer};
        f.session.SetFlag(FlagSetting::ChannelScan, false, ChangeBy::User);
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].caption, QStringLiteral("请确认"));
        QCOMPARE(f.dialogs.shown[0].text, kScanOffQuestion);
        QCOMPARE(f.dialogs.shown[0].icon, MessageIcon::Warning);

        // On OK, every one of the kScanListSize entries is cleared.
        if (answer) {
            QVERIFY(!f.Config().ChannelScan());
            for (int i = 0; i < kScanListSize; ++i)
                QVERIFY(!f.Config().ScanListEntry(i));
            QCOMPARE(f.Config().PriorityChannelChoices(), QStringList{"OFF"});
            QVERIFY(!f.Controls().scanControlsEnabled);
            QVERIFY(f.Config().PriorityScan());  // kept; only the scan list is lost
        } else {
            QVERIFY(f.Config().ChannelScan());
            QVERIFY(f.Config().ScanListEntry(0));
            QVERIFY(f.Config().ScanListEntry(1));
            QVERIFY(!f.Config().PriorityScan());  // turned off by the channel-scan rule
            QVERIFY(f.Controls().scanControlsEnabled);
            QVERIFY(!f.Controls().priorityChannelEnabled);
        }
        QCOMPARE(f.Config().PriorityChannel(), QStringLiteral("OFF"));
        QCOMPARE(f.Config().DwellTime(), QStringLiteral("2.0秒"));
    }

    // The same change made by the program asks nothing but still clears the scan list.
    void channelScanOffByTheProgramAsksNothing()
    {
        SessionFixture f;
        f.GiveFrequency(5);
        f.ScanOn();
        f.session.SetScanListEntry(4, true, ChangeBy::User);
        f.session.SetFlag(FlagSetting::ChannelScan, false, ChangeBy::Program);
        QVERIFY(f.dialogs.shown.isEmpty());
        QVERIFY(!f.Config().ScanListEntry(4));
    }

    // A file can set priority scan before channel scan. Turning channel scan on then resets both
    // priority scan and the priority channel.
    void channelScanOnTurnsPriorityScanOff()
    {
        SessionFixture f;
        // A file can leave priority scan on while channel scan is off.
        f.session.SetFlag(FlagSetting::PriorityScan, true, ChangeBy::Program);
        f.session.SetText(TextSetting::PriorityChannel, QStringLiteral("CH04"), ChangeBy::Program);
        QVERIFY(!f.Controls().priorityChannelEnabled);  // the box was disabled: nothing ran
        f.ScanOn();
        QVERIFY(!f.Config().PriorityScan());
        QCOMPARE(f.Config().PriorityChannel(), QStringLiteral("OFF"));
        QVERIFY(!f.Controls().priorityChannelEnabled);
    }

    // Only a real change runs a rule. Turning scan on again leaves priority alone, and setting the
    // band the fixture already holds shows no band question.
    void settingTheHeldValueRunsNothing()
    {
        SessionFixture f;
        f.ScanOn();
        f.session.SetFlag(FlagSetting::PriorityScan, true, ChangeBy::User);
        f.session.SetText(TextSetting::PriorityChannel, QStringLiteral("CH01"), ChangeBy::Program);
        f.ScanOn();  // already on: priority scan is not turned off again
        QVERIFY(f.Config().PriorityScan());
        QCOMPARE(f.Config().PriorityChannel(), QStringLiteral("CH01"));
        f.session.SetText(TextSetting::Band, QStringLiteral("400-420MHz"), ChangeBy::User);
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // Choosing "Priority" as the revert channel turns priority scan on for the user only. Choosing
    // another revert channel afterwards does not turn it off, and the program's choice does not
    // turn it on.
    void revertChannelPriority()
    {
        SessionFixture f;
        f.ScanOn();
        f.session.SetText(TextSetting::RevertChannel, QStringLiteral("Priority"), ChangeBy::User);
        QVERIFY(f.Config().PriorityScan());
        QVERIFY(f.Controls().priorityChannelEnabled);
        f.session.SetText(TextSetting::RevertChannel, QStringLiteral("Last used"), ChangeBy::User);
        QVERIFY(f.Config().PriorityScan());

        SessionFixture g;
        g.ScanOn();
        g.session.SetText(TextSetting::RevertChannel, QStringLiteral("Priority"), ChangeBy::Program);
        QVERIFY(!g.Config().PriorityScan());
    }

    void bandPickedByTheUser_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    // Before the band change, channels 1, 2 and 20 hold frequencies and names, channel scan is on
    // with one entry, and the test view is showing.
    void bandPickedByTheUser()
    {
        QFETCH(bool, answer);
        SessionFixture f;
        for (int index : {1, 2, 20}) {
            f.GiveFrequency(index);
            ChannelRecord named = f.Config().Channels()[index];
            named.SetName(QStringLiteral("N%1").arg(index));
            f.session.StoreRecord(index, named);
        }
        f.session.ShowChannelRow(1, 1);
        f.ScanOn();
        f.session.SetScanListEntry(1, true, ChangeBy::User);
        f.session.SetText(TextSetting::DwellTime, QStringLiteral("1.0秒"), ChangeBy::User);
        f.session.ShowTestView();
        // Taken after the test view is shown, so channel 20's name here is already "N20 " as that
        // view stores it.
        const RadioConfiguration before = f.Config();

        f.dialogs.confirmAnswers = {answer};
        f.session.SetText(TextSetting::Band, QStringLiteral("450-470MHz"), ChangeBy::User);
        // Only the band question is asked, although channel scan is on and will be turned off.
        QCOMPARE(f.dialogs.shown.size(), 1);  // the channel-scan question is not asked
        QCOMPARE(f.dialogs.shown[0].text, kBandQuestion);
        QCOMPARE(f.dialogs.shown[0].caption, QStringLiteral("请确认"));
        // Cancel leaves the configuration equal to `before` and keeps the test view.
        if (!answer) {
            QCOMPARE(f.Config(), before);
            QCOMPARE(f.Controls().view, ChannelView::Test);
            return;
        }
        QCOMPARE(f.Config().Band(), QStringLiteral("450-470MHz"));
        // 450-470MHz is fifth in the band list, so its index is 4.
        QCOMPARE(f.Config().BandIndex(), 4);
        // Every channel from 1 to 32 is blanked except for its name.
        for (int index = 1; index <= 32; ++index) {
            ChannelRecord expected;
            expected.SetName(before.Channels()[index].Name());
            QCOMPARE(f.Config().Channels()[index], expected);
        }
        QCOMPARE(f.Config().Channels()[20].Name(), QStringLiteral("N20 "));
        QCOMPARE(f.Controls().rows[0][0], QString());
        // After OK the normal view returns, the scan list frame is visible again and the dwell
        // time is kept.
        QCOMPARE(f.Controls().view, ChannelView::Normal);
        QVERIFY(f.Controls().scanListFrameVisible);
        QVERIFY(f.Controls().scanFrameEnabled);
        QVERIFY(!f.Config().ChannelScan());
        QVERIFY(!f.Config().ScanListEntry(1));
        QCOMPARE(f.Config().PriorityChannelChoices(), QStringList{"OFF"});
        QCOMPARE(f.Config().DwellTime(), QStringLiteral("1.0秒"));
    }

    // The program's band change keeps the channels and asks nothing.
    void bandSetByTheProgram()
    {
        SessionFixture f;
        f.GiveFrequency(1);
        f.session.SetText(TextSetting::Band, QStringLiteral("136-150MHz"), ChangeBy::Program);
        QCOMPARE(f.Config().Band(), QStringLiteral("136-150MHz"));
        QCOMPARE(f.Config().BandIndex(), 0);
        QVERIFY(!f.Config().Channels()[1].IsEmpty());
        // A band text outside the list leaves the band; blanks around a band name set BandIndex.
        f.session.SetBandByProgram(QStringLiteral(" 490-512MHz "));
        QCOMPARE(f.Config().Band(), QStringLiteral("136-150MHz"));
        QCOMPARE(f.Config().BandIndex(), 6);
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // New resets channel scan, the scan list, the bandwidth, the monitor key and the channels, and
    // disables the editor. It asks nothing even though scan was on. Band, FIX and priority scan
    // stay as they were.
    void newWithChannelScanOn()
    {
        SessionFixture f;
        f.session.SetText(TextSetting::Band, QStringLiteral("150-174MHz"), ChangeBy::Program);
        f.GiveFrequency(1);
        f.ScanOn();
        f.session.SetScanListEntry(0, true, ChangeBy::User);
        f.session.SetFlag(FlagSetting::PriorityScan, true, ChangeBy::User);
        f.session.SetText(TextSetting::Bandwidth, QStringLiteral("Narrow"), ChangeBy::User);
        f.session.SetText(TextSetting::MonitorKey, QStringLiteral("off"), ChangeBy::User);
        f.session.SetFlag(FlagSetting::FixFlag, true, ChangeBy::Program);
        f.session.OpenEditor();
        f.session.New();
        QVERIFY(f.dialogs.shown.isEmpty());
        QVERIFY(!f.Config().ChannelScan());
        QVERIFY(!f.Config().ScanListEntry(0));
        QCOMPARE(f.Config().PriorityChannel(), QStringLiteral("CH01"));
        QCOMPARE(f.Config().PriorityChannelChoices(), QStringList{"OFF"});
        QVERIFY(!f.Controls().priorityChannelEnabled);
        QVERIFY(f.Config().PriorityScan());  // New leaves priority scan as it was
        QVERIFY(f.Config().FixFlag());
        QCOMPARE(f.Config().Band(), QStringLiteral("150-174MHz"));
        QCOMPARE(f.Config().Bandwidth(), QStringLiteral("Wide"));
        QCOMPARE(f.Config().MonitorKey(), QStringLiteral("SQ off"));
        QVERIFY(f.Config().Channels()[1].IsEmpty());
        QVERIFY(!f.Controls().editorEnabled);
    }

    // The extra true argument accepts an entry for an empty channel, as when loading a file: entry
    // 6 gives CH07.
    void openLoadingAcceptsEmptyChannels()
    {
        SessionFixture f;
        f.session.SetScanListEntry(6, true, ChangeBy::Program, true);
        QVERIFY(f.Config().ScanListEntry(6));
        QCOMPARE(f.Config().PriorityChannelChoices(), (QStringList{"CH07", "OFF"}));
    }

    // The test view hides the scan list frame and disables the scan frame. It also stores a
    // whole-number tone as "67.0 " and shows frequencies with five decimals. Its third row shows
    // record 19, while the normal view's third row shows record 3, which is empty here.
    void viewsNormaliseAndRedraw()
    {
        SessionFixture f;
        ChannelRecord test;
        test.SetRxFrequency(QStringLiteral("440"));
        test.SetRxTone(QStringLiteral("67"));
        f.session.StoreRecord(19, test);
        f.session.ShowTestView();
        QCOMPARE(f.Controls().view, ChannelView::Test);
        QVERIFY(!f.Controls().scanListFrameVisible);
        QVERIFY(!f.Controls().scanFrameEnabled);
        QCOMPARE(f.Config().Channels()[19].RxTone(), QStringLiteral("67.0 "));
        QCOMPARE(f.Controls().rows[2][0], QStringLiteral("440.00000"));
        QCOMPARE(f.session.RecordOfRow(3), 19);
        f.session.ShowNormalView();
        QCOMPARE(f.Controls().rows[2][0], QString());
        QCOMPARE(f.session.RecordOfRow(3), 3);
    }

    // A snapshot holds both the configuration and the controls. Restoring it undoes New and the
    // progress bar shown afterwards.
    void snapshotRestoresEverything()
    {
        SessionFixture f;
        f.GiveFrequency(2);
        const SessionSnapshot snapshot = f.session.Snapshot();
        f.session.New();
        f.session.SetProgressVisible(true);
        f.session.Restore(snapshot);
        QCOMPARE(f.Config(), snapshot.configuration);
        QCOMPARE(f.Controls(), snapshot.controls);
    }
};

// Runs under a QCoreApplication, so none of these tests needs widgets.
QTEST_GUILESS_MAIN(SettingsRulesTest)
#include "tst_SettingsRules.moc"
