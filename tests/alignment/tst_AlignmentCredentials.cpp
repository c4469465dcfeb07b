// The alignment login setting: the built-in pair, a dealer's own pair, damaged
// files, and the console command that sets it.

#include "alignment/AlignmentCredentials.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

const QString MakersUser = QStringLiteral("Zelto");
const QString MakersPassword = QStringLiteral("86072");

QString Program()
{
    return QStringLiteral(QX_BINARY_DIR "/qx914b");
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
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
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

    // The built-in login is a salt and a key at the full iteration count.
    void builtInLoginIsASlowSaltedKey()
    {
        const AlignmentLogin login = AlignmentLogin::BuiltIn();
        QCOMPARE(login.userName, MakersUser);
        QCOMPARE(login.iterations, AlignmentLogin::DefaultIterations);
        QVERIFY(AlignmentLogin::DefaultIterations >= 100000);
        QCOMPARE(login.salt.size(), AlignmentLogin::SaltSize);
        QCOMPARE(login.key.size(), AlignmentLogin::KeySize);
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
        QVERIFY2(WriteAlignmentLogin(path, AlignmentLogin::Make(user, password), &error), qPrintable(error));

        QVERIFY(AlignmentLoginAccepts(path, user, password));
        QVERIFY(!AlignmentLoginAccepts(path, MakersUser, MakersPassword));
        QVERIFY(!AlignmentLoginAccepts(path, user, password.toLower()));
        QVERIFY(!AlignmentLoginAccepts(path, user + QLatin1Char(' '), password));

        const QByteArray bytes = FileBytes(path);
        QVERIFY(!bytes.contains(password.toUtf8()));
        QVERIFY(!bytes.contains(QByteArray("Kalibrier")));
        QVERIFY(!bytes.contains(password.toUtf8().toHex()));
        QVERIFY(!bytes.contains(password.toUtf8().toPercentEncoding()));
        QVERIFY(bytes.contains("Iterations=" + QByteArray::number(AlignmentLogin::DefaultIterations)));
#ifdef Q_OS_UNIX
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
#endif

        // Two logins with the same password differ in salt and key.
        const AlignmentLogin again = AlignmentLogin::Make(user, password);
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

    // The console command with the answers on a pipe: user name, then password.
    void consoleCommandSetsTheLogin_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("user");      // the pair that unlocks afterwards
        QTest::addColumn<QString>("password");
        QTest::newRow("new user and password") << QByteArray("Dealer\n  sec ret\n") << 0 << "Dealer" << "  sec ret";
        QTest::newRow("empty user keeps Zelto") << QByteArray("\nQ9-q9\r\n") << 0 << "Zelto" << "Q9-q9";
        QTest::newRow("empty password refused") << QByteArray("Dealer\n\n") << 1 << MakersUser << MakersPassword;
        QTest::newRow("no password refused") << QByteArray("Dealer\n") << 1 << MakersUser << MakersPassword;
    }
    void consoleCommandSetsTheLogin()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, user);
        QFETCH(QString, password);
        Console console;
        QCOMPARE(console.Run(input), exitCode);
        const QString output = QString::fromLocal8Bit(console.process.readAllStandardError());
        QVERIFY2(!password.isEmpty() && !output.contains(password.trimmed()), qPrintable(output));
        QCOMPARE(QFile::exists(console.LoginFile()), exitCode == 0);
        QVERIFY(AlignmentLoginAccepts(console.LoginFile(), user, password));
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
#endif

private:
    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(AlignmentCredentialsTest)
#include "tst_AlignmentCredentials.moc"
