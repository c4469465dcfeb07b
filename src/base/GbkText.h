#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Text in GBK, the code page of the radio's files and of a Chinese Windows'
// spreadsheets. Debian's Qt converts it through ICU; Qt for Windows is built
// without ICU, and there the system's own code page 936 (GBK) converts it.
// Both refuse what GBK cannot hold instead of putting a stand-in character
// in its place.

// The text of GBK bytes; nothing when they are no valid GBK.
std::optional<QString> DecodeGbk(QByteArrayView bytes);
// The text of bytes in Windows-1252, the code page in which a spreadsheet on
// a Western Windows saves "CSV"; converted the same two ways (code page 1252
// on Windows). Nothing when a byte has no character there.
std::optional<QString> DecodeWindows1252(QByteArrayView bytes);
// The GBK bytes of a text; nothing when a character has no GBK code.
std::optional<QByteArray> EncodeGbk(const QString &text);
