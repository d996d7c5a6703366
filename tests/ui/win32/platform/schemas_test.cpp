// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Every text of both windows, painted on screen, against what lies behind it, under the classic
// colours, a dark scheme and Windows' four high-contrast colour sets, with visual styles and
// without.
#include "outils.h"

#include <uxtheme.h>

#include <map>
#include <sstream>

namespace {

// ---- the colour schemes ------------------------------------------------

struct Schema
{
    const char *nom;
    // window, window text, button face, button text, tooltip, tooltip text, highlight, its text,
    // grey text
    COLORREF couleurs[9];
};

constexpr int elements[9] = {COLOR_WINDOW,    COLOR_WINDOWTEXT,    COLOR_BTNFACE,
                             COLOR_BTNTEXT,   COLOR_INFOBK,        COLOR_INFOTEXT,
                             COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_GRAYTEXT};

const Schema schemas[] = {
    {"classic",
     {RGB(255, 255, 255), RGB(0, 0, 0), RGB(240, 240, 240), RGB(0, 0, 0), RGB(255, 255, 225),
      RGB(0, 0, 0), RGB(0, 120, 215), RGB(255, 255, 255), RGB(109, 109, 109)}},
    {"dark",
     {RGB(32, 32, 32), RGB(255, 255, 255), RGB(43, 43, 43), RGB(255, 255, 255), RGB(0, 0, 0),
      RGB(255, 255, 255), RGB(0, 120, 215), RGB(255, 255, 255), RGB(160, 160, 160)}},
    {"highContrastBlack",
     {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0),
      RGB(255, 255, 255), RGB(26, 235, 255), RGB(0, 0, 0), RGB(63, 242, 63)}},
    {"highContrastWhite",
     {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255),
      RGB(0, 0, 0), RGB(55, 0, 110), RGB(255, 255, 255), RGB(96, 0, 0)}},
    {"highContrast1",
     {RGB(0, 0, 0), RGB(255, 255, 0), RGB(0, 0, 0), RGB(255, 255, 0), RGB(0, 0, 0),
      RGB(255, 255, 0), RGB(0, 128, 0), RGB(255, 255, 255), RGB(0, 255, 0)}},
    {"highContrast2",
     {RGB(0, 0, 0), RGB(0, 255, 0), RGB(0, 0, 0), RGB(0, 255, 0), RGB(0, 0, 0), RGB(0, 255, 0),
      RGB(0, 0, 255), RGB(255, 255, 255), RGB(255, 255, 255)}},
};

struct Cas
{
    const Schema *schema;
    bool styles; // visual styles on
};

void PrintTo(const Cas &cas, std::ostream *os)
{
    *os << cas.schema->nom << (cas.styles ? " with visual styles" : " without visual styles");
}

std::vector<Cas> tous_les_cas()
{
    std::vector<Cas> cas;
    for (const Schema &schema : schemas)
        for (bool styles : {true, false})
            cas.push_back({&schema, styles});
    return cas;
}

// ---- reading the screen --------------------------------------------------

// A window's client area as the screen shows it.
class Capture
{
public:
    explicit Capture(HWND fenetre)
    {
        RECT client{};
        GetClientRect(fenetre, &client);
        POINT origine = {0, 0};
        ClientToScreen(fenetre, &origine);
        largeur = client.right;
        hauteur = client.bottom;
        const HDC ecran = GetDC(nullptr);
        const HDC memoire = CreateCompatibleDC(ecran);
        BITMAPINFO infos{};
        infos.bmiHeader = {
            sizeof(BITMAPINFOHEADER), largeur, -hauteur, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void *bits = nullptr;
        const HBITMAP image = CreateDIBSection(memoire, &infos, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ ancienne = SelectObject(memoire, image);
        BitBlt(memoire, 0, 0, largeur, hauteur, ecran, origine.x, origine.y, SRCCOPY);
        GdiFlush();
        const auto *octets = static_cast<const std::uint8_t *>(bits);
        pixels.resize(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur));
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = RGB(octets[4 * i + 2], octets[4 * i + 1], octets[4 * i]);
        SelectObject(memoire, ancienne);
        DeleteObject(image);
        DeleteDC(memoire);
        ReleaseDC(nullptr, ecran);
    }

    // The contrast of a text with what lies behind it, within `zone`: the colour most common
    // there is taken as the background, the one that stands out most from it as the ink.
    double contraste_texte(RECT zone) const
    {
        std::map<COLORREF, int> compte;
        for (int y = std::max<int>(zone.top, 0); y < std::min<int>(zone.bottom, hauteur); ++y)
            for (int x = std::max<int>(zone.left, 0); x < std::min<int>(zone.right, largeur); ++x)
                ++compte[pixels[static_cast<std::size_t>(y * largeur + x)]];
        if (compte.empty())
            return 0;
        COLORREF fond = compte.begin()->first;
        for (const auto &[couleur, n] : compte)
            if (n > compte[fond])
                fond = couleur;
        double meilleur = 1;
        for (const auto &[couleur, n] : compte)
            meilleur = std::max(meilleur, plateforme::contraste(couleur, fond));
        return meilleur;
    }

private:
    int largeur = 0, hauteur = 0;
    std::vector<COLORREF> pixels;
};

// Where a control lies in its top-level window's client area, less `marge` pixels all round.
RECT dans_la_fenetre(HWND controle, int marge)
{
    RECT r{};
    GetWindowRect(controle, &r);
    MapWindowPoints(nullptr, GetAncestor(controle, GA_ROOT), reinterpret_cast<POINT *>(&r), 2);
    InflateRect(&r, -marge, -marge);
    return r;
}

// ---- the test ------------------------------------------------------------

class Schemas : public FenetreJoueurs, public testing::WithParamInterface<Cas>
{
public:
    void SetUp() override
    {
        for (int i = 0; i < 9; ++i)
            avant[i] = GetSysColor(elements[i]);
        FenetreJoueurs::SetUp();
        SetSysColors(9, elements, GetParam().schema->couleurs); // sends WM_SYSCOLORCHANGE
        traiter_messages();
    }

    // Turns visual styles off for every control of a window, as the classic look has them: no
    // theme has a class named " ".
    void sans_styles(HWND fenetre) const
    {
        if (GetParam().styles)
            return;
        EnumChildWindows(
            fenetre,
            [](HWND enfant, LPARAM) {
                SetWindowTheme(enfant, L" ", L" ");
                return TRUE;
            },
            0);
        traiter_messages();
    }

    void TearDown() override
    {
        SetSysColors(9, elements, avant);
        FenetreJoueurs::TearDown();
    }

    COLORREF avant[9] = {};
};

TEST_P(Schemas, EveryTextKeepsAtLeastFourAndAHalfToOneAgainstWhatIsBehindIt)
{
    // A winner in the results, a player in the list and a grid being entered in the frame.
    taper(L"anne@exemple.invalid");
    cliquer_numeros(grille_avec(tirage_prevu(42), 4));
    cliquer(valider);
    cliquer(tirage);
    ASSERT_TRUE(IsWindowVisible(resultats()));
    ASSERT_FALSE(lignes(resultat(gagnants::id_gagnants)).empty());
    SetForegroundWindow(hwnd);
    traiter_messages();
    taper(L"chloé@exemple.invalid");
    cliquer(hasard);
    cliquer(valider);
    ASSERT_EQ(lignes(liste).size(), 1u);
    cliquer_numeros({1, 2, 5});
    taper(L"dora@exemple.invalid");
    sans_styles(hwnd);
    sans_styles(resultats());
    RedrawWindow(hwnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    traiter_messages();

    std::ostringstream releve;
    double pire = 21;
    const auto mesurer = [&](const Capture &capture, const char *nom, RECT zone) {
        const double c = capture.contraste_texte(zone);
        releve << ' ' << nom << '=' << c;
        pire = std::min(pire, c);
        EXPECT_GE(c, plateforme::contraste_minimal) << nom;
    };

    const Capture joueurs_vue(hwnd);
    for (int id : {joueurs::id_Label1, joueurs::id_Label2, joueurs::id_Label4})
        mesurer(joueurs_vue, "label", dans_la_fenetre(controle(id), 0));
    // The caption "Grille" over the frame's top edge: its letters only, not the edge beside them.
    RECT legende = dans_la_fenetre(frame, 0);
    const HDC hdc = GetDC(frame);
    const HGDIOBJ ancienne =
        SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageW(frame, WM_GETFONT, 0, 0)));
    SIZE taille{};
    GetTextExtentPoint32W(hdc, L"Grille", 6, &taille);
    SelectObject(hdc, ancienne);
    ReleaseDC(frame, hdc);
    legende = {legende.left + 12, legende.top, legende.left + 6 + taille.cx,
               legende.top + taille.cy};
    mesurer(joueurs_vue, "Frame1", legende);
    mesurer(joueurs_vue, "grille_jouée", dans_la_fenetre(grille_jouee, 0));
    for (HWND bouton : {corriger, hasard, valider, tirage, quitter})
        mesurer(joueurs_vue, "button", dans_la_fenetre(bouton, 4));
    mesurer(joueurs_vue, "mél", dans_la_fenetre(mel, 3));
    mesurer(joueurs_vue, "joueurs", dans_la_fenetre(liste, 3));
    const RECT cellule = fenetre->grille().rectCellule(1, 5);
    RECT dans_grille = dans_la_fenetre(numeros, 0);
    mesurer(joueurs_vue, "numéros",
            {dans_grille.left + cellule.left + 2, dans_grille.top + cellule.top + 2,
             dans_grille.left + cellule.right - 4, dans_grille.top + cellule.bottom - 2});

    SetForegroundWindow(resultats());
    RedrawWindow(resultats(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    traiter_messages();
    const Capture gagnants_vue(resultats());
    for (int id : {gagnants::id_Label1, gagnants::id_Label2, gagnants::id_tirage})
        mesurer(gagnants_vue, "results label", dans_la_fenetre(resultat(id), 0));
    mesurer(gagnants_vue, "gagnants", dans_la_fenetre(resultat(gagnants::id_gagnants), 3));
    mesurer(gagnants_vue, "retour", dans_la_fenetre(resultat(gagnants::id_retour), 4));
    RecordProperty("contrasts", releve.str());
    RecordProperty("worst_contrast", std::to_string(pire));
}

INSTANTIATE_TEST_SUITE_P(Couleurs, Schemas, testing::ValuesIn(tous_les_cas()),
                         [](const auto &info) {
                             return std::string(info.param.schema->nom) +
                                    (info.param.styles ? "Styled" : "Classic");
                         });

} // namespace
