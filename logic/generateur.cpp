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
    std::seed_seq sequence{static_cast<std::uint32_t>(graine),
                           static_cast<std::uint32_t>(graine >> 32)};
    moteur.seed(sequence);
}

float Generateur::suivant()
{
    // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
    return static_cast<float>(moteur() >> 8) * 0x1p-24f;
}
