// Open, Save and Save As through the session and scripted dialogs, on real
// files in a temporary folder.
#include "files/ConfigurationFileIo.h"
#include "files/FileCommands.h"
#include "support/FileSizeLimit.h"
#include "support/HangWatchdog.h"
#include "radio/ChannelSlotCodec.h"
#include "support/SessionFixture.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <stdlib.h>
#include <sys/stat.h>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
const QString kCaption = QStringLiteral("系统信息");
const QString kOpenFailed = QStringLiteral("对讲机文件打开失败!");

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray ExampleBytes() { return ReadBytes(QStringLiteral(QX_TEST_DATA "/example.zlt")); }

// The example file with some lines replaced (line numbers 1..255).
QByteArray WithLines(const QList<std::pair<int, QByteArray>> &changes)
{
    QList<QByteArray> lines = ExampleBytes().split('\n');
    for (const auto &[line, content] : changes)
        lines[line - 1] = content + '\r';
    return lines.join('\n');
}

// Permission bits exactly as the file system holds them: as root, Qt's own
// view reports every file as writable.
int Mode(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Compares two whole states, with a readable report when the configurations differ.
bool SameState(const SessionSnapshot &a, const SessionSnapshot &b)
{
    const QStringList itemsA = ConfigurationFileOf(a.configuration).Items();
    const QStringList itemsB = ConfigurationFileOf(b.configuration).Items();
    for (int i = 0; i < itemsA.size(); ++i)
        if (itemsA[i] != itemsB[i])
            qWarning("line %d: \"%s\" against \"%s\"", i + 1, qPrintable(itemsA[i]), qPrintable(itemsB[i]));
    return a.configuration == b.configuration && a.controls == b.controls;
}

// A session and its file commands.
struct Files : SessionFixture {
    FileCommands files{session, dialogs};

    void SaveTo(const QString &path)
    {
        dialogs.filePaths.push_back(path);
        files.Save();
    }
    void OpenFrom(const QString &path)
    {
        dialogs.filePaths.push_back(path);
        files.Open();
    }
    QList<ScriptedDialogs::Shown> Messages() const
    {
        QList<ScriptedDialogs::Shown> messages;
        for (const auto &s : dialogs.shown)
            if (s.kind == ScriptedDialogs::Kind::Message)
                messages << s;
        return messages;
    }
    bool AskedAnything() const
    {
        return std::any_of(dialogs.shown.begin(), dialogs.shown.end(),
                           [](const auto &s) { return s.kind == ScriptedDialogs::Kind::Confirm; });
    }
};

// A session far from the start state: another band, values outside the lists,
// blanks, the scan settings in use, the test view with the editor open.
void MakeBusy(Files &f)
{
    f.session.SetBandByProgram(QStringLiteral("490-512MHz"));
    f.GiveFrequency(2, QStringLiteral("495.5"));
    f.GiveFrequency(7, QStringLiteral("500"));
    f.ScanOn();
    f.session.SetScanListEntry(1, true, ChangeBy::User);
    f.session.SetScanListEntry(6, true, ChangeBy::User);
    f.session.SetFlag(FlagSetting::PriorityScan, true, ChangeBy::User);
    f.session.SetText(TextSetting::PriorityChannel, QStringLiteral("CH07"), ChangeBy::User);
    f.session.SetText(TextSetting::SquelchLevel, QStringLiteral("9级"), ChangeBy::User);
    f.session.SetText(TextSetting::Bandwidth, QStringLiteral("Narrow"), ChangeBy::User);
    f.session.SetText(TextSetting::Model, QStringLiteral(" QX-914B "), ChangeBy::Program);
    f.session.ShowTestView();
    f.session.OpenEditor();
    f.dialogs.Clear();
}
} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveWritesTheExampleFileReadOnly()
    {
        QTemporaryDir dir;
        Files f;
        f.SetUpFileExample();

        const QString path = dir.filePath(QStringLiteral("example.zlt"));
        f.SaveTo(path);
        QVERIFY(f.Messages().isEmpty());
        QCOMPARE(ReadBytes(path), ExampleBytes());
        QCOMPARE(Mode(path), 0444);
        QCOMPARE(Entries(dir.path()), QStringList{"example.zlt"});  // no temporary file left behind
    }

    void saveReplacesAWritableFileUnderExactlyTheChosenName()
    {
        QTemporaryDir dir;
        Files f;
        const QString path = dir.filePath(QStringLiteral("radio 1"));  // no extension added
        WriteBytes(path, "old content");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadGroup | QFileDevice::WriteGroup);
        f.dialogs.filePaths.push_back(path);
        f.files.SaveAs();
        QVERIFY(f.Messages().isEmpty());
        QCOMPARE(ReadBytes(path), *ConfigurationFileOf(f.Config()).Encode());
#ifdef Q_OS_UNIX
        QCOMPARE(Mode(path), 0540);  // the file's own rwxrw---- without its write bits
#endif
        QCOMPARE(Entries(dir.path()), QStringList{"radio 1"});
    }

    // (Unix file modes and the umask: not on Windows, where a file is only
    // read-only or not.)
#ifdef Q_OS_UNIX
    // The read-only mark takes away the write bits and nothing else: a user
    // whose umask keeps files private keeps them private.
    void saveClearsOnlyTheWriteBits_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("before");  // the mode of the file saved over; -1: a new file
        QTest::addColumn<int>("after");
        QTest::newRow("new file, umask 022") << 022 << -1 << 0444;
        QTest::newRow("new file, umask 077") << 077 << -1 << 0400;
        QTest::newRow("new file, umask 027") << 027 << -1 << 0440;
        QTest::newRow("over a private file, umask 022") << 022 << 0600 << 0400;
    }
    void saveClearsOnlyTheWriteBits()
    {
        QFETCH(int, mask);
        QFETCH(int, before);
        QFETCH(int, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("private.zlt"));
        if (before >= 0) {
            WriteBytes(path, "old content");
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(before)), 0);
        }
        Files f;
        const mode_t previous = ::umask(mode_t(mask));
        f.SaveTo(path);
        ::umask(previous);
        QVERIFY(f.Messages().isEmpty());
        QCOMPARE(ReadBytes(path), *ConfigurationFileOf(f.Config()).Encode());
        QCOMPARE(Mode(path), after);
    }
#endif

    // A save that cannot write warns and leaves whatever was there.
    void saveThatCannotWrite_data()
    {
        QTest::addColumn<QString>("target");  // relative to the temporary folder
        QTest::addColumn<bool>("command");    // true: Save, false: Save As
        QTest::newRow("second save to the same file") << QStringLiteral("saved.zlt") << true;
        QTest::newRow("save as over a saved file") << QStringLiteral("saved.zlt") << false;
        QTest::newRow("folder that does not exist") << QStringLiteral("missing/radio.zlt") << true;
        QTest::newRow("name of a folder") << QStringLiteral("folder") << true;
        QTest::newRow("name ending in a slash") << QStringLiteral("folder/") << false;
    }
    void saveThatCannotWrite()
    {
        QFETCH(QString, target);
        QFETCH(bool, command);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        Files f;
        const QString saved = dir.filePath(QStringLiteral("saved.zlt"));
        f.SaveTo(saved);
        QVERIFY(f.Messages().isEmpty());
        const QByteArray before = ReadBytes(saved);

        f.session.SetText(TextSetting::Bandwidth, QStringLiteral("Narrow"), ChangeBy::User);
        f.GiveFrequency(3);
        const QString path = dir.filePath(target);
        f.dialogs.filePaths.push_back(path);
        command ? f.files.Save() : f.files.SaveAs();

        const auto messages = f.Messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].caption, kCaption);
        QCOMPARE(messages[0].icon, MessageIcon::Warning);
        QVERIFY(messages[0].text.startsWith(QStringLiteral("文件保存失败!\n")));
        QVERIFY(messages[0].text.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(ReadBytes(saved), before);
        QCOMPARE(Mode(saved), 0444);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
        QCOMPARE(Entries(dir.path()), (QStringList{"folder", "saved.zlt"}));
        QVERIFY(Entries(dir.filePath(QStringLiteral("folder"))).isEmpty());
    }

#ifdef Q_OS_UNIX  // symbolic links and FIFOs
    // Save and Save As onto a symbolic link write the file it leads to, as an
    // editor does: that file is replaced whole (through a new file beside
    // it) and gets the read-only mark, and the link stays a link. A link to
    // a FIFO, a dangling link and a link to a file with the read-only mark
    // are refused with a warning that names where the link leads; nothing
    // changes at either end.
    void saveThroughALink_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("command");  // true: Save, false: Save As
        QTest::addColumn<QString>("reason");  // empty: saved
        for (const bool command : {true, false}) {
            const QByteArray name = command ? "Save, " : "Save As, ";
            QTest::newRow(name + "link to a file") << "file" << command << QString();
            QTest::newRow(name + "link to a file with the read-only mark") << "read-only" << command
                                                                            << QStringLiteral("只读");
            QTest::newRow(name + "link to a FIFO") << "fifo" << command << QStringLiteral("FIFO");
            QTest::newRow(name + "dangling link") << "dangling" << command << QStringLiteral("不存在");
        }
    }
    void saveThroughALink()
    {
        QFETCH(QString, kind);
        QFETCH(bool, command);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("radios")));
        const QString target = dir.filePath(QStringLiteral("radios/radio 3.zlt"));
        const QString link = dir.filePath(QStringLiteral("current.zlt"));
        if (kind == QStringLiteral("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        } else if (kind != QStringLiteral("dangling")) {
            WriteBytes(target, "old content");
            if (kind == QStringLiteral("read-only"))
                QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0444), 0);
        }
        QVERIFY(QFile::link(QStringLiteral("radios/radio 3.zlt"), link));  // relative, as users make them
        const int modeBefore = Mode(target);
        Files f;
        f.dialogs.filePaths.push_back(link);
        {
            const HangWatchdog dog("save through a link");
            command ? f.files.Save() : f.files.SaveAs();
        }

        // Every entry, FIFOs and dangling links too.
        const auto entries = [](const QString &folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
        QCOMPARE(entries(dir.path()), (QStringList{"current.zlt", "radios"}));
        if (reason.isEmpty()) {
            QVERIFY(f.Messages().isEmpty());
            QCOMPARE(ReadBytes(target), *ConfigurationFileOf(f.Config()).Encode());
            QCOMPARE(Mode(target), 0444);
            QCOMPARE(entries(dir.filePath(QStringLiteral("radios"))), QStringList{"radio 3.zlt"});
            return;
        }
        const auto messages = f.Messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].text.startsWith(QStringLiteral("文件保存失败!\n") + QDir::toNativeSeparators(link)));
        QVERIFY2(messages[0].text.contains(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath())),
                 qPrintable(messages[0].text));
        QVERIFY2(messages[0].text.contains(reason), qPrintable(messages[0].text));
        QCOMPARE(Mode(target), modeBefore);
        if (kind != QStringLiteral("fifo") && kind != QStringLiteral("dangling"))
            QCOMPARE(ReadBytes(target), QByteArray("old content"));
        QCOMPARE(entries(dir.filePath(QStringLiteral("radios"))),
                 kind == QStringLiteral("dangling") ? QStringList() : QStringList{"radio 3.zlt"});
    }
#endif

    // A disk that fills up in the middle of a save: the file saved over
    // keeps its content, nothing is left beside it, and the warning says why.
    void saveOnAFullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.zlt"));
        WriteBytes(path, "old content");
        Files f;
        f.dialogs.filePaths.push_back(path);
        {
            const FileSizeLimit full(1000);
            QX_NEED_FILE_SIZE_LIMIT(full);
            QVERIFY(!f.files.SaveAs());
        }
        const auto messages = f.Messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].text.startsWith(QStringLiteral("文件保存失败!\n") + QDir::toNativeSeparators(path) + "\n"));
        QVERIFY2(messages[0].text.contains(QStringLiteral("写入失败")), qPrintable(messages[0].text));
        QCOMPARE(ReadBytes(path), QByteArray("old content"));
        QCOMPARE(Entries(dir.path()), QStringList{"radio.zlt"});
    }

    // Save, then open into a fresh program: every setting and field comes back,
    // values outside the lists and blanks included; whole-number tones of
    // channels 1..16 gain ".0", those of the test channels stay.
    void saveAndOpenRoundTrip()
    {
        QTemporaryDir dir;
        Files f;
        f.session.SetBandByProgram(QStringLiteral("136-150MHz"));
        const QString nul = QString::fromUtf16(u"\0", 1);
        const struct {
            int index;
            QString name, rx, tx, rxTone, txTone, busy, shift;
        } channels[] = {
            {1, "A" + nul + "B" + nul, "146.525", "146.525", "88", "D023N", "Yes", "No "},
            {3, nul + nul + nul + nul, "140", "140.00000", "100.00", "250", "No ", "Yes"},
            {15, "测试", "149.99", "", "66", "251", "No ", "No "},
            {16, "\"x\"", "abc", "1", "D754I", "71.9", "xy", " "},
            {17, "T1", "137.5", "137.5", "88", "100", "Yes", "Yes"},
            {32, "  ", "0", "", "", "", "", ""},
        };
        for (const auto &c : channels) {
            ChannelRecord r;
            r.SetName(c.name);
            r.SetRxFrequency(c.rx);
            r.SetTxFrequency(c.tx);
            r.SetRxTone(c.rxTone);
            r.SetTxTone(c.txTone);
            r.SetBusyLock(c.busy);
            r.SetShift(c.shift);
            f.session.StoreRecord(c.index, r);
        }
        f.ScanOn();
        for (int i : {0, 2, 14})
            f.session.SetScanListEntry(i, true, ChangeBy::User);
        f.session.SetFlag(FlagSetting::PriorityScan, true, ChangeBy::User);
        f.session.SetFlag(FlagSetting::BatterySave, false, ChangeBy::User);
        f.session.SetFlag(FlagSetting::Beep, false, ChangeBy::User);
        f.session.SetFlag(FlagSetting::FixFlag, true, ChangeBy::Program);
        const std::pair<TextSetting, QString> texts[] = {
            {TextSetting::Model, " QX-914B  "},     {TextSetting::Bandwidth, "Narrow"},
            {TextSetting::SquelchLevel, "12级"},     {TextSetting::TimeOutTimer, "  45秒 "},
            {TextSetting::MonitorKey, ""},           {TextSetting::DwellTime, "7.5秒"},
            {TextSetting::RevertChannel, "Priority"}, {TextSetting::PriorityChannel, "CH09"},
            {TextSetting::ScanMode, "时间控制方式"},   {TextSetting::BackScanTime, "\"0.5秒\""},
        };
        for (const auto &[setting, text] : texts)
            f.session.SetText(setting, text, ChangeBy::Program);
        QVERIFY(f.Config().ScanListEntry(14));
        QCOMPARE(f.Config().PriorityChannelChoices(), (QStringList{"CH01", "CH03", "CH15", "OFF"}));

        const QString path = dir.filePath(QStringLiteral("round.zlt"));
        f.SaveTo(path);
        QVERIFY(f.Messages().isEmpty());

        RadioConfiguration expected = f.Config();
        for (int index = 1; index <= 16; ++index)
            NormaliseTones(expected.Channels()[index]);
        QCOMPARE(expected.Channels()[1].RxTone(), QStringLiteral("88.0 "));
        QCOMPARE(expected.Channels()[3].TxTone(), QStringLiteral("250.0"));

        Files g;
        g.OpenFrom(path);
        QVERIFY(g.dialogs.shown.size() == 1);  // the open dialog alone
        QCOMPARE(ConfigurationFileOf(g.Config()).Items(), ConfigurationFileOf(expected).Items());
        QCOMPARE(g.Config().Channels()[17].RxTone(), QStringLiteral("88   "));
        QCOMPARE(g.Config().Channels()[1].Name(), "A" + nul + "B" + nul);
        QCOMPARE(g.Config().BandIndex(), 0);
        QCOMPARE(g.Config().PriorityChannelChoices(), expected.PriorityChannelChoices());
        QVERIFY(g.Config() == expected);
        QVERIFY(g.Controls().scanControlsEnabled);
        QVERIFY(g.Controls().priorityChannelEnabled);

        // Saved again, the file is the same but for the completed tones.
        QTemporaryDir again;
        g.SaveTo(again.filePath(QStringLiteral("round.zlt")));
        QCOMPARE(ReadBytes(again.filePath(QStringLiteral("round.zlt"))), *ConfigurationFileOf(expected).Encode());
    }

    void modelWithBlanksAroundPasses_data()
    {
        QTest::addColumn<QByteArray>("modelLine");
        QTest::addColumn<QString>("model");
        QTest::newRow("blanks before") << QByteArray("\"  QX-914B\"") << QStringLiteral("  QX-914B");
        QTest::newRow("blanks after") << QByteArray("\"QX-914B \"") << QStringLiteral("QX-914B ");
        QTest::newRow("without quotes") << QByteArray("QX-914B") << QStringLiteral("QX-914B");
    }
    void modelWithBlanksAroundPasses()
    {
        QFETCH(QByteArray, modelLine);
        QFETCH(QString, model);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("m.zlt"));
        WriteBytes(path, WithLines({{1, modelLine}, {3, "\"Narrow\""}}));
        Files f;
        f.OpenFrom(path);
        QVERIFY(f.Messages().isEmpty());
        QCOMPARE(f.Config().Model(), model);  // the box shows the line as read
        QCOMPARE(f.Config().Bandwidth(), QStringLiteral("Narrow"));
        QCOMPARE(f.Config().Channels()[1].RxFrequency(), QStringLiteral("400.12500"));
    }

    // Open is all or nothing: a file that is refused shows the one message and
    // leaves everything as it was, except that the model box reads "QX-914B".
    void openThatFails_data()
    {
        QTest::addColumn<QString>("kind");  // "file", "missing", "folder", "fifo", "link to fifo" or "terminal"
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray example = ExampleBytes();
        QTest::newRow("model in lower case") << "file" << WithLines({{1, "\"qx-914b\""}});
        QTest::newRow("another model") << "file" << WithLines({{1, "\"QX-914A\""}});
        QTest::newRow("empty model") << "file" << WithLines({{1, "\"\""}});
        QTest::newRow("model with a tab") << "file" << WithLines({{1, "\"\tQX-914B\""}});
        QTest::newRow("model with ideographic blank") << "file" << WithLines({{1, "\"\xa1\xa1QX-914B\""}});
        QTest::newRow("cut after 200 lines") << "file" << example.split('\n').first(200).join('\n') + '\n';
        QTest::newRow("cut inside a line") << "file" << example.left(1000);
        QTest::newRow("empty file") << "file" << QByteArray();
        QTest::newRow("name not GBK") << "file" << WithLines({{165, "\"\xff\xff\xff\xff\""}});
        QTest::newRow("a line too long") << "file" << WithLines({{40, QByteArray(5000, '1')}});
        QTest::newRow("missing file") << "missing" << QByteArray();
        QTest::newRow("a folder") << "folder" << QByteArray();
#ifdef Q_OS_UNIX
        // What the dialog may offer that is no file: a read would wait forever.
        QTest::newRow("a FIFO") << "fifo" << QByteArray();
        QTest::newRow("a link to a FIFO") << "link to fifo" << QByteArray();
        QTest::newRow("a terminal") << "terminal" << QByteArray();
#endif
    }
    void openThatFails()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.zlt"));
        if (kind == QStringLiteral("file"))
            WriteBytes(path, bytes);
        else if (kind == QStringLiteral("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bad.zlt")));
#ifdef Q_OS_UNIX
        else if (kind == QStringLiteral("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QStringLiteral("link to fifo")) {
            const QString fifo = dir.filePath(QStringLiteral("fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            QVERIFY(QFile::link(fifo, path));
        }
#endif
        // A pseudo-terminal that nobody writes to, as the file.
#ifdef Q_OS_UNIX
        int terminal = -1;
        const auto closeTerminal = qScopeGuard([&] {
            if (terminal >= 0)
                ::close(terminal);
        });
        if (kind == QStringLiteral("terminal")) {
            terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
            QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
            QVERIFY(QFile::link(QString::fromLocal8Bit(::ptsname(terminal)), path));
        }
#endif

        Files f;
        MakeBusy(f);
        SessionSnapshot expected = f.session.Snapshot();
        expected.configuration.SetText(TextSetting::Model, QStringLiteral("QX-914B"));

        {
            const HangWatchdog dog("Open of " + kind.toStdString());
            f.OpenFrom(path);
        }
        const auto messages = f.Messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].caption, kCaption);
        QCOMPARE(messages[0].text, kOpenFailed);
        QCOMPARE(messages[0].icon, MessageIcon::Warning);
        QVERIFY(!f.AskedAnything());
        QVERIFY(SameState(f.session.Snapshot(), expected));
    }

    // Open reads a file's first 255 lines and ignores whatever follows them
    // (an empty line or more lines a text editor added, even lines that would
    // not read); a file shorter than 255 lines stays refused.
    void linesAfterThe255thAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        const QByteArray example = ExampleBytes();
        QByteArray extra;
        for (int line = 256; line <= 300; ++line)
            extra += line == 270 ? QByteArray("\"not closed\r\n") : line == 280 ? QByteArray("\xff\xff\r\n")
                                                                                : QByteArray("\"more\"\r\n");
        QTest::newRow("255 lines") << example << true;
        QTest::newRow("256 lines, the last one empty") << example + "\r\n" << true;
        QTest::newRow("300 lines") << example + extra << true;
        QTest::newRow("255 lines and 2 MB after them") << example + QByteArray(2 * 1024 * 1024, 'x') << true;
        QTest::newRow("254 lines") << example.split('\n').first(254).join('\n') + '\n' << false;
    }
    void linesAfterThe255thAreIgnored()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString examplePath = dir.filePath(QStringLiteral("example.zlt"));
        WriteBytes(examplePath, ExampleBytes());
        Files reference;
        MakeBusy(reference);
        reference.OpenFrom(examplePath);
        QVERIFY(reference.Messages().isEmpty());

        const QString path = dir.filePath(QStringLiteral("edited.zlt"));
        WriteBytes(path, bytes);
        Files f;
        MakeBusy(f);
        SessionSnapshot refused = f.session.Snapshot();
        refused.configuration.SetText(TextSetting::Model, QStringLiteral("QX-914B"));
        f.OpenFrom(path);
        if (opens) {
            QVERIFY(f.Messages().isEmpty());
            QVERIFY(SameState(f.session.Snapshot(), reference.session.Snapshot()));
        } else {
            QCOMPARE(f.dialogs.MessageTexts(), QStringList{kOpenFailed});
            QVERIFY(SameState(f.session.Snapshot(), refused));
        }
    }

    // A CTCSS tone that the radio's memory has no code for (800.0 to 899.9 Hz
    // and 1000 Hz and more; only a file can carry one) is held as the file
    // holds it, in the normal and the test channels alike, and saved again
    // unchanged; a write sends it as no tone (FF FF), so the radio reads
    // back "OFF". Every tone loads exactly as the file has it.
    void tonesAreKeptAsTheFileHoldsThem_data()
    {
        QTest::addColumn<QByteArray>("inFile");
        QTest::addColumn<QString>("readBack");  // what a read of the written channel gives
        QTest::newRow("250.3") << QByteArray("250.3") << "250.3";
        QTest::newRow("799.9") << QByteArray("799.9") << "799.9";
        QTest::newRow("800.0") << QByteArray("800.0") << "OFF";
        QTest::newRow("850.0") << QByteArray("850.0") << "OFF";
        QTest::newRow("899.9") << QByteArray("899.9") << "OFF";
        QTest::newRow("900") << QByteArray("900") << "900";
        QTest::newRow("1000") << QByteArray("1000") << "OFF";
        QTest::newRow("D023N") << QByteArray("D023N") << "D023N";
    }
    void tonesAreKeptAsTheFileHoldsThem()
    {
        QFETCH(QByteArray, inFile);
        QFETCH(QString, readBack);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tones.zlt"));
        constexpr int normal = 2;
        constexpr int test = 20;
        const QByteArray bytes = WithLines({{ConfigurationFile::ChannelLine(normal, 3), inFile},
                                            {ConfigurationFile::ChannelLine(test, 4), inFile}});
        WriteBytes(path, bytes);
        Files f;
        f.OpenFrom(path);
        QVERIFY(f.Messages().isEmpty());

        for (const QString &tone : {f.Config().Channels()[normal].RxTone(), f.Config().Channels()[test].TxTone()}) {
            QCOMPARE(tone.trimmed(), QString::fromLatin1(inFile));
            const std::array<quint8, 2> code = ToneCode(tone);
            QCOMPARE(DecodeTone(code[0], code[1]), std::optional<QString>(readBack));
        }
        const QString saved = dir.filePath(QStringLiteral("saved.zlt"));
        f.SaveTo(saved);
        const DecodeResult again = ReadConfigurationFile(saved);
        QVERIFY(again.file);
        for (const int line : {ConfigurationFile::ChannelLine(normal, 3), ConfigurationFile::ChannelLine(test, 4)})
            QCOMPARE(again.file->Item(line).trimmed(), QString::fromLatin1(inFile));
    }

    // The band comes from the file without the band question and without
    // emptying channels; BandIndex follows the band name even when the band
    // box refuses the text.
    void bandFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("bandLine");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("bandIndex");
        QTest::newRow("another band") << QByteArray("\"136-150MHz\"") << QStringLiteral("136-150MHz") << 0;
        QTest::newRow("the same band") << QByteArray("\"490-512MHz\"") << QStringLiteral("490-512MHz") << 6;
        QTest::newRow("band with blanks") << QByteArray("\" 450-470MHz \"") << QStringLiteral("490-512MHz") << 4;
        QTest::newRow("not a band") << QByteArray("\"999MHz\"") << QStringLiteral("490-512MHz") << 6;
        QTest::newRow("empty band") << QByteArray("\"\"") << QStringLiteral("490-512MHz") << 6;
    }
    void bandFromTheFile()
    {
        QFETCH(QByteArray, bandLine);
        QFETCH(QString, band);
        QFETCH(int, bandIndex);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("b.zlt"));
        // The file's channel 2 is in band 490-512 MHz; the band line says otherwise.
        WriteBytes(path, WithLines({{2, bandLine}, {40, "\"495.00000\""}, {41, "\"495.00000\""}}));
        Files f;
        MakeBusy(f);  // band 490-512MHz, channel scan on
        f.OpenFrom(path);
        QVERIFY(f.Messages().isEmpty());
        QVERIFY(!f.AskedAnything());
        QCOMPARE(f.Config().Band(), band);
        QCOMPARE(f.Config().BandIndex(), bandIndex);
        QCOMPARE(f.Config().Channels()[2].RxFrequency(), QStringLiteral("495.00000"));
        QCOMPARE(f.Config().Channels()[1].RxFrequency(), QStringLiteral("400.12500"));
    }

    // A check-box line takes its box only with the integer 0 or 1; anything
    // else leaves the box as it was, and the rest of the file still loads.
    void checkBoxLines_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("batterySave");  // on before the file is opened
        QTest::addColumn<bool>("scanEntry5");   // off before the file is opened
        QTest::newRow("0 and 1") << QByteArray("0|1") << false << true;
        QTest::newRow("quoted") << QByteArray("\"0\"|\"1\"") << false << true;
        QTest::newRow("blanks and sign") << QByteArray(" 0 |+1") << false << true;
        QTest::newRow("leading zeros") << QByteArray("000|01") << false << true;
        QTest::newRow("not a number") << QByteArray("x|yes") << true << false;
        QTest::newRow("2 and -1") << QByteArray("2|-1") << true << false;
        QTest::newRow("decimals") << QByteArray("0.0|1.0") << true << false;
        QTest::newRow("empty") << QByteArray("|\"\"") << true << false;
    }
    void checkBoxLines()
    {
        QFETCH(QByteArray, item);
        QFETCH(bool, batterySave);
        QFETCH(bool, scanEntry5);
        const QList<QByteArray> parts = item.split('|');
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("c.zlt"));
        WriteBytes(path, WithLines({{23, parts[0]}, {11, parts[1]}, {3, "\"Narrow\""}}));
        Files f;
        f.OpenFrom(path);
        QVERIFY(f.Messages().isEmpty());
        QCOMPARE(f.Config().BatterySave(), batterySave);
        QCOMPARE(f.Config().ScanListEntry(4), scanEntry5);
        QCOMPARE(f.Config().Bandwidth(), QStringLiteral("Narrow"));
        QCOMPARE(f.Config().Beep(), true);
    }

    // The scan list loads before the channels, so entries of channels that
    // are empty at that moment are kept; channel scan off in the file after
    // it was on clears the list without asking.
    void scanListBeforeChannels()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.zlt"));
        // Entries CH02 (a channel the file fills) and CH06 (empty in the file).
        WriteBytes(path, WithLines({{8, "1"}, {12, "1"}, {40, "\"146.5\""}, {41, "\"146.5\""}}));
        Files fresh;
        fresh.OpenFrom(path);
        QVERIFY(fresh.Config().ScanListEntry(1));
        QVERIFY(fresh.Config().ScanListEntry(5));
        QCOMPARE(fresh.Config().PriorityChannelChoices(), (QStringList{"CH02", "CH06", "OFF"}));
        QCOMPARE(fresh.Config().PriorityChannel(), QStringLiteral("CH01"));  // line 29 of the file

        Files busy;
        MakeBusy(busy);  // channel scan on; the file turns it off
        busy.OpenFrom(path);
        QVERIFY(!busy.AskedAnything());
        QVERIFY(!busy.Config().ChannelScan());
        for (int i = 0; i < 15; ++i)
            QVERIFY(!busy.Config().ScanListEntry(i));
        QCOMPARE(busy.Config().PriorityChannelChoices(), QStringList{"OFF"});
        QVERIFY(!busy.Controls().scanControlsEnabled);
        QCOMPARE(busy.Config().PriorityChannel(), QStringLiteral("CH01"));
    }

    void openShowsTheNormalView()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.zlt"));
        // Channel 1 with whole-number tones, test channel 1 too.
        WriteBytes(path, WithLines({{35, "\"88\""}, {36, "\"100\""}, {146, "\"140\""}, {147, "\"88\""}}));
        Files f;
        MakeBusy(f);
        QCOMPARE(f.Controls().view, ChannelView::Test);
        f.OpenFrom(path);
        QCOMPARE(f.Controls().view, ChannelView::Normal);
        QVERIFY(f.Controls().scanListFrameVisible);
        QVERIFY(f.Controls().scanFrameEnabled);
        QVERIFY(!f.Controls().editorEnabled);
        QCOMPARE(f.Controls().rows[0], (RowTexts{"400.12500", "401.25000", "88.0  ", "100.0 ", "Yes ", "No  "}));
        for (int row = 2; row <= 16; ++row)
            QCOMPARE(f.Controls().rows[size_t(row - 1)], ChannelRowTexts(ChannelRecord()));
        QCOMPARE(f.Config().Channels()[17].RxFrequency(), QStringLiteral("140      "));
        QCOMPARE(f.Config().Channels()[17].RxTone(), QStringLiteral("88   "));
    }

    // Cancel ends each command with nothing changed on screen or on disk.
    void cancel_data()
    {
        QTest::addColumn<int>("command");  // 0 Open, 1 Save, 2 Save As
        QTest::newRow("open") << 0;
        QTest::newRow("save") << 1;
        QTest::newRow("save as") << 2;
    }
    void cancel()
    {
        QFETCH(int, command);
        QTemporaryDir dir;
        Files f;
        MakeBusy(f);
        f.SaveTo(dir.filePath(QStringLiteral("earlier.zlt")));
        const SessionSnapshot before = f.session.Snapshot();
        f.dialogs.Clear();
        f.dialogs.filePaths.push_back(std::nullopt);
        if (command == 0)
            f.files.Open();
        else if (command == 1)
            f.files.Save();
        else
            f.files.SaveAs();
        QCOMPARE(f.dialogs.shown.size(), 1);  // the file dialog alone
        QVERIFY(SameState(f.session.Snapshot(), before));
        QCOMPARE(Entries(dir.path()), QStringList{"earlier.zlt"});
        QCOMPARE(f.files.LastPath(), dir.filePath(QStringLiteral("earlier.zlt")));
    }

    // One dialog for the three commands: each opens with the path chosen last
    // by any of them, with its own title and the one filter.
    void oneDialogForAllThree()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.zlt"));
        const QString b = dir.filePath(QStringLiteral("b"));
        Files f;
        f.dialogs.filePaths = {a, std::nullopt, b, a, std::nullopt};
        f.files.Save();    // chooses a
        f.files.Open();    // cancelled
        f.files.SaveAs();  // chooses b
        f.files.Open();    // chooses a
        f.files.Save();    // cancelled
        QVERIFY(f.Messages().isEmpty());
        const QList<FileDialogRequest> &requests = f.dialogs.fileRequests;
        QCOMPARE(requests.size(), 5);
        const QStringList titles = {"保存文件", "打开文件", "另存为", "打开文件", "保存文件"};
        const QStringList lastPaths = {QString(), a, a, b, a};
        for (int i = 0; i < requests.size(); ++i) {
            QCOMPARE(requests[i].title, titles[i]);
            QCOMPARE(requests[i].lastPath, lastPaths[i]);
            QCOMPARE(requests[i].filterDescription, QStringLiteral("对讲机文件(*.zlt)"));
            QCOMPARE(requests[i].pattern, QStringLiteral("*.zlt"));
        }
        QCOMPARE(f.dialogs.shown[0].kind, ScriptedDialogs::Kind::SaveFile);
        QCOMPARE(f.dialogs.shown[1].kind, ScriptedDialogs::Kind::OpenFile);
        QCOMPARE(f.files.LastPath(), a);
    }
};

QTEST_GUILESS_MAIN(FileCommandsTest)
#include "tst_FileCommands.moc"
