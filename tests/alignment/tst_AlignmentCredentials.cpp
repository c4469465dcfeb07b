// The alignment login setting: the built-in pair, a dealer's own pair, damaged
// files, and the console command that sets it.

#include "alignment/AlignmentCredentials.h"
#include "support/SettingsHome.h"
#include "alignment/AlignmentLoginTool.h"
#include "support/HangWatchdog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <cstdio>
#include <stdio.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

const QString MakersUser = QStringLiteral("Zelto");
const QString MakersPassword = QStringLiteral("86072");

// Tests that only need some stored login derive its key with few rounds; the
// count the program uses for new passwords is checked on its own.
constexpr int FewIterations = AlignmentLogin::MinimumIterations;

QString Program()
{
#ifdef Q_OS_WIN
    return QStringLiteral(QX_BINARY_DIR "/qx914b.exe");
#else
    return QStringLiteral(QX_BINARY_DIR "/qx914b");
#endif
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The program's console command with its own settings folder.
struct Console {
    Console()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kSettingsHome), folder.path());
        process.setProcessEnvironment(environment);
        process.setProgram(Program());
        process.setArguments({QStringLiteral("--set-alignment-login")});
        process.setReadChannel(QProcess::StandardError);  // the prompts
    }
    ~Console()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    QString LoginFile() const { return folder.filePath(QStringLiteral("qx914b/AlignmentLogin.ini")); }
    // Runs the command with `input` on a pipe; its exit code.
    int Run(const QByteArray &input)
    {
        process.start();
        if (!process.waitForStarted())
            return -1;
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000))
            return -1;
        return process.exitCode();
    }

    QTemporaryDir folder;
    QProcess process;
};

}  // namespace

class AlignmentCredentialsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    // Without a setting file the maker's pair, and only that exact pair, unlocks.
    void builtInLoginAcceptsExactlyTheMakersPair_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the maker's pair") << MakersUser << MakersPassword << true;
        QTest::newRow("user in lower case") << "zelto" << MakersPassword << false;
        QTest::newRow("blank after the user") << "Zelto " << MakersPassword << false;
        QTest::newRow("blank before the password") << MakersUser << " 86072" << false;
        QTest::newRow("blank after the password") << MakersUser << "86072 " << false;
        QTest::newRow("empty password") << MakersUser << QString() << false;
        QTest::newRow("password cut short") << MakersUser << "8607" << false;
        QTest::newRow("empty user") << QString() << MakersPassword << false;
    }
    void builtInLoginAcceptsExactlyTheMakersPair()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        const QString missing = folder_.filePath(QStringLiteral("none.ini"));
        QCOMPARE(AlignmentLoginAccepts(missing, user, password), accepted);
    }

    // The built-in login is a salt and a key at the count it was derived
    // with; new passwords get at least the recommended 600,000 rounds.
    void builtInLoginIsASlowSaltedKey()
    {
        const AlignmentLogin login = AlignmentLogin::BuiltIn();
        QCOMPARE(login.userName, MakersUser);
        QCOMPARE(login.iterations, 200000);
        QCOMPARE(login.salt.size(), AlignmentLogin::SaltSize);
        QCOMPARE(login.key.size(), AlignmentLogin::KeySize);
        QVERIFY(AlignmentLogin::DefaultIterations >= 600000);
        QVERIFY(AlignmentLogin::IterationsAccepted(AlignmentLogin::DefaultIterations));
        QVERIFY(AlignmentLogin::IterationsAccepted(login.iterations));
    }

    // The program itself carries no clear password.
    void programHoldsNoClearPassword()
    {
        const QByteArray program = FileBytes(Program());
        QVERIFY(!program.isEmpty());
        QVERIFY(!program.contains(MakersPassword.toLatin1()));
        QVERIFY(!program.contains(MakersPassword.toUtf8().toHex()));
    }

    // A dealer's own pair replaces the maker's: it unlocks, the maker's no
    // longer does, and the file holds no clear password.
    void storedPairReplacesTheBuiltInOne()
    {
        const QString path = folder_.filePath(QStringLiteral("dealer.ini"));
        const QString user = QStringLiteral("Werkstatt 3");
        const QString password = QStringLiteral("Kalibrier 刻度 42");
        QString error;
        QVERIFY2(WriteAlignmentLogin(path, AlignmentLogin::Make(user, password, FewIterations), &error),
                 qPrintable(error));

        QVERIFY(AlignmentLoginAccepts(path, user, password));
        QVERIFY(!AlignmentLoginAccepts(path, MakersUser, MakersPassword));
        QVERIFY(!AlignmentLoginAccepts(path, user, password.toLower()));
        QVERIFY(!AlignmentLoginAccepts(path, user + QLatin1Char(' '), password));

        const QByteArray bytes = FileBytes(path);
        QVERIFY(!bytes.contains(password.toUtf8()));
        QVERIFY(!bytes.contains(QByteArray("Kalibrier")));
        QVERIFY(!bytes.contains(password.toUtf8().toHex()));
        QVERIFY(!bytes.contains(password.toUtf8().toPercentEncoding()));
        QVERIFY(bytes.contains("Iterations=" + QByteArray::number(FewIterations)));
#ifdef Q_OS_UNIX
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
#endif

        // Two logins with the same password differ in salt and key.
        const AlignmentLogin again = AlignmentLogin::Make(user, password, FewIterations);
        QVERIFY(again.salt != ReadAlignmentLogin(path)->salt);
        QVERIFY(again.key != ReadAlignmentLogin(path)->key);
    }

    // A damaged setting file refuses every login: it must not bring the
    // maker's password back.
    void damagedFileRefusesEveryLogin_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray good = "[AlignmentLogin]\nUserName=Zelto\nMethod=PBKDF2-HMAC-SHA256\nIterations=200000\n"
                                "Salt=c905148433370154241a15c23ec9152a\n"
                                "Key=5a58850355ca57ebcab4b1abca1e14e4943b8ae02779cc36b12f09692984de0c\n";
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("no key") << QByteArray(good).replace("Key=", "Kex=");
        QTest::newRow("another method") << QByteArray(good).replace("PBKDF2-HMAC-SHA256", "MD5");
        QTest::newRow("too few iterations") << QByteArray(good).replace("200000", "10");
        QTest::newRow("iterations not a number") << QByteArray(good).replace("200000", "many");
        QTest::newRow("short key") << QByteArray(good).replace("0c\n", "\n");
        QTest::newRow("outside the section") << QByteArray(good).replace("[AlignmentLogin]", "[Other]");
    }
    void damagedFileRefusesEveryLogin()
    {
        QFETCH(QByteArray, text);
        const QString path = folder_.filePath(QStringLiteral("damaged.ini"));
        WriteFile(path, text);
        QString error;
        QVERIFY(!ReadAlignmentLogin(path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!AlignmentLoginAccepts(path, MakersUser, MakersPassword));
    }

    // The range of iteration counts a stored login may carry, at its ends
    // and far beyond: a count the login would spend minutes or hours on is
    // refused before any key is derived.
    void iterationCountsAtTheLimits_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("smallest") << QByteArray("1000") << true;
        QTest::newRow("below the smallest") << QByteArray("999") << false;
        QTest::newRow("largest") << QByteArray("2000000") << true;
        QTest::newRow("above the largest") << QByteArray("2000001") << false;
        QTest::newRow("new passwords") << QByteArray("600000") << true;
        QTest::newRow("the old largest") << QByteArray("10000000") << false;
        QTest::newRow("largest 32-bit count") << QByteArray("2147483647") << false;
        QTest::newRow("count beyond 32 bits") << QByteArray("4294967496") << false;
        QTest::newRow("negative count") << QByteArray("-600000") << false;
    }
    void iterationCountsAtTheLimits()
    {
        QFETCH(QByteArray, count);
        QFETCH(bool, accepted);
        const HangWatchdog dog(QTest::currentDataTag());
        const QString path = folder_.filePath(QStringLiteral("limits.ini"));
        WriteFile(path, "[AlignmentLogin]\nUserName=Zelto\nMethod=PBKDF2-HMAC-SHA256\nIterations=" + count
                            + "\nSalt=c905148433370154241a15c23ec9152a\n"
                              "Key=5a58850355ca57ebcab4b1abca1e14e4943b8ae02779cc36b12f09692984de0c\n");
        // Every login attempt reads the file first; reading derives no key.
        const std::optional<AlignmentLogin> login = ReadAlignmentLogin(path);
        QCOMPARE(login.has_value(), accepted);
        if (login)
            QCOMPARE(login->iterations, count.toInt());
        QCOMPARE(AlignmentLogin::IterationsAccepted(count.toLongLong()), accepted);
    }

#ifdef Q_OS_UNIX
    // What is not a regular file in the login file's place refuses every
    // login, at once: a FIFO would block the read, and the login window with
    // it, for good. Only a path where nothing at all is means the maker's login.
    void loginFileThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "link to fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("terminal") << "terminal";
    }
    void loginFileThatIsNoFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("AlignmentLogin.ini"));
        const QString other = folder.filePath(QStringLiteral("other"));
        int terminal = -1;
        const auto closeTerminal = qScopeGuard([&] {
            if (terminal >= 0)
                ::close(terminal);
        });
        if (kind == QStringLiteral("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QStringLiteral("link to fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(other).constData(), 0600), 0);
            QVERIFY(QFile::link(other, path));
        } else if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("AlignmentLogin.ini")));
        } else if (kind == QStringLiteral("dangling")) {
            QVERIFY(QFile::link(other, path));
        } else {
            terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
            QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
            QVERIFY(QFile::link(QString::fromLocal8Bit(::ptsname(terminal)), path));
        }
        const HangWatchdog dog("login file as " + kind.toStdString());
        QString error;
        QVERIFY(!ReadAlignmentLogin(path, &error));  // what every login attempt reads first
        QVERIFY(!error.isEmpty());
    }

    // A login file kept as the user's own link to a file of the user's is
    // read through it, and a new login is written through it when no one
    // else may read that file (which keeps its permissions); a file that
    // others may read gives way to a file of the user's alone, so the login
    // never lands where others read it. Another user's link refuses every
    // login until a login is set, which replaces it.
    void linkedLoginFile_data()
    {
        QTest::addColumn<int>("mode");  // of the file the link leads to
        QTest::addColumn<bool>("othersLink");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("writtenThrough");
        QTest::newRow("the user's link to the user's own file") << 0600 << false << true << true;
        QTest::newRow("the user's link to a file others may read") << 0644 << false << true << false;
        QTest::newRow("another user's link") << 0600 << true << false << false;
    }
    void linkedLoginFile()
    {
        QFETCH(int, mode);
        QFETCH(bool, othersLink);
        QFETCH(bool, read);
        QFETCH(bool, writtenThrough);
        if (othersLink && ::geteuid() != 0)
            QSKIP("giving a link to another user needs root (CI runs as root)");
        QTemporaryDir folder;
        const QString kept = folder.filePath(QStringLiteral("kept.ini"));
        const QString path = folder.filePath(QStringLiteral("AlignmentLogin.ini"));
        QVERIFY(WriteAlignmentLogin(kept, AlignmentLogin::Make("Werkstatt", "alt", AlignmentLogin::MinimumIterations)));
        QCOMPARE(::chmod(QFile::encodeName(kept).constData(), mode_t(mode)), 0);
        QVERIFY(QFile::link(kept, path));
        if (othersLink)
            QCOMPARE(::lchown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        const QByteArray before = FileBytes(kept);

        QCOMPARE(AlignmentLoginAccepts(path, "Werkstatt", "alt"), read);
        QVERIFY(WriteAlignmentLogin(path, AlignmentLogin::Make("Bench", "neu", AlignmentLogin::MinimumIterations)));
        QVERIFY(AlignmentLoginAccepts(path, "Bench", "neu"));
        QCOMPARE(QFileInfo(path).isSymLink(), writtenThrough);
        QCOMPARE(FileBytes(kept) != before, writtenThrough);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 0777), writtenThrough ? mode : 0600);
    }

#endif

    // The file as written by hand from the built-in values reads back as
    // the built-in login (the format is the documented one).
    void handWrittenFileIsRead()
    {
        const QString path = folder_.filePath(QStringLiteral("hand.ini"));
        WriteFile(path, "# written by hand\r\n[AlignmentLogin]\r\nUserName=Zelto\r\nMethod=PBKDF2-HMAC-SHA256\r\n"
                        "Iterations=200000\r\nSalt=c905148433370154241a15c23ec9152a\r\n"
                        "Key=5a58850355ca57ebcab4b1abca1e14e4943b8ae02779cc36b12f09692984de0c\r\n");
        QVERIFY(AlignmentLoginAccepts(path, MakersUser, MakersPassword));
    }

    // The console command with the answers on a pipe: user name, then
    // password. The lines it takes have at most 1024 bytes without the line
    // end and no NUL byte, in the name and the password; a refusal writes
    // nothing. Run in this process with a small count of rounds; the
    // program's own count is checked below.
    void consoleCommandSetsTheLogin_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("user");  // of the stored login
        QTest::addColumn<QString>("password");
        QTest::newRow("new user and password") << QByteArray("Dealer\n  sec ret\n") << 0 << "Dealer" << "  sec ret";
        QTest::newRow("empty user keeps Zelto") << QByteArray("\nQ9-q9\r\n") << 0 << "Zelto" << "Q9-q9";
        QTest::newRow("empty password refused") << QByteArray("Dealer\n\n") << 1 << QString() << QString();
        QTest::newRow("no password refused") << QByteArray("Dealer\n") << 1 << QString() << QString();
        const QByteArray longest(1024, 'p');
        QTest::newRow("password of 1024 bytes") << "Bench\n" + longest + "\n" << 0 << "Bench" << QString::fromLatin1(longest);
        QTest::newRow("password of 1024 bytes and CR LF") << "Bench\n" + longest + "\r\n" << 0 << "Bench"
                                                           << QString::fromLatin1(longest);
        QTest::newRow("password of 1025 bytes") << "Bench\n" + longest + "p\n" << 1 << QString() << QString();
        QTest::newRow("password of a megabyte") << "Bench\n" + QByteArray(1 << 20, 'p') << 1 << QString() << QString();
        QTest::newRow("user name of 1025 bytes") << QByteArray(1025, 'u') + "\nsecret\n" << 1 << QString() << QString();
        QTest::newRow("NUL in the password") << QByteArray("Bench\nsec\0ret\n", 14) << 1 << QString() << QString();
        QTest::newRow("NUL in the user name") << QByteArray("Be\0nch\nsecret\n", 14) << 1 << QString() << QString();
        QTest::newRow("last line without its end") << QByteArray("Bench\nsecret") << 0 << "Bench" << "secret";
    }
    void consoleCommandSetsTheLogin()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("AlignmentLogin.ini"));
        std::FILE *in = std::tmpfile();
        std::FILE *out = std::tmpfile();
        QVERIFY(in && out);
        QCOMPARE(std::fwrite(input.constData(), 1, size_t(input.size()), in), size_t(input.size()));
        std::rewind(in);
        const int result = SetAlignmentLoginFromConsole(path, in, out, FewIterations);
        std::rewind(out);
        QByteArray said(4096, '\0');
        said.resize(qsizetype(std::fread(said.data(), 1, size_t(said.size()), out)));
        std::fclose(in);
        std::fclose(out);

        QCOMPARE(result, exitCode);
        QCOMPARE(QFile::exists(path), exitCode == 0);  // no file: the maker's login stays
        if (exitCode == 0) {
            QVERIFY(AlignmentLoginAccepts(path, user, password));
            QVERIFY2(!said.contains(password.trimmed().toUtf8()), said.constData());
        }
    }

    // The program itself, as the README has it on a pipe, stores a new
    // password at its own count of rounds.
    void consoleCommandStoresAtTheProgramsCount()
    {
        Console console;
        QCOMPARE(console.Run("Dealer\n  sec ret\n"), 0);
        const QString output = QString::fromUtf8(console.process.readAllStandardError());
        QVERIFY2(!output.contains(QStringLiteral("sec ret")), qPrintable(output));
        // One line of the settings file, whatever line ends the system uses.
        QVERIFY(QString::fromLatin1(FileBytes(console.LoginFile()))
                    .split(QRegularExpression(QStringLiteral("\r?\n")))
                    .contains(QStringLiteral("Iterations=600000")));
        QVERIFY(AlignmentLoginAccepts(console.LoginFile(), QStringLiteral("Dealer"), QStringLiteral("  sec ret")));
    }

#ifdef Q_OS_UNIX
    // On a terminal the command offers the current user name, reads the
    // password twice without echo, and refuses two different ones.
    void consoleCommandOnATerminal_data()
    {
        QTest::addColumn<QByteArray>("repeated");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("same password twice") << QByteArray("Tr1m VR2") << 0;
        QTest::newRow("passwords differ") << QByteArray("Tr1m VR3") << 1;
    }
    void consoleCommandOnATerminal()
    {
        QFETCH(QByteArray, repeated);
        QFETCH(int, exitCode);
        const QByteArray password = "Tr1m VR2";
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        const QString slave = QString::fromLocal8Bit(ptsname(master));

        Console console;
        console.process.setStandardInputFile(slave);
        console.process.start();
        QVERIFY(console.process.waitForStarted());
        QByteArray prompts;
        const auto answer = [&](const QByteArray &prompt, const QByteArray &line) {
            while (!prompts.contains(prompt) && console.process.waitForReadyRead(20000))
                prompts += console.process.readAllStandardError();
            QVERIFY2(prompts.contains(prompt), prompts.constData());
            QCOMPARE(::write(master, line.constData(), size_t(line.size())), ssize_t(line.size()));
        };
        answer("user name [Zelto]: ", "Bench\n");
        answer("New password: ", password + "\n");
        answer("Repeat the new password: ", repeated + "\n");
        QVERIFY(console.process.waitForFinished(60000));
        QCOMPARE(console.process.exitCode(), exitCode);

        // What the terminal showed: the user name, never the password.
        QByteArray echoed;
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        char buffer[256];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            echoed.append(buffer, n);
        ::close(master);
        QVERIFY2(echoed.contains("Bench"), echoed.constData());
        QVERIFY2(!echoed.contains("Tr1m"), echoed.constData());
        QCOMPARE(AlignmentLoginAccepts(console.LoginFile(), QStringLiteral("Bench"), QString::fromLatin1(password)),
                 exitCode == 0);
    }

    // The command ended before it had two equal passwords: by Ctrl+C, a
    // termination request or a hang-up at the password prompt, or by the end
    // of the input at the repeated password. The terminal's echo is on again,
    // and the login file holds what it held before.
    void consoleCommandEndedEarlyOnATerminal_data()
    {
        QTest::addColumn<int>("signalNumber");  // 0: end of input at the repeat prompt
        QTest::newRow("Ctrl+C at the password") << int(SIGINT);
        QTest::newRow("termination request at the password") << int(SIGTERM);
        QTest::newRow("hang-up at the password") << int(SIGHUP);
        QTest::newRow("end of input at the repeat") << 0;
    }
    void consoleCommandEndedEarlyOnATerminal()
    {
        QFETCH(int, signalNumber);
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        const QByteArray slavePath = ptsname(master);
        const int slave = ::open(slavePath.constData(), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
        const auto closeBoth = qScopeGuard([&] {
            ::close(slave);
            ::close(master);
        });
        const auto echoOn = [&] {
            termios settings{};
            return ::tcgetattr(slave, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
        };
        QVERIFY(echoOn());

        Console console;
        QVERIFY(QDir().mkpath(QFileInfo(console.LoginFile()).path()));
        const QByteArray before = "[AlignmentLogin]\nthe login as it was\n";
        WriteFile(console.LoginFile(), before);
        console.process.setStandardInputFile(QString::fromLocal8Bit(slavePath));
        console.process.start();
        QVERIFY(console.process.waitForStarted());
        QByteArray prompts;
        const auto waitFor = [&](const QByteArray &prompt) {
            while (!prompts.contains(prompt) && console.process.waitForReadyRead(20000))
                prompts += console.process.readAllStandardError();
            return prompts.contains(prompt);
        };
        QVERIFY(waitFor("user name [Zelto]: "));
        QCOMPARE(::write(master, "Bench\n", 6), ssize_t(6));
        QVERIFY(waitFor("New password: "));
        QVERIFY(!echoOn());  // the echo is off while the password is typed
        if (signalNumber != 0) {
            QCOMPARE(::kill(pid_t(console.process.processId()), signalNumber), 0);
        } else {
            QCOMPARE(::write(master, "Tr1m VR2\n", 9), ssize_t(9));
            QVERIFY(waitFor("Repeat the new password: "));
            const char endOfInput = 0x04;  // Ctrl+D at the start of a line
            QCOMPARE(::write(master, &endOfInput, 1), ssize_t(1));
        }
        QVERIFY(console.process.waitForFinished(20000));
        if (signalNumber != 0) {
            QCOMPARE(console.process.exitStatus(), QProcess::CrashExit);  // ended by the signal
        } else {
            QCOMPARE(console.process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(console.process.exitCode(), 1);
        }
        QVERIFY(echoOn());
        QCOMPARE(FileBytes(console.LoginFile()), before);
    }
#endif

private:
    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(AlignmentCredentialsTest)
#include "tst_AlignmentCredentials.moc"
