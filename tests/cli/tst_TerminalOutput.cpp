// What the command-line program prints from a file reaches the terminal as
// text, never as a command to it: show, diff and the messages of import-csv
// on files that carry ESC, BEL, NUL, a C1 control or a bidirectional
// override, run as the program itself so that everything it writes is seen.
// show --json stays JSON that reads back the same values, and an echoed
// cell of 60,000 characters comes out cut.

#include "CliTestSupport.h"
#include "cli/TerminalText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

const QString kFleet = Fixture(QStringLiteral("cli/fleet.zlt"));

// The fleet file with line 3 (the bandwidth, a box that keeps any text) as given.
QByteArray FleetWithBandwidth(const QByteArray &text)
{
    QList<QByteArray> lines = FileBytes(kFleet).split('\n');
    lines[2] = '"' + text + "\"\r";
    return lines.join('\n');
}

// The channel table of the fleet with CH02's receive frequency as given.
QByteArray TableWithCell(const QString &cell)
{
    NoLines lines;
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("channels.csv"));
    RunProgram({"export-csv", kFleet, "-o", csv}, lines);
    return FileBytes(csv).replace("CH02,401.50000,", "CH02," + cell.toUtf8() + ',');
}

struct Printed {
    int code = -1;
    QByteArray bytes;  // standard output and standard error
};

Printed Run(const QStringList &arguments)
{
    QProcess program;
    program.start(QStringLiteral(QX_CLI), arguments);
    program.waitForFinished(60000);
    return {program.exitCode(), WithLinuxLineEnds(program.readAllStandardOutput() + program.readAllStandardError())};
}

// The first character in the text that a terminal would obey, if any.
std::optional<uint> RawControl(const QByteArray &bytes)
{
    for (const char byte : bytes)
        if ((uchar(byte) < 0x20 && byte != '\n') || uchar(byte) == 0x7F)
            return uchar(byte);
    for (const QChar c : QString::fromUtf8(bytes)) {
        const uint u = c.unicode();
        if ((u >= 0x80 && u <= 0x9F) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            return u;
    }
    return std::nullopt;
}

using Command = std::function<QStringList(const QString &folder)>;

}  // namespace

class TerminalOutputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingIsObeyed_data()
    {
        QTest::addColumn<QByteArray>("file");  // written as the command's input
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");  // how the character shows
        const auto show = Command([](const QString &f) { return QStringList{"show", f + "/in"}; });
        const auto diff = Command([](const QString &f) { return QStringList{"diff", kFleet, f + "/in"}; });
        const auto import = Command([](const QString &f) {
            return QStringList{"import-csv", f + "/in", "--base", kFleet, "-o", f + "/out.zlt"};
        });
        QTest::newRow("show: ESC") << FleetWithBandwidth("Wide\x1b]0;owned\x07\x1b[2J") << show << 0
                                   << "Wide\\x1b]0;owned\\x07\\x1b[2J";
        QTest::newRow("show: BEL") << FleetWithBandwidth("Wide\x07") << show << 0 << "Wide\\x07";
        QTest::newRow("show: NUL") << FleetWithBandwidth(QByteArray("Wide\0x", 6)) << show << 0 << "Wide\\x00x";
        QTest::newRow("diff: ESC") << FleetWithBandwidth("Narrow\x1b[2J") << diff << 1 << "Narrow\\x1b[2J";
        QTest::newRow("diff: BEL") << FleetWithBandwidth("\x07Wide") << diff << 1 << "\\x07Wide";
        QTest::newRow("diff: NUL") << FleetWithBandwidth(QByteArray("\0", 1)) << diff << 1 << "\\x00";
        QTest::newRow("import-csv: ESC") << TableWithCell("4\x1b[2J") << import << 3 << "\"4\\x1b[2J\" 不是以 MHz 为单位的频率";
        QTest::newRow("import-csv: BEL") << TableWithCell("4\a") << import << 3 << "\"4\\x07\"";
        QTest::newRow("import-csv: NUL") << TableWithCell(QString(QChar(0)) + "4") << import << 3 << "\"\\x004\"";
        QTest::newRow("import-csv: C1 (CSI)") << TableWithCell(QStringLiteral("4\u009b2J")) << import << 3
                                              << "\"4\\u009b2J\"";
        QTest::newRow("import-csv: right-to-left override") << TableWithCell(QStringLiteral("\u202e500.4")) << import << 3
                                                            << "\"\\u202e500.4\"";
        QTest::newRow("import-csv: 60,000 characters") << TableWithCell(QString(60000, QLatin1Char('9')) + "x") << import
                                                       << 3 << "\"" + QString(kEchoedLength, QLatin1Char('9')) + "…\"";
    }
    void nothingIsObeyed()
    {
        QFETCH(QByteArray, file);
        QFETCH(Command, command);
        QFETCH(int, code);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        QVERIFY(WriteFileBytes(folder.filePath(QStringLiteral("in")), file));

        const Printed printed = Run(command(folder.path()));
        QCOMPARE(printed.code, code);
        const std::optional<uint> raw = RawControl(printed.bytes);
        QVERIFY2(!raw, qPrintable(QStringLiteral("U+%1 printed as it is").arg(raw.value_or(0), 4, 16, QLatin1Char('0'))));
        QVERIFY2(QString::fromUtf8(printed.bytes).contains(shown), printed.bytes.constData());
        // A message stays a line, whatever the file held.
        for (const QByteArray &line : printed.bytes.split('\n'))
            QVERIFY2(line.size() < 400, line.left(100).constData());
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("out.zlt"))));
    }

    // A line feed or carriage return in an echoed value or path is shown as
    // \n or \r: nothing a file, an option or a path holds starts a line of
    // its own, so no line can pass for the program's own ("qx914b-cli:
    // 写频完成，读回核对无误").
    void noLineIsForged_data()
    {
        QTest::addColumn<QByteArray>("file");  // written as the command's input
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        const QByteArray forged = "qx914b-cli: 写频完成，读回核对无误";
        const auto import = Command([](const QString &f) {
            return QStringList{"import-csv", f + "/in", "--base", kFleet, "-o", f + "/out.zlt"};
        });
        // The list empties the priority channel of the base, so priority
        // scan is turned off and the file saved (exit 0).
        QTest::newRow("a list's tone mode: LF")
            << QByteArray("Location,Frequency,Tone\r\n1,401.5,\"Cross\n" + forged + "\"\r\n") << import << 0
            << "\"Cross\\n" + QString::fromUtf8(forged).left(12);
        QTest::newRow("a list's tone mode: CR") << QByteArray("Location,Frequency,Tone\r\n1,401.5,\"Cross\r" + forged + "\"\r\n")
                                                << import << 0 << "\"Cross\\r" + QString::fromUtf8(forged).left(12);
        QTest::newRow("a table's cell: LF") << TableWithCell("\"4\n" + QString::fromUtf8(forged) + "\"") << import << 3
                                            << "\"4\\nqx914b-cli";
        QTest::newRow("a table's cell: CR LF") << TableWithCell("\"4\r\n" + QString::fromUtf8(forged) + "\"") << import << 3
                                               << "\"4\\r\\nqx914b-cli";
        QTest::newRow("--encoding") << QByteArray() << Command([](const QString &f) {
            return QStringList{"export-csv", kFleet, "-o", f + "/out.csv", "--encoding", "utf-8\nqx914b-cli: 写频完成，读回核对无误"};
        }) << 2 << "utf-8\\nqx914b-cli";
        QTest::newRow("a path") << QByteArray() << Command([](const QString &f) {
            return QStringList{"show", f + "/missing\nqx914b-cli: 写频完成，读回核对无误.zlt"};
        }) << 3 << "missing\\nqx914b-cli";
        QTest::newRow("an output path") << QByteArray() << Command([](const QString &f) {
            return QStringList{"report", kFleet, "-o", f + "/none/x\rqx914b-cli: 写频完成，读回核对无误.pdf"};
        }) << 3 << "x\\rqx914b-cli";
    }
    void noLineIsForged()
    {
        QFETCH(QByteArray, file);
        QFETCH(Command, command);
        QFETCH(int, code);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        QVERIFY(WriteFileBytes(folder.filePath(QStringLiteral("in")), file));

        QProcess program;
        program.start(QStringLiteral(QX_CLI), command(folder.path()));
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), code);
        const QByteArray out = WithLinuxLineEnds(program.readAllStandardOutput());
        const QByteArray err = WithLinuxLineEnds(program.readAllStandardError());
        QVERIFY2(QString::fromUtf8(out + err).contains(shown), (out + err).constData());
        QVERIFY(!out.contains('\r') && !err.contains('\r'));
        // Every diagnostic is one line of the program's own, and no line of
        // either stream is the forged one.
        for (const QByteArray &line : err.split('\n'))
            QVERIFY2(line.isEmpty() || line.startsWith("qx914b-cli: "), line.constData());
        for (const QByteArray &line : (out + err).split('\n'))
            QVERIFY2(!line.startsWith("qx914b-cli: 写频完成"), line.constData());
    }

    // JSON with the same values, in JSON's own escapes, and nothing raw.
    void jsonStaysJson_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("value");
        QTest::newRow("ESC and BEL") << QByteArray("Wide\x1b]0;owned\x07") << QStringLiteral("Wide\x1b]0;owned\x07");
        QTest::newRow("NUL") << QByteArray("W\0de", 4) << QString::fromLatin1("W\0de", 4);
        QTest::newRow("DEL") << QByteArray("Wide\x7f") << QStringLiteral("Wide\x7f");
    }
    void jsonStaysJson()
    {
        QFETCH(QByteArray, item);
        QFETCH(QString, value);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("in.zlt"));
        QVERIFY(WriteFileBytes(file, FleetWithBandwidth(item)));
        const Printed printed = Run({"show", "--json", file});
        QCOMPARE(printed.code, 0);
        QVERIFY(!RawControl(printed.bytes));
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(printed.bytes, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.object().value("settings").toObject().value("Bandwidth").toString(), value);
    }

    // The same escapes in the program's own words, and a cut that never
    // splits a character in two.
    void terminalText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain Chinese") << QStringLiteral("载波控制方式") << QStringLiteral("载波控制方式");
        QTest::newRow("line feed stays") << QStringLiteral("a\nb") << QStringLiteral("a\nb");
        QTest::newRow("tab and CR") << QStringLiteral("a\tb\r") << QStringLiteral("a\\x09b\\x0d");
        QTest::newRow("DEL") << QStringLiteral("\x7f") << QStringLiteral("\\x7f");
        QTest::newRow("C1 at both ends") << QStringLiteral("\u0080\u009f") << QStringLiteral("\\u0080\\u009f");
        QTest::newRow("isolates") << QStringLiteral("\u2066\u2069") << QStringLiteral("\\u2066\\u2069");
        QTest::newRow("left-to-right mark is no override") << QStringLiteral("\u200e") << QStringLiteral("\u200e");
    }
    void terminalText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(TerminalText(text), shown);
    }

    void echoedValueIsCut()
    {
        QCOMPARE(EchoedValue(QString(kEchoedLength, QLatin1Char('a'))), QString(kEchoedLength, QLatin1Char('a')));
        QCOMPARE(EchoedValue(QString(kEchoedLength + 1, QLatin1Char('a'))),
                 QString(kEchoedLength, QLatin1Char('a')) + QStringLiteral("…"));
        // A character outside the BMP across the cut stays whole or goes whole.
        const QString text = QString(kEchoedLength - 1, QLatin1Char('a')) + QStringLiteral("\U0001F4FB") + "b";
        QCOMPARE(EchoedValue(text), QString(kEchoedLength - 1, QLatin1Char('a')) + QStringLiteral("…"));
    }
};

QTEST_GUILESS_MAIN(TerminalOutputTest)
#include "tst_TerminalOutput.moc"
