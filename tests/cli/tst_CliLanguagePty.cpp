// Every command of the command-line program, run as the program itself in
// Chinese (the default) and in English (Language=en in the settings file),
// against a virtual radio, a port with nothing behind it and a port that
// another program holds, with good and bad files, tables and outputs, and
// with wrong usage. Each line is in one language:
//
// - In Chinese no Latin letter is left once these are taken out: paths
//   (every path here is absolute: a slash up to a blank, a colon, a comma, a
//   quote or a bracket); values in quotes (a table's cells, what was typed);
//   the program's name, its commands, its options, their value names and
//   the values they take (import-csv, --strict, -o OUT.zlt, utf-8); the radio's own texts, which files and the radio hold as they
//   are and which the window shows as they are (QX-914B, CH05, COM1, the
//   band, tone and choice texts such as Wide or SQ off, Yes, No, True,
//   False); the window's Chinese captions that are written with Latin
//   letters (接收频率MHz, SHIFT, 发射限时TOT, Monitor Key, Beep标志, FIX); and
//   the names that have no Chinese name in use: the encodings UTF-8, UTF-16
//   and GBK, FIFO, and the units MHz, kHz and Hz; and memory addresses
//   (0x03B0). A row of show's channel tables (CH05 and the channel's cells)
//   holds values only.
// - In English no Chinese character (nor full-width punctuation) is left
//   once paths, values in quotes and the radio's texts are taken out: the
//   stored texts of settings, such as 5级, are values.
//
// And a path never runs into a sentence: it starts the line, follows ": ",
// "(" or ", ", or stands in a column of the ports table.

#include "CliTestSupport.h"
#include "PtyRadio.h"
#include "cli/CommandLine.h"
#include "cli/ConfigurationFiles.h"
#include "config/Choices.h"
#include "config/ConfigurationSession.h"
#include "config/Labels.h"
#include "files/ChannelCsv.h"
#include "files/ConfigurationFileIo.h"
#include "radio/SerialLink.h"
#include "support/SampleRadio.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

const QString kFleet = Fixture(QStringLiteral("cli/fleet.zlt"));
const QString kBom = QStringLiteral("\uFEFF");

// Where one language's runs take place.
struct Place {
    QString folder;  // its files
    QString radio;   // its virtual radio
    QString missing; // a port with nothing behind it
    QString held;    // a port another program holds (shared by both languages)
};

struct Step {
    QString name;
    std::function<QStringList(const Place &)> arguments;
    int code;
};

// What one run printed.
struct Printed {
    int code = -1;
    QStringList lines;  // standard output, then standard error
};

const QList<Step> &Steps()
{
    static const QList<Step> steps = {
        {"ports", [](const Place &) { return QStringList{"ports"}; }, 0},
        {"read", [](const Place &p) { return QStringList{"read", "--port", p.radio, "-o", p.folder + "/read.zlt", "--image", p.folder + "/read.bin"}; }, 0},
        {"read from a missing port", [](const Place &p) { return QStringList{"read", "--port", p.missing, "-o", p.folder + "/none.zlt"}; }, 4},
        {"read from a held port", [](const Place &p) { return QStringList{"read", "--port", "COM4", "-o", p.folder + "/held.zlt"}; }, 4},
        {"read into a read-only file", [](const Place &p) { return QStringList{"read", "--port", p.radio, "-o", p.folder + "/readonly.zlt"}; }, 3},
        {"write and verify on two ports", [](const Place &p) { return QStringList{"write", "--verify", "--port", p.radio, "--port", p.missing, p.folder + "/changed.zlt"}; }, 4},
        {"verify with differences", [](const Place &p) { return QStringList{"verify", "--port", p.radio, kFleet}; }, 1},
        {"verify with a trace in a missing folder", [](const Place &p) { return QStringList{"verify", "--port", p.radio, "--trace", p.folder + "/missing/trace.txt", kFleet}; }, 3},
        {"write of unsendable scan settings", [](const Place &p) { return QStringList{"write", "--port", p.radio, p.folder + "/noscan.zlt"}; }, 3},
        {"show", [](const Place &) { return QStringList{"show", kFleet}; }, 0},
        {"check a file with findings", [](const Place &p) { return QStringList{"check", p.folder + "/odd.zlt"}; }, 1},
        {"show a file with findings", [](const Place &p) { return QStringList{"show", p.folder + "/odd.zlt"}; }, 0},
        {"write of values the radio cannot hold", [](const Place &p) { return QStringList{"write", "--port", p.missing, p.folder + "/odd.zlt"}; }, 3},
        {"write --force", [](const Place &p) { return QStringList{"write", "--force", "--port", p.missing, p.folder + "/odd.zlt"}; }, 4},
        {"read with retries", [](const Place &p) { return QStringList{"read", "--retries", "1", "--port", p.missing, "-o", p.folder + "/retried.zlt"}; }, 4},
        {"show a missing file", [](const Place &p) { return QStringList{"show", p.folder + "/none.zlt"}; }, 3},
        {"show a short file", [](const Place &p) { return QStringList{"show", p.folder + "/short.zlt"}; }, 3},
        {"diff", [](const Place &p) { return QStringList{"diff", kFleet, p.folder + "/changed.zlt"}; }, 1},
        {"export-csv", [](const Place &p) { return QStringList{"export-csv", kFleet, "-o", p.folder + "/out.csv"}; }, 0},
        {"export-csv in GBK", [](const Place &p) { return QStringList{"export-csv", kFleet, "-o", p.folder + "/gbk.csv", "--encoding", "gbk"}; }, 0},
        {"export-csv where no file can be made", [](const Place &) { return QStringList{"export-csv", kFleet, "-o", "/proc/out.csv"}; }, 3},
        {"export-csv over a read-only file", [](const Place &p) { return QStringList{"export-csv", kFleet, "-o", p.folder + "/readonly.zlt"}; }, 3},
        {"import-csv with changes", [](const Place &p) { return QStringList{"import-csv", p.folder + "/changes.csv", "--base", kFleet, "-o", p.folder + "/imported.zlt"}; }, 0},
        {"import-csv --strict", [](const Place &p) { return QStringList{"import-csv", "--strict", p.folder + "/changes.csv", "--base", kFleet, "-o", p.folder + "/strict.zlt"}; }, 3},
        {"import-csv out of band", [](const Place &p) { return QStringList{"import-csv", p.folder + "/band.csv", "--base", kFleet, "-o", p.folder + "/band.zlt"}; }, 3},
        {"import-csv of Latin-1 bytes", [](const Place &p) { return QStringList{"import-csv", p.folder + "/latin.csv", "--base", kFleet, "-o", p.folder + "/latin.zlt"}; }, 3},
        {"import-csv of a missing table", [](const Place &p) { return QStringList{"import-csv", p.folder + "/none.csv", "--base", kFleet, "-o", p.folder + "/none.zlt"}; }, 3},
        {"report", [](const Place &p) { return QStringList{"report", kFleet, "-o", p.folder + "/report.pdf"}; }, 0},
        {"no command", [](const Place &) { return QStringList{}; }, 2},
        {"unknown command", [](const Place &) { return QStringList{"frobnicate"}; }, 2},
        {"unknown option", [](const Place &) { return QStringList{"show", "--colour", kFleet}; }, 2},
        {"option without its value", [](const Place &) { return QStringList{"read", "-o"}; }, 2},
        {"value for a flag", [](const Place &) { return QStringList{"show", "--json=yes", kFleet}; }, 2},
        {"missing argument", [](const Place &) { return QStringList{"diff", kFleet}; }, 2},
        {"leftover argument", [](const Place &p) { return QStringList{"show", kFleet, p.folder + "/extra.zlt"}; }, 2},
        {"no port", [](const Place &) { return QStringList{"write", "--port", "COM9", kFleet}; }, 2},
        {"retries not a number", [](const Place &) { return QStringList{"verify", "--retries", "two", kFleet}; }, 2},
        {"a port twice", [](const Place &) { return QStringList{"verify", "--port", "COM2", "--port", "com2", kFleet}; }, 2},
        {"unknown encoding", [](const Place &p) { return QStringList{"export-csv", kFleet, "-o", p.folder + "/x.csv", "--encoding", "latin1"}; }, 2},
        {"missing base", [](const Place &p) { return QStringList{"import-csv", p.folder + "/changes.csv", "-o", p.folder + "/x.zlt"}; }, 2},
        {"output is an input", [](const Place &) { return QStringList{"import-csv", kFleet, "--base", kFleet, "-o", kFleet}; }, 2},
    };
    return steps;
}

QProcess *Start(const QStringList &arguments, const QProcessEnvironment &environment)
{
    auto *process = new QProcess;
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(QX_CLI), arguments);
    return process;
}

Printed Finish(QProcess *process)
{
    Printed printed;
    if (!process->waitForFinished(180000))
        process->kill();
    printed.code = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    for (const QByteArray &stream : {process->readAllStandardOutput(), process->readAllStandardError()})
        for (const QString &line : QString::fromUtf8(stream).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            printed.lines << line;
    delete process;
    return printed;
}

// The fleet file with one line (1..255) changed.
QByteArray FleetWith(int line, const QByteArray &text)
{
    QList<QByteArray> lines = FileBytes(kFleet).split('\n');
    lines[line - 1] = text + "\r";
    return lines.join('\n');
}

// The files the steps take, in `folder`.
bool MakeFiles(const QString &folder)
{
    ScriptedDialogs dialogs;
    ConfigurationSession session(dialogs);
    if (OpenConfiguration(session, kFleet))
        return false;
    const QString table = QString::fromUtf8(ExportChannelCsv(session.Configuration())).remove(kBom);
    const auto tableWith = [&](const QString &from, const QString &to) { return QString(table).replace(from, to).toUtf8(); };
    QByteArray noScan = FileBytes(kFleet);
    QList<QByteArray> lines = noScan.split('\n');
    for (int line = 7; line <= 21; ++line)
        lines[line - 1] = "0\r";
    QString latin = table;
    latin.replace(latin.left(latin.indexOf(QLatin1Char('\r'))),
                  QStringLiteral("Canal,Fréquence RX,Fréquence TX,Tonalité RX,Tonalité TX,Occupé,SHIFT,Balayage"));
    const QByteArray fleetLines = FileBytes(kFleet);
    // A tone no code stands for, a frequency off the grid and one outside the band.
    QList<QByteArray> odd = FileBytes(kFleet).split('\n');
    odd[48] = "\"@SUM(\"\r";
    odd[40] = "\"401.5031 \"\r";
    odd[61] = "\"430.5    \"\r";
    return WriteFileBytes(folder + "/changed.zlt", FleetWith(42, "\"100.0\""))
           && WriteFileBytes(folder + "/odd.zlt", odd.join('\n'))
           && WriteFileBytes(folder + "/noscan.zlt", lines.join('\n'))
           && WriteFileBytes(folder + "/short.zlt", fleetLines.split('\n').mid(0, 200).join('\n'))
           && WriteFileBytes(folder + "/changes.csv",
                             tableWith(QStringLiteral("CH04,,,,,,,No"), QStringLiteral("CH04,400.01125,400.01125,67,,,,No"))
                                 .replace("CH05,412.50000", "CH05,412.553"))
           && WriteFileBytes(folder + "/band.csv", tableWith(QStringLiteral("CH02,401.50000"), QStringLiteral("CH02,451.50000")))
           && WriteFileBytes(folder + "/latin.csv", latin.toLatin1()) && WriteFileBytes(folder + "/readonly.zlt", "kept")
           && SetReadOnlyMark(folder + "/readonly.zlt");
}

// The radio's own texts and the window's captions, longest first, so that
// a longer text goes before a text it holds.
QStringList RadioTexts(bool captions)
{
    QStringList texts = ToneChoices();
    for (const QStringList *choices :
         {&ModelChoices(), &BandwidthChoices(), &SquelchLevelChoices(), &TimeOutTimerChoices(), &MonitorKeyChoices(),
          &ScanModeChoices(), &DwellTimeChoices(), &BackScanTimeChoices(), &RevertChannelChoices()})
        texts << *choices;
    texts << BandChoices() << QStringList{"Yes", "No", "True", "False"};
    if (captions) {
        texts << ChannelColumnTitles(LabelForm::Written) << ScanColumnTitle(LabelForm::Written);
        for (const TextSetting setting : TextSettingsInOrder())
            texts << SettingLabel(setting);
        for (const FlagSetting setting : FlagSettingsInOrder())
            texts << SettingLabel(setting);
    }
    std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return texts;
}

const QRegularExpression kPath(QStringLiteral("/[^\\s,:;()（）\"'，：]+"));

// The line with everything a line of either language may hold taken out.
QString WithoutValues(QString line, bool chinese)
{
    // A row of show's channel tables holds the channel's name and its values.
    static const QRegularExpression channelRow(QStringLiteral("^CH\\d\\d  .*"));
    line.remove(channelRow);
    line.replace(kPath, QStringLiteral(" "));
    line.replace(QRegularExpression(QStringLiteral("\"[^\"]*\"|'[^']*'")), QStringLiteral(" "));
    line.replace(QStringLiteral("qx914b-cli"), QStringLiteral(" "));
    for (const CommandDefinition &command : Commands())
        line.replace(QRegularExpression(QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(command.name)), QStringLiteral(" "));
    line.replace(QRegularExpression(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*|\\b[A-Z]+\\.(zlt|csv|bin|pdf)\\b")), QStringLiteral(" "));
    line.replace(QRegularExpression(QStringLiteral("\\b(CH\\d\\d|COM\\d|0x[0-9A-F]+)\\b")), QStringLiteral(" "));
    for (const QString &text : RadioTexts(chinese))
        line.replace(QRegularExpression(QStringLiteral("(?<![A-Za-z0-9])%1(?![A-Za-z0-9])").arg(QRegularExpression::escape(text))),
                     QStringLiteral(" "));
    if (chinese)
        line.replace(QRegularExpression(QStringLiteral("\\b(UTF-8|UTF-16|GBK|FIFO|MHz|kHz|Hz)\\b"), QRegularExpression::CaseInsensitiveOption),
                     QStringLiteral(" "));
    return line;
}

const QRegularExpression kLatin(QStringLiteral("[A-Za-z]"));
const QRegularExpression kChinese(QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));

}  // namespace

class CliLanguagePtyTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    std::vector<std::unique_ptr<PtyRadio>> radios_;
    // Language code, then step name: what the run printed.
    std::map<QString, std::map<QString, Printed>> printed_;
    std::map<QString, Place> places_;

private Q_SLOTS:
    // Both languages run the same steps at the same time, each with its own
    // radio and settings folder; the port held by another program is one
    // for both.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        const auto radio = [&](const QString &path) {
            auto pty = std::make_unique<PtyRadio>();
            QString error;
            if (!pty->Open(path, &error))
                qFatal("%s", qPrintable(error));
            pty->WithRadio([](RadioEmulator &emulator) { emulator.Image() = SampleRadio::Image(); });
            pty->Start();
            radios_.push_back(std::move(pty));
            return path;
        };
        const QString held = radio(folder_.filePath("held"));
        // Another program that holds the port: a serial link of this test.
        SerialLink holder;
        holder.SetDevice(held);
        QVERIFY(holder.Open());

        std::map<QString, QProcessEnvironment> environments;
        for (const QString code : {"zh", "en"}) {
            const QString where = folder_.filePath(code);
            QVERIFY(QDir().mkpath(where + "/config/qx914b"));
            QVERIFY(MakeFiles(where));
            if (code == "en")
                QVERIFY(WriteFileBytes(where + "/config/qx914b/qx914b.ini", "Language=en\n"));
            Place place{where, radio(where + "/radio"), where + "/no-such-port", held};
            QVERIFY(WriteFileBytes(where + "/plain", "no port"));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_CONFIG_HOME", where + "/config");
            environment.insert("QX914B_COM1", place.radio);
            environment.insert("QX914B_COM2", place.missing);
            environment.insert("QX914B_COM3", where + "/plain");
            environment.insert("QX914B_COM4", held);
            environments[code] = environment;
            places_[code] = place;
        }
        for (const Step &step : Steps()) {
            QProcess *chinese = Start(step.arguments(places_["zh"]), environments["zh"]);
            QProcess *english = Start(step.arguments(places_["en"]), environments["en"]);
            printed_["zh"][step.name] = Finish(chinese);
            printed_["en"][step.name] = Finish(english);
        }
        holder.Close();
    }

    void exitStatuses_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("code");
        for (const QString language : {"zh", "en"})
            for (const Step &step : Steps())
                QTest::addRow("%s: %s", qPrintable(language), qPrintable(step.name)) << language << step.name << step.code;
    }
    // Each step did what it is there for, in both languages.
    void exitStatuses()
    {
        QFETCH(QString, language);
        QFETCH(QString, step);
        QFETCH(int, code);
        const Printed &printed = printed_[language][step];
        QVERIFY2(printed.code == code, qPrintable(printed.lines.join('\n')));
        if (code != 0 || step == "import-csv with changes")
            QVERIFY2(!printed.lines.isEmpty(), "nothing was said");
    }

    void oneLanguagePerLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QRegularExpression>("foreign");
        QTest::newRow("Chinese") << "zh" << kLatin;
        QTest::newRow("English") << "en" << kChinese;
    }
    void oneLanguagePerLine()
    {
        QFETCH(QString, language);
        QFETCH(QRegularExpression, foreign);
        QStringList mixed;
        int lines = 0;
        for (const auto &[step, printed] : printed_[language])
            for (const QString &line : printed.lines) {
                ++lines;
                if (WithoutValues(line, language == "zh").contains(foreign))
                    mixed << step + ": " + line;
            }
        QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join('\n')));
        QVERIFY(lines > 60);
    }

    void pathsStandApart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << "zh";
        QTest::newRow("English") << "en";
    }
    void pathsStandApart()
    {
        QFETCH(QString, language);
        QStringList runInto;
        for (const auto &[step, printed] : printed_[language])
            for (const QString &line : printed.lines)
                for (const QRegularExpressionMatch &path : kPath.globalMatch(line)) {
                    const QString before = line.left(path.capturedStart());
                    const QString shown = WithoutProgramName(before);
                    if (!(shown.isEmpty() || shown.endsWith(": ") || shown.endsWith('(') || shown.endsWith(", ")
                          || (step == "ports" && shown.endsWith("  "))))
                        runInto << step + ": " + line;
                }
        QVERIFY2(runInto.isEmpty(), qPrintable(runInto.join('\n')));
    }

    void portHeldByAnotherProgram_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");
        QTest::newRow("Chinese") << "zh" << "端口被其他程序占用";
        QTest::newRow("English") << "en" << "the port is in use by another program";
    }
    // A port another program holds is said to be held, in ports and in the
    // summary of a read; the radio's message stays the window's.
    void portHeldByAnotherProgram()
    {
        QFETCH(QString, language);
        QFETCH(QString, said);
        const QString port = QStringLiteral("COM4 (%1)").arg(places_[language].held);
        QVERIFY2(printed_[language]["ports"].lines.contains(port + ": " + said),
                 qPrintable(printed_[language]["ports"].lines.join('\n')));
        const QString noRadio = language == "zh" ? QStringLiteral("未连接对讲机!") : QStringLiteral("No radio connected!");
        QVERIFY2(printed_[language]["read from a held port"].lines.contains(QStringLiteral("%1: %2 (%3)").arg(port, noRadio, said)),
                 qPrintable(printed_[language]["read from a held port"].lines.join('\n')));
    }

private:
    // The program's name in front of a message is no part of its sentence.
    static QString WithoutProgramName(const QString &text)
    {
        return QString(text).remove(QRegularExpression(QStringLiteral("^qx914b-cli: ")));
    }
};

QTEST_GUILESS_MAIN(CliLanguagePtyTest)
#include "tst_CliLanguagePty.moc"
