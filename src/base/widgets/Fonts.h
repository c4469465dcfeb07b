#pragma once

#include <QFont>

// A Song (Ming) face when one is installed, else the best CJK face there is:
// the face of the splash window's texts and of the alignment window.
QFont SongFont(double points, bool bold);
