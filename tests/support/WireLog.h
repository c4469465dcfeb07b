#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The blocks a virtual radio stored, in order, read from its wire log, as
// "03B0: 0F 05 32 96 FF 03 04 FF". The radio logs every write before it
// answers it, so once a command has taken every answer the list is complete.
inline QStringList WrittenBlocksInLog(const QString &logPath)
{
    static const QRegularExpression write(QStringLiteral("-- write ([0-9A-F]{4}: [0-9A-F ]+)$"));
    QStringList blocks;
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return blocks;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QRegularExpressionMatch match = write.match(QString::fromLatin1(line).trimmed());
        if (match.hasMatch())
            blocks << match.captured(1);
    }
    return blocks;
}
