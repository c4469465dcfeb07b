#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The user name and password that unlock alignment mode. The password is
// never kept as text: only a random salt and the PBKDF2-HMAC-SHA256 key
// derived from the password with it, so the setting file gives nothing away
// but a slow guess. The comparison is exact (letter case and blanks count)
// and takes the same time wherever the keys differ.
struct AlignmentLogin {
    // Iterations of PBKDF2-HMAC-SHA256 for a new password (the current
    // recommendation for this hash). The count travels with each stored
    // login, so it can be raised later without locking anyone out.
    static constexpr int DefaultIterations = 600000;
    // The count of the maker's built-in key, which was derived with it.
    static constexpr int BuiltInIterations = 200000;
    static constexpr int SaltSize = 16;
    static constexpr int KeySize = 32;
    // Counts outside these bounds make a stored login invalid: too few is no
    // protection, and each login attempt derives a key on the window's
    // thread, so the largest count must still answer within seconds.
    static constexpr int MinimumIterations = 1000;
    static constexpr int MaximumIterations = 2000000;
    static constexpr bool IterationsAccepted(qint64 count)
    {
        return count >= MinimumIterations && count <= MaximumIterations;
    }

    QString userName;
    int iterations = DefaultIterations;
    QByteArray salt;
    QByteArray key;

    // The login the radio's maker ships: user "Zelto" and its password,
    // kept as a precomputed salt and key.
    static AlignmentLogin BuiltIn();

    // A login for `userName` and `password` with a fresh random salt.
    static AlignmentLogin Make(const QString &userName, const QString &password,
                               int iterations = DefaultIterations);

    // Whether the pair matches exactly. The key is derived even when the
    // user name differs, so the time taken does not tell which one was wrong.
    bool Accepts(const QString &typedUserName, const QString &typedPassword) const;
};

// The setting file of the alignment login in the settings folder.
QString AlignmentLoginFilePath();

// The login stored at `path`: the built-in one when nothing is at the path,
// and nothing (every login refused) when the file cannot be read, is not a
// regular file (a FIFO, a device, a dangling link, any link but the user's
// own to a file of the user's) or is not a valid login, with the reason in
// `error`. A damaged file must not quietly bring the maker's password back,
// and reading it never waits.
std::optional<AlignmentLogin> ReadAlignmentLogin(const QString &path, QString *error = nullptr);

// Writes `login` to `path` in one piece (the old file stays until the new one
// is complete), readable by its owner only: through the user's own link
// only into a file of the user's that no one else may read (it keeps its
// permissions); any other link is replaced. False, with the reason in
// `error`, when that fails.
bool WriteAlignmentLogin(const QString &path, const AlignmentLogin &login, QString *error = nullptr);

// Whether the typed pair unlocks alignment mode with the login stored at `path`.
bool AlignmentLoginAccepts(const QString &path, const QString &userName, const QString &password);
