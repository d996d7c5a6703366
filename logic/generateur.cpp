// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "generateur.h"

#include <chrono>
#include <utility>

namespace {

// SplitMix64 finaliser: spreads nearby inputs over the whole 64-bit range.
std::uint64_t melanger(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

std::uint64_t horlogeSysteme()
{
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

constexpr std::uint64_t multiplicateur = 6364136223846793005u;

} // namespace

Generateur::Generateur()
    : Generateur(horlogeSysteme)
{}

Generateur::Generateur(Horloge horloge)
    : horloge(std::move(horloge))
{
    ressemer();
}

void Generateur::ressemer()
{
    // The reseed count keeps two readings of the same tick apart.
    const std::uint64_t graine = melanger(horloge() ^ melanger(++nb_ressemis));
    increment = (melanger(graine) << 1) | 1u;
    etat = 0;
    suivant32();
    etat += graine;
    suivant32();
}

std::uint32_t Generateur::suivant32()
{
    const std::uint64_t ancien = etat;
    etat = ancien * multiplicateur + increment;
    const auto melange = static_cast<std::uint32_t>(((ancien >> 18) ^ ancien) >> 27);
    const auto rotation = static_cast<unsigned>(ancien >> 59);
    return (melange >> rotation) | (melange << ((32 - rotation) & 31));
}

float Generateur::suivant()
{
    // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
    return static_cast<float>(suivant32() >> 8) * 0x1p-24f;
}
