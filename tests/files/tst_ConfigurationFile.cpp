// The configuration file's bytes: the writer against a file made by hand, and
// the reader on the program's own files and on damaged or foreign ones.
#include "files/ConfigurationFile.h"
#include "files/ConfigurationFileIo.h"
#include "support/SessionFixture.h"

#include <QFile>
#include <QtTest>

// Lets ReadProblem values sit in a QTest data column.
Q_DECLARE_METATYPE(ReadProblem)

namespace {
// A missing data file ends the whole run through qFatal, not just one test.
QByteArray ExampleBytes()
{
    QFile file(QStringLiteral(QX_TEST_DATA "/example.zlt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing tests/data/example.zlt");
    return file.readAll();
}

// The lines of a file without their CR LF (the file must end in CR LF).
QList<QByteArray> Lines(const QByteArray &bytes)
{
    // Splitting on LF leaves an empty piece after the final line end, which removeLast drops;
    // without a final LF the real last line would be dropped instead.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// The end goes after every line, the last one included, so Join(Lines(x)) gives back a file x that
// ended in CR LF.
QByteArray Join(const QList<QByteArray> &lines, const QByteArray &end = "\r\n")
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + end;
    return out;
}

// The example file with line `line` (1..255) replaced.
QByteArray WithLine(int line, const QByteArray &content)
{
    // Lines are counted from 1 here but indexed from 0 in the list.
    QList<QByteArray> lines = Lines(ExampleBytes());
    lines[line - 1] = content;
    return Join(lines);
}

// The state the example file was written from: a fresh program after New,
// with channel 1 set.
RadioConfiguration ExampleConfiguration()
{
    SessionFixture f;
    f.SetUpFileExample();
    return f.Config();
}
} // namespace

class ConfigurationFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesTheExampleFileByteForByte()
    {
        // Encode gives no value when an item cannot be written; the example configuration must
        // encode.
        const std::optional<QByteArray> written = ConfigurationFileOf(ExampleConfiguration()).Encode();
        QVERIFY(written);
        const QByteArray expected = ExampleBytes();
        // A changed data file fails here, before any comparison of content.
        QCOMPARE(expected.size(), 2286);
        // Line by line first, so that a difference names its line.
        const QList<QByteArray> got = Lines(*written);
        const QList<QByteArray> want = Lines(expected);
        QCOMPARE(got.size(), 255);
        // Printing hex with spaces makes a difference in a CR, blank or NUL byte visible.
        for (int i = 0; i < 255; ++i)
            QVERIFY2(got[i] == want[i], qPrintable(QStringLiteral("line %1: %2 instead of %3")
                                                       .arg(i + 1)
                                                       .arg(QString::fromLatin1(got[i].toHex(' ')),
                                                            QString::fromLatin1(want[i].toHex(' ')))));
        // The line split hides line ends, so the whole buffer is compared as well.
        QCOMPARE(*written, expected);
    }

    void readsTheExampleFileBackToItsItems()
    {
        const DecodeResult read = ConfigurationFile::Decode(ExampleBytes());
        QCOMPARE(read.problem, ReadProblem::None);
        QVERIFY(read.file);
        QCOMPARE(read.file->Items(), ConfigurationFileOf(ExampleConfiguration()).Items());
        // Items are numbered like lines, from 1; item 35 keeps its trailing blanks.
        QCOMPARE(read.file->Item(4), QStringLiteral("5级"));
        QCOMPARE(read.file->Item(35), QStringLiteral("OFF  "));
    }

    // What a single line reads as, and that writing the items again gives a
    // file that reads back to the same items.
    void itemOfALine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("item");
        // Between quotes every byte is kept; an unquoted line is taken whole with its blanks,
        // while blanks outside quotes are dropped; the first and last quote delimit, so inner
        // quotes stay.
        QTest::newRow("blanks inside quotes kept") << QByteArray("\"  ab \"") << QStringLiteral("  ab ");
        QTest::newRow("empty text") << QByteArray("\"\"") << QString();
        QTest::newRow("unquoted text as it stands") << QByteArray(" Wide ") << QStringLiteral(" Wide ");
        QTest::newRow("empty line") << QByteArray() << QString();
        QTest::newRow("blanks outside quotes dropped") << QByteArray(" \t\"x y\"  ") << QStringLiteral("x y");
        QTest::newRow("inner quotes kept") << QByteArray("\"a\"b\"") << QStringLiteral("a\"b");
        QTest::newRow("only two quotes inside") << QByteArray("\"\"\"\"") << QStringLiteral("\"\"");
        QTest::newRow("NUL characters") << QByteArray("\"\0A\0\0\"", 6) << QString::fromUtf16(u"\0A\0\0", 4);
        QTest::newRow("Chinese in GBK") << QByteArray("\"\xd4\xd8\xb2\xa8\"") << QStringLiteral("载波");
        QTest::newRow("carriage return inside") << QByteArray("\"a\r\"") << QStringLiteral("a\r");
        // 4094 characters is the longest item accepted; the 4095 rows further on are refused.
        QTest::newRow("longest item") << "\"" + QByteArray(4094, 'x') + "\"" << QString(4094, u'x');
    }
    void itemOfALine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, item);
        // Three lines of different kinds must all read the item the same, and encoding the file
        // again must decode to an equal file.
        for (int at : {1, 7, 40}) {  // a text line, a check-box line, a channel line
            const DecodeResult read = ConfigurationFile::Decode(WithLine(at, line));
            QCOMPARE(read.problem, ReadProblem::None);
            QCOMPARE(read.file->Item(at), item);
            const std::optional<QByteArray> again = read.file->Encode();
            QVERIFY(again);
            QCOMPARE(ConfigurationFile::Decode(*again).file, read.file);
        }
    }

    void lineEndsAndTheLastLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QList<QByteArray> lines = Lines(ExampleBytes());
        // LF alone is accepted as a line end and reads the same as CR LF.
        QTest::newRow("line feeds alone") << Join(lines, "\n");
        QByteArray noEnd = ExampleBytes();
        noEnd.chop(2);
        QTest::newRow("last line without its line end") << noEnd;
        // Whatever follows the 255th line is not read at all.
        QTest::newRow("an empty line after the last") << ExampleBytes() + "\r\n";
        QTest::newRow("lines after the last that would not read")
            << ExampleBytes() + "0\r\n\"open\r\n\xff\xff\r\n" + QByteArray(5000, 'x');
        QTest::newRow("the last line ended by a line feed alone, then more") << ExampleBytes().chopped(2) + "\n\"more\"";
    }
    void lineEndsAndTheLastLine()
    {
        QFETCH(QByteArray, bytes);
        const DecodeResult read = ConfigurationFile::Decode(bytes);
        QCOMPARE(read.problem, ReadProblem::None);
        QCOMPARE(read.file, ConfigurationFile::Decode(ExampleBytes()).file);
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ReadProblem>("problem");
        QTest::addColumn<int>("line");
        const QByteArray example = ExampleBytes();
        const QList<QByteArray> lines = Lines(example);

        QTest::newRow("empty") << QByteArray() << ReadProblem::TooFewLines << 1;
        QTest::newRow("254 lines") << Join(lines.first(254)) << ReadProblem::TooFewLines << 255;
        QTest::newRow("cut inside line 100") << example.left(Join(lines.first(99)).size() + 2)
                                             << ReadProblem::UnclosedQuote << 100;
        QTest::newRow("cut after line 100") << example.left(Join(lines.first(100)).size())
                                            << ReadProblem::TooFewLines << 101;
        QTest::newRow("line ends as lone CR") << QByteArray(example).replace("\r\n", "\r")
                                              << ReadProblem::UnclosedQuote << 1;
        QTest::newRow("quote left open") << WithLine(3, "\"Wide") << ReadProblem::UnclosedQuote << 3;
        QTest::newRow("a lone quote") << WithLine(33, "\"") << ReadProblem::UnclosedQuote << 33;
        QTest::newRow("cut between CR and LF") << example.chopped(1) << ReadProblem::UnclosedQuote << 255;
        // Each row puts bytes into one quoted item that the GBK check turns down; the problem
        // names that line.
        QTest::newRow("0xFF in a name") << WithLine(32, "\"a\xff\x62\x63\"") << ReadProblem::NotGbk << 32;
        QTest::newRow("user-defined GBK area") << WithLine(4, "\"\xaa\xa1\"") << ReadProblem::NotGbk << 4;
        QTest::newRow("first byte without second") << WithLine(5, "\"180\x81\"") << ReadProblem::NotGbk << 5;
        QTest::newRow("four-byte GB18030") << WithLine(6, "\"\x81\x30\x81\x30\"") << ReadProblem::NotGbk << 6;
        QTest::newRow("UTF-8 instead of GBK") << WithLine(4, "\"5\xe7\xba\xa7\"") << ReadProblem::NotGbk << 4;
        // The limit is on the item: 4094 characters fit, while 4095 fail quoted or unquoted.
        QTest::newRow("line one byte too long") << WithLine(2, "\"" + QByteArray(4095, 'x') + "\"")
                                                << ReadProblem::LineTooLong << 2;
        QTest::newRow("unquoted item one byte too long") << WithLine(2, QByteArray(4095, 'x'))
                                                         << ReadProblem::LineTooLong << 2;
        // 100000 NUL bytes without a line end make one first line too long, reported as that
        // before any encoding check.
        QTest::newRow("binary junk") << QByteArray(100000, '\0') << ReadProblem::LineTooLong << 1;
    }
    void unreadableFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ReadProblem, problem);
        QFETCH(int, line);
        const DecodeResult read = ConfigurationFile::Decode(bytes);
        QVERIFY(!read.file);
        QCOMPARE(read.problem, problem);
        QCOMPARE(read.line, line);
    }

    // The writer refuses what it could not read back the same; it never
    // writes a file that the reader would turn down.
    void writerRefusesWhatCannotReadBack_data()
    {
        // The line feed would split the item across lines, and the reader turns down the others.
        QTest::addColumn<QString>("item");
        QTest::newRow("line feed") << QStringLiteral("a\nb");
        QTest::newRow("private-use character") << QString(QChar(0xE000));
        QTest::newRow("outside GBK") << QStringLiteral("😀");
        QTest::newRow("longer than a line") << QString(4095, u'x');
        // 2048 characters stay under 4094, but at two GBK bytes each they make 4096 bytes, so the
        // limit counts encoded bytes.
        QTest::newRow("Chinese longer than a line") << QString(2048, u'级');
    }
    void writerRefusesWhatCannotReadBack()
    {
        QFETCH(QString, item);
        ConfigurationFile file = ConfigurationFileOf(RadioConfiguration());
        // The default configuration encodes, so the refusal comes from the one item set after.
        QVERIFY(file.Encode());
        file.SetItem(28, item);
        QVERIFY(!file.Encode());
    }

    void checkBoxLinesAreBareDigitsOnly()
    {
        ConfigurationFile file = ConfigurationFileOf(RadioConfiguration());
        file.SetItem(7, QStringLiteral("1"));
        file.SetItem(8, QStringLiteral("x"));
        file.SetItem(9, QString());
        file.SetItem(3, QStringLiteral("1"));
        const QList<QByteArray> lines = Lines(*file.Encode());
        // lines is indexed from 0, so lines[6] is item 7.
        QCOMPARE(lines[6], QByteArray("1"));
        QCOMPARE(lines[7], QByteArray("\"x\""));
        QCOMPARE(lines[8], QByteArray("\"\""));
        QCOMPARE(lines[2], QByteArray("\"1\""));  // a text line keeps its quotes
    }
};

QTEST_GUILESS_MAIN(ConfigurationFileTest)
#include "tst_ConfigurationFile.moc"
