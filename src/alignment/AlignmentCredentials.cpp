#include "alignment/AlignmentCredentials.h"

#include "base/OutputFile.h"
#include "base/RegularFile.h"
#include "base/SettingsFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {

// The built-in login: user "Zelto", and the key PBKDF2-HMAC-SHA256 derives
// from the maker's password with this salt in BuiltInIterations rounds.
constexpr char BuiltInUserName[] = "Zelto";
constexpr char BuiltInSalt[] = "c905148433370154241a15c23ec9152a";
constexpr char BuiltInKey[] = "5a58850355ca57ebcab4b1abca1e14e4943b8ae02779cc36b12f09692984de0c";

const QLatin1String Section("[AlignmentLogin]");
const QLatin1String Method("PBKDF2-HMAC-SHA256");

QByteArray DeriveKey(const QString &password, const QByteArray &salt, int iterations)
{
    QByteArray secret = password.toUtf8();
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, secret, salt,
                                                              iterations, AlignmentLogin::KeySize);
    secret.fill('\0');  // do not leave the typed password lying about in freed memory
    return key;
}

// Compares two keys of the same public length in a time that does not depend
// on where they differ.
bool SameKey(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    volatile unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference = difference | static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

}  // namespace

AlignmentLogin AlignmentLogin::BuiltIn()
{
    AlignmentLogin login;
    login.userName = QString::fromLatin1(BuiltInUserName);
    login.iterations = BuiltInIterations;
    login.salt = QByteArray::fromHex(BuiltInSalt);
    login.key = QByteArray::fromHex(BuiltInKey);
    return login;
}

AlignmentLogin AlignmentLogin::Make(const QString &userName, const QString &password, int iterations)
{
    AlignmentLogin login;
    login.userName = userName;
    login.iterations = iterations;
    login.salt.resize(SaltSize);
    QRandomGenerator::system()->generate(login.salt.begin(), login.salt.end());
    login.key = DeriveKey(password, login.salt, iterations);
    return login;
}

bool AlignmentLogin::Accepts(const QString &typedUserName, const QString &typedPassword) const
{
    const bool sameKey = SameKey(DeriveKey(typedPassword, salt, iterations), key);
    const bool sameUser = typedUserName == userName;
    return sameKey && sameUser;
}

QString AlignmentLoginFilePath()
{
    return SettingsFilePath(QStringLiteral("AlignmentLogin.ini"));
}

// The file, UTF-8 text:
//   [AlignmentLogin]
//   UserName=Zelto                 (percent-encoded UTF-8, so any name fits on the line)
//   Method=PBKDF2-HMAC-SHA256
//   Iterations=200000
//   Salt=<16 bytes in hex>
//   Key=<32 bytes in hex>
std::optional<AlignmentLogin> ReadAlignmentLogin(const QString &path, QString *error)
{
    if (!PathTaken(path))
        return AlignmentLogin::BuiltIn();
    // Read through a link only when it is the user's own link to a file of
    // the user's, which the login is also written into; any other link is
    // replaced when a login is set, and refuses every login until then.
    QFile file(path);
    if (!OpenRegularFile(file, SymbolicLinks::OwnOnly)) {
        Fail(error, QStringLiteral("%1: not a readable regular file (nor the user's own link to one)").arg(path));
        return std::nullopt;
    }
    const QByteArray text = file.read(64 * 1024);

    std::optional<QString> userName;
    std::optional<QString> method;
    std::optional<int> iterations;
    std::optional<QByteArray> salt;
    std::optional<QByteArray> key;
    bool inSection = false;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            inSection = QLatin1String(line) == Section;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inSection || equals < 0)
            continue;
        const QByteArray name = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (name == "UserName") {
            userName = QString::fromUtf8(QByteArray::fromPercentEncoding(value));
        } else if (name == "Method") {
            method = QString::fromLatin1(value);
        } else if (name == "Iterations") {
            // Read wide, so that a huge count is refused rather than cut to
            // something that looks sane.
            bool ok = false;
            const qint64 count = value.toLongLong(&ok);
            if (ok)
                iterations = AlignmentLogin::IterationsAccepted(count) ? int(count) : 0;
        } else if (name == "Salt") {
            salt = QByteArray::fromHex(value);
        } else if (name == "Key") {
            key = QByteArray::fromHex(value);
        }
    }

    const auto invalid = [&](const QString &reason) {
        Fail(error, QStringLiteral("%1: %2").arg(path, reason));
        return std::nullopt;
    };
    if (!userName || !method || !iterations || !salt || !key)
        return invalid(QStringLiteral("not a complete alignment login"));
    if (*method != Method)
        return invalid(QStringLiteral("unknown method %1").arg(*method));
    if (!AlignmentLogin::IterationsAccepted(*iterations))
        return invalid(QStringLiteral("iteration count outside %1..%2")
                           .arg(AlignmentLogin::MinimumIterations)
                           .arg(AlignmentLogin::MaximumIterations));
    if (salt->size() < 8 || key->size() != AlignmentLogin::KeySize)
        return invalid(QStringLiteral("salt or key of the wrong length"));

    AlignmentLogin login;
    login.userName = *userName;
    login.iterations = *iterations;
    login.salt = *salt;
    login.key = *key;
    return login;
}

bool WriteAlignmentLogin(const QString &path, const AlignmentLogin &login, QString *error)
{
    QByteArray text;
    text += "# The login of the QX-914B alignment mode. The password is kept only as a\n"
            "# salted PBKDF2 key; set a new one with: qx914b --set-alignment-login\n";
    text += Section.latin1();
    text += "\nUserName=" + login.userName.toUtf8().toPercentEncoding();
    text += "\nMethod=" + QByteArray(Method.latin1());
    text += "\nIterations=" + QByteArray::number(login.iterations);
    text += "\nSalt=" + login.salt.toHex();
    text += "\nKey=" + login.key.toHex();
    text += '\n';

    // The program's own settings file: a symbolic link at its place is
    // replaced by the file (the login must not land wherever the link
    // leads), unless it is the user's own link to a file of the user's that
    // no one else may read, which is written through.
    OutputFile file(path, OutputMode::Replace, OutputLinks::ReplaceLink);
    file.SetPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.Open() || file.Device().write(text) != text.size() || !file.Commit())
        return Fail(error, QStringLiteral("%1: %2").arg(path, file.Refusal().reason));
    return true;
}

bool AlignmentLoginAccepts(const QString &path, const QString &userName, const QString &password)
{
    const std::optional<AlignmentLogin> login = ReadAlignmentLogin(path);
    if (!login) {
        // Spend the same time as a real check, so a damaged file looks like a
        // wrong password from the outside.
        AlignmentLogin::BuiltIn().Accepts(QString(), password);
        return false;
    }
    return login->Accepts(userName, password);
}
