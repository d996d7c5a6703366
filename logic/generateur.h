// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>

// Uniform pseudo-random single-precision values in [0, 1), reseedable from a clock.
class Generateur
{
public:
    // A reading of the clock; any 64-bit value, ticks need not be distinct.
    using Horloge = std::function<std::uint64_t()>;

    // Reseeds from the high-resolution clock.
    Generateur();
    // Reseeds from the given clock: a fixed one makes every game repeatable.
    explicit Generateur(Horloge horloge);

    // Two reseeds within the same clock tick still give different sequences.
    void ressemer();
    // 0 <= u < 1, a multiple of 2^-24.
    float suivant();
    // The engine's next 32 bits: PCG32 (XSH RR), period 2^64 in each of 2^63 streams.
    std::uint32_t suivant32();

private:
    Horloge horloge;
    std::uint64_t nb_ressemis = 0;
    std::uint64_t etat = 0;
    std::uint64_t increment = 1; // odd; selects the stream
};
