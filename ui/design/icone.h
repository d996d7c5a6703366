// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

// The program's icon, a plain white sheet with a cyan top edge, drawn pixel by pixel so that
// every front-end and the resource generator share one design.
namespace icone {

// 0xAARRGGBB of pixel (x, y) of the icon of side cote, 16 pixels or more.
constexpr std::uint32_t pixel(int cote, int x, int y)
{
    const int marge = cote / 8;
    const int gauche = marge, droite = cote - marge - 1, bas = cote - 1;
    if (x < gauche || x > droite || y > bas)
        return 0x00000000; // transparent around the sheet
    if (x == gauche || x == droite || y == 0 || y == bas)
        return 0xFF000000; // its black outline
    if (y <= cote / 8)
        return 0xFF00FFFF; // the cyan top edge
    return 0xFFFFFFFF;
}

// The same design as a scalable picture on a 256-unit square; the outline is centred on the
// half units so that it covers the same pixels as at 256 × 256.
inline std::string svg()
{
    constexpr int cote = 256, marge = cote / 8, bande = cote / 8;
    const auto t = [](int v) { return std::to_string(v); };
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n  <rect x=\"" +
           t(marge) + ".5\" y=\"0.5\" width=\"" + t(cote - 2 * marge - 1) + "\" height=\"" +
           t(cote - 1) + "\" fill=\"#ffffff\" stroke=\"#000000\"/>\n  <rect x=\"" + t(marge + 1) +
           "\" y=\"1\" width=\"" + t(cote - 2 * marge - 2) + "\" height=\"" + t(bande) +
           "\" fill=\"#00ffff\"/>\n</svg>\n";
}

} // namespace icone
