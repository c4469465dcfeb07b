// The programming station's --allow: a list without any entry (an empty
// file, or comments only) is refused before the window opens, as the
// command line's commands refuse it, so a shop's list emptied by mistake
// never lets a station program anything.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class StationAllowListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyListIsRefused_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("an empty file") << QByteArray();
        QTest::newRow("comments only") << QByteArray("# site A\r\n\r\n# freq 400-410\r\n");
    }
    void emptyListIsRefused()
    {
        QFETCH(QByteArray, list);
        QTemporaryDir dir;
        const QString allow = dir.filePath(QStringLiteral("shop.txt"));
        QFile file(allow);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(list) == list.size());
        file.close();

        QProcess station;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
        station.setProcessEnvironment(environment);
        station.start(QStringLiteral(QX_STATION), {QStringLiteral("--ports-folder"), dir.path(),
                                                   QStringLiteral("--allow"), allow});
        QVERIFY(station.waitForFinished(60000));
        QCOMPARE(station.exitCode(), 3);
        const QString said = QString::fromUtf8(station.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("qx914b-station: %1: 允许列表中没有任何条目\n").arg(allow)), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(StationAllowListTest)
#include "tst_StationAllowList.moc"
