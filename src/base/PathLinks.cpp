#include "base/PathLinks.h"

#include "base/NativePath.h"

#include <QByteArrayList>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifndef Q_OS_WIN
namespace {

// As many links as the system follows on one path before it gives up.
constexpr int kMostLinks = 40;

QByteArray CurrentFolder()
{
    QByteArray folder(PATH_MAX, '\0');
    while (::getcwd(folder.data(), size_t(folder.size())) == nullptr) {
        if (errno != ERANGE)
            return {};
        folder.resize(folder.size() * 2);
    }
    folder.truncate(qsizetype(qstrlen(folder.constData())));
    return folder;
}

// What a link holds; null when it cannot be read.
QByteArray LinkText(const QByteArray &link, qint64 size)
{
    QByteArray text(qsizetype(std::max<qint64>(size, 64)) + 1, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link.constData(), text.data(), size_t(text.size()));
        if (length < 0)
            return {};
        if (length < text.size()) {
            text.truncate(qsizetype(length));
            return text;
        }
        text.resize(text.size() * 2);  // it grew since it was looked at
    }
}

// Whether a link may be followed: it belongs to the user, to root, or to
// the owner of `folder`, the folder it stands in ("" for the root).
bool MayFollow(const struct stat &link, const QByteArray &folder)
{
    if (link.st_uid == ::geteuid() || link.st_uid == 0)
        return true;
    struct stat owner {};
    return ::stat(folder.isEmpty() ? "/" : folder.constData(), &owner) == 0 && owner.st_uid == link.st_uid;
}

bool OnlyThisFolder(const QByteArrayList &parts)
{
    return std::all_of(parts.begin(), parts.end(), [](const QByteArray &part) { return part.isEmpty() || part == "."; });
}

}  // namespace
#endif

FollowedPath FollowLinks(const QString &path, bool followLast)
{
    FollowedPath followed;
    followed.path = path;
#ifdef Q_OS_WIN
    if (followLast && QFileInfo(path).isSymLink()) {
        const QString target = QFileInfo(path).canonicalFilePath();
        followed.dangling = target.isEmpty();
        if (!target.isEmpty())
            followed.path = target;
    }
    return followed;
#else
    QByteArray given = NativePath(path);
    if (given.isEmpty())
        return followed;
    if (!given.startsWith('/'))
        given = CurrentFolder() + '/' + given;
    QByteArrayList rest = given.split('/');  // the parts still to walk, in order
    QByteArray walked;                       // the folders walked, links followed: "" is the root
    bool lastFollowed = false;
    int links = 0;
    while (!rest.isEmpty()) {
        const QByteArray part = rest.takeFirst();
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            // What was walked holds no link, so its parent is the parent.
            walked.truncate(std::max<qsizetype>(0, walked.lastIndexOf('/')));
            continue;
        }
        const QByteArray next = walked + '/' + part;
        const bool last = OnlyThisFolder(rest);
        struct stat status {};
        if (::lstat(next.constData(), &status) != 0) {
            // Nothing there (or nothing this user may look at): the rest is
            // taken as it stands, and the open says what is wrong.
            followed.dangling = lastFollowed;
            walked = next;
            for (const QByteArray &after : std::as_const(rest))
                if (!after.isEmpty())
                    walked += '/' + after;
            break;
        }
        if (!S_ISLNK(status.st_mode) || (last && !followLast)) {
            walked = next;
            continue;
        }
        if (!MayFollow(status, walked)) {
            followed.foreignLink = PathFromNative(next);
            return followed;
        }
        if (++links > kMostLinks) {
            followed.error = ELOOP;
            return followed;
        }
        const QByteArray target = LinkText(next, status.st_size);
        if (target.isNull()) {
            followed.error = errno;
            return followed;
        }
        if (target.startsWith('/'))
            walked.clear();
        rest = target.split('/') + rest;
        lastFollowed = lastFollowed || last;
    }
    if (lastFollowed)
        followed.path = PathFromNative(walked.isEmpty() ? QByteArray("/") : walked);
    return followed;
#endif
}

std::optional<QString> OwnSettingsLink(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return std::nullopt;
#else
    const uid_t user = ::geteuid();
    const QByteArray native = NativePath(path);
    struct stat link {};
    if (native.isEmpty() || ::lstat(native.constData(), &link) != 0 || !S_ISLNK(link.st_mode) || link.st_uid != user)
        return std::nullopt;
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
    struct stat folderStatus {};
    if (::stat(folder.constData(), &folderStatus) != 0 || folderStatus.st_uid != user)
        return std::nullopt;
    const FollowedPath followed = FollowLinks(path, true);
    if (!followed.foreignLink.isEmpty() || followed.dangling || followed.error != 0)
        return std::nullopt;
    struct stat target {};
    if (::lstat(NativePath(followed.path).constData(), &target) != 0 || !S_ISREG(target.st_mode) || target.st_uid != user)
        return std::nullopt;
    return followed.path;
#endif
}
