#pragma once

#include <windows.h>

// A group frame (BUTTON, BS_GROUPBOX) filled with the tooltip background colour, COLOR_INFOBK,
// its caption and the labels inside it in COLOR_INFOTEXT. Its parent answers the frame's own
// WM_CTLCOLORSTATIC with cadre::couleurs.
namespace cadre {

// Makes the frame fill itself and colour its child labels; lasts as long as the frame.
void colorer(HWND groupe);
// The brush and colours of the frame's caption and labels.
HBRUSH couleurs(HDC hdc);

} // namespace cadre
