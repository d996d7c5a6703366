// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Identifiers of the resources that malvora.rc builds into the program.
#pragma once

#define IDI_MALVORA 1 // the icon, 16 and 32 pixels
#define IDB_FOND 101  // the background picture, 600 x 500, 8 bits a pixel
