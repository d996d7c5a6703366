// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "conception.h"

#include <string>
#include <string_view>

// A control's id in the page, the same for the markup written at build time and the program that
// finds it: its window's name, a dash, its design name (a window and one of its controls may
// share a name, as the entry window and its players list do).
inline std::string id(std::string_view fenetre, const conception::Controle &controle)
{
    return std::string(fenetre) + "-" + std::string(controle.nom);
}
