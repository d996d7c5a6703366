// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// The fairness battery: the draw as the players get it, through Jeu, reseeding at every press
// from a clock that advances as in play. Each test compares counts with their exact law by a
// chi-square test at 99 % confidence, on fixed seeds so that a run never flakes.
#include "jeu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <vector>

namespace {

// Chi-square values exceeded with probability 1 % under the law, by degrees of freedom.
// 1224 from the Wilson-Hilferty approximation, within 0.05 of the exact value at that size.
const std::map<int, double> critique_99 = {{4, 13.277}, {49, 74.919}, {1224, 1342.0}};

struct Khi2
{
    double valeur;
    int degres;

    bool acceptable() const { return valeur < critique_99.at(degres); }
};

// Observed counts against expected ones (same total); one degree of freedom per cell but one.
Khi2 khi2(const std::vector<double> &observes, const std::vector<double> &attendus)
{
    double somme = 0;
    for (std::size_t i = 0; i < observes.size(); ++i)
        somme += (observes[i] - attendus[i]) * (observes[i] - attendus[i]) / attendus[i];
    return {somme, static_cast<int>(observes.size()) - 1};
}

std::ostream &operator<<(std::ostream &os, const Khi2 &k)
{
    return os << "chi2 = " << k.valeur << " with " << k.degres << " degrees of freedom";
}

std::uint64_t combinaisons(int n, int k)
{
    std::uint64_t c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return c;
}

// How many of a fixed set of seven numbers a draw finds, 0 to 3 then "4 or more", out of n.
std::vector<double> loi_des_bons(int n)
{
    std::vector<double> loi(5, 0.0);
    for (int k = 0; k <= 7; ++k)
        loi[std::min(k, 4)] += n *
                               static_cast<double>(combinaisons(7, k) * combinaisons(43, 7 - k)) /
                               static_cast<double>(combinaisons(50, 7));
    return loi;
}

int communs(const std::array<std::int16_t, 7> &a, const std::array<std::int16_t, 7> &b)
{
    int n = 0;
    for (auto x : a)
        n += static_cast<int>(std::count(b.begin(), b.end(), x));
    return n;
}

class TirageEquitable : public testing::Test
{
protected:
    static constexpr int nb_tirages = 100'000;
    static constexpr std::array<std::int16_t, 7> grille_fixe = {3, 9, 14, 22, 31, 40, 7};

    static void SetUpTestSuite()
    {
        std::uint64_t instant = 1'765'584'000'000'000'000u;
        Jeu jeu{Generateur([&instant] { return instant += 1'700'000; })}; // a press every 1.7 ms
        std::array<std::int16_t, 7> precedent{};
        for (int t = 0; t < nb_tirages; ++t) {
            jeu.tirer_au_sort();
            std::array<std::int16_t, 7> tire{};
            std::copy_n(jeu.etat().grilles[0].begin() + 1, 7, tire.begin());
            for (int k = 0; k < 7; ++k) {
                ++par_position[k][tire[k]];
                ++frequences[tire[k]];
                for (int j = k + 1; j < 7; ++j)
                    ++paires[std::min(tire[k], tire[j])][std::max(tire[k], tire[j])];
            }
            ++bons_grille_fixe[std::min(communs(tire, grille_fixe), 4)];
            if (t > 0)
                ++bons_successifs[std::min(communs(tire, precedent), 4)];
            precedent = tire;
        }
    }

    static std::vector<double> uniforme(std::size_t cases, double total)
    {
        return std::vector<double>(cases, total / static_cast<double>(cases));
    }

    static inline std::array<std::array<int, 50>, 7> par_position{};
    static inline std::array<int, 50> frequences{};
    static inline std::array<std::array<int, 50>, 50> paires{};
    static inline std::array<int, 5> bons_grille_fixe{};
    static inline std::array<int, 5> bons_successifs{};
};

TEST_F(TirageEquitable, EveryNumberIsDrawnEquallyOften)
{
    const Khi2 k = khi2({frequences.begin(), frequences.end()}, uniforme(50, 7.0 * nb_tirages));
    EXPECT_TRUE(k.acceptable()) << k;
}

TEST_F(TirageEquitable, EachOfTheSevenPositionsOnItsOwnIsUniform)
{
    for (int position = 0; position < 7; ++position) {
        const auto &comptes = par_position[position];
        const Khi2 k = khi2({comptes.begin(), comptes.end()}, uniforme(50, nb_tirages));
        EXPECT_TRUE(k.acceptable()) << "position " << position + 1 << ": " << k;
    }
}

TEST_F(TirageEquitable, EveryPairOfNumbersIsDrawnTogetherEquallyOften)
{
    std::vector<double> observes;
    for (int a = 0; a < 50; ++a)
        for (int b = a + 1; b < 50; ++b)
            observes.push_back(paires[a][b]);
    ASSERT_EQ(observes.size(), 1225u);
    const Khi2 k = khi2(observes, uniforme(1225, 21.0 * nb_tirages));
    EXPECT_TRUE(k.acceptable()) << k;
}

TEST_F(TirageEquitable, NumbersFoundOnAFixedGridFollowTheHypergeometricLaw)
{
    const Khi2 k =
        khi2({bons_grille_fixe.begin(), bons_grille_fixe.end()}, loi_des_bons(nb_tirages));
    EXPECT_TRUE(k.acceptable()) << k;
}

TEST_F(TirageEquitable, SuccessiveDrawsShareNumbersOnlyAsIndependentDrawsWould)
{
    const Khi2 k =
        khi2({bons_successifs.begin(), bons_successifs.end()}, loi_des_bons(nb_tirages - 1));
    EXPECT_TRUE(k.acceptable()) << k;
}

TEST(NumeroDeExhaustif, EveryValueTheGeneratorCanReturnGivesEachNumberTheSameShareToOne)
{
    std::array<std::uint32_t, 50> parts{};
    for (std::uint32_t k = 0; k < (1u << 24); ++k) {
        const std::int16_t n = numero_de(static_cast<float>(k) * 0x1p-24f);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 49);
        ++parts[n];
    }
    const auto [moins, plus] = std::minmax_element(parts.begin(), parts.end());
    EXPECT_LE(*plus - *moins, 1u) << "from " << *moins << " to " << *plus;
    EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0u), 1u << 24);
}

} // namespace
