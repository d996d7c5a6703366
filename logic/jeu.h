// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "generateur.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The refusals of the entry operations, in the words the player reads.
namespace refus {
inline constexpr std::string_view sept_numeros = "Déjà 7 numéros sélectionnés !";
inline constexpr std::string_view deja_selectionne = "Numéro déjà sélectionné !";
inline constexpr std::string_view aucun_numero = "Aucun numéro sélectionné !";
inline constexpr std::string_view mel_manquant = "Saisir le mél du joueur !";
inline constexpr std::string_view grille_incomplete = "Grille incomplète !";
inline constexpr std::string_view cent_joueurs = "Déjà 100 joueurs inscrits !";
} // namespace refus

inline constexpr int nb_joueurs_max = 100;
inline constexpr int numeros_par_grille = 7;

// Prize in euros by how many of a grid's numbers were drawn, 0 to 7.
inline constexpr std::array<std::int32_t, numeros_par_grille + 1> gain = {0,  0,   0,    1,
                                                                          10, 100, 1000, 1000000};

// What one game remembers between two draws.
struct EtatJeu
{
    // Row 0 holds the draw, row p player p's grid, at positions 1 to 7; position 0 is unused.
    // Rows are never cleared: values beyond the counters below are stale.
    std::array<std::array<std::int16_t, numeros_par_grille + 1>, nb_joueurs_max + 1> grilles{};
    // E-mail of player p, exactly as typed; index 0 is unused.
    std::array<std::string, nb_joueurs_max + 1> mels;
    // Row of the player being entered, 1 to 101; rows below it are registered.
    std::int16_t joueur = 1;
    // Numbers picked so far in row joueur, 0 to 7.
    std::int16_t nb_numeros = 0;
    // The grid being entered, as the entry window shows it.
    std::string texte_grille;

    bool operator==(const EtatJeu &) const = default;
};

// An entry operation's answer: success, or a refusal that changed nothing.
struct Reponse
{
    std::optional<std::string_view> refus; // one of the refusal texts above
    std::string ligne;                     // a registration's line for the players list
};

// What a draw hands to the results window.
struct Tirage
{
    std::string texte_tirage;
    std::vector<std::string> gagnants; // "mél : prize €", in registration order
};

// Maps u in [0, 1) to a number from 0 to 49, each covering an equal share of [0, 1).
std::int16_t numero_de(float u);

// The lottery: players' grids, the grid being entered, the draw and its prizes.
class Jeu : private EtatJeu
{
public:
    explicit Jeu(Generateur generateur = Generateur());

    const EtatJeu &etat() const { return *this; }

    // Back to player 1 with an empty grid; earlier rows and e-mails stay, stale.
    void nouvelle_partie();
    // True when n is among the numbers picked so far for the player being entered.
    bool deja_choisi(std::int16_t n) const;
    // 0 to 49, one generator value per call.
    std::int16_t tirer_numero();
    // Counts the numbers of player p (1 to 100) found in the draw; 0 for any other p.
    std::int16_t nb_bons(int p) const;

    // n from 0 to 49: a clicked cell of the number grid.
    Reponse ajouter_numero(std::int16_t n);
    // Takes back the last number picked.
    Reponse corriger();
    // Replaces the grid being entered by seven different random numbers.
    Reponse au_hasard();
    // Registers the grid being entered under the e-mail, kept exactly as typed.
    Reponse valider(const std::string &mel);
    // Draws seven different numbers, scores every registered grid, then starts the next game.
    Tirage tirer_au_sort();

private:
    Generateur generateur;
};
