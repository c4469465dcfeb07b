// Every writer of the programs against everything that may already sit at
// the path it is given: a regular file, a read-only file, symbolic links (to
// a file, to a read-only file, to a FIFO, dangling), a hard link of another
// file, a FIFO, a device, a folder, and a folder in which no file can be
// made. A regular file is written, always as a new file that takes the name,
// so another name of the old file keeps what it held; a link of the user's
// own to a regular file is written through (the file it leads to is
// replaced, the link stays a link), for the settings files only to a file of
// the user's (and the alignment login's only to one no one else may read),
// any other link of a settings file is replaced by a file of the program's
// own; everything else is refused with a reason naming what is there, the
// FIFO and the device stay what they were, nothing waits, and no stray file
// is left. A file under two names is one file to the commands that refuse
// an output that is one of their inputs, and another user's file that this
// user could not write is never replaced. In a folder that a group shares,
// a link put there by another user is never followed, as the last part of
// the path or on the way.

#include "CliTestSupport.h"
#include "alignment/AlignmentCredentials.h"
#include "base/Language.h"
#include "base/OutputFile.h"
#include "base/RegularFile.h"
#include "print/widgets/ReportPrinter.h"
#include "files/FileCommands.h"
#include "radio/PortSelection.h"
#include "radio/WireTrace.h"
#include "support/FileSizeLimit.h"
#include "support/HangWatchdog.h"
#include "support/SessionFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QString kFleet = Fixture(QStringLiteral("cli/fleet.zlt"));
const QByteArray kOld = "old\n";

// What a writer made of the path: whether it wrote (or, for a read,
// whether it went on to the radio), and its message when it gives one.
struct Outcome {
    bool ok = false;
    QString message;  // null: the writer says nothing beyond its result
};

struct Writer {
    std::function<Outcome(const QString &path)> write;
    // The program's own settings file: a link at its path that is not
    // followed is replaced.
    bool settings = false;
    // Whether the path gets the writer's bytes when it is taken; a read's
    // file is only checked here (the radio never answers).
    bool writesHere = true;
    // A link of the user's own to a regular file is written through (for a
    // settings file only in a folder of the user's, to a file of the user's).
    bool followsLinks = true;
    // Written in place, what it held kept (the port setting file beyond the
    // port number, a journal before its new line).
    bool inPlace = false;
    // Its file is its owner's alone (the alignment login): a link is
    // followed only to a file that no one else may read.
    bool ownerOnly = false;
};

// A command of the command-line program on the given lines; refused means
// exit 3 before any line to a radio was made, and only then is its message
// the one on standard error (any other end names no reason).
Outcome Command(const QStringList &arguments, bool toRadios = false)
{
    SilentLines lines;
    const CliRun run = RunProgram(arguments, lines);
    const QString message = run.Code() == 3 && lines.made == 0
                                ? run.err.join('\n')
                                : QStringLiteral("exit %1 after %2 lines to radios").arg(run.Code()).arg(lines.made.load());
    return {toRadios ? run.Code() == 4 && lines.made > 0 : run.Code() == 0, message};
}

// The virtual radio program with --save or --log at the path: refused at
// once (exit 2, the reason on standard error), or running until it is
// ended and then saving its memory.
Outcome VirtualRadio(const QString &option, const QString &path)
{
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("radio"));
    QProcess radio;
    radio.start(QStringLiteral(QX_BINARY_DIR "/tools/qx914b-virtual-radio"), {"--link", link, option, path});
    if (!radio.waitForStarted(10000))
        return {false, QStringLiteral("did not start")};
    QElapsedTimer waited;
    waited.start();
    while (radio.state() == QProcess::Running && !QFileInfo(link).isSymLink() && waited.elapsed() < 10000)
        radio.waitForFinished(20);
    if (radio.state() == QProcess::Running) {
        radio.terminate();
        radio.waitForFinished(10000);
        return {radio.exitCode() == 0, QString()};
    }
    return {false, radio.exitCode() == 2 ? QString::fromUtf8(radio.readAllStandardError()) : QString()};
}

QList<std::pair<QString, Writer>> Writers()
{
    const auto csvOf = [] {
        static QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("channels.csv"));
        if (!QFile::exists(csv)) {
            NoLines lines;
            RunProgram({"export-csv", kFleet, "-o", csv}, lines);
        }
        return csv;
    };
    const auto elsewhere = [](const QString &name) {
        static QTemporaryDir folder;
        QFile::remove(folder.filePath(name));
        return folder.filePath(name);
    };
    QList<std::pair<QString, Writer>> writers;
    writers.append({"Save", {[](const QString &path) {
                        SessionFixture fixture;
                        FileCommands files(fixture.session, fixture.dialogs);
                        const bool saved = files.SavePath(path) == WriteProblem::None;
                        return Outcome{saved, fixture.dialogs.MessageTexts().join('\n')};
                    }}});
    // The window's print command, printing to a file as the print dialog
    // lets the user choose; it says nothing, so what it made tells.
    writers.append({"print to a file", {[](const QString &path) {
                        SessionFixture fixture;
                        fixture.dialogs.printer = [path](QPrinter &printer) {
                            printer.setOutputFormat(QPrinter::PdfFormat);
                            printer.setOutputFileName(path);
                            return true;
                        };
                        PrintReport(fixture.session.Configuration(), fixture.dialogs);
                        QFile file(path);
                        return Outcome{OpenRegularFile(file) && file.read(5) == "%PDF-", QString()};
                    }}});
    writers.append({"read -o", {[=](const QString &path) { return Command({"read", "--port", "COM1", "-o", path}, true); },
                                false, false}});
    writers.append({"read --image", {[=](const QString &path) {
                                         return Command({"read", "--port", "COM1", "-o", elsewhere("read.zlt"), "--image", path},
                                                        true);
                                     },
                                     false, false}});
    writers.append({"export-csv", {[](const QString &path) { return Command({"export-csv", kFleet, "-o", path}); }}});
    writers.append({"import-csv", {[=](const QString &path) {
                        return Command({"import-csv", csvOf(), "--base", kFleet, "-o", path});
                    }}});
    writers.append({"report", {[](const QString &path) { return Command({"report", kFleet, "-o", path}); }}});
    writers.append({"--trace of the command line", {[](const QString &path) {
                        return Command({"verify", "--port", "COM1", "--trace", path, kFleet}, true);
                    }}});
    writers.append({"--trace of the window", {[](const QString &path) {
                        WireTrace trace;
                        QString error;
                        if (!trace.Start(path, &error))
                            return Outcome{false, error};
                        trace.Write(1000000, "send 02", WireStep{"handshake", -1});
                        trace.Stop();
                        return Outcome{!trace.Failed(), QString()};
                    }}});
    writers.append({"alignment login", {[](const QString &path) {
                                            QString error;
                                            const bool written = WriteAlignmentLogin(
                                                path, AlignmentLogin::Make("Werkstatt", "secret", AlignmentLogin::MinimumIterations),
                                                &error);
                                            return Outcome{written, written ? QString() : error};
                                        },
                                        true, true, true, false, true}});
    writers.append({"qx914b.ini", {[](const QString &path) {
                                       QString error;
                                       const bool stored = StoreLanguage(Language::English, path, &error);
                                       return Outcome{stored, stored ? QString() : error};
                                   },
                                   true, true, true}});
    writers.append({"Zelto.dat", {[](const QString &path) { return Outcome{PortSettingFile(path).Store(3), QString()}; },
                                  true, true, true, true}});
    // The programming station's journal: a line appended to the file.
    writers.append({"journal", {[](const QString &path) {
                                    OutputFile out(path, OutputMode::Append);
                                    const QByteArray line = "2024-05-01 10:00:00,COM1,write,ok\r\n";
                                    const bool appended = out.Open() && out.Device().write(line) == line.size() && out.Commit();
                                    return Outcome{appended, appended ? QString() : out.Refusal().reason};
                                },
                                false, true, true, true}});
    writers.append({"virtual radio --save", {[](const QString &path) { return VirtualRadio("--save", path); }, false,
                                             true, false}});
    writers.append({"virtual radio --log", {[](const QString &path) { return VirtualRadio("--log", path); }, false,
                                            true, false}});
    return writers;
}

struct Status {
    bool exists = false;
    mode_t mode = 0;
    dev_t device = 0;
};

Status StatusOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, st.st_mode, st.st_rdev};
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(' ')), process.readAll().constData());
    return false;
}

// Two users of one group, a shop's: "a", who runs the programs, and "b",
// another member. Made for this run (as root) and removed at its end.
class ShopUsers {
public:
    ShopUsers() = default;
    ShopUsers(const ShopUsers &) = delete;
    ShopUsers &operator=(const ShopUsers &) = delete;
    ~ShopUsers() { Remove(); }

    // Empty when the users are there, else why they are not.
    QString Make()
    {
        if (shop_ != 0)
            return {};
        const QString why = MakeThem();
        if (!why.isEmpty())
            Remove();
        return why;
    }
    void Remove()
    {
        for (const QString &name : std::as_const(users_))
            Run("userdel", {name});
        users_.clear();
        if (!group_.isEmpty())
            Run("groupdel", {group_});
        group_.clear();
        shop_ = 0;
    }
    uid_t A() const { return a_; }
    uid_t B() const { return b_; }
    gid_t Shop() const { return shop_; }

private:
    QString MakeThem()
    {
        const QString suffix = QString::number(::getpid());
        const QString group = QStringLiteral("qxshop") + suffix;
        if (!Run("groupadd", {"--system", group}))
            return QStringLiteral("groupadd could not make a group");
        group_ = group;
        for (const QString &name : {QStringLiteral("qxa") + suffix, QStringLiteral("qxb") + suffix}) {
            if (!Run("useradd", {"--system", "--no-create-home", "--no-user-group", "--gid", group, "--shell",
                                 "/usr/sbin/nologin", name}))
                return QStringLiteral("useradd could not make a user");
            users_ << name;
        }
        const struct group *shop = ::getgrnam(qPrintable(group));
        if (!shop)
            return QStringLiteral("the group made is not found");
        for (uid_t *uid : {&a_, &b_}) {
            const struct passwd *user = ::getpwnam(qPrintable(users_[uid == &a_ ? 0 : 1]));
            if (!user)
                return QStringLiteral("the users made are not found");
            *uid = user->pw_uid;
        }
        shop_ = shop->gr_gid;
        return {};
    }

    QStringList users_;
    QString group_;
    uid_t a_ = 0;
    uid_t b_ = 0;
    gid_t shop_ = 0;
};

// The variable that makes the test program run writers instead of its
// tests: one line "NAME<tab>PATH" for each writer of Writers() to run.
constexpr char kWritesVariable[] = "QX_TEST_WRITES";

// The writers the variable names, run in this process as whoever runs it;
// their outcomes as a JSON array on standard output.
int RunWritesAlone()
{
    const QList<std::pair<QString, Writer>> writers = Writers();
    QJsonArray outcomes;
    for (const QString &line : qEnvironmentVariable(kWritesVariable).split('\n', Qt::SkipEmptyParts)) {
        const QString name = line.section('\t', 0, 0);
        const auto writer = std::find_if(writers.begin(), writers.end(), [&](const auto &w) { return w.first == name; });
        if (writer == writers.end())
            return 2;
        const Outcome outcome = writer->second.write(line.section('\t', 1));
        outcomes.append(QJsonObject{{"ok", outcome.ok},
                                    {"message", outcome.message.isNull() ? QJsonValue() : QJsonValue(outcome.message)}});
    }
    std::fputs(QJsonDocument(outcomes).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

// Runs the writers on their paths, in order, in this test program started
// again as user `uid` of group `gid`, with `home` as home and settings
// folder; their outcomes, or nothing when it did not run to its end.
std::optional<QList<Outcome>> WriteAs(uid_t uid, gid_t gid, const QList<std::pair<QString, QString>> &writes,
                                      const QString &home)
{
    QStringList lines;
    for (const auto &[name, path] : writes)
        lines << name + '\t' + path;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kWritesVariable, lines.join('\n'));
    // Nothing of the user's is left outside the test's folder (Qt's runtime
    // folder would default to one in /tmp).
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home);
    environment.insert("XDG_RUNTIME_DIR", home);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home);
    program.start("setpriv", {"--reuid=" + QString::number(uid), "--regid=" + QString::number(gid), "--init-groups",
                              QCoreApplication::applicationFilePath()});
    if (!program.waitForFinished(240000) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        qWarning("the writers as user %u: exit %d: %s", unsigned(uid), program.exitCode(),
                 program.readAllStandardError().constData());
        return std::nullopt;
    }
    QList<Outcome> outcomes;
    for (const QJsonValue &value : QJsonDocument::fromJson(program.readAllStandardOutput()).array())
        outcomes << Outcome{value["ok"].toBool(), value["message"].isNull() ? QString() : value["message"].toString()};
    return outcomes;
}

// The file or link at `path` as lstat sees it.
struct stat LinkStatus(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        status.st_mode = 0;
    return status;
}

}  // namespace

Q_DECLARE_METATYPE(Writer)

class OutputPathsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The settings folder of the commands (Zelto.dat is only read).
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
    }

    void everyWriter_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("kind");
        const QStringList kinds = {"regular file",   "read-only file", "link to a file", "link to a read-only file",
                                   "link to a FIFO", "dangling link",  "hard link of another file",
                                   "FIFO",           "device",         "folder",         "folder that cannot be written"};
        for (const auto &[name, writer] : Writers())
            for (const QString &kind : kinds)
                if (!(writer.inPlace && kind == "hard link of another file"))
                    QTest::newRow(qPrintable(name + " / " + kind)) << writer << kind;
    }
    void everyWriter()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out"));
        const QString target = dir.filePath(QStringLiteral("target"));
        const QByteArray native = QFile::encodeName(path);
        QString reason;  // what the message names
        QString kindReason;  // and, for a link followed, what is wrong with where it leads
        QString written = path;
        if (kind == "regular file") {
            QVERIFY(WriteFileBytes(path, kOld));
        } else if (kind == "read-only file") {
            QVERIFY(WriteFileBytes(path, kOld));
            QCOMPARE(::chmod(native.constData(), 0444), 0);
            reason = "只读";
        } else if (kind == "link to a file" || kind == "link to a read-only file") {
            // Files that others may read: the alignment login is never
            // written into one.
            QVERIFY(WriteFileBytes(target, kOld));
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), kind == "link to a file" ? 0644 : 0444), 0);
            if (kind == "link to a read-only file")
                kindReason = "只读";
            QVERIFY(QFile::link(target, path));
            reason = QDir::toNativeSeparators(target);
        } else if (kind == "link to a FIFO") {
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            QVERIFY(QFile::link(target, path));
            reason = QDir::toNativeSeparators(target);
            kindReason = "FIFO";
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
            reason = QDir::toNativeSeparators(dir.filePath(QStringLiteral("nowhere")));
        } else if (kind == "hard link of another file") {
            QVERIFY(WriteFileBytes(target, kOld));
            QCOMPARE(::link(QFile::encodeName(target).constData(), native.constData()), 0);
        } else if (kind == "FIFO") {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
            reason = "FIFO";
        } else if (kind == "device") {
            // A node of our own, in the temporary folder; it is never opened.
            if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("making a device node needs root (CI runs as root)");
            reason = "设备";
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));
            reason = "文件夹";
        } else {
            // No file can be made in /proc, not even by root, though its
            // permissions say otherwise.
            if (!QFileInfo(QStringLiteral("/proc")).isDir())
                QSKIP("no /proc here");
            written = QStringLiteral("/proc/qx914b-output-test");
            reason = "/proc";
        }
        const Status before = StatusOf(written);
        const Status targetBefore = StatusOf(target);
        const QStringList entries = Entries(dir.path());

        Outcome outcome;
        {
            const HangWatchdog dog(QTest::currentDataTag());
            outcome = writer.write(written);
        }

        // Every link here is the user's own, in the user's own folder, and
        // leads to a file of the user's.
        const bool link = kind.startsWith("link") || kind == "dangling link";
        const bool hardLink = kind == "hard link of another file";
        const bool followed = writer.followsLinks && !writer.ownerOnly
                              && (kind == "link to a file" || kind == "link to a read-only file");
        const bool throughLink = followed && kind == "link to a file";
        const bool taken = kind == "regular file" || hardLink || (writer.settings && link && !followed) || throughLink;
        QCOMPARE(outcome.ok, taken);
        if (taken && writer.writesHere) {
            // The file itself, or where its link leads; the link stays.
            const QString file = throughLink ? target : written;
            const Status after = StatusOf(file);
            QVERIFY(after.exists && S_ISREG(after.mode));
            QVERIFY(!FileBytes(file).isEmpty());
            QVERIFY(FileBytes(file) != kOld);
            if (throughLink) {
                QVERIFY(S_ISLNK(StatusOf(written).mode));
                QCOMPARE(QFileInfo(written).symLinkTarget(), target);
            }
        }
        if (!taken && !outcome.message.isNull()) {
            QVERIFY2(outcome.message.contains(reason), qPrintable(outcome.message));
            if (writer.followsLinks)
                QVERIFY2(outcome.message.contains(kindReason), qPrintable(outcome.message));
        }
        if (!taken || !writer.writesHere) {
            // Refused: whatever was there is as it was.
            const Status after = StatusOf(written);
            QCOMPARE(after.exists, before.exists);
            QCOMPARE(after.mode, before.mode);
            QCOMPARE(after.device, before.device);
            if (S_ISREG(before.mode))
                QCOMPARE(FileBytes(written), kOld);
        }
        // Where a link leads is written only through a link that is followed,
        // and nothing is made where a dangling one leads; the other name of
        // a hard-linked file keeps its bytes.
        if (link && !(throughLink && taken && writer.writesHere)) {
            const Status after = StatusOf(target);
            QCOMPARE(after.exists, targetBefore.exists);
            QCOMPARE(after.mode, targetBefore.mode);
            if (S_ISREG(targetBefore.mode))
                QCOMPARE(FileBytes(target), kOld);
        }
        if (hardLink)
            QCOMPARE(FileBytes(target), kOld);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
        if (kind == "folder")
            QVERIFY(Entries(path).isEmpty());
        // No new file beside it, finished or not.
        QCOMPARE(Entries(dir.path()), entries);
    }

    // A disk that fills up while a whole file is written: no writer says it
    // wrote, the earlier file stays as it was, and nothing half-written is
    // left beside it. The same writer on a disk with room writes.
    void fullDisk_data()
    {
        QTest::addColumn<Writer>("writer");
        const QStringList whole = {"Save", "print to a file", "export-csv", "import-csv", "report", "alignment login",
                                   "qx914b.ini"};
        for (const auto &[name, writer] : Writers())
            if (whole.contains(name))
                QTest::newRow(qPrintable(name)) << writer;
    }
    void fullDisk()
    {
        QFETCH(Writer, writer);
        QTemporaryDir dir;
        const QString room = dir.filePath(QStringLiteral("room"));
        QVERIFY(writer.write(room).ok);
        QVERIFY(FileBytes(room).size() > 8);

        const QString path = dir.filePath(QStringLiteral("out"));
        QVERIFY(WriteFileBytes(path, kOld));
        const QStringList entries = Entries(dir.path());
        Outcome outcome;
        {
            const FileSizeLimit full(8);
            QX_NEED_FILE_SIZE_LIMIT(full);
            const HangWatchdog dog(QTest::currentDataTag());
            outcome = writer.write(path);
        }
        QVERIFY(!outcome.ok);
        if (!outcome.message.isNull())
            QVERIFY2(outcome.message.contains(QStringLiteral("写入失败")), qPrintable(outcome.message));
        QCOMPARE(FileBytes(path), kOld);
        QCOMPARE(Entries(dir.path()), entries);
    }

    // An output that is one of the command's inputs under another name (a
    // hard link) is refused as the input itself is, before anything is
    // read, sent or written.
    void sameFileUnderAnotherName_data()
    {
        QTest::addColumn<QStringList>("arguments");  // "IN.zlt", "IN.csv", "OUT" and "LINK" stand for the files
        QTest::addColumn<QString>("linked");         // the file LINK is another name of
        QTest::addColumn<QString>("reason");
        const QString output = QStringLiteral("输出文件也是此命令的输入文件");
        const QString trace = QStringLiteral("跟踪文件也是此命令的另一个文件");
        QTest::newRow("import-csv -o: the base") << QStringList{"import-csv", "IN.csv", "--base", "IN.zlt", "-o", "LINK"}
                                                 << "IN.zlt" << output;
        QTest::newRow("import-csv -o: the table") << QStringList{"import-csv", "IN.csv", "--base", "IN.zlt", "-o", "LINK"}
                                                  << "IN.csv" << output;
        QTest::newRow("read --image: -o") << QStringList{"read", "--port", "COM1", "-o", "OUT", "--image", "LINK"} << "OUT"
                                          << QStringLiteral("内存映像和配置文件是同一个文件");
        QTest::newRow("verify --trace: the file") << QStringList{"verify", "--port", "COM1", "--trace", "LINK", "IN.zlt"}
                                                  << "IN.zlt" << trace;
        QTest::newRow("write --trace: the file") << QStringList{"write", "--port", "COM1", "--trace", "LINK", "IN.zlt"}
                                                 << "IN.zlt" << trace;
        QTest::newRow("read --trace: -o") << QStringList{"read", "--port", "COM1", "-o", "OUT", "--trace", "LINK"} << "OUT"
                                          << trace;
    }
    void sameFileUnderAnotherName()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, linked);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const auto file = [&](const QString &name) { return dir.filePath(name); };
        QVERIFY(WriteFileBytes(file("IN.zlt"), FileBytes(kFleet)));
        NoLines none;
        QCOMPARE(RunProgram({"export-csv", kFleet, "-o", file("IN.csv")}, none).Code(), 0);
        QVERIFY(WriteFileBytes(file("OUT"), kOld));
        const QByteArray before = FileBytes(file(linked));
        QCOMPARE(::link(QFile::encodeName(file(linked)).constData(), QFile::encodeName(file("LINK")).constData()), 0);
        for (QString &argument : arguments)
            if (QStringList{"IN.zlt", "IN.csv", "OUT", "LINK"}.contains(argument))
                argument = file(argument);

        SilentLines lines;
        const CliRun run = RunProgram(arguments, lines);
        QCOMPARE(run.Code(), 2);
        QCOMPARE(lines.made.load(), 0);
        QVERIFY2(run.err.join('\n').contains(reason), qPrintable(run.err.join('\n')));
        QCOMPARE(FileBytes(file(linked)), before);
        QCOMPARE(FileBytes(file("LINK")), before);
    }

    // In a folder that a group may write to, a writer run by one member
    // never replaces another user's file that it could not write in place
    // (the reason says 没有权限), and leaves nothing beside it; its own file
    // there it replaces. The administrator keeps its rights. Run as the
    // unprivileged user nobody, which needs root to become.
    void anotherUsersFile_data()
    {
        QTest::addColumn<QStringList>("arguments");  // "OUT" stands for the file, "IN.csv" for a table
        QTest::addColumn<QString>("runner");         // "nobody" or "root"
        QTest::addColumn<QString>("owner");          // of the file at OUT
        QTest::addColumn<bool>("replaced");
        const QStringList report{"report", kFleet, "-o", "OUT"};
        QTest::newRow("report -o") << report << "nobody" << "root" << false;
        QTest::newRow("export-csv -o") << QStringList{"export-csv", kFleet, "-o", "OUT"} << "nobody" << "root" << false;
        QTest::newRow("import-csv -o") << QStringList{"import-csv", "IN.csv", "--base", kFleet, "-o", "OUT"} << "nobody"
                                       << "root" << false;
        QTest::newRow("verify --trace") << QStringList{"verify", "--port", "COM1", "--trace", "OUT", kFleet} << "nobody"
                                        << "root" << false;
        QTest::newRow("report -o: the user's own file") << report << "nobody" << "nobody" << true;
        QTest::newRow("report -o: the administrator") << report << "root" << "nobody" << true;
    }
    void anotherUsersFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, runner);
        QFETCH(QString, owner);
        QFETCH(bool, replaced);
        if (::geteuid() != 0)
            QSKIP("acting as another user needs root (CI runs as root)");
        const uid_t nobody = 65534;
        QTemporaryDir dir;
        const auto native = [&](const QString &name) { return QFile::encodeName(dir.filePath(name)); };
        // The folder: root's, writable by the group nobody is in.
        QCOMPARE(::chown(QFile::encodeName(dir.path()).constData(), 0, nobody), 0);
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0770), 0);
        const QString out = dir.filePath(QStringLiteral("out"));
        QVERIFY(WriteFileBytes(out, kOld));
        QCOMPARE(::chmod(native("out").constData(), 0644), 0);
        if (owner == "nobody")
            QCOMPARE(::chown(native("out").constData(), nobody, nobody), 0);
        NoLines none;
        QCOMPARE(RunProgram({"export-csv", kFleet, "-o", dir.filePath("in.csv")}, none).Code(), 0);
        QCOMPARE(::chmod(native("in.csv").constData(), 0644), 0);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("config")));
        QCOMPARE(::chown(native("config").constData(), nobody, nobody), 0);
        for (QString &argument : arguments)
            argument = argument == "OUT" ? out : argument == "IN.csv" ? dir.filePath("in.csv") : argument;
        const QStringList entries = Entries(dir.path());

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        environment.insert("QX914B_COM1", dir.filePath("no-radio"));
        program.setProcessEnvironment(environment);
        if (runner == "nobody")
            program.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", QX_CLI} + arguments);
        else
            program.start(QX_CLI, arguments);
        QVERIFY(program.waitForFinished(120000));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        if (replaced) {
            QCOMPARE(program.exitCode(), 0);
            QVERIFY(FileBytes(out) != kOld);
        } else {
            QCOMPARE(program.exitCode(), 3);
            QVERIFY2(err.contains(QStringLiteral("没有权限")), qPrintable(err));
            QCOMPARE(FileBytes(out), kOld);
        }
        QCOMPARE(Entries(dir.path()), entries);
    }

    // In a folder that a shop's group shares (mode 2775, no sticky bit),
    // every writer run by user a follows a link there only when the link
    // belongs to a or to the folder's owner; another user's link, as the
    // file or as a folder on the way to it, is refused with the link named,
    // and the file of a's that it leads to keeps its bytes. A settings
    // file's link is written through only when it is a's own in a's own
    // folder; any other link in its place gives way to a file of its own.
    // Run as two throw-away users of a throw-away group, which needs root.
    void linksOfOthers_data()
    {
        QTest::addColumn<QString>("folderOwner");  // of the shared folder: "root", "a" or "b"
        QTest::addColumn<QString>("linkOwner");    // "a" or "b"
        QTest::addColumn<bool>("onTheWay");        // the link is a folder on the way, not the file
        for (const bool onTheWay : {false, true}) {
            const QString where = onTheWay ? " / a folder on the way" : " / the file";
            QTest::newRow(qPrintable("the user's link" + where)) << "root" << "a" << onTheWay;
            QTest::newRow(qPrintable("the folder owner's link" + where)) << "b" << "b" << onTheWay;
            QTest::newRow(qPrintable("another user's link" + where)) << "root" << "b" << onTheWay;
            QTest::newRow(qPrintable("another user's link in the user's folder" + where)) << "a" << "b" << onTheWay;
            QTest::newRow(qPrintable("the user's link in the user's folder" + where)) << "a" << "a" << onTheWay;
        }
    }
    void linksOfOthers()
    {
        QFETCH(QString, folderOwner);
        QFETCH(QString, linkOwner);
        QFETCH(bool, onTheWay);
        if (::geteuid() != 0)
            QSKIP("acting as two users of one group needs root (CI runs as root)");
        if (const QString why = users_.Make(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const auto uidOf = [&](const QString &who) { return who == "a" ? users_.A() : who == "b" ? users_.B() : 0; };
        const auto native = [](const QString &path) { return QFile::encodeName(path); };
        const uid_t a = users_.A();
        const gid_t shop = users_.Shop();

        QTemporaryDir dir;
        QCOMPARE(::chmod(native(dir.path()).constData(), 0755), 0);
        const QString top = QFileInfo(dir.path()).canonicalFilePath();
        const QString shared = top + "/shared";  // the shop's
        const QString home = top + "/home";      // a's alone, a's files in it
        const QString config = top + "/config";  // a's settings folder
        for (const QString &folder : {shared, home, config})
            QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chown(native(shared).constData(), uidOf(folderOwner), shop), 0);
        QCOMPARE(::chmod(native(shared).constData(), 02775), 0);
        for (const QString &folder : {home, config}) {
            QCOMPARE(::chown(native(folder).constData(), a, shop), 0);
            QCOMPARE(::chmod(native(folder).constData(), 0700), 0);
        }
        const QString way = shared + "/way";
        const auto plantLink = [&](const QString &target, const QString &link) {
            return ::symlink(native(target).constData(), native(link).constData()) == 0
                   && ::lchown(native(link).constData(), uidOf(linkOwner), shop) == 0;
        };
        if (onTheWay)
            QVERIFY(plantLink(home, way));

        QList<std::pair<QString, Writer>> writers;
        for (const auto &[name, writer] : Writers())
            if (!name.startsWith("virtual radio"))  // refuses every link (everyWriter)
                writers.append({name, writer});
        QList<std::pair<QString, QString>> writes;
        QStringList files;  // a's file each writer's path leads to
        for (qsizetype i = 0; i < writers.size(); ++i) {
            const QString file = home + "/precious-" + QString::number(i);
            QVERIFY(WriteFileBytes(file, kOld));
            QCOMPARE(::chown(native(file).constData(), a, shop), 0);
            QCOMPARE(::chmod(native(file).constData(), 0600), 0);
            const QString path = onTheWay ? way + "/precious-" + QString::number(i) : shared + "/out-" + QString::number(i);
            if (!onTheWay)
                QVERIFY(plantLink(file, path));
            files << file;
            writes.append({writers[i].first, path});
        }
        const QStringList entries = Entries(shared);

        const std::optional<QList<Outcome>> outcomes = WriteAs(a, shop, writes, config);
        QVERIFY(outcomes);
        QCOMPARE(outcomes->size(), writers.size());

        const bool mayFollow = linkOwner == "a" || linkOwner == folderOwner;
        const bool ownSettingsLink = folderOwner == "a" && linkOwner == "a";
        for (qsizetype i = 0; i < writers.size(); ++i) {
            const Writer &writer = writers[i].second;
            const Outcome &outcome = outcomes->at(i);
            const QString &path = writes[i].second;
            const QString &file = files[i];
            const QByteArray what = (writers[i].first + ": " + outcome.message).toUtf8();
            // A settings file's link that is not followed gives way to a
            // file of the program's own; any other link of another user
            // refuses the output.
            const bool replaced = writer.settings && !onTheWay && !ownSettingsLink;
            const bool refused = !mayFollow && !replaced;
            QVERIFY2(outcome.ok == !refused, what.constData());
            if (refused && !outcome.message.isNull()) {
                QVERIFY2(outcome.message.contains(QStringLiteral("链接属于另一个用户")), what.constData());
                QVERIFY2(outcome.message.contains(onTheWay ? way : path), what.constData());
            }
            // a's file is written only through a link that is followed, and
            // then keeps its owner and gives no one more than before.
            const struct stat after = LinkStatus(file);
            if (!refused && !replaced && writer.writesHere) {
                QVERIFY2(FileBytes(file) != kOld, what.constData());
                QCOMPARE(after.st_uid, a);
                QCOMPARE(after.st_mode & 0077, mode_t(0));
            } else {
                QVERIFY2(FileBytes(file) == kOld, what.constData());
                QCOMPARE(after.st_mode & 07777, mode_t(0600));
            }
            const struct stat at = LinkStatus(path);
            if (replaced) {
                QVERIFY2(S_ISREG(at.st_mode) && at.st_uid == a, what.constData());
            } else if (!onTheWay) {
                QVERIFY2(S_ISLNK(at.st_mode) && at.st_uid == uidOf(linkOwner), what.constData());
            }
        }
        if (onTheWay)
            QVERIFY(S_ISLNK(LinkStatus(way).st_mode));
        // Nothing left beside the links, finished or not.
        QCOMPARE(Entries(shared), entries);
    }

    void cleanupTestCase() { users_.Remove(); }

private:
    QTemporaryDir settings_;
    ShopUsers users_;
};

// Started again by linksOfOthers as another user, the program runs the
// writers it is given instead of its tests.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kWritesVariable))
        return RunWritesAlone();
    app.setAttribute(Qt::AA_Use96Dpi, true);
    OutputPathsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_OutputPaths.moc"
