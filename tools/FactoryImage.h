#pragma once

#include <QByteArray>

// The memory a new virtual radio starts with when no image is loaded: a
// radio as it might leave the factory, with a few channels on the 400-420 MHz
// band, so that a first read shows something sensible.
QByteArray FactoryImage();
