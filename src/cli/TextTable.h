#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Columns lined up on a terminal, where a Chinese character takes the room
// of two Latin ones. Each row is a line without trailing blanks.
QStringList TextTable(const QList<QStringList> &rows, int gap = 2);

// How many terminal columns a text takes.
int DisplayWidth(const QString &text);
