// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

// What the native window tests share: a driven entry window, a catcher of message boxes, and
// readers of the controls' texts and of the pixels on screen.

#include "entry/joueurs.h"
#include "platform/plateforme.h"
#include "results/gagnants.h"
#include "tirage_prevu.h"

#include <oleauto.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Runs the messages already queued, painting included, without waiting for more.
inline void traiter_messages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam)); // left for the test to find
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A key pressed and released on the focused control, through the program's own message loop.
inline void touche(WPARAM code, bool caractere)
{
    for (UINT type : {UINT(WM_KEYDOWN), UINT(WM_CHAR), UINT(WM_KEYUP)}) {
        if (type == WM_CHAR && !caractere)
            continue;
        MSG message = {GetFocus(), type, code, type == WM_KEYUP ? 0xC0000001 : 1, 0, {}};
        plateforme::distribuer(message);
    }
    traiter_messages();
}

// A child id, as a reader passes it to an accessible object.
inline VARIANT enfant(long id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

inline std::wstring texte(HWND controle)
{
    return plateforme::texte(controle);
}

inline std::wstring w(std::string_view utf8)
{
    return plateforme::utf16(utf8);
}

using plateforme::lignes;

// Where a control lies within its parent's client area.
inline RECT place_dans_parent(HWND controle)
{
    RECT r{};
    GetWindowRect(controle, &r);
    MapWindowPoints(nullptr, GetParent(controle), reinterpret_cast<POINT *>(&r), 2);
    return r;
}

// The colour on screen at a point of a window's client area, whichever control covers it.
inline COLORREF pixel(HWND fenetre, int x, int y)
{
    POINT p = {x, y};
    ClientToScreen(fenetre, &p);
    const HDC ecran = GetDC(nullptr);
    const COLORREF couleur = GetPixel(ecran, p.x, p.y);
    ReleaseDC(nullptr, ecran);
    return couleur;
}

// The draw text that a draw of these seven numbers shows.
inline std::wstring texte_tirage(const std::array<std::int16_t, 7> &tire)
{
    std::wstring texte;
    for (int k = 0; k < 7; ++k)
        texte += (k == 6 ? L"- " : L"") + std::to_wstring(tire[k]) + L' ';
    return texte;
}

// The same as a sentence says it: without the trailing space.
inline std::wstring texte_tirage_dit(const std::array<std::int16_t, 7> &tire)
{
    const std::wstring texte = texte_tirage(tire);
    return texte.substr(0, texte.size() - 1);
}

// What a message box showed before it was answered.
struct BoiteVue
{
    bool vue = false;
    std::wstring titre;
    std::wstring texte;
    int nb_boutons = 0;
    bool bouton_ok = false;
    bool icone = false;
    HWND proprietaire = nullptr;
};

// While it lives, records the first message box that opens on this thread and presses its OK
// button; one made later takes over until it goes.
class GuetteurDeBoite
{
public:
    GuetteurDeBoite()
        : precedent(actif)
    {
        actif = this;
        crochet = SetWindowsHookExW(WH_CBT, procedure, nullptr, GetCurrentThreadId());
    }
    ~GuetteurDeBoite()
    {
        UnhookWindowsHookEx(crochet);
        actif = precedent;
    }
    GuetteurDeBoite(const GuetteurDeBoite &) = delete;
    GuetteurDeBoite &operator=(const GuetteurDeBoite &) = delete;

    BoiteVue vue;

private:
    static LRESULT CALLBACK procedure(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_ACTIVATE && actif && !actif->vue.vue) {
            const auto boite = reinterpret_cast<HWND>(wParam);
            wchar_t classe[16] = {};
            GetClassNameW(boite, classe, 16);
            if (std::wstring(classe) == L"#32770")
                actif->lire(boite);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    void lire(HWND boite)
    {
        vue.vue = true;
        vue.titre = plateforme::texte(boite);
        vue.proprietaire = GetWindow(boite, GW_OWNER);
        vue.texte = plateforme::texte(GetDlgItem(boite, 0xFFFF));
        for (HWND enfant = GetWindow(boite, GW_CHILD); enfant;
             enfant = GetWindow(enfant, GW_HWNDNEXT)) {
            wchar_t classe[16] = {};
            GetClassNameW(enfant, classe, 16);
            const LONG style = GetWindowLongW(enfant, GWL_STYLE);
            if (!(style & WS_VISIBLE))
                continue;
            if (lstrcmpiW(classe, L"Button") == 0) {
                ++vue.nb_boutons;
                vue.bouton_ok = vue.bouton_ok || GetDlgCtrlID(enfant) == IDOK;
            } else if (lstrcmpiW(classe, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON &&
                       SendMessageW(enfant, STM_GETICON, 0, 0) != 0) {
                vue.icone = true;
            }
        }
        PostMessageW(boite, WM_COMMAND, IDOK, 0);
    }

    static inline GuetteurDeBoite *actif = nullptr;
    GuetteurDeBoite *precedent;
    HHOOK crochet = nullptr;
};

// An entry window on a stopped clock, shown at a fixed place, with its controls at hand.
class FenetreJoueurs : public testing::Test
{
public:
    void SetUp() override { creer(42); }

    void creer(std::uint64_t instant)
    {
        fenetre = std::make_unique<joueurs>(horloge_arretee(instant));
        hwnd = fenetre->hwnd();
        ASSERT_NE(hwnd, nullptr);
        SetWindowPos(hwnd, HWND_TOP, 10, 10, 0, 0, SWP_NOSIZE);
        ShowWindow(hwnd, SW_SHOW);
        SetForegroundWindow(hwnd);
        UpdateWindow(hwnd);
        traiter_messages();
        mel = controle(joueurs::id_mél);
        numeros = fenetre->grille().hwnd();
        frame = controle(joueurs::id_Frame1);
        grille_jouee = GetDlgItem(frame, joueurs::id_grille_jouée);
        liste = controle(joueurs::id_joueurs);
        corriger = controle(joueurs::id_Corriger);
        hasard = controle(joueurs::id_hasard);
        valider = controle(joueurs::id_Valider);
        tirage = controle(joueurs::id_tirage);
        quitter = controle(joueurs::id_quitter);
    }

    HWND controle(int id) const
    {
        const HWND c = GetDlgItem(hwnd, id);
        EXPECT_NE(c, nullptr) << id;
        return c;
    }

    void cliquer(HWND bouton) { SendMessageW(bouton, BM_CLICK, 0, 0); }

    // Presses and releases the left button from one cell to another (the same for a click).
    void glisser(int de, int vers)
    {
        const auto centre = [this](int n) {
            const RECT r = fenetre->grille().rectCellule(n / 10, n % 10);
            return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        };
        SendMessageW(numeros, WM_LBUTTONDOWN, MK_LBUTTON, centre(de));
        if (vers != de)
            SendMessageW(numeros, WM_MOUSEMOVE, MK_LBUTTON, centre(vers));
        SendMessageW(numeros, WM_LBUTTONUP, 0, centre(vers));
    }

    void cliquer_numero(int n) { glisser(n, n); }

    void cliquer_numeros(const std::vector<int> &liste_numeros)
    {
        for (int n : liste_numeros)
            cliquer_numero(n);
    }

    // Replaces the e-mail box's text as typing or pasting does, within the box's length limit.
    void taper(const std::wstring &adresse)
    {
        SendMessageW(mel, EM_SETSEL, 0, -1);
        SendMessageW(mel, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(adresse.c_str()));
    }

    // Runs an action and answers the message box it opens, if any.
    BoiteVue cliquer_et_lire(const std::function<void()> &action)
    {
        GuetteurDeBoite guetteur;
        action();
        return guetteur.vue;
    }

    // The results window's controls, once a draw has created it.
    HWND resultats() const
    {
        return fenetre->fenetre_gagnants() ? fenetre->fenetre_gagnants()->hwnd() : nullptr;
    }
    HWND resultat(int id) const { return GetDlgItem(resultats(), id); }

    void TearDown() override
    {
        EXPECT_FALSE(filet.vue.vue) << "unexpected box: " << plateforme::utf8(filet.vue.texte);
        fenetre.reset();
        traiter_messages();
        MSG fin;
        PeekMessageW(&fin, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    GuetteurDeBoite filet; // answers a box that no test expects, so that the run goes on
    std::unique_ptr<joueurs> fenetre;
    HWND hwnd = nullptr;
    HWND mel = nullptr, numeros = nullptr, frame = nullptr, grille_jouee = nullptr, liste = nullptr,
         corriger = nullptr, hasard = nullptr, valider = nullptr, tirage = nullptr,
         quitter = nullptr;
};
