// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

// A group frame (BUTTON, BS_GROUPBOX) filled with the tooltip colours of the scheme, COLOR_INFOBK
// behind COLOR_INFOTEXT, for its caption and the labels inside it. Its parent answers the frame's
// own WM_CTLCOLORSTATIC with cadre::couleurs and paints the frame's area with cadre::fond.
namespace cadre {

struct Couleurs
{
    COLORREF fond, texte;
};

// The frame's colours: the scheme's tooltip pair, unless the frame is themed and its theme draws
// the caption in a colour of its own that would not read on that background (a dark scheme under
// light visual styles): then the caption's colour on the classic pale tooltip yellow, or on black
// for a light caption.
Couleurs couleurs_de(HWND groupe);

// Makes the frame fill itself and colour its child labels; lasts as long as the frame.
void colorer(HWND groupe);
// Sets the frame's text colours into `hdc` and returns the brush of its background.
HBRUSH couleurs(HDC hdc, HWND groupe);
// Fills `zone` of `hdc` with the frame's background.
void fond(HDC hdc, const RECT &zone, HWND groupe);

} // namespace cadre
