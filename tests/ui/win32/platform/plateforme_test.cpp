// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "outils.h"

#include <cstring>

namespace {

// ---- text conversion ---------------------------------------------------

struct CasTexte
{
    // Also serves as the suffix of the generated test name, so it must be unique and made of ASCII
    // letters, digits or underscores.
    const char *nom;
    // Both sides are string objects and not plain pointers, so that a text can carry a NUL in its
    // middle.
    std::string utf8;
    std::wstring utf16;
};

// GoogleTest calls this to show a failing parameter. Without it the raw bytes of the struct would
// be dumped.
void PrintTo(const CasTexte &cas, std::ostream *os)
{
    *os << cas.nom;
}

class Conversion : public testing::TestWithParam<CasTexte>
{
};

TEST_P(Conversion, Utf8AndUtf16MapOntoEachOtherExactly)
{
    EXPECT_EQ(plateforme::utf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(plateforme::utf8(GetParam().utf16), GetParam().utf8);
}

std::string longue_utf8()
{
    // Each round adds characters of 1, 2, 3 and 4 bytes, ten in all: 25000 rounds give 100000
    // characters in 250000 bytes.
    std::string s;
    for (int i = 0; i < 25000; ++i)
        s += "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E"; // a é € 𝄞
    return s;
}

std::wstring longue_utf16()
{
    // Must stay the same text as longue_utf8(), with the same number of rounds. The last character
    // takes a surrogate pair, so a round is five units and the whole 125000, half the number of
    // UTF-8 bytes.
    std::wstring s;
    for (int i = 0; i < 25000; ++i)
        s += L"a\u00E9\u20AC\xD834\xDD1E";
    return s;
}

// The case "embeddedNul" gives the length 3 explicitly, since a string built from the bare literal
// would stop at the NUL and hold only "a".
INSTANTIATE_TEST_SUITE_P(
    Textes, Conversion,
    testing::Values(CasTexte{"empty", "", L""},
                    CasTexte{"ascii", "anne@exemple.invalid", L"anne@exemple.invalid"},
                    CasTexte{"accents", "chlo\xC3\xA9 l\xC3\xA8ve \xC3\xA0",
                             L"chlo\u00E9 l\u00E8ve \u00E0"},
                    CasTexte{"euro", "1000000 \xE2\x82\xAC", L"1000000 \u20AC"},
                    CasTexte{"outsideTheBasicPlane", "\xF0\x9F\x8E\xB2@\xF0\x9D\x84\x9E",
                             L"\xD83C\xDFB2@\xD834\xDD1E"},
                    CasTexte{"embeddedNul", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
                    CasTexte{"hundredThousandCharacters", longue_utf8(), longue_utf16()}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST(ConversionMalFormee, BecomesTheReplacementCharacterInsteadOfGoingThroughACodePage)
{
    // The byte 0xFF occurs nowhere in valid UTF-8. The literal is cut in two because "b" is a
    // hexadecimal digit and would otherwise be read as part of the escape.
    EXPECT_EQ(plateforme::utf16("a\xFF"
                                "b"),
              L"a\uFFFD"
              L"b");
    // A high surrogate with no low one after it stands for no character. It comes out as U+FFFD,
    // which is EF BF BD in UTF-8.
    EXPECT_EQ(plateforme::utf8(L"a\xD800"
                               L"b"),
              "a\xEF\xBF\xBD"
              "b");
}

// ---- twips -------------------------------------------------------------

TEST(Twips, FifteenToAPixelAt96DotsPerInchAndScaledWithTheDpi)
{
    struct Cas
    {
        // An inch is 1440 twips, so pixels are twips * ppp / 1440, rounded to the nearest: at 96,
        // 7 twips give 0.47, hence 0, and 8 give 0.53, hence 1. An exact half goes up: 8355 at 144
        // is 835.5, hence 836.
        int twips, ppp, pixels;
    } const cas[] = {{8355, 96, 557}, {6270, 96, 418}, {7305, 96, 487},  {4635, 96, 309},
                     {7, 96, 0},      {8, 96, 1},      {8355, 144, 836}, {8355, 192, 1114},
                     {120, 120, 10},  {400, 168, 47}};
    for (const auto &c : cas)
        EXPECT_EQ(plateforme::pixels(c.twips, static_cast<UINT>(c.ppp)), c.pixels)
            << c.twips << " twips at " << c.ppp;
}

// ---- the windows at 96 dots per inch -----------------------------------

using Plateforme = FenetreJoueurs;

SIZE taille_client(HWND fenetre)
{
    // A client rectangle starts at (0, 0), so its right and bottom are the width and height. If
    // the call fails, the zeros set here give an empty size.
    RECT r{};
    GetClientRect(fenetre, &r);
    return {r.right, r.bottom};
}

// Compares both the place and the text of each control with the design, at 96 dots per inch only:
// the window must be at that resolution when this is called.
void verifier_places(HWND fenetre,
                     std::initializer_list<std::pair<int, conception::Controle>> controles)
{
    for (const auto &[id, controle] : controles) {
        // GetDlgItem looks at direct children only, so a control that lies in the frame is not
        // found from the window and has to be asked of the frame.
        HWND c = GetDlgItem(fenetre, id);
        if (!c) // inside the frame
            c = GetDlgItem(GetDlgItem(fenetre, joueurs::id_Frame1), id);
        // A failed ASSERT leaves this function but not the test that called it: the controls after
        // the missing one go unchecked, and the caller carries on.
        ASSERT_NE(c, nullptr) << controle.nom;
        const RECT attendu = plateforme::rect_twips(controle.place, 96);
        const RECT vu = place_dans_parent(c);
        EXPECT_TRUE(EqualRect(&attendu, &vu))
            << controle.nom << ": " << vu.left << ',' << vu.top << ' ' << vu.right - vu.left << 'x'
            << vu.bottom - vu.top;
        EXPECT_EQ(texte(c), w(controle.texte)) << controle.nom;
    }
}

TEST_F(Plateforme, EntryWindowPlacesEveryControlToThePixel)
{
    // Stops here on another resolution, since every size below holds for 96 only: 8355 twips / 15
    // = 557 pixels wide and 6270 / 15 = 418 high.
    ASSERT_EQ(fenetre->ppp(), 96u) << "the test prefix runs at 96 dots per inch";
    EXPECT_EQ(texte(hwnd), L"Malvora");
    const SIZE client = taille_client(hwnd);
    EXPECT_EQ(client.cx, 557);
    EXPECT_EQ(client.cy, 418);
    namespace c = conception::joueurs;
    verifier_places(hwnd, {{joueurs::id_Label1, c::Label1},
                           {joueurs::id_mél, c::mél},
                           {joueurs::id_Label2, c::Label2},
                           {joueurs::id_Frame1, c::Frame1},
                           {joueurs::id_grille_jouée, c::grille_jouée},
                           {joueurs::id_Corriger, c::Corriger},
                           {joueurs::id_hasard, c::hasard},
                           {joueurs::id_Valider, c::Valider},
                           {joueurs::id_Label4, c::Label4},
                           {joueurs::id_joueurs, c::liste},
                           {joueurs::id_tirage, c::tirage},
                           {joueurs::id_quitter, c::quitter}});
    // The number grid is compared apart from the others because only its rectangle is checked
    // here, not a text.
    const RECT grille = place_dans_parent(numeros);
    const RECT attendu = plateforme::rect_twips(c::numéros.place, 96);
    EXPECT_TRUE(EqualRect(&grille, &attendu));
}

TEST_F(Plateforme, ResultsWindowPlacesEveryControlToThePixel)
{
    // The results window is reached through a draw. The handle is then asserted, as everything
    // after it reads that window.
    cliquer(tirage);
    ASSERT_NE(resultats(), nullptr);
    EXPECT_EQ(texte(resultats()), L"Malvora");
    const SIZE client = taille_client(resultats());
    EXPECT_EQ(client.cx, 487);
    EXPECT_EQ(client.cy, 309);
    namespace c = conception::gagnants;
    verifier_places(resultats(), {{gagnants::id_Label1, c::Label1},
                                  {gagnants::id_Label2, c::Label2},
                                  {gagnants::id_gagnants, c::liste},
                                  {gagnants::id_retour, c::retour}});
    // Only the place of this control is compared; its text is left out of the check.
    const RECT vu = place_dans_parent(resultat(gagnants::id_tirage));
    const RECT attendu = plateforme::rect_twips(c::tirage.place, 96);
    EXPECT_TRUE(EqualRect(&vu, &attendu));
}

TEST_F(Plateforme, FontsAreTheDialogFaceAndTimesNewRomanBold21Pixels)
{
    // The font handle still belongs to the control, so it is read and not deleted. A control that
    // reports no font leaves the structure zeroed, and the height checks then fail.
    const auto police = [](HWND controle) {
        LOGFONTW infos{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(controle, WM_GETFONT, 0, 0)), sizeof infos,
                   &infos);
        return infos;
    };
    for (HWND times : {numeros, grille_jouee}) {
        const LOGFONTW lf = police(times);
        EXPECT_STREQ(lf.lfFaceName, L"Times New Roman");
        // A negative height asks for the height of the characters themselves, without the internal
        // leading that a positive one would include.
        EXPECT_EQ(lf.lfHeight, -21);
        EXPECT_EQ(lf.lfWeight, FW_BOLD);
    }
    const LOGFONTW dialogue = police(mel);
    EXPECT_EQ(dialogue.lfHeight, -11);
    EXPECT_EQ(dialogue.lfWeight, FW_NORMAL);
}

// ---- colours on screen -------------------------------------------------

// The background picture, as stored in the program's resources, read back pixel by pixel.
COLORREF pixel_du_fond(int x, int y)
{
    // The picture is loaded afresh from the running executable at each call, so the reference
    // colour owes nothing to what the window has painted.
    const auto bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101), IMAGE_BITMAP, 0, 0, 0));
    const HDC hdc = CreateCompatibleDC(nullptr);
    const HGDIOBJ ancien = SelectObject(hdc, bitmap);
    const COLORREF couleur = GetPixel(hdc, x, y);
    // The bitmap has to leave the device context before it is deleted: GDI does not delete a
    // bitmap that is still selected.
    SelectObject(hdc, ancien);
    DeleteDC(hdc);
    DeleteObject(bitmap);
    return couleur;
}

TEST_F(Plateforme, PictureUnscaledFromTheCornerAndButtonFaceBeyondIt)
{
    // Larger than the picture, so that some button face shows.
    SetWindowPos(hwnd, nullptr, 0, 0, 700, 620, SWP_NOMOVE | SWP_NOZORDER);
    // Paints the newly uncovered area at once; the message loop then lets the remaining messages
    // through before any pixel is read.
    UpdateWindow(hwnd);
    traiter_messages();
    // Pins the reference to a known colour first, so that the comparisons below cannot agree
    // merely because the picture failed to load.
    EXPECT_EQ(pixel_du_fond(0, 0), RGB(0xCC, 0xFF, 0xCC));
    // A pale pixel, a pixel inside a euro sign of the bottom row, and both last ones.
    for (POINT p : {POINT{1, 1}, POINT{528, 430}, POINT{507 + 25, 391 + 35}, POINT{599, 499}})
        EXPECT_EQ(pixel(hwnd, p.x, p.y), pixel_du_fond(p.x, p.y)) << p.x << ',' << p.y;
    // The last picture pixel checked above is (599, 499), so column 600 and row 500 are the first
    // ones beyond it.
    EXPECT_EQ(pixel(hwnd, 600, 10), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(pixel(hwnd, 10, 500), GetSysColor(COLOR_BTNFACE));
}

TEST_F(Plateforme, LabelsShowThePictureThroughAndTheFrameTheTooltipColour)
{
    // Bottom-right corner of Label4, where its text does not reach.
    const RECT label4 = plateforme::rect_twips(conception::joueurs::Label4.place, 96);
    // The right and bottom of a RECT lie just outside it, hence the 1 taken off to reach the last
    // pixel.
    EXPECT_EQ(pixel(hwnd, label4.right - 1, label4.bottom - 1),
              pixel_du_fond(label4.right - 1, label4.bottom - 1));
    // Inside the frame, below the grid text.
    const RECT cadre = plateforme::rect_twips(conception::joueurs::Frame1.place, 96);
    EXPECT_EQ(pixel(hwnd, cadre.left + 5, cadre.bottom - 5), GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(pixel(hwnd, cadre.left + 40, cadre.top + 2), GetSysColor(COLOR_INFOBK));
}

TEST_F(Plateforme, WhatLiesBehindTheControlsIsPaintedForThemedControlsThatAskForIt)
{
    // WM_PRINTCLIENT is how a themed button or frame gets its parent's background.
    const HDC ecran = GetDC(hwnd);
    const HDC hdc = CreateCompatibleDC(ecran);
    // Made compatible with the window's context and not with the memory one, which starts out with
    // a monochrome bitmap and would yield an image without colours.
    const HBITMAP image = CreateCompatibleBitmap(ecran, 557, 418);
    const HGDIOBJ ancienne = SelectObject(hdc, image);
    // Only the client area is asked for, not the children, so the image holds what the window
    // itself paints where the button and the frame stand.
    SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT);
    const RECT bouton = plateforme::rect_twips(conception::joueurs::Valider.place, 96);
    EXPECT_EQ(GetPixel(hdc, bouton.left, bouton.top), pixel_du_fond(bouton.left, bouton.top));
    const RECT cadre = plateforme::rect_twips(conception::joueurs::Frame1.place, 96);
    EXPECT_EQ(GetPixel(hdc, cadre.left + 1, cadre.top + 1), GetSysColor(COLOR_INFOBK));
    SelectObject(hdc, ancienne);
    DeleteObject(image);
    DeleteDC(hdc);
    ReleaseDC(hwnd, ecran);
}

TEST_F(Plateforme, GridCellsLinesAndPaleGreenStrip)
{
    const RECT cellule = fenetre->grille().rectCellule(0, 0);
    EXPECT_EQ(pixel(numeros, cellule.left + 2, cellule.top + 2), GetSysColor(COLOR_WINDOW));
    // The grid lines belong to the cells: each takes the last column and the last row of its
    // cell's rectangle.
    EXPECT_EQ(pixel(numeros, cellule.right - 1, cellule.top + 3), RGB(192, 192, 192));
    EXPECT_EQ(pixel(numeros, cellule.left + 3, cellule.bottom - 1), RGB(192, 192, 192));
    RECT client{};
    GetClientRect(numeros, &client);
    const RECT derniere = fenetre->grille().rectCellule(4, 9);
    ASSERT_LT(derniere.right, client.right) << "the ten columns leave a strip on the right";
    EXPECT_EQ(pixel(numeros, client.right - 1, 5), RGB(192, 255, 192));
    EXPECT_EQ(pixel(numeros, 5, client.bottom - 1), RGB(192, 255, 192));
}

TEST_F(Plateforme, EveryNumberIsDrawnWholeInsideItsCell)
{
    // Text pixels in each half of the last cell: both digits of 49 show, neither is cut off.
    const RECT r = fenetre->grille().rectCellule(4, 9);
    // The cell is split down the middle to count the two digits apart. Its last row and column are
    // skipped as grid lines, and only pixels of exactly the text colour count, not smoothed edges.
    const int milieu = (r.left + r.right) / 2;
    int gauche = 0, droite = 0;
    for (int y = r.top; y < r.bottom - 1; ++y)
        for (int x = r.left; x < r.right - 1; ++x)
            if (pixel(numeros, x, y) == GetSysColor(COLOR_WINDOWTEXT))
                ++(x < milieu ? gauche : droite);
    EXPECT_GT(gauche, 10);
    EXPECT_GT(droite, 10);
    // And the digits stay off the grid lines.
    for (int y = r.top; y < r.bottom; ++y)
        EXPECT_NE(pixel(numeros, r.right - 1, y), GetSysColor(COLOR_WINDOWTEXT)) << y;
}

TEST_F(Plateforme, DragOverSeveralCellsPaintsThemInTheHighlightColours)
{
    // The drag runs from row 1, column 1 to row 2, column 3, and selects the rectangle between
    // them: two rows of three cells.
    glisser(11, 23);
    EXPECT_EQ(fenetre->grille().texteCourant(), L"11") << "the pressed cell stays current";
    UpdateWindow(numeros);
    traiter_messages();
    for (int n : {11, 12, 13, 21, 22, 23}) {
        const RECT r = fenetre->grille().rectCellule(n / 10, n % 10);
        EXPECT_EQ(pixel(numeros, r.left + 2, r.top + 2), GetSysColor(COLOR_HIGHLIGHT)) << n;
    }
    // The number 14 follows 13 in reading order but lies outside the rectangle, so it shows that
    // the selection does not run on to the end of the row.
    const RECT hors = fenetre->grille().rectCellule(1, 4);
    EXPECT_EQ(pixel(numeros, hors.left + 2, hors.top + 2), GetSysColor(COLOR_WINDOW));
    EXPECT_TRUE(texte(grille_jouee).empty()) << "a drag over several cells picks nothing";
}

} // namespace

namespace {

// ---- dots per inch and colour schemes ----------------------------------

TEST_F(Plateforme, AnotherMonitorsDpiPlacesEveryControlAndFontAnew)
{
    // WM_DPICHANGED carries a pointer to the suggested window rectangle. A local variable will do,
    // because SendMessageW returns only once the message has been handled.
    RECT suggere = {10, 10, 10 + 860, 10 + 680};
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggere));
    EXPECT_EQ(fenetre->ppp(), 144u);
    namespace c = conception::joueurs;
    for (const auto &[controle, place] :
         {std::pair{tirage, c::tirage.place}, std::pair{mel, c::mél.place},
          std::pair{grille_jouee, c::grille_jouée.place}, std::pair{numeros, c::numéros.place}}) {
        const RECT attendu = plateforme::rect_twips(place, 144);
        const RECT vu = place_dans_parent(controle);
        EXPECT_TRUE(EqualRect(&attendu, &vu)) << vu.left << ',' << vu.top;
    }
    LOGFONTW times{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(grille_jouee, WM_GETFONT, 0, 0)), sizeof times,
               &times);
    // 21 pixels at 96 make 31.5 at 144, expected here as 32.
    EXPECT_EQ(times.lfHeight, -32);
    EXPECT_EQ(fenetre->grille().rectCellule(0, 1).left, 40) << "400 twips at 144 dots per inch";
    // Back to 96: exactly the first layout again.
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&suggere));
    // The expected place is worked out from twips again, so a rounding left over from the passage
    // through 144 would show.
    const RECT attendu = plateforme::rect_twips(c::tirage.place, 96);
    const RECT vu = place_dans_parent(tirage);
    EXPECT_TRUE(EqualRect(&attendu, &vu));
}

TEST_F(Plateforme, GridRowsFillTheControlInTheSameShareAtEveryDpi)
{
    // The height of the five rows, and of the control, in pixels at `ppp` dots per inch.
    const auto mesurer = [this](UINT ppp) {
        RECT suggere = {10, 10, 10 + 1200, 10 + 1000};
        SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(ppp, ppp), reinterpret_cast<LPARAM>(&suggere));
        RECT client{}, controle{};
        GetClientRect(numeros, &client);
        // The height of the whole control, borders included, is what the share is taken of, while
        // the rows are measured inside the client area.
        GetWindowRect(numeros, &controle);
        const int rangees = fenetre->grille().rectCellule(4, 0).bottom;
        EXPECT_LE(rangees, client.bottom) << ppp << " dpi: the last row runs past the control";
        return std::pair{rangees, static_cast<int>(controle.bottom - controle.top)};
    };
    const auto [rangees_96, controle_96] = mesurer(96);
    for (UINT ppp : {120u, 144u, 192u}) {
        // Shares are compared, not pixels, with a tolerance of three pixels of this control's
        // height: five rows, each off by up to half a pixel, can add up to 2.5.
        const auto [rangees, controle] = mesurer(ppp);
        // Five rows rounded each to the pixel.
        EXPECT_NEAR(double(rangees) / controle, double(rangees_96) / controle_96, 3.0 / controle)
            << ppp << " dpi: rows " << rangees << " of " << controle << " px, against "
            << rangees_96 << " of " << controle_96 << " at 96";
    }
    // Brings the window back to 96 and checks once more that the rows fit there.
    mesurer(96);
}

TEST(Contraste, FollowsTheWcagRatioBothWays)
{
    struct Cas
    {
        // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminances: white on black
        // gives 1.05 / 0.05 = 21, and a colour on itself gives 1.
        COLORREF a, b;
        double ratio;
    } const cas[] = {{RGB(0, 0, 0), RGB(255, 255, 255), 21.0},
                     {RGB(119, 119, 119), RGB(255, 255, 255), 4.48},
                     {RGB(255, 255, 225), RGB(0, 0, 0), 20.64},
                     {RGB(51, 255, 153), RGB(51, 255, 153), 1.0}};
    for (const auto &c : cas) {
        // Each pair is tried in both orders, as the result must not depend on which colour is the
        // text. The colour is printed in hexadecimal with blue first, as COLORREF stores it.
        EXPECT_NEAR(plateforme::contraste(c.a, c.b), c.ratio, 0.01) << std::hex << c.a;
        EXPECT_NEAR(plateforme::contraste(c.b, c.a), c.ratio, 0.01) << std::hex << c.a;
    }
}

TEST(Schema, LabelsOverThePictureKeepADarkTextUnderALightTextScheme)
{
    const int element = COLOR_WINDOWTEXT;
    // SetSysColors changes the colour for the whole desktop and not just this process, so the
    // present one is kept to be put back at the end.
    const COLORREF avant = GetSysColor(element);
    struct Cas
    {
        // White and yellow are too light to read over the pale picture and give way to black; the
        // dark blue and black are kept as they are.
        COLORREF systeme, attendue;
    } const cas[] = {{RGB(255, 255, 255), RGB(0, 0, 0)},
                     {RGB(255, 255, 0), RGB(0, 0, 0)},
                     {RGB(0, 0, 80), RGB(0, 0, 80)},
                     {RGB(0, 0, 0), RGB(0, 0, 0)}};
    for (const auto &c : cas) {
        SetSysColors(1, &element, &c.systeme);
        // A failed EXPECT lets the loop go on, so the restoring call below is still reached; an
        // ASSERT would return before it.
        EXPECT_EQ(plateforme::texte_sur_fond(), c.attendue) << std::hex << c.systeme;
    }
    SetSysColors(1, &element, &avant);
}

} // namespace
