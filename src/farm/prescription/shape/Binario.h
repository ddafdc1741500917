// Numbers in the two byte orders of a shapefile set.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace korvine {

template <class T>
void AccodaLittleEndian(QByteArray& byte, T valore)
{
    byte.resize(byte.size() + qsizetype(sizeof(T)));
    qToLittleEndian(valore, byte.end() - sizeof(T));
}

inline void AccodaBigEndian(QByteArray& byte, qint32 valore)
{
    AccodaLittleEndian(byte, qbswap(valore));
}

} // namespace korvine
