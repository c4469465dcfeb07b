#include "base/NativePath.h"

#include <QCoreApplication>
#include <QFile>

#ifndef Q_OS_WIN
namespace {

constexpr char16_t kKeptByte = 0xDC00;  // U+DC80..U+DCFF: a byte 0x80..0xFF kept

// The length of the UTF-8 sequence at `at`, or 0 when the bytes there are no
// UTF-8 (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate, or beyond U+10FFFF).
int SequenceLength(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong form
        if (lead == 0xED)
            high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

}  // namespace
#endif

QString PathFromNative(QByteArrayView bytes)
{
#ifdef Q_OS_WIN
    return QFile::decodeName(bytes.toByteArray());
#else
    QString path;
    path.reserve(bytes.size());
    qsizetype run = 0;  // where the UTF-8 not yet taken begins
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = SequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        path += QString::fromUtf8(bytes.sliced(run, at - run));
        path += QChar(char16_t(kKeptByte + static_cast<unsigned char>(bytes[at])));
        run = ++at;
    }
    path += QString::fromUtf8(bytes.sliced(run));
    return path;
#endif
}

QByteArray NativePath(const QString &path)
{
#ifdef Q_OS_WIN
    return QFile::encodeName(path);
#else
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        if (c < kKeptByte + 0x80 || c > kKeptByte + 0xFF)
            continue;
        // A low surrogate alone (none before it) is a kept byte.
        if (i > 0 && path.at(i - 1).isHighSurrogate())
            continue;
        bytes += QStringView(path).sliced(run, i - run).toUtf8();
        bytes += char(c - kKeptByte);
        run = i + 1;
    }
    bytes += QStringView(path).sliced(run).toUtf8();
    return bytes;
#endif
}

QStringList ProgramArguments(int argc, char **argv)
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return QCoreApplication::arguments();
#else
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << PathFromNative(QByteArrayView(argv[i]));
    return arguments;
#endif
}
