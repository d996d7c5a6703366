// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "generateur.h"
#include "jeu.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Checks Generateur through short sequences compared for equality, then numero_de at its interval
// edges and tirer_numero over many draws. Stopped clocks make the runs repeatable, except in the
// one test that uses the system clock.
std::vector<float> premieres_valeurs(Generateur &generateur, int n = 8)
{
    std::vector<float> valeurs;
    for (int i = 0; i < n; ++i)
        valeurs.push_back(generateur.suivant());
    return valeurs;
}

Generateur::Horloge horloge_arretee(std::uint64_t instant = 123456789)
{
    return [instant] { return instant; };
}

TEST(Generateur, FixedClockReplaysTheSameSequence)
{
    Generateur a(horloge_arretee()), b(horloge_arretee());
    EXPECT_EQ(premieres_valeurs(a), premieres_valeurs(b));
    // Each generator is now at its second reseed, counting the constructor's, so clock and count
    // agree again.
    a.ressemer();
    b.ressemer();
    EXPECT_EQ(premieres_valeurs(a), premieres_valeurs(b));
}

TEST(Generateur, ReseedsWithinOneClockTickGiveDifferentSequences)
{
    Generateur generateur(horloge_arretee());
    const auto avant = premieres_valeurs(generateur);
    // The clock reading is unchanged; only the reseed count, going from 1 to 2, alters the seed.
    generateur.ressemer();
    const auto apres = premieres_valeurs(generateur);
    EXPECT_NE(avant, apres);
}

TEST(Generateur, SystemClockGivesDifferentSequencesFromOnePressToTheNext)
{
    Generateur generateur;
    generateur.ressemer();
    const auto premier = premieres_valeurs(generateur);
    generateur.ressemer();
    EXPECT_NE(premier, premieres_valeurs(generateur));
}

TEST(Generateur, ValuesStayInsideTheHalfOpenUnitInterval)
{
    Generateur generateur(horloge_arretee(7));
    for (int i = 0; i < 1'000'000; ++i) {
        const float u = generateur.suivant();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

struct CasNumero
{
    const char *nom;
    float u;
    std::int16_t attendu;
};

// GoogleTest finds this overload by argument type and shows the case's name instead of its raw
// bytes.
void PrintTo(const CasNumero &cas, std::ostream *os)
{
    *os << cas.nom;
}

class NumeroDe : public testing::TestWithParam<CasNumero>
{
};

TEST_P(NumeroDe, MapsEachFiftiethOfTheIntervalToOneNumber)
{
    EXPECT_EQ(numero_de(GetParam().u), GetParam().attendu);
}

// Each number spans 0.02: 0.0199 * 50 = 0.995 floors to 0, while 0.0201 * 50 = 1.005 gives 1. The
// largest float below one gives about 49.999997, hence 49.
INSTANTIATE_TEST_SUITE_P(
    Bornes, NumeroDe,
    testing::Values(CasNumero{"zero", 0.0f, 0}, CasNumero{"justBelowFirstStep", 0.0199f, 0},
                    CasNumero{"justAboveFirstStep", 0.0201f, 1}, CasNumero{"half", 0.5f, 25},
                    CasNumero{"justBelowLastStep", 0.9799999f, 48},
                    CasNumero{"justAboveLastStep", 0.9801f, 49},
                    CasNumero{"largestFloatBelowOne", std::nextafter(1.0f, 0.0f), 49}),
    [](const auto &info) { return std::string(info.param.nom); });

// 500,000 draws over 50 numbers: 10,000 expected each.
class Equite : public testing::Test
{
protected:
    static constexpr int nb_tirages = 500'000;
    static constexpr double attendu = nb_tirages / 50.0;

    void SetUp() override
    {
        Jeu jeu{Generateur(horloge_arretee(2026))};
        for (int i = 0; i < nb_tirages; ++i) {
            // tirer_numero neither reseeds nor rejects repeats, so the counts come from one
            // continuous sequence.
            const std::int16_t n = jeu.tirer_numero();
            // The range is asserted before n indexes comptes.
            ASSERT_GE(n, 0);
            ASSERT_LE(n, 49);
            ++comptes[n];
        }
    }

    // Starts at zero for each test, as GoogleTest builds a new fixture object every time.
    std::array<int, 50> comptes{};
};

TEST_F(Equite, ChiSquareOfTheFiftyCountsShowsNoBias)
{
    double chi2 = 0;
    // A count of 10,100 adds 100 * 100 / 10,000 = 1 to the sum.
    for (int compte : comptes)
        chi2 += (compte - attendu) * (compte - attendu) / attendu;
    // 49 degrees of freedom: exceeded by chance once in a thousand runs.
    EXPECT_LT(chi2, 85.35);
}

TEST_F(Equite, EndNumbersAreNotHalfAsLikely)
{
    // Rounding to the nearest number would leave 0 and 49 about 5,000 draws each, far below this
    // bound of 9,500.
    EXPECT_GT(comptes[0], 0.95 * attendu);
    EXPECT_GT(comptes[49], 0.95 * attendu);
}

} // namespace
