// Colours as drawings and settings store them.
#pragma once

#include <QRgb>

#include <cstdint>

namespace korvine {

/// 0xBBGGRR: red is in the low byte, unlike `QRgb`.
using Colore = std::int32_t;

inline constexpr Colore Nero = 0x000000;
inline constexpr Colore Bianco = 0xFFFFFF;

constexpr Colore ColoreRgb(int rosso, int verde, int blu)
{
    return rosso | verde << 8 | blu << 16;
}

constexpr int Rosso(Colore colore)
{
    return colore & 0xFF;
}

constexpr int Verde(Colore colore)
{
    return colore >> 8 & 0xFF;
}

constexpr int Blu(Colore colore)
{
    return colore >> 16 & 0xFF;
}

constexpr QRgb AQRgb(Colore colore)
{
    return qRgb(Rosso(colore), Verde(colore), Blu(colore));
}

constexpr Colore DaQRgb(QRgb rgb)
{
    return ColoreRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

} // namespace korvine
