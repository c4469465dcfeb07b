#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// How a file the program writes is written.
enum class OutputMode {
    // Written whole into a new file beside the target, which takes the
    // target's place only once it is complete: a write that fails leaves the
    // earlier file as it was (configurations, tables, reports, images and
    // the settings files written whole).
    Replace,
    // A new file takes the name at once and is written as the work goes on
    // (a wire trace, the virtual radio's wire log): whatever file held the
    // name before, and every hard link of it, stays as it was.
    Fresh,
    // Read and written in place; the bytes not written keep what they hold
    // (the port setting file).
    Update,
    // Kept as it is, every write going to its end in one system write of
    // its own, and on the disk at Commit (a journal of lines): a crash loses
    // at most the line being written, never one before it. Read at will.
    Append,
};

// What a symbolic link as the last part of the output's path means. In
// every mode a link that belongs to another user (neither the user, nor
// root, nor the owner of the folder it stands in: one put into a shared
// folder by someone else) is never followed, as the last part or on the way
// (PathLinks.h).
enum class OutputLinks {
    // The user's files, as editors treat them: the file the link leads to is
    // written (in Replace mode replaced whole through a new file beside it)
    // and the link stays a link. A link that leads nowhere, or to anything
    // but a regular file, or to a file with the read-only mark, is refused,
    // and the reason names where it leads; a link of another user is
    // refused, and the reason names the link ("链接属于另一个用户").
    WriteTarget,
    // Refused, with the path the link leads to, so that nothing is written
    // through a link into another file (the virtual radio's files).
    Refuse,
    // The program's own settings files: the user's own link in a folder of
    // the user's, to a regular file of the user's (OwnSettingsLink), is
    // written through, and that file keeps its permissions; with the
    // output's own permissions (SetPermissions) only when the file gives no
    // one more than they do. Any other link is replaced by a file of the
    // program's own, and whatever it led to stays as it was.
    ReplaceLink,
};

// Why an output is refused.
enum class OutputProblem {
    None,
    NoName,             // the path names no file
    ReadOnly,           // a file with the read-only mark (no write permission for its owner)
    Folder,             // a folder is at the path
    Fifo,               // a FIFO (named pipe) is at the path
    Device,             // a device (a terminal, a disk, /dev/null ...) is at the path
    Socket,             // a socket is at the path
    SymbolicLink,       // a symbolic link is at the path (OutputLinks::Refuse)
    NoFolder,           // the folder the file belongs in does not exist or is no folder
    FolderNotWritable,  // no file can be made in the folder
    CannotOpen,         // the file refused to open for writing
    CannotWrite,        // the bytes did not reach the file (a full disk, an I/O error)
    DanglingLink,       // a symbolic link that leads nowhere (OutputLinks::WriteTarget)
    NotWritable,        // a file this user could not write in place (another user's)
    ForeignLink,        // a symbolic link of another user, at the path or on the way to it
};

struct OutputRefusal {
    OutputProblem problem = OutputProblem::None;
    // The reason in the program's words, in the language the program shows,
    // for after the caller's own message: "这是一个管道(FIFO)，不是普通文件。"
    QString reason;
};

// Whether the file at `path` can be written with `mode`, found out without
// writing anything: before the work that feeds the output (a read of the
// radio, a conversion), so that work is not done for nothing. Refused: an
// existing path that is not a regular file (a folder, a FIFO, a device, a
// socket); a symbolic link (unless `links` replaces it); a file with the
// read-only mark; a file that this user could not write in place (another
// user's file in a shared folder; the administrator keeps its rights); a
// link of another user at the path or on the way to it; a folder that does
// not exist or in which no file can be made (tried by making and removing a file there, since the permissions
// alone do not tell: /proc looks writable to root). Never waits on a FIFO.
std::optional<OutputRefusal> OutputRefused(const QString &path, OutputMode mode,
                                           OutputLinks links = OutputLinks::WriteTarget);

// The one way every program here opens a file to write: configurations,
// channel tables, reports, memory images, wire traces and logs, and the
// settings files. It takes only a regular file or a new one: what is found
// at the path is checked on the opened file itself, so nothing can be
// swapped in between a check and the open; a FIFO, a device, a folder or a
// socket is refused without waiting and without becoming the program's
// terminal; a symbolic link is followed only as `links` says, and never
// one of another user.
//
//     OutputFile out(path, OutputMode::Replace);
//     if (!out.Open() || out.Device().write(bytes) != bytes.size() || !out.Commit())
//         Say(tr("文件保存失败!") + out.Refusal().reason);
class OutputFile {
public:
    OutputFile(QString path, OutputMode mode, OutputLinks links = OutputLinks::WriteTarget);
    // Without a Commit a replacement is dropped: the target stays as it was.
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // The permissions the file gets, new or replaced (the alignment login is
    // its owner's alone). Without them a new file gets 0666 less the umask
    // and a replaced one keeps its own, as does a file reached through a
    // link (see OutputLinks::ReplaceLink). Before Open.
    void SetPermissions(QFileDevice::Permissions permissions) { permissions_ = permissions; }

    // Opens the output; false, with the reason in Refusal(), when it is
    // refused or cannot be opened.
    bool Open();
    bool IsOpen() const { return file_.isOpen(); }

    // Where the bytes go while the output is open.
    QFileDevice &Device() { return file_; }

    // Finishes the output: everything written reaches the file, and in
    // Replace mode the complete file takes the target's place. False, with
    // the reason in Refusal(), when any of that fails; a replacement then
    // leaves the target as it was.
    bool Commit();

    const QString &Path() const { return path_; }
    const OutputRefusal &Refusal() const { return refusal_; }

private:
    bool Refuse(const OutputRefusal &refusal);
    bool OpenReplacement();
    bool OpenInPlace();
    bool TakePlace();
    void Drop();

    QString path_;
    QString target_;  // the file written: the path, or where its link leads
    OutputMode mode_;
    OutputLinks links_;
    std::optional<QFileDevice::Permissions> permissions_;
    // The file, which remembers why the system refused a write, so that a
    // writer that only learns of it at Commit (a PDF painter) gets the
    // system's reason too ("文件超出了系统允许的大小").
    class WrittenFile : public QFile {
    public:
        int WriteErrno() const { return writeErrno_; }

    protected:
        qint64 writeData(const char *data, qint64 size) override;

    private:
        int writeErrno_ = 0;
    };
    WrittenFile file_;
    QString temporaryPath_;  // Replace: the new file beside the target
    OutputRefusal refusal_;
};
