// What a screen reader sees of the native windows through Active Accessibility, and what its
// "activate" does: the grid as a table of 50 cells named by their numbers, each cell's default
// action a click, the grid being entered and the draw read from their labels.
#include "outils.h"

#include <ole2.h>
#include <oleacc.h>

#include <algorithm>
#include <string>

namespace {

const std::vector<int> sept = {3, 9, 14, 22, 31, 40, 7};

VARIANT enfant(long id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::wstring nom(IAccessible *objet, long id)
{
    BSTR texte = nullptr;
    if (FAILED(objet->get_accName(enfant(id), &texte)) || !texte)
        return L"<none>";
    std::wstring resultat(texte, SysStringLen(texte));
    SysFreeString(texte);
    return resultat;
}

long role(IAccessible *objet, long id)
{
    VARIANT r;
    VariantInit(&r);
    return SUCCEEDED(objet->get_accRole(enfant(id), &r)) && r.vt == VT_I4 ? r.lVal : -1;
}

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
        ole = OleInitialize(nullptr);
        FenetreJoueurs::SetUp();
    }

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

    void TearDown() override
    {
        for (IAccessible *a : objets)
            a->Release();
        FenetreJoueurs::TearDown();
        if (SUCCEEDED(ole))
            OleUninitialize();
    }

    HRESULT ole = E_FAIL;
    std::vector<IAccessible *> objets;
};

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
    POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(numeros, &centre);
    VARIANT touche;
    ASSERT_EQ(grille->accHitTest(centre.x, centre.y, &touche), S_OK);
    EXPECT_EQ(touche.lVal, 24);
    ASSERT_EQ(grille->accSelect(SELFLAG_TAKEFOCUS, enfant(24)), S_OK);
    EXPECT_EQ(GetFocus(), numeros);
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

    for (int n : sept) {
        EXPECT_EQ(grille->accDoDefaultAction(enfant(n + 1)), S_OK);
        traiter_messages();
        EXPECT_EQ(fenetre->grille().indexCourant(), n) << "the cell becomes current";
    }
    EXPECT_EQ(texte(grille_jouee), L"3 9 14 22 31 40 - 7");
    IAccessible *etiquette = objet(grille_jouee);
    ASSERT_NE(etiquette, nullptr);
    EXPECT_EQ(nom(etiquette, CHILDID_SELF), L"3 9 14 22 31 40 - 7") << "the reader reads the grid";

    const BoiteVue boite = cliquer_et_lire([&] {
        grille->accDoDefaultAction(enfant(9));
        traiter_messages();
    });
    EXPECT_TRUE(boite.vue);
    EXPECT_EQ(boite.titre, L"Erreur");
    EXPECT_EQ(texte(grille_jouee), L"3 9 14 22 31 40 - 7");
}

// The windows whose name changed, as a reader's event hook hears of them.
std::vector<HWND> renommees;

void CALLBACK ecouter(HWINEVENTHOOK, DWORD, HWND fenetre, LONG, LONG, DWORD, DWORD)
{
    renommees.push_back(fenetre);
}

TEST_F(Accessible, ReadersHearTheGridAndTheDrawChange)
{
    renommees.clear();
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
    UnhookWinEvent(crochet);
    EXPECT_NE(std::find(renommees.begin(), renommees.end(), resultat(gagnants::id_tirage)),
              renommees.end());
    IAccessible *tirage_lu = objet(resultat(gagnants::id_tirage));
    ASSERT_NE(tirage_lu, nullptr);
    EXPECT_EQ(nom(tirage_lu, CHILDID_SELF), texte_tirage(tirage_prevu(42)));
}

} // namespace
