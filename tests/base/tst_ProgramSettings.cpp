// The program's own settings file: where a key's line lies and which values
// turn the question before dropping changes on.

#include "base/ProgramSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class ProgramSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void askBeforeDiscard_data()
    {
        QTest::addColumn<QByteArray>("file");  // empty: no file
        QTest::addColumn<bool>("asks");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("no such line") << QByteArray("Language=en\n") << false;
        QTest::newRow("true") << QByteArray("Language=en\nAskBeforeDiscard=true\n") << true;
        QTest::newRow("True, blanks around") << QByteArray(" AskBeforeDiscard = True \r\n") << true;
        QTest::newRow("1") << QByteArray("AskBeforeDiscard=1") << true;
        QTest::newRow("yes") << QByteArray("AskBeforeDiscard=yes\n") << true;
        QTest::newRow("false") << QByteArray("AskBeforeDiscard=false\n") << false;
        QTest::newRow("0") << QByteArray("AskBeforeDiscard=0\n") << false;
        QTest::newRow("anything else") << QByteArray("AskBeforeDiscard=please\n") << false;
        QTest::newRow("in [General]") << QByteArray("[General]\nAskBeforeDiscard=true\n") << true;
        QTest::newRow("in another section") << QByteArray("[Window]\nAskBeforeDiscard=true\n") << false;
    }
    void askBeforeDiscard()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, asks);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qx914b.ini"));
        if (!file.isEmpty()) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        QCOMPARE(StoredAskBeforeDiscard(path), asks);
    }
};

QTEST_GUILESS_MAIN(ProgramSettingsTest)
#include "tst_ProgramSettings.moc"
