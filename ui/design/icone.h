#pragma once

#include <cstdint>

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

} // namespace icone
