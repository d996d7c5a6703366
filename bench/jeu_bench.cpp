// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// The game's own costs: a draw scoring 100 registered players, and a random grid.
#include "jeu.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

Jeu cent_joueurs()
{
    Jeu jeu;
    for (int p = 1; p <= nb_joueurs_max; ++p) {
        jeu.au_hasard();
        jeu.valider("joueur" + std::to_string(p) + "@exemple.invalid");
    }
    return jeu;
}

// Each draw ends its game, so every iteration draws on a fresh copy prepared untimed.
void BM_TirageCentJoueurs(benchmark::State &state)
{
    const Jeu modele = cent_joueurs();
    std::vector<Jeu> parties;
    std::size_t suivante = 0;
    for (auto _ : state) {
        if (suivante == parties.size()) {
            state.PauseTiming();
            parties.assign(256, modele);
            suivante = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(parties[suivante++].tirer_au_sort());
    }
}
BENCHMARK(BM_TirageCentJoueurs);

void BM_AuHasard(benchmark::State &state)
{
    Jeu jeu;
    for (auto _ : state)
        benchmark::DoNotOptimize(jeu.au_hasard());
}
BENCHMARK(BM_AuHasard);

void BM_Ressemer(benchmark::State &state)
{
    Generateur generateur;
    for (auto _ : state) {
        generateur.ressemer();
        benchmark::DoNotOptimize(generateur.suivant());
    }
}
BENCHMARK(BM_Ressemer);

} // namespace

BENCHMARK_MAIN();
