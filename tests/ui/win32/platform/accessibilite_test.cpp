// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// What a screen reader sees of the native windows through Active Accessibility, and what its
// "activate" does: the grid as a table of 50 cells named by their numbers, each cell's default
// action a click, the grid being entered and the draw read from their labels.
#include "outils.h"

#include <ole2.h>
#include <oleacc.h>

#include <algorithm>
#include <string>

namespace {

// In picking order, not sorted: the label shows the first six as picked and puts the seventh after
// a dash, so these read "3 9 14 22 31 40 - 7".
const std::vector<int> sept = {3, 9, 14, 22, 31, 40, 7};

std::wstring nom(IAccessible *objet, long id)
{
    BSTR texte = nullptr;
    if (FAILED(objet->get_accName(enfant(id), &texte)) || !texte)
        return L"<none>";
    // A BSTR carries its own length and belongs to the caller, so the text is copied whole before
    // the string is freed.
    std::wstring resultat(texte, SysStringLen(texte));
    SysFreeString(texte);
    return resultat;
}

// Gives -1 when the call fails or the role doesn't come as a number; an accessible object may also
// answer with a string, which these tests don't accept.
long role(IAccessible *objet, long id)
{
    VARIANT r;
    VariantInit(&r);
    return SUCCEEDED(objet->get_accRole(enfant(id), &r)) && r.vt == VT_I4 ? r.lVal : -1;
}

// The state is a set of bits: callers mask the ones they check, since others may be set beside
// them. A failed call gives -1, as for the role.
long etat(IAccessible *objet, long id)
{
    VARIANT e;
    VariantInit(&e);
    return SUCCEEDED(objet->get_accState(enfant(id), &e)) && e.vt == VT_I4 ? e.lVal : -1;
}

// The object a reader gets for a window's client area, as it asks for it.
class Accessible : public FenetreJoueurs
{
public:
    // As the program's own start-up does.
    void SetUp() override
    {
        // Comes before the window is created. The result is kept because only a successful call,
        // S_FALSE included, has to be balanced by OleUninitialize.
        ole = OleInitialize(nullptr);
        FenetreJoueurs::SetUp();
    }

    // The fixture keeps the reference and releases it in TearDown, so a test must not release the
    // object itself. On failure it returns null after recording the error, hence the ASSERT_NE
    // that follows in the tests.
    IAccessible *objet(HWND controle)
    {
        IAccessible *a = nullptr;
        EXPECT_EQ(AccessibleObjectFromWindow(controle, OBJID_CLIENT, __uuidof(IAccessible),
                                             reinterpret_cast<void **>(&a)),
                  S_OK);
        if (a)
            objets.push_back(a);
        return a;
    }

    // The order matters: the objects are released while their windows still exist, then the window
    // goes, and OLE is closed last because no COM reference may be released after it.
    void TearDown() override
    {
        for (IAccessible *a : objets)
            a->Release();
        FenetreJoueurs::TearDown();
        if (SUCCEEDED(ole))
            OleUninitialize();
    }

    // Starts as a failure so that TearDown leaves OLE alone if SetUp never reached OleInitialize.
    HRESULT ole = E_FAIL;
    std::vector<IAccessible *> objets;
};

// Child ids start at 1, since 0 is CHILDID_SELF, the grid itself. The cell of number n is
// therefore child n + 1: number 0 is child 1 and number 49 is child 50.
TEST_F(Accessible, GridIsATableOfFiftyCellsNamedByTheirNumbersWithoutHeaders)
{
    IAccessible *grille = objet(numeros);
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(role(grille, CHILDID_SELF), ROLE_SYSTEM_TABLE);
    EXPECT_EQ(nom(grille, CHILDID_SELF), L"Choix des numéros");
    long nombre = 0;
    ASSERT_EQ(grille->get_accChildCount(&nombre), S_OK);
    ASSERT_EQ(nombre, 50);
    for (long id = 1; id <= 50; ++id) {
        EXPECT_EQ(nom(grille, id), std::to_wstring(id - 1)) << id;
        EXPECT_EQ(role(grille, id), ROLE_SYSTEM_CELL) << id;
    }
    EXPECT_NE(grille->get_accName(enfant(51), nullptr), S_OK) << "a 51st cell";

    // The cell under a point, and the current cell once a reader selects it.
    const RECT r = fenetre->grille().rectCellule(2, 3);
    // accHitTest takes screen coordinates, while rectCellule gives them within the grid, hence the
    // conversion below.
    POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(numeros, &centre);
    VARIANT touche;
    ASSERT_EQ(grille->accHitTest(centre.x, centre.y, &touche), S_OK);
    // Row 2, column 3 holds number 2 * 10 + 3 = 23, which is child 24.
    EXPECT_EQ(touche.lVal, 24);
    ASSERT_EQ(grille->accSelect(SELFLAG_TAKEFOCUS, enfant(24)), S_OK);
    EXPECT_EQ(GetFocus(), numeros);
    // Both bits are compared at once, so one without the other fails; the remaining state bits are
    // ignored.
    EXPECT_EQ(etat(grille, 24) & (STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED),
              STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(etat(grille, 25) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(texte(grille_jouee), L"") << "selecting is not picking";
}

TEST_F(Accessible, ActivatingCellsPicksTheirNumbersAndAnEighthBringsTheRefusal)
{
    IAccessible *grille = objet(numeros);
    ASSERT_NE(grille, nullptr);
    BSTR action = nullptr;
    ASSERT_EQ(grille->get_accDefaultAction(enfant(1), &action), S_OK);
    EXPECT_STREQ(action, L"Cliquer");
    SysFreeString(action);

    // Activates each cell through its child id, so number 3 goes through child 4, and runs the
    // queued messages before looking at the result. indexCourant() counts from 0 and so equals the
    // number, not the child id.
    for (int n : sept) {
        EXPECT_EQ(grille->accDoDefaultAction(enfant(n + 1)), S_OK);
        traiter_messages();
        EXPECT_EQ(fenetre->grille().indexCourant(), n) << "the cell becomes current";
    }
    EXPECT_EQ(texte(grille_jouee), L"3 9 14 22 31 40 - 7");
    IAccessible *etiquette = objet(grille_jouee);
    ASSERT_NE(etiquette, nullptr);
    EXPECT_EQ(nom(etiquette, CHILDID_SELF), L"3 9 14 22 31 40 - 7") << "the reader reads the grid";

    // Child 9 is number 8, which is not among the seven picked. The messages run inside the lambda
    // because the box catcher lives only as long as the action: a box opening later would go to
    // the fixture's own catcher and fail the test in TearDown.
    const BoiteVue boite = cliquer_et_lire([&] {
        grille->accDoDefaultAction(enfant(9));
        traiter_messages();
    });
    EXPECT_TRUE(boite.vue);
    EXPECT_EQ(boite.titre, plateforme::utf16(conception::titre_erreur));
    EXPECT_EQ(texte(grille_jouee), L"3 9 14 22 31 40 - 7");
}

// The windows whose name changed, as a reader's event hook hears of them.
std::vector<HWND> renommees;

// A hook callback receives no user pointer, so it writes to a global. Windows calls it on the
// thread that set the hook, while that thread handles its messages, so no lock is needed.
void CALLBACK ecouter(HWINEVENTHOOK, DWORD, HWND fenetre, LONG, LONG, DWORD, DWORD)
{
    renommees.push_back(fenetre);
}

TEST_F(Accessible, ReadersHearTheGridAndTheDrawChange)
{
    // The list outlives each test, so what an earlier run left must go first.
    renommees.clear();
    // Out-of-context events arrive through this thread's message queue: nothing reaches the list
    // until traiter_messages() runs. The process id keeps other programs' renamed windows out.
    const HWINEVENTHOOK crochet =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, ecouter,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(crochet, nullptr);
    IAccessible *grille = objet(numeros);
    ASSERT_NE(grille, nullptr);
    grille->accDoDefaultAction(enfant(12));
    traiter_messages();
    EXPECT_NE(std::find(renommees.begin(), renommees.end(), grille_jouee), renommees.end());

    cliquer(tirage);
    traiter_messages();
    // Unhooked only after the messages have run, or events still waiting would be lost.
    UnhookWinEvent(crochet);
    EXPECT_NE(std::find(renommees.begin(), renommees.end(), resultat(gagnants::id_tirage)),
              renommees.end());
    // The results window exists only once a draw has been made, so its controls can't be looked up
    // any earlier.
    IAccessible *tirage_lu = objet(resultat(gagnants::id_tirage));
    ASSERT_NE(tirage_lu, nullptr);
    // SetUp stops the clock at 42, which makes the draw predictable. The label keeps the trailing
    // space that texte_tirage() adds, unlike the spoken alerts further down.
    EXPECT_EQ(nom(tirage_lu, CHILDID_SELF), texte_tirage(tirage_prevu(42)));
}

// What a reader's event hook hears: each event with the window and child it names.
struct Evenement
{
    DWORD type;
    HWND fenetre;
    LONG objet, enfant;
};
// Shared by every Oreille, and emptied when one is made, so only one should live at a time.
std::vector<Evenement> entendus;

void CALLBACK tout_ecouter(HWINEVENTHOOK, DWORD type, HWND fenetre, LONG objet, LONG enfant, DWORD,
                           DWORD)
{
    entendus.push_back({type, fenetre, objet, enfant});
}

// Listens to one kind of event of this process while it lives.
class Oreille
{
public:
    // The same type is given as both ends of the event range, which limits the hook to that one
    // kind.
    explicit Oreille(DWORD type)
        : crochet(SetWinEventHook(type, type, nullptr, tout_ecouter, GetCurrentProcessId(), 0,
                                  WINEVENT_OUTOFCONTEXT))
    {
        entendus.clear();
        EXPECT_NE(crochet, nullptr);
    }
    ~Oreille() { UnhookWinEvent(crochet); }

    // What was heard since the last call, once the messages queued meanwhile have run.
    std::vector<Evenement> entendu()
    {
        // The pending events are delivered first, then the list is handed over and left empty, so
        // each call reports only what is new.
        traiter_messages();
        return std::exchange(entendus, {});
    }

private:
    HWINEVENTHOOK crochet;
};

// The alerts heard, as a reader reads them: each one's role and name.
std::vector<std::wstring> alertes(const std::vector<Evenement> &evenements)
{
    std::vector<std::wstring> lues;
    for (const Evenement &e : evenements) {
        IAccessible *objet = nullptr;
        VARIANT enfant_lu;
        VariantInit(&enfant_lu);
        // An event whose object can't be obtained is passed over and leaves no entry in the
        // result.
        if (FAILED(AccessibleObjectFromEvent(e.fenetre, e.objet, e.enfant, &objet, &enfant_lu)))
            continue;
        // The event may name the object itself or one of its children; enfant_lu says which, and
        // both role and name are asked with it.
        const long r = role(objet, enfant_lu.lVal);
        // Something other than an alert is kept as "<role N>" instead of being dropped, so it
        // still counts and shows up in the failure message.
        lues.push_back(r == ROLE_SYSTEM_ALERT ? nom(objet, enfant_lu.lVal)
                                              : L"<role " + std::to_wstring(r) + L">");
        objet->Release();
    }
    return lues;
}

// The numbers come out in ascending order whatever the order of picking, so expected lists must be
// sorted too.
std::vector<long> cochees(IAccessible *grille)
{
    std::vector<long> numeros;
    for (long id = 1; id <= 50; ++id)
        if (etat(grille, id) & STATE_SYSTEM_CHECKED)
            numeros.push_back(id - 1);
    return numeros;
}

TEST_F(Accessible, PickedCellsAreCheckedUntilTheGridEmptiesAndReadersHearEachChange)
{
    IAccessible *grille = objet(numeros);
    ASSERT_NE(grille, nullptr);
    Oreille oreille(EVENT_OBJECT_STATECHANGE);
    // Takes the events heard since the last call and keeps the grid's own, as child ids. They are
    // sorted because their order isn't checked, but duplicates stay, so a cell announced twice
    // makes the comparison fail.
    const auto cellules_changees = [&] {
        std::vector<long> ids;
        for (const Evenement &e : oreille.entendu())
            if (e.fenetre == numeros && e.objet == OBJID_CLIENT)
                ids.push_back(e.enfant);
        std::sort(ids.begin(), ids.end());
        return ids;
    };

    for (int n : {3, 9, 14}) {
        grille->accDoDefaultAction(enfant(n + 1));
        traiter_messages();
        EXPECT_EQ(cellules_changees(), std::vector<long>{n + 1}) << n;
    }
    EXPECT_EQ(cochees(grille), (std::vector<long>{3, 9, 14}));

    cliquer(corriger);
    // Taking back removes the last number picked, 14, whose cell is child 15.
    EXPECT_EQ(cellules_changees(), std::vector<long>{15});
    EXPECT_EQ(cochees(grille), (std::vector<long>{3, 9}));

    cliquer(hasard);
    std::vector<long> tires;
    // Reads the numbers back from the label. The dash becomes a space, so "40 - 7" turns into 40
    // and 7 with three spaces between them. The outer loop runs just once, over the one prepared
    // string.
    for (const std::wstring &n : std::vector<std::wstring>{[&] {
             std::wstring t = texte(grille_jouee);
             std::replace(t.begin(), t.end(), L'-', L' ');
             return t;
         }()})
        for (size_t debut = 0, fin; debut < n.size(); debut = fin + 1) {
            fin = n.find(L' ', debut);
            // The last number may have no space after it; it then runs to the end of the text, and
            // the next start lies past the end and stops the loop.
            if (fin == std::wstring::npos)
                fin = n.size();
            // Neighbouring spaces give empty pieces, which std::stol would reject with an
            // exception.
            if (fin > debut)
                tires.push_back(std::stol(n.substr(debut, fin - debut)));
        }
    std::sort(tires.begin(), tires.end());
    ASSERT_EQ(tires.size(), 7u);
    EXPECT_EQ(cochees(grille), tires) << "the random grid replaces the picked numbers";
    // Discards the events of the random grid, so that the seven counted below come from the
    // registration alone.
    cellules_changees();

    taper(L"anne@exemple.invalid");
    cliquer(valider);
    EXPECT_TRUE(cochees(grille).empty()) << "the next player starts with an empty grid";
    EXPECT_EQ(cellules_changees().size(), 7u);

    cliquer_numeros({5, 6});
    cellules_changees();
    cliquer(tirage);
    EXPECT_TRUE(cochees(grille).empty()) << "the draw drops the grid being entered";
    // Numbers 5 and 6 are children 6 and 7.
    EXPECT_EQ(cellules_changees(), (std::vector<long>{6, 7}));
}

// An action, and the alert a reader is to present after it.
struct CasAnnonce
{
    // Also becomes the end of the test's name, so it may hold only letters, digits and
    // underscores.
    const char *nom;
    // `avant` sets the scene before anyone listens; only what `action` causes is heard.
    std::function<void(FenetreJoueurs &)> avant, action;
    std::function<std::wstring(FenetreJoueurs &)> attendue; // empty: no alert
};

void PrintTo(const CasAnnonce &cas, std::ostream *os)
{
    *os << cas.nom;
}

class Annonces : public Accessible, public testing::WithParamInterface<CasAnnonce>
{
};

TEST_P(Annonces, EachActionIsPresentedOnceAsAnAlertWithoutMovingTheFocus)
{
    GetParam().avant(*this);
    traiter_messages();
    // Made after the preparation's messages have run, so that its alerts aren't counted with the
    // action's.
    Oreille oreille(EVENT_SYSTEM_ALERT);
    const BoiteVue boite = cliquer_et_lire([&] { GetParam().action(*this); });
    const std::vector<Evenement> evenements = oreille.entendu();
    const std::vector<std::wstring> lues = alertes(evenements);
    // Worked out after the action, because the random case reads its expected text from the label
    // the action has just filled.
    const std::wstring attendue = GetParam().attendue ? GetParam().attendue(*this) : L"";
    if (attendue.empty()) {
        // The message, and with it lues.front(), is evaluated only if the check fails, that is
        // when the list isn't empty.
        EXPECT_TRUE(lues.empty()) << plateforme::utf8(lues.front());
        EXPECT_TRUE(boite.vue) << "a refusal is read from its box";
        return;
    }
    EXPECT_FALSE(boite.vue);
    // Must stop the test on failure: the lines below take the first element of both lists.
    ASSERT_EQ(lues.size(), 1u);
    EXPECT_EQ(lues.front(), attendue);
    EXPECT_NE(GetFocus(), evenements.front().fenetre) << "the alert never takes the focus";
    // Enabled and a tab stop together would let the Tab key land on it; either one alone is
    // accepted.
    EXPECT_FALSE(IsWindowEnabled(evenements.front().fenetre) &&
                 (GetWindowLongW(evenements.front().fenetre, GWL_STYLE) & WS_TABSTOP));
    RECT place{};
    GetClientRect(evenements.front().fenetre, &place);
    EXPECT_TRUE(IsRectEmpty(&place)) << "nothing of it shows";
}

const auto rien = [](FenetreJoueurs &) {};

INSTANTIATE_TEST_SUITE_P(
    Actions, Annonces,
    testing::Values(
        CasAnnonce{"pickSaysTheNumberAndTheGrid",
                   [](FenetreJoueurs &f) {
                       // With fewer than seven numbers the label ends in a space, so the expected
                       // alert does as well; the full grid in the next case has none.
                       f.cliquer_numeros({3, 9});
                   },
                   [](FenetreJoueurs &f) { f.cliquer_numero(14); },
                   [](FenetreJoueurs &) { return std::wstring(L"14. Grille : 3 9 14 "); }},
        CasAnnonce{
            "seventhPickSaysTheDash",
            [](FenetreJoueurs &f) {
                f.cliquer_numeros({3, 9, 14, 22, 31, 40});
            },
            [](FenetreJoueurs &f) { f.cliquer_numero(7); },
            [](FenetreJoueurs &) { return std::wstring(L"7. Grille : 3 9 14 22 31 40 - 7"); }},
        CasAnnonce{"takeBackSaysTheGridLeft",
                   [](FenetreJoueurs &f) {
                       f.cliquer_numeros({3, 9});
                   },
                   [](FenetreJoueurs &f) { f.cliquer(f.corriger); },
                   [](FenetreJoueurs &) { return std::wstring(L"Grille : 3 "); }},
        CasAnnonce{"takeBackOfTheLastNumberSaysTheGridIsEmpty",
                   [](FenetreJoueurs &f) { f.cliquer_numero(3); },
                   [](FenetreJoueurs &f) { f.cliquer(f.corriger); },
                   [](FenetreJoueurs &) { return std::wstring(L"Grille vide"); }},
        CasAnnonce{"randomGridSaysTheGrid", rien, [](FenetreJoueurs &f) { f.cliquer(f.hasard); },
                   [](FenetreJoueurs &f) { return L"Grille : " + texte(f.grille_jouee); }},
        CasAnnonce{"registrationSaysTheNewLine",
                   [](FenetreJoueurs &f) {
                       f.taper(L"anne@exemple.invalid");
                       f.cliquer_numeros({3, 9, 14, 22, 31, 40, 7});
                   },
                   [](FenetreJoueurs &f) { f.cliquer(f.valider); },
                   [](FenetreJoueurs &) {
                       return std::wstring(
                           L"Liste des joueurs : anne@exemple.invalid : 3 9 14 22 31 40 - 7");
                   }},
        CasAnnonce{"drawWithoutWinnersSaysSo", rien, [](FenetreJoueurs &f) { f.cliquer(f.tirage); },
                   [](FenetreJoueurs &) {
                       return L"Tirage : " + texte_tirage_dit(tirage_prevu(42)) +
                              L". Aucun gagnant.";
                   }},
        CasAnnonce{"drawSaysItsWinners",
                   [](FenetreJoueurs &f) {
                       // The second value is how many drawn numbers the player's grid holds. Three
                       // bring 1 € and four bring 10 €, while bruno's single one wins nothing, so
                       // the alert counts 2 winners and leaves him out.
                       for (auto [mel, trouves] : {std::pair{L"anne", 3}, std::pair{L"bruno", 1},
                                                   std::pair{L"chloé", 4}}) {
                           f.taper(mel);
                           f.cliquer_numeros(grille_avec(tirage_prevu(42), trouves));
                           f.cliquer(f.valider);
                       }
                   },
                   [](FenetreJoueurs &f) { f.cliquer(f.tirage); },
                   [](FenetreJoueurs &) {
                       // Uses the form without the trailing space, so that the full stop directly
                       // follows the last number.
                       return L"Tirage : " + texte_tirage_dit(tirage_prevu(42)) +
                              L". 2 gagnants : anne : 1 € ; chloé : 10 €.";
                   }},
        CasAnnonce{"refusalIsLeftToItsBox", rien, [](FenetreJoueurs &f) { f.cliquer(f.corriger); },
                   nullptr}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(Accessible, ListsGiveTheFocusToALineThatTheArrowsMoveToEveryOther)
{
    for (const wchar_t *m : {L"anne", L"bruno", L"chloé"}) {
        taper(m);
        cliquer(hasard);
        cliquer(valider);
    }
    EXPECT_EQ(SendMessageW(liste, LB_GETCARETINDEX, 0, 0), 0) << "the first line has the focus";
    EXPECT_EQ(SendMessageW(liste, LB_GETCURSEL, 0, 0), LB_ERR) << "nothing is selected";

    // The arrows go from it to every other line and back.
    SetFocus(liste);
    std::vector<LRESULT> atteintes;
    for (const WPARAM touche : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP, VK_UP, VK_UP}) {
        SendMessageW(liste, WM_KEYDOWN, touche, 0);
        atteintes.push_back(SendMessageW(liste, LB_GETCARETINDEX, 0, 0));
    }
    for (LRESULT ligne : {1, 2})
        EXPECT_NE(std::find(atteintes.begin(), atteintes.end(), ligne), atteintes.end()) << ligne;
    EXPECT_EQ(atteintes.back(), 0);
}

TEST_F(Accessible, ResultsWindowSaysWhatItIsBeyondItsCaption)
{
    cliquer(tirage);
    ASSERT_NE(resultats(), nullptr);
    IAccessible *fenetre_lue = objet(resultats());
    ASSERT_NE(fenetre_lue, nullptr);
    BSTR description = nullptr;
    // The description is separate from the name, which stays the window's caption, checked below.
    ASSERT_EQ(fenetre_lue->get_accDescription(enfant(CHILDID_SELF), &description), S_OK);
    EXPECT_STREQ(description, L"Résultats du tirage");
    SysFreeString(description);
    EXPECT_EQ(nom(fenetre_lue, CHILDID_SELF), L"Malvora");
    long enfants = 0;
    EXPECT_EQ(fenetre_lue->get_accChildCount(&enfants), S_OK);
    EXPECT_GE(enfants, 5) << "its controls stay reachable";
}

} // namespace
