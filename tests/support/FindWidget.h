#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The child of `parent` with the given object name; the test stops at once
// when there is none, so a renamed control shows as what it is.
template <typename T> T *FindWidget(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}
