/*
 * Converts between text and GBK or Windows-1252 bytes, refusing any byte or character that has no
 * mapping. On Windows it goes through the system code pages with MultiByteToWideChar and
 * WideCharToMultiByte. Elsewhere it uses QStringDecoder and QStringEncoder opened by codec name.
 * Each call converts from scratch in stateless mode, so a result never depends on an earlier call.
 */
#include "base/GbkText.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QStringDecoder>
#include <QStringEncoder>
#endif

#include <climits>

#ifdef Q_OS_WIN
namespace {
constexpr UINT kGbkCodePage = 936;
constexpr UINT kWindows1252CodePage = 1252;

std::optional<QString> DecodeCodePage(UINT codePage, QByteArrayView bytes)
{
    // Empty input is answered here because MultiByteToWideChar would report zero characters for
    // it, which the check below counts as a failure.
    if (bytes.isEmpty())
        return QString();
    // The Windows call takes an int length, so a view longer than INT_MAX is refused rather than
    // cut short.
    if (bytes.size() > INT_MAX)
        return std::nullopt;
    const int size = int(bytes.size());
    // MB_ERR_INVALID_CHARS: a byte sequence the code page does not define fails the
    // whole conversion instead of becoming a question mark.
    const int length = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    // The first call only measured the result. For example, four GBK bytes holding two Chinese
    // characters give a length of 2, and the second call must fill exactly that many.
    QString text(length, Qt::Uninitialized);
    if (::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                              reinterpret_cast<wchar_t *>(text.data()), length) != length)
        return std::nullopt;
    return text;
}
}  // namespace

std::optional<QString> DecodeGbk(QByteArrayView bytes)
{
    return DecodeCodePage(kGbkCodePage, bytes);
}

std::optional<QString> DecodeWindows1252(QByteArrayView bytes)
{
    return DecodeCodePage(kWindows1252CodePage, bytes);
}

std::optional<QByteArray> EncodeGbk(const QString &text)
{
    if (text.isEmpty())
        return QByteArray();
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int size = int(text.size());
    // WC_NO_BEST_FIT_CHARS and the default-character flag: a character
    // without a GBK code fails instead of turning into a look-alike or "?".
    BOOL usedDefault = FALSE;
    const int length = ::WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0, nullptr,
                                             &usedDefault);
    if (length <= 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(length, Qt::Uninitialized);
    // usedDefault is checked again after the real conversion, since only this call's answer
    // describes the bytes actually written.
    if (::WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide, size, bytes.data(), length, nullptr,
                              &usedDefault) != length ||
        usedDefault)
        return std::nullopt;
    return bytes;
}
#else
namespace {
// Constructed by name: QStringConverter::encodingForName knows no "GBK".
const char *const kCodec = "GBK";

std::optional<QString> DecodeNamed(const char *codec, QByteArrayView bytes)
{
    QStringDecoder decoder(codec, QStringConverter::Flag::Stateless);
    // isValid is false where the Qt build has no converter for the name, and that counts as a
    // failed conversion.
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
}  // namespace

std::optional<QString> DecodeGbk(QByteArrayView bytes)
{
    return DecodeNamed(kCodec, bytes);
}

std::optional<QString> DecodeWindows1252(QByteArrayView bytes)
{
    return DecodeNamed("windows-1252", bytes);
}

std::optional<QByteArray> EncodeGbk(const QString &text)
{
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}
#endif
