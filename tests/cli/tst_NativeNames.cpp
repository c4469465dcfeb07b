// File names that are not UTF-8, as a Chinese system makes them in GBK: the
// bytes of a name reach the open call as they came, so such a file opens,
// two such names stay two files, and a name echoed in a message shows its
// bytes escaped ("\xd6\xd0") instead of as U+FFFD.

#include "CliTestSupport.h"
#include "base/NativePath.h"
#include "cli/TerminalText.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <unistd.h>

namespace {

const QString kFleet = Fixture(QStringLiteral("cli/fleet.zlt"));

// "中文" and "文中" in GBK; as UTF-8 each is four invalid bytes, which Qt
// would decode to the same four U+FFFD.
const QByteArray kZhongWen = "\xd6\xd0\xce\xc4";
const QByteArray kWenZhong = "\xce\xc4\xd6\xd0";

QByteArray Native(const QString &folder, const QByteArray &name)
{
    return QFile::encodeName(folder) + '/' + name;
}

bool WriteNative(const QByteArray &path, const QByteArray &bytes)
{
    FILE *file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file) == size_t(bytes.size());
    return std::fclose(file) == 0 && written;
}

QByteArray ReadNative(const QByteArray &path)
{
    FILE *file = std::fopen(path.constData(), "rb");
    if (!file)
        return "<missing>";
    QByteArray bytes;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, qsizetype(got));
    std::fclose(file);
    return bytes;
}

// The names in the folder as the system keeps them.
QList<QByteArray> NativeEntries(const QString &folder)
{
    QList<QByteArray> names;
    QProcess ls;
    ls.start("ls", {"-1A", folder});
    ls.waitForFinished(10000);
    for (const QByteArray &line : ls.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            names << line;
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

class NativeNamesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path())); }

    // A name's bytes come back as they went in; UTF-8 reads as Qt reads it.
    void bytesKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");  // as a message shows the name
        QTest::newRow("ASCII") << QByteArray("fleet.zlt") << "fleet.zlt";
        QTest::newRow("UTF-8 Chinese") << QByteArray("车队.zlt") << "车队.zlt";
        QTest::newRow("GBK") << kZhongWen + ".zlt" << "\\xd6\\xd0\\xce\\xc4.zlt";
        QTest::newRow("GBK beside UTF-8") << QByteArray("车") + kWenZhong << "车\\xce\\xc4\\xd6\\xd0";
        QTest::newRow("a sequence cut short") << QByteArray("a\xe8\xbd") << "a\\xe8\\xbd";
        QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << "\\xc0\\xaf";
        QTest::newRow("an encoded surrogate") << QByteArray("\xed\xb3\x96") << "\\xed\\xb3\\x96";
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << "\\xf4\\x90\\x80\\x80";
        QTest::newRow("a character beyond the BMP") << QByteArray("\xf0\x9f\x93\xbb") << QStringLiteral("\U0001F4FB");
    }
    void bytesKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString path = PathFromNative(bytes);
        QCOMPARE(NativePath(path), bytes);
        QCOMPARE(TerminalLine(path), shown);
        if (QString::fromUtf8(bytes).toUtf8() == bytes)
            QCOMPARE(path, QString::fromUtf8(bytes));
    }

    // The commands on files whose names are not UTF-8, given as the
    // command line gives them.
    void commands()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QByteArray fleet = Native(folder, kZhongWen + ".zlt");
        QVERIFY(WriteNative(fleet, FileBytes(kFleet)));
        NoLines lines;

        const CliRun shown = RunProgram({"show", PathFromNative(fleet)}, lines);
        QCOMPARE(shown.Code(), 0);

        // Two names that Qt alone would make one.
        const QByteArray first = Native(folder, kZhongWen + ".csv");
        const QByteArray second = Native(folder, kWenZhong + ".csv");
        QCOMPARE(RunProgram({"export-csv", PathFromNative(fleet), "-o", PathFromNative(first)}, lines).Code(), 0);
        QCOMPARE(RunProgram({"export-csv", PathFromNative(fleet), "-o", PathFromNative(second), "--encoding", "gbk"}, lines)
                     .Code(),
                 0);
        QCOMPARE(NativeEntries(folder),
                 (QList<QByteArray>{kWenZhong + ".csv", kZhongWen + ".csv", kZhongWen + ".zlt"}));
        QVERIFY(ReadNative(first).startsWith("\xEF\xBB\xBF"));
        QVERIFY(!ReadNative(second).startsWith("\xEF\xBB\xBF"));

        // Imported and saved under such names, with the read-only mark.
        const QByteArray saved = Native(folder, kWenZhong + ".zlt");
        QCOMPARE(RunProgram({"import-csv", PathFromNative(first), "--base", PathFromNative(fleet), "-o", PathFromNative(saved)},
                            lines)
                     .Code(),
                 0);
        QCOMPARE(ReadNative(saved), FileBytes(kFleet));
        QCOMPARE(::access(saved.constData(), W_OK) == 0, ::geteuid() == 0);

        // A name in a message shows its bytes.
        const CliRun missing = RunProgram({"show", PathFromNative(Native(folder, "\xd6\xd0-missing.zlt"))}, lines);
        QCOMPARE(missing.Code(), 3);
        // (as the console shows it)
        const QString said = TerminalLine(missing.err.join(' '));
        QVERIFY2(said.contains("/\\xd6\\xd0-missing.zlt"), qPrintable(said));
        QCOMPARE(lines.made.load(), 0);
    }

    // The program itself takes the name from its command line as bytes.
    void commandLine()
    {
        QTemporaryDir dir;
        QVERIFY(WriteNative(Native(dir.path(), kZhongWen + ".zlt"), FileBytes(kFleet)));
        QProcess program;
        // The shell puts the name's bytes on the command line.
        program.start("sh", {"-c", "exec \"$0\" show \"$1\"/\"$(printf '\\326\\320\\316\\304.zlt')\"", QX_CLI, dir.path()});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        program.start("sh", {"-c", "exec \"$0\" show \"$1\"/\"$(printf '\\326\\320.zlt')\"", QX_CLI, dir.path()});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 3);
        QVERIFY(program.readAllStandardError().contains("/\\xd6\\xd0.zlt"));
    }

private:
    QTemporaryDir settings_;
};

QTEST_GUILESS_MAIN(NativeNamesTest)
#include "tst_NativeNames.moc"
