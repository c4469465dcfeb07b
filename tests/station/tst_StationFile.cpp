// The configuration file a station is given: one that cannot be used is
// refused with Open's message and why, and what is no configuration at all
// is said to be so before anything its later lines would fail on.

#include "base/Language.h"
#include "radio/RadioLink.h"
#include "station/Station.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The file is refused before any port is looked at.
class NoLines : public LineMaker {
public:
    std::unique_ptr<RadioLink> Make(const PortTarget &) const override { return nullptr; }
};

QByteArray ExampleBytes()
{
    QFile file(QStringLiteral(QX_TEST_DATA "/example.zlt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

Q_DECLARE_METATYPE(Language)

class TestStationFile : public QObject {
    Q_OBJECT
private slots:
    void refusedWithTheReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("reason");
        QByteArray readme = "# QX-914B programming software\n";
        for (int line = 2; line <= 300; ++line)
            readme += line == 51 ? QByteArray("\xFF\xFE\n") : QByteArray("text\n");
        const QString notConfiguration =
            QStringLiteral("对讲机文件打开失败! (不是 QX-914B 配置文件：第一行不是 \"QX-914B\")");
        QTest::newRow("a text") << readme << Language::Chinese << notConfiguration;
        QTest::newRow("a text, English")
            << readme << Language::English
            << "The radio file could not be opened! (not a QX-914B configuration: its first line is not \"QX-914B\")";
        QTest::newRow("an empty file") << QByteArray() << Language::Chinese << notConfiguration;
        QTest::newRow("a configuration cut off")
            << ExampleBytes().split('\n').mid(0, 200).join('\n') + '\n' << Language::Chinese
            << QStringLiteral("对讲机文件打开失败! (不足 255 行：缺少第 201 行)");
    }
    void refusedWithTheReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Language, language);
        QFETCH(QString, reason);
        QVERIFY(UseLanguage(language));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("given.zlt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        NoLines lines;
        Station station(lines);
        QString said;
        QVERIFY(!station.LoadFile(path, &said));
        QVERIFY2(said.startsWith(reason), qPrintable(said));
        QVERIFY(station.FilePath().isEmpty());
        UseLanguage(Language::Chinese);
    }
};

QTEST_MAIN(TestStationFile)
#include "tst_StationFile.moc"
