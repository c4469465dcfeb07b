// The words each setting's choices are shown in: English words in the English
// window for the choices the radio keeps as Chinese texts, the stored text
// itself in Chinese and wherever the stored text is English already; and the
// stored texts, which files and the radio carry, the same in both languages.

#include "base/Language.h"
#include "config/Choices.h"
#include "config/RadioConfiguration.h"

#include <QtTest>

namespace {

// The program's texts in `language` for as long as it lives.
struct InLanguage {
    explicit InLanguage(Language language)
    {
        if (!UseLanguage(language))
            qFatal("no texts for language %s", qPrintable(LanguageCode(language)));
    }
    ~InLanguage() { UseLanguage(Language::Chinese); }
};

QStringList Words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'));
}

QStringList ShownChoices(TextSetting setting)
{
    QStringList shown;
    for (const QString &choice : SettingChoices(setting))
        shown << ShownSettingText(setting, choice);
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(TextSetting)

class ShownChoicesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySetting_data()
    {
        QTest::addColumn<TextSetting>("setting");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("english");
        QTest::newRow("model") << TextSetting::Model << Words("QX-914B") << Words("QX-914B");
        QTest::newRow("band") << TextSetting::Band
                              << Words("136-150MHz|150-174MHz|400-420MHz|406-430MHz|450-470MHz|470-490MHz|490-512MHz")
                              << Words("136-150MHz|150-174MHz|400-420MHz|406-430MHz|450-470MHz|470-490MHz|490-512MHz");
        QTest::newRow("bandwidth") << TextSetting::Bandwidth << Words("Wide|Narrow") << Words("Wide|Narrow");
        QTest::newRow("squelch level")
            << TextSetting::SquelchLevel << Words("0级|1级|2级|3级|4级|5级|6级|7级|8级|9级")
            << Words("Level 0|Level 1|Level 2|Level 3|Level 4|Level 5|Level 6|Level 7|Level 8|Level 9");
        QTest::newRow("time-out timer")
            << TextSetting::TimeOutTimer << Words("30秒|60秒|90秒|120秒|150秒|180秒|210秒|240秒|270秒|300秒")
            << Words("30 s|60 s|90 s|120 s|150 s|180 s|210 s|240 s|270 s|300 s");
        QTest::newRow("monitor key") << TextSetting::MonitorKey << Words("Monitor momentary|Monitor Lock|SQ off|off")
                                     << Words("Monitor momentary|Monitor Lock|SQ off|off");
        QTest::newRow("scan mode") << TextSetting::ScanMode << Words("载波控制方式|时间控制方式")
                                   << Words("Carrier|Time");
        QTest::newRow("dwell time")
            << TextSetting::DwellTime
            << Words("0.5秒|1.0秒|1.5秒|2.0秒|2.5秒|3.0秒|3.5秒|4.0秒|4.5秒|5.0秒|10.0秒|15.0秒|20.0秒|25.0秒")
            << Words("0.5 s|1.0 s|1.5 s|2.0 s|2.5 s|3.0 s|3.5 s|4.0 s|4.5 s|5.0 s|10.0 s|15.0 s|20.0 s|25.0 s");
        QTest::newRow("back-scan time")
            << TextSetting::BackScanTime << Words("0.5秒|1.0秒|1.5秒|2.0秒|2.5秒|3.0秒|3.5秒|4.0秒|4.5秒|5.0秒")
            << Words("0.5 s|1.0 s|1.5 s|2.0 s|2.5 s|3.0 s|3.5 s|4.0 s|4.5 s|5.0 s");
        QTest::newRow("revert channel") << TextSetting::RevertChannel
                                        << Words("Last call|Last used|First add channel|Priority")
                                        << Words("Last call|Last used|First add channel|Priority");
    }
    void everySetting()
    {
        QFETCH(TextSetting, setting);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, english);
        {
            InLanguage chosen(Language::English);
            QCOMPARE(SettingChoices(setting), stored);
            QCOMPARE(ShownChoices(setting), english);
        }
        InLanguage chosen(Language::Chinese);
        QCOMPARE(SettingChoices(setting), stored);
        QCOMPARE(ShownChoices(setting), stored);
    }

    // Only a choice of the setting's own list is translated: a text from a
    // file or the radio outside the list is shown as it is stored.
    void outsideTheList_data()
    {
        QTest::addColumn<TextSetting>("setting");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a level above 9") << TextSetting::SquelchLevel << QStringLiteral("12级");
        QTest::newRow("a level with a blank") << TextSetting::SquelchLevel << QStringLiteral("5级 ");
        QTest::newRow("a dwell time only as a back-scan time") << TextSetting::BackScanTime << QStringLiteral("10.0秒");
        QTest::newRow("a level as the time-out") << TextSetting::TimeOutTimer << QStringLiteral("5级");
        QTest::newRow("a scan mode as the priority channel") << TextSetting::PriorityChannel
                                                             << QStringLiteral("载波控制方式");
        QTest::newRow("empty") << TextSetting::ScanMode << QString();
    }
    void outsideTheList()
    {
        QFETCH(TextSetting, setting);
        QFETCH(QString, stored);
        InLanguage chosen(Language::English);
        QCOMPARE(ShownSettingText(setting, stored), stored);
    }
};

QTEST_GUILESS_MAIN(ShownChoicesTest)
#include "tst_ShownChoices.moc"
