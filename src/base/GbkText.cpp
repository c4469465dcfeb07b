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
}

std::optional<QString> DecodeGbk(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString();
    if (bytes.size() > INT_MAX)
        return std::nullopt;
    const int size = int(bytes.size());
    // MB_ERR_INVALID_CHARS: a byte sequence GBK does not define fails the
    // whole conversion instead of becoming a question mark.
    const int length = ::MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    QString text(length, Qt::Uninitialized);
    if (::MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                              reinterpret_cast<wchar_t *>(text.data()), length) != length)
        return std::nullopt;
    return text;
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
}

std::optional<QString> DecodeGbk(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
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
