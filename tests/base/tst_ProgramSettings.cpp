// The program's own settings file: where a key's line lies, which values
// turn the question before dropping changes on, and that storing a setting
// keeps every other byte of the file or leaves the file as it is.

#include "base/ProgramSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A settings file of exactly `size` bytes with many keys, a section among
// them and `ends` as every line's end; with `language` its first line is
// "Language=zh".
QByteArray SettingsOfSize(qsizetype size, bool language, const QByteArray &ends)
{
    QByteArray text = language ? "Language=zh" + ends : QByteArray();
    for (int n = 0; text.size() < size; ++n)
        text += (n == 500 ? QByteArray("[Window]") : "Key" + QByteArray::number(n) + '=' + QByteArray(n % 70, 'v')) + ends;
    text.truncate(size - 1);
    return text + '\n';
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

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

    // Up to the bound every byte but the stored key's value stays, whatever
    // the line ends; a file past the bound (a user's own, grown by hand) is
    // left as it is and the setting is not stored, with the reason, and so
    // is a file that the new line would take past the bound: no key is
    // ever lost.
    void storingKeepsEveryKey_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");  // empty: left as it is
        const qsizetype bound = kMaxProgramSettingsBytes;
        const auto changed = [](QByteArray text) { return text.replace("Language=zh", "Language=en"); };
        for (const QByteArray &ends : {QByteArray("\n"), QByteArray("\r\n")}) {
            const QString endsName = ends.size() == 2 ? " (CR LF)" : "";
            const QByteArray small = SettingsOfSize(300, true, ends);
            QTest::newRow(qPrintable("small, the key changed" + endsName)) << small << changed(small);
            const QByteArray full = SettingsOfSize(bound, true, ends);
            QTest::newRow(qPrintable("at the bound, the key changed" + endsName)) << full << changed(full);
            const QByteArray room = SettingsOfSize(bound - 11 - ends.size(), false, ends);
            QTest::newRow(qPrintable("the key added up to the bound" + endsName)) << room << "Language=en" + ends + room;
            QTest::newRow(qPrintable("one byte past the bound" + endsName)) << SettingsOfSize(bound + 1, true, ends)
                                                                        << QByteArray();
            QTest::newRow(qPrintable("98351 bytes" + endsName)) << SettingsOfSize(98351, true, ends) << QByteArray();
            QTest::newRow(qPrintable("the key added would pass the bound" + endsName))
                << SettingsOfSize(bound - 10 - ends.size(), false, ends) << QByteArray();
        }
    }
    void storingKeepsEveryKey()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qx914b.ini"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(before) == before.size());
        out.close();

        QString error;
        const bool stored = StoreProgramSetting("Language", "en", path, &error);
        QCOMPARE(stored, !after.isEmpty());
        if (stored) {
            QCOMPARE(Read(path), after);
        } else {
            QCOMPARE(Read(path), before);
            QVERIFY2(error.startsWith(path + ": ") && error.contains(QStringLiteral("65536"))
                         && error.contains(QStringLiteral("此设置没有保存")),
                     qPrintable(error));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"qx914b.ini"});
    }
};

QTEST_GUILESS_MAIN(ProgramSettingsTest)
#include "tst_ProgramSettings.moc"
