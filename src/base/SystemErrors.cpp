/*
 * Turns system error numbers, Qt file failures and serial-port troubles into short translated
 * phrases under one tr context, so each reason shows in the program's language. FileFailureText
 * and PortTroubleText fall back on SystemErrorText for errno cases, so each error number is worded
 * in one place.
 */
#include "base/SystemErrors.h"

#include <QCoreApplication>

#include <cerrno>

namespace {

// The reasons come in the language the program shows.
struct SystemText {
    Q_DECLARE_TR_FUNCTIONS(SystemErrors)
};

}  // namespace

// Several numbers share one phrase: EACCES and EPERM both mean no permission, and ENODEV and ENXIO
// both mean no such device. Codes that not every platform defines are guarded by #ifdef.
QString SystemErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return SystemText::tr("没有权限");
    case ENOENT: return SystemText::tr("没有这个文件或文件夹");
    case ENOTDIR: return SystemText::tr("路径中有一段不是文件夹");
    case EISDIR: return SystemText::tr("这是一个文件夹");
    case EROFS: return SystemText::tr("文件系统是只读的");
    case ENOSPC: return SystemText::tr("磁盘已满");
#ifdef EDQUOT
    case EDQUOT: return SystemText::tr("磁盘配额已用完");
#endif
    case EFBIG: return SystemText::tr("文件超出了系统允许的大小");
    case EBUSY: return SystemText::tr("设备或文件正被占用");
#ifdef ETXTBSY
    case ETXTBSY: return SystemText::tr("文件正被另一个程序使用");
#endif
    case ENODEV:
    case ENXIO: return SystemText::tr("没有这个设备");
    case ENOTTY: return SystemText::tr("这不是串口设备");
    case ENAMETOOLONG: return SystemText::tr("文件名太长");
#ifdef ELOOP
    case ELOOP: return SystemText::tr("符号链接层数太多");
#endif
    case EEXIST: return SystemText::tr("文件已经存在");
    case EIO: return SystemText::tr("读写设备时出错");
    case EMFILE:
    case ENFILE: return SystemText::tr("打开的文件太多");
    case ENOMEM: return SystemText::tr("内存不足");
    case EXDEV: return SystemText::tr("不能跨文件系统移动文件");
    case EAGAIN: return SystemText::tr("暂时不可用，请稍后再试");
    case EINTR: return SystemText::tr("操作被中断");
    case EINVAL: return SystemText::tr("系统不接受此操作");
#ifdef EOPNOTSUPP
    case EOPNOTSUPP: return SystemText::tr("文件系统不支持此操作");
#endif
    default: break;
    }
    // Any number outside the table is named by its value: 121 gives the generic system-error
    // phrase with 121 filled in.
    return SystemText::tr("系统错误 %1").arg(error);
}

QString FileFailureText(const QFileDevice &file, int error)
{
    // A nonzero errno takes precedence over Qt's kind of failure because it is the more precise
    // reason. Only with errno 0 is file.error() used, and PermissionsError then reuses the EACCES
    // wording.
    if (error != 0)
        return SystemErrorText(error);
    switch (file.error()) {
    case QFileDevice::PermissionsError: return SystemErrorText(EACCES);
    case QFileDevice::ReadError: return SystemText::tr("读取时出错");
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError: return SystemText::tr("写入时出错");
    case QFileDevice::OpenError: return SystemText::tr("打不开");
    case QFileDevice::RenameError:
    case QFileDevice::CopyError: return SystemText::tr("不能移到目标位置");
    default: break;
    }
    return SystemText::tr("原因不明");
}

QString SerialDevicesGroup()
{
    return QStringLiteral("dialout");
}

QString JoinGroupCommand(const QString &group)
{
    return QStringLiteral("sudo usermod -aG %1 $USER").arg(group);
}

QString PortTroubleText(const PortTrouble &trouble)
{
    switch (trouble.problem) {
    case PortProblem::None: return {};
    case PortProblem::NoDevice: return SystemText::tr("没有这个设备");
    // With no group known, the device is taken to be root's alone, and the advice names the usual
    // serial group and the command that joins it. Otherwise the advice names the device's own
    // group.
    case PortProblem::PermissionDenied:
        // A group's new member has its rights from the next login on.
        if (trouble.group.isEmpty())
            return SystemText::tr("没有权限使用此端口：设备只许 %1 使用；串口设备一般属于 %2 组（%3，然后注销并重新登录）")
                .arg(QStringLiteral("root"), SerialDevicesGroup(), JoinGroupCommand(SerialDevicesGroup()));
        return SystemText::tr("没有权限使用此端口：用 %1 把用户加入 %2 组，然后注销并重新登录")
            .arg(JoinGroupCommand(trouble.group), trouble.group);
    case PortProblem::InUse: return SystemText::tr("端口被其他程序占用");
    case PortProblem::NotSerialPort: return SystemText::tr("这不是串口");
    case PortProblem::System: return SystemText::tr("端口打不开，%1").arg(SystemErrorText(trouble.error));
    case PortProblem::Unknown: return SystemText::tr("端口打不开");
    }
    // Reached only for a value outside the listed enumerators, which gets no text.
    return {};
}
