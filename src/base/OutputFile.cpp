#include "base/OutputFile.h"

#include "base/NativePath.h"
#include "base/PathLinks.h"
#include "base/RegularFile.h"
#include "base/SystemErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>

#include <filesystem>
#include <system_error>
#endif

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The reasons come in the language the program shows.
struct OutputText {
    Q_DECLARE_TR_FUNCTIONS(OutputFile)
};

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString FolderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// Where a symbolic link leads in the end, or the path it names when nothing
// is there.
QString LinkTarget(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return Native(canonical.isEmpty() ? info.symLinkTarget() : canonical);
}

OutputRefusal RefusalFor(OutputProblem problem, const QString &path, const QString &detail = {})
{
    QString reason;
    switch (problem) {
    case OutputProblem::None: break;
    case OutputProblem::NoName: reason = OutputText::tr("没有给出文件名。"); break;
    case OutputProblem::ReadOnly: reason = OutputText::tr("该文件为只读文件，不能覆盖。"); break;
    case OutputProblem::Folder: reason = OutputText::tr("这是一个文件夹，不是文件。"); break;
    case OutputProblem::Fifo: reason = OutputText::tr("这是一个管道(FIFO)，不是普通文件。"); break;
    case OutputProblem::Device: reason = OutputText::tr("这是一个设备，不是普通文件。"); break;
    case OutputProblem::Socket: reason = OutputText::tr("这是一个套接字，不是普通文件。"); break;
    case OutputProblem::SymbolicLink:
        reason = OutputText::tr("这是一个符号链接，不会通过链接写入；请直接给出它指向的路径: %1").arg(LinkTarget(path));
        break;
    case OutputProblem::NoFolder: reason = OutputText::tr("文件夹不存在: %1").arg(Native(FolderOf(path))); break;
    case OutputProblem::FolderNotWritable:
        reason = OutputText::tr("不能在此文件夹中建立文件（%2）: %1").arg(Native(FolderOf(path)), detail);
        break;
    case OutputProblem::CannotOpen: reason = OutputText::tr("不能打开此文件写入（%1）。").arg(detail); break;
    case OutputProblem::CannotWrite: reason = OutputText::tr("写入失败（%1）。").arg(detail); break;
    case OutputProblem::DanglingLink:
        reason = OutputText::tr("这是一个符号链接，它指向的 %1 不存在。").arg(Native(QFileInfo(path).symLinkTarget()));
        break;
    case OutputProblem::NotWritable: reason = OutputText::tr("不能覆盖此文件（%1）。").arg(detail); break;
    case OutputProblem::ForeignLink:
        reason = OutputText::tr("链接属于另一个用户，不会通过它写入: %1").arg(Native(path));
        break;
    }
    return {problem, reason};
}

// What a path holds, as far as writing to it goes.
struct Found {
    bool exists = false;  // a file, a folder, a FIFO ... (not a link)
    bool link = false;    // a symbolic link, dangling or not
    QFileDevice::Permissions permissions;
};

QString RandomLetters()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString text;
    for (int i = 0; i < 6; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return text;
}

// The name of a new file beside `path`: its name with a random ending, or
// a short name of the program's own where that would be too long.
QString NameBeside(const QString &path)
{
    const QFileInfo info(path);
    const QString stem = info.fileName().toUtf8().size() > 200 ? QStringLiteral(".qx914b") : info.fileName();
    return info.absolutePath() + QLatin1Char('/') + stem + QLatin1Char('.') + RandomLetters();
}

#ifndef Q_OS_WIN

mode_t ModeOf(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    if (permissions & (QFileDevice::ReadOwner | QFileDevice::ReadUser)) mode |= S_IRUSR;
    if (permissions & (QFileDevice::WriteOwner | QFileDevice::WriteUser)) mode |= S_IWUSR;
    if (permissions & (QFileDevice::ExeOwner | QFileDevice::ExeUser)) mode |= S_IXUSR;
    if (permissions & QFileDevice::ReadGroup) mode |= S_IRGRP;
    if (permissions & QFileDevice::WriteGroup) mode |= S_IWGRP;
    if (permissions & QFileDevice::ExeGroup) mode |= S_IXGRP;
    if (permissions & QFileDevice::ReadOther) mode |= S_IROTH;
    if (permissions & QFileDevice::WriteOther) mode |= S_IWOTH;
    if (permissions & QFileDevice::ExeOther) mode |= S_IXOTH;
    return mode;
}

QFileDevice::Permissions PermissionsOf(mode_t mode)
{
    QFileDevice::Permissions permissions;
    if (mode & S_IRUSR) permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR) permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IXUSR) permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (mode & S_IRGRP) permissions |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) permissions |= QFileDevice::WriteGroup;
    if (mode & S_IXGRP) permissions |= QFileDevice::ExeGroup;
    if (mode & S_IROTH) permissions |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) permissions |= QFileDevice::WriteOther;
    if (mode & S_IXOTH) permissions |= QFileDevice::ExeOther;
    return permissions;
}

// What kind of thing a file's mode names, as a reason to refuse it; None
// for a regular file.
OutputProblem KindProblem(mode_t mode)
{
    if (S_ISREG(mode))
        return OutputProblem::None;
    if (S_ISDIR(mode))
        return OutputProblem::Folder;
    if (S_ISFIFO(mode))
        return OutputProblem::Fifo;
    if (S_ISSOCK(mode))
        return OutputProblem::Socket;
    if (S_ISLNK(mode))
        return OutputProblem::SymbolicLink;
    return OutputProblem::Device;
}

// Why an open() of the path failed, with errno as it left it.
OutputRefusal OpenFailure(const QString &path, int error)
{
    switch (error) {
    case ELOOP: return RefusalFor(OutputProblem::SymbolicLink, path);  // a link was put there meanwhile
    case ENXIO: return RefusalFor(OutputProblem::Fifo, path);          // a FIFO that nobody reads
    case EISDIR: return RefusalFor(OutputProblem::Folder, path);
    case ENOENT:
    case ENOTDIR: return RefusalFor(OutputProblem::NoFolder, path);
    default: return RefusalFor(OutputProblem::CannotOpen, path, SystemErrorText(error));
    }
}

int OpenRetrying(const QByteArray &path, int flags, mode_t mode)
{
    int fd = -1;
    do
        fd = ::open(path.constData(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Looks at the path itself (a link is not followed).
std::optional<OutputRefusal> LookAt(const QString &path, OutputLinks links, Found &found)
{
    found = {};
    if (path.isEmpty())
        return RefusalFor(OutputProblem::NoName, path);
    struct stat status {};
    if (::lstat(NativePath(path).constData(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;  // a new file: the folder decides
        return OpenFailure(path, errno);
    }
    if (S_ISLNK(status.st_mode)) {
        if (links != OutputLinks::ReplaceLink)
            return RefusalFor(OutputProblem::SymbolicLink, path);
        found.link = true;
        return std::nullopt;
    }
    found.exists = true;
    found.permissions = PermissionsOf(status.st_mode);
    if (const OutputProblem kind = KindProblem(status.st_mode); kind != OutputProblem::None)
        return RefusalFor(kind, path);
    // The read-only mark is kept also where the system would let an
    // administrator write.
    if (!(status.st_mode & S_IWUSR))
        return RefusalFor(OutputProblem::ReadOnly, path);
    // A file this user could not write in place is not replaced either: in
    // a folder others may write to, that would overwrite another user's
    // file. The administrator may write anything, and keeps that right.
    if (::faccessat(AT_FDCWD, NativePath(path).constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        return RefusalFor(OutputProblem::NotWritable, path, SystemErrorText(EACCES));
    return std::nullopt;
}

// The folder of a new file must be there (it may be reached through links).
std::optional<OutputRefusal> LookAtFolder(const QString &path)
{
    struct stat status {};
    if (::stat(NativePath(FolderOf(path)).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return RefusalFor(OutputProblem::NoFolder, path);
    return std::nullopt;
}

// A new file beside `path`, open for writing, that did not exist before;
// -1 with errno when none can be made.
int MakeFileBeside(const QString &path, mode_t mode, QString &made)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = NameBeside(path);
        const int fd = OpenRetrying(NativePath(candidate),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0) {
            made = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// Opens an existing or new file at the path itself for writing in place,
// without waiting on a FIFO and without following a link; refused unless
// the opened file is a regular file.
int OpenInPlaceAt(const QString &path, OutputMode mode, mode_t createMode, OutputRefusal &refusal)
{
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CREAT;
    flags |= mode == OutputMode::Update || mode == OutputMode::Append ? O_RDWR : O_WRONLY;
    if (mode == OutputMode::Append)
        flags |= O_APPEND;
    const int fd = OpenRetrying(NativePath(path), flags, createMode);
    if (fd < 0) {
        refusal = OpenFailure(path, errno);
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        refusal = RefusalFor(OutputProblem::CannotOpen, path, SystemErrorText(errno));
        ::close(fd);
        return -1;
    }
    if (const OutputProblem kind = KindProblem(status.st_mode); kind != OutputProblem::None) {
        refusal = RefusalFor(kind, path);
        ::close(fd);
        return -1;
    }
    // A regular file never makes a write wait; back to ordinary writes.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

#else  // Q_OS_WIN

std::optional<OutputRefusal> LookAt(const QString &path, OutputLinks links, Found &found)
{
    found = {};
    if (path.isEmpty())
        return RefusalFor(OutputProblem::NoName, path);
    const QFileInfo info(path);
    if (info.isSymLink()) {
        if (links != OutputLinks::ReplaceLink)
            return RefusalFor(OutputProblem::SymbolicLink, path);
        found.link = true;
        return std::nullopt;
    }
    if (!info.exists())
        return std::nullopt;
    found.exists = true;
    found.permissions = info.permissions();
    if (info.isDir())
        return RefusalFor(OutputProblem::Folder, path);
    if (!info.isFile())
        return RefusalFor(OutputProblem::Device, path);
    if (!(info.permissions() & QFileDevice::WriteOwner))
        return RefusalFor(OutputProblem::ReadOnly, path);
    return std::nullopt;
}

std::optional<OutputRefusal> LookAtFolder(const QString &path)
{
    if (!QFileInfo(FolderOf(path)).isDir())
        return RefusalFor(OutputProblem::NoFolder, path);
    return std::nullopt;
}

#endif

#ifndef Q_OS_WIN
// Whether the file at `target` gives no one more than `permissions` do.
bool GivesNoMore(const QString &target, const std::optional<QFileDevice::Permissions> &permissions)
{
    struct stat status {};
    return !permissions
           || (::stat(NativePath(target).constData(), &status) == 0 && (status.st_mode & 0777 & ~ModeOf(*permissions)) == 0);
}
#endif

// The file written for `path`. With OutputLinks::WriteTarget a symbolic link
// at `path` is followed to the file it leads to, which is then written as if
// named itself: where it leads has no link left to follow, and a link put
// there meanwhile is refused. With OutputLinks::ReplaceLink so is the user's
// own link to a file of the user's (OwnSettingsLink) that gives no one more
// than the output's own `permissions`. `target` is that file, or `path` where
// no link is followed. A link that leads nowhere is refused, and so is a
// link on the way that belongs to another user, which is not followed.
std::optional<OutputRefusal> FollowLink(const QString &path, OutputLinks links,
                                        const std::optional<QFileDevice::Permissions> &permissions, QString &target)
{
    target = path;
    if (path.isEmpty())
        return std::nullopt;
#ifndef Q_OS_WIN
    if (links == OutputLinks::ReplaceLink)
        if (const std::optional<QString> own = OwnSettingsLink(path); own && GivesNoMore(*own, permissions)) {
            target = *own;
            return std::nullopt;
        }
#else
    Q_UNUSED(permissions);
#endif
    const FollowedPath followed = FollowLinks(path, links == OutputLinks::WriteTarget);
    if (!followed.foreignLink.isEmpty())
        return RefusalFor(OutputProblem::ForeignLink, followed.foreignLink);
    if (followed.error != 0)
        return RefusalFor(OutputProblem::CannotOpen, path, SystemErrorText(followed.error));
    if (followed.dangling)
        return RefusalFor(OutputProblem::DanglingLink, path);
    target = followed.path;
    return std::nullopt;
}

std::optional<OutputRefusal> OutputRefusedAt(const QString &path, OutputMode mode, OutputLinks links);

// A refusal of the file a link leads to names that file.
OutputRefusal NamingTarget(OutputRefusal refusal, const QString &path, const QString &target)
{
    if (target != path && refusal.problem != OutputProblem::None)
        refusal.reason = OutputText::tr("符号链接指向 %1：").arg(Native(target)) + refusal.reason;
    return refusal;
}

}  // namespace

std::optional<OutputRefusal> OutputRefused(const QString &asked, OutputMode mode, OutputLinks links)
{
    QString path;
    if (std::optional<OutputRefusal> refused = FollowLink(asked, links, std::nullopt, path))
        return refused;
    if (std::optional<OutputRefusal> refused = OutputRefusedAt(path, mode, links))
        return NamingTarget(*refused, asked, path);
    return std::nullopt;
}

namespace {

std::optional<OutputRefusal> OutputRefusedAt(const QString &path, OutputMode mode, OutputLinks links)
{
    Found found;
    if (std::optional<OutputRefusal> refused = LookAt(path, links, found))
        return refused;
    if ((mode != OutputMode::Update && mode != OutputMode::Append) || !found.exists) {
        // A file will be made in the folder: make one there and take it away again.
        if (std::optional<OutputRefusal> refused = LookAtFolder(path))
            return refused;
#ifndef Q_OS_WIN
        QString made;
        const int fd = MakeFileBeside(path, 0600, made);
        if (fd < 0)
            return RefusalFor(OutputProblem::FolderNotWritable, path, SystemErrorText(errno));
        ::close(fd);
        ::unlink(NativePath(made).constData());
#else
        QFile probe(NameBeside(path));
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return RefusalFor(OutputProblem::FolderNotWritable, path, FileFailureText(probe, 0));
        probe.remove();
#endif
        return std::nullopt;
    }
    // An existing file written in place: it must open for writing.
#ifndef Q_OS_WIN
    const int fd = OpenRetrying(NativePath(path), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0)
        return OpenFailure(path, errno);
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    if (!regular)
        return RefusalFor(KindProblem(status.st_mode), path);
#else
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Append))
        return RefusalFor(OutputProblem::CannotOpen, path, FileFailureText(probe, 0));
#endif
    return std::nullopt;
}

}  // namespace

OutputFile::OutputFile(QString path, OutputMode mode, OutputLinks links)
    : path_(std::move(path)), mode_(mode), links_(links)
{
}

OutputFile::~OutputFile()
{
    Drop();
}

bool OutputFile::Refuse(const OutputRefusal &refusal)
{
    refusal_ = refusal;
    return false;
}

bool OutputFile::Open()
{
    Drop();
    refusal_ = {};
    if (std::optional<OutputRefusal> refused = FollowLink(path_, links_, permissions_, target_))
        return Refuse(*refused);
    bool opened = false;
    switch (mode_) {
    case OutputMode::Replace: opened = OpenReplacement(); break;
#ifndef Q_OS_WIN
    // The new file takes the name before anything is written to it.
    case OutputMode::Fresh: opened = OpenReplacement() && TakePlace(); break;
#endif
    default: opened = OpenInPlace(); break;
    }
    if (opened)
        return true;
    refusal_ = NamingTarget(refusal_, path_, target_);
    return false;
}

bool OutputFile::OpenReplacement()
{
    Found found;
    if (std::optional<OutputRefusal> refused = LookAt(target_, links_, found))
        return Refuse(*refused);
    if (std::optional<OutputRefusal> refused = LookAtFolder(target_))
        return Refuse(*refused);
#ifndef Q_OS_WIN
    // The permissions asked for, else those of the file it replaces, from
    // the moment the new file exists (nobody else may open the alignment
    // login while it is being written); the umask does not take them away
    // again. A file reached through the user's own link keeps its own. A
    // new file keeps what the umask left of rw-rw-rw-.
    const bool throughLink = target_ != path_;
    const std::optional<mode_t> mode = permissions_ && !(throughLink && found.exists)
                                           ? std::optional(ModeOf(*permissions_))
                                       : found.exists ? std::optional(ModeOf(found.permissions))
                                                      : std::nullopt;
    const int fd = MakeFileBeside(target_, mode.value_or(0666), temporaryPath_);
    if (fd < 0)
        return Refuse(RefusalFor(OutputProblem::FolderNotWritable, target_, SystemErrorText(errno)));
    if (mode)
        ::fchmod(fd, *mode);
    if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        const OutputRefusal refused = RefusalFor(OutputProblem::CannotOpen, target_, FileFailureText(file_, 0));
        Drop();
        return Refuse(refused);
    }
#else
    temporaryPath_ = NameBeside(target_);
    file_.setFileName(temporaryPath_);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        temporaryPath_.clear();
        return Refuse(RefusalFor(OutputProblem::FolderNotWritable, target_, FileFailureText(file_, 0)));
    }
    if (permissions_)
        file_.setPermissions(*permissions_);
    else if (found.exists)
        file_.setPermissions(found.permissions);
#endif
    return true;
}

bool OutputFile::OpenInPlace()
{
    Found found;
    if (std::optional<OutputRefusal> refused = LookAt(target_, links_, found))
        return Refuse(*refused);
    // The program's own settings file in place of a link: the link goes,
    // whatever it led to stays as it was.
    if (found.link) {
#ifndef Q_OS_WIN
        if (::unlink(NativePath(target_).constData()) != 0 && IsSymbolicLink(target_))
            return Refuse(RefusalFor(OutputProblem::CannotOpen, target_, SystemErrorText(errno)));
#else
        QFile link(target_);
        errno = 0;
        if (!link.remove() && IsSymbolicLink(target_))
            return Refuse(RefusalFor(OutputProblem::CannotOpen, target_, FileFailureText(link, errno)));
#endif
    }
    if (!found.exists)
        if (std::optional<OutputRefusal> refused = LookAtFolder(target_))
            return Refuse(*refused);
#ifndef Q_OS_WIN
    OutputRefusal refused;
    const int fd = OpenInPlaceAt(target_, mode_, permissions_ ? ModeOf(*permissions_) : 0666, refused);
    if (fd < 0)
        return Refuse(refused);
    QIODevice::OpenMode openMode = mode_ == OutputMode::Update ? QIODevice::ReadWrite : QIODevice::WriteOnly;
    if (mode_ == OutputMode::Append)
        openMode = QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered;
    if (!file_.open(fd, openMode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Refuse(RefusalFor(OutputProblem::CannotOpen, target_, FileFailureText(file_, 0)));
    }
#else
    file_.setFileName(target_);
    QIODevice::OpenMode openMode = mode_ == OutputMode::Update ? QIODevice::ReadWrite : QIODevice::WriteOnly;
    if (mode_ == OutputMode::Fresh)
        openMode |= QIODevice::Truncate;
    if (mode_ == OutputMode::Append)
        openMode = QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered;
    if (!file_.open(openMode))
        return Refuse(RefusalFor(OutputProblem::CannotOpen, target_, FileFailureText(file_, 0)));
#endif
    return true;
}

bool OutputFile::Commit()
{
    if (!file_.isOpen()) {
        if (refusal_.problem == OutputProblem::None)
            refusal_ = RefusalFor(OutputProblem::CannotWrite, target_, OutputText::tr("文件没有打开"));
        return false;
    }
    const auto failed = [this](const QString &detail) {
        Drop();
        return Refuse(RefusalFor(OutputProblem::CannotWrite, target_, detail));
    };
    if (file_.error() != QFileDevice::NoError)
        return failed(FileFailureText(file_, file_.WriteErrno()));
    // What the system said when the last bytes went out (a full disk).
    errno = 0;
    if (!file_.flush())
        return failed(FileFailureText(file_, errno));
#ifndef Q_OS_WIN
    // On the disk before it takes the old file's place, so that a crash
    // leaves the old file or the new one, never an empty one.
    if ((mode_ == OutputMode::Replace || mode_ == OutputMode::Append) && ::fsync(file_.handle()) != 0
        && errno != EINVAL && errno != EROFS)
        return failed(SystemErrorText(errno));
#else
    // A journal's line on the disk before the next one is written.
    if (mode_ == OutputMode::Append && file_.handle() >= 0)
        FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file_.handle())));
#endif
    file_.close();
    if (mode_ != OutputMode::Replace)
        return true;
    return TakePlace();
}

bool OutputFile::TakePlace()
{
    // Whatever was put at the path meanwhile is looked at again: the new
    // file never takes the place of a FIFO, a device or a folder, nor of a
    // link that is not to be replaced.
    Found found;
    if (std::optional<OutputRefusal> refused = LookAt(target_, links_, found)) {
        Drop();
        return Refuse(*refused);
    }
#ifndef Q_OS_WIN
    if (::rename(NativePath(temporaryPath_).constData(), NativePath(target_).constData()) != 0) {
        const int error = errno;
        Drop();
        return Refuse(RefusalFor(OutputProblem::CannotWrite, target_, SystemErrorText(error)));
    }
#else
    std::error_code error;
    std::filesystem::rename(temporaryPath_.toStdWString(), target_.toStdWString(), error);
    if (error) {
        Drop();
        return Refuse(RefusalFor(OutputProblem::CannotWrite, target_, SystemErrorText(error.default_error_condition().value())));
    }
#endif
    temporaryPath_.clear();
    return true;
}

qint64 OutputFile::WrittenFile::writeData(const char *data, qint64 size)
{
    errno = 0;
    const qint64 written = QFile::writeData(data, size);
    if (written < size && errno != 0)
        writeErrno_ = errno;
    return written;
}

void OutputFile::Drop()
{
    if (file_.isOpen())
        file_.close();
    if (!temporaryPath_.isEmpty()) {
#ifndef Q_OS_WIN
        ::unlink(NativePath(temporaryPath_).constData());
#else
        QFile::remove(temporaryPath_);
#endif
        temporaryPath_.clear();
    }
}
