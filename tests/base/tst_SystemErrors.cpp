// The reasons the system gives, as the programs say them: every error
// number and every port trouble in Chinese without a Latin letter and in
// English without a Chinese character, the faults a user meets with files
// and ports each with a reason of its own, and a number outside the table
// named by that number.

#include "base/Language.h"
#include "base/SystemErrors.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cerrno>

namespace {

const QRegularExpression kLatin(QStringLiteral("[A-Za-z]"));
const QRegularExpression kChinese(QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));

QList<PortTrouble> EveryPortTrouble()
{
    return {{PortProblem::NoDevice, {}, 0},      {PortProblem::PermissionDenied, {}, 0},
            {PortProblem::PermissionDenied, QStringLiteral("dialout"), 0},
            {PortProblem::InUse, {}, 0},         {PortProblem::NotSerialPort, {}, 0},
            {PortProblem::System, {}, EIO},      {PortProblem::Unknown, {}, 0}};
}

// Every reason the table can give, the names of groups and the command that
// joins one left out (they are the system's, values).
QStringList EveryReason()
{
    QStringList reasons;
    for (int error = 1; error < 200; ++error)
        reasons << SystemErrorText(error);
    for (const PortTrouble &trouble : EveryPortTrouble())
        reasons << PortTroubleText(trouble)
                       .remove(JoinGroupCommand(SerialDevicesGroup()))
                       .remove(JoinGroupCommand(trouble.group))
                       .remove(QStringLiteral("root"))
                       .remove(SerialDevicesGroup())
                       .remove(trouble.group);
    return reasons;
}

}  // namespace

class SystemErrorsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneLanguageEach_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QRegularExpression>("foreign");
        QTest::newRow("Chinese") << Language::Chinese << kLatin;
        QTest::newRow("English") << Language::English << kChinese;
    }
    // No reason carries the other language's words (the C library's English
    // in the Chinese program, an untranslated Chinese text in the English one).
    void oneLanguageEach()
    {
        QFETCH(Language, language);
        QFETCH(QRegularExpression, foreign);
        QVERIFY(UseLanguage(language));
        for (const QString &reason : EveryReason())
            QVERIFY2(!reason.isEmpty() && !reason.contains(foreign), qPrintable(reason));
        UseLanguage(Language::Chinese);
    }

    // The faults a user meets each have a reason of their own, never the
    // catch-all with the bare number.
    void commonFaultsHaveTheirOwnReason()
    {
        QList<int> errors = {EACCES, ENOENT, ENOTDIR, EISDIR, EROFS, ENOSPC, EFBIG, EBUSY, ENODEV, ENOTTY, EIO};
#ifdef EDQUOT
        errors << EDQUOT;  // disk quotas: Unix only
#endif
        QSet<QString> reasons;
        for (const int error : errors) {
            const QString reason = SystemErrorText(error);
            QVERIFY2(!reason.contains(QString::number(error)), qPrintable(reason));
            reasons << reason;
        }
        QCOMPARE(reasons.size(), errors.size());
        QSet<QString> troubles;
        for (const PortTrouble &trouble : EveryPortTrouble())
            troubles << PortTroubleText(trouble);
        QCOMPARE(troubles.size(), EveryPortTrouble().size());
        QVERIFY(PortTroubleText({PortProblem::PermissionDenied, QStringLiteral("dialout"), 0}).contains("dialout"));
        QCOMPARE(PortTroubleText({}), QString());
    }

    // Without the rights to a port the reason names the group to join and the
    // command that joins it, also for a device of root's group alone (as
    // serial devices are in some containers), where it names the group
    // serial devices usually belong to.
    void noRightsNameTheGroupAndTheCommand_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("reason");
        QTest::newRow("dialout") << Language::Chinese << "dialout"
                                 << "没有权限使用此端口：用 sudo usermod -aG dialout $USER 把用户加入 dialout 组，"
                                    "然后注销并重新登录";
        QTest::newRow("dialout, English") << Language::English << "dialout"
                                          << "permission denied: add your user to the dialout group (sudo usermod "
                                             "-aG dialout $USER), then log out and in again";
        QTest::newRow("another group") << Language::English << "uucp"
                                       << "permission denied: add your user to the uucp group (sudo usermod -aG "
                                          "uucp $USER), then log out and in again";
        QTest::newRow("root's alone") << Language::Chinese << ""
                                      << "没有权限使用此端口：设备只许 root 使用；串口设备一般属于 dialout 组"
                                         "（sudo usermod -aG dialout $USER，然后注销并重新登录）";
        QTest::newRow("root's alone, English")
            << Language::English << ""
            << "permission denied: the device is for root alone; serial devices usually belong to the dialout group "
               "(sudo usermod -aG dialout $USER, then log out and in again)";
    }
    void noRightsNameTheGroupAndTheCommand()
    {
        QFETCH(Language, language);
        QFETCH(QString, group);
        QFETCH(QString, reason);
        QVERIFY(UseLanguage(language));
        QCOMPARE(PortTroubleText({PortProblem::PermissionDenied, group, 0}), reason);
        UseLanguage(Language::Chinese);
    }

    // An error the table does not know is named by its number.
    void unknownErrorByNumber()
    {
        QVERIFY(SystemErrorText(9999).contains(QStringLiteral("9999")));
    }
};

QTEST_GUILESS_MAIN(SystemErrorsTest)
#include "tst_SystemErrors.moc"
