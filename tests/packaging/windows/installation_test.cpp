// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// The installer as a Windows user runs it, quietly, without administrator rights: what it puts in
// place, the game it installs, an upgrade over it, and an uninstall that leaves nothing behind.
// Runs under Wine in the tests' throwaway prefix.
#include "lancement.h"

#include <msi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Shared by the successive versions of the installer, while each version has its own product code.
// It must match the packages' upgrade code, or produits() would find nothing and the clean-up
// would do nothing.
constexpr wchar_t code_mise_a_jour[] = L"{5B0E8F7C-3D62-4C1A-9E57-8A41D2C6B390}";

// Returns an empty string when the folder cannot be found. The path is allocated by the shell and
// must be freed here even after a failure; CoTaskMemFree accepts null.
std::wstring dossier_connu(REFKNOWNFOLDERID id)
{
    PWSTR chemin = nullptr;
    std::wstring resultat;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &chemin)))
        resultat = chemin;
    CoTaskMemFree(chemin);
    return resultat;
}

std::filesystem::path dossier_jeu()
{
    return std::filesystem::path(dossier_connu(FOLDERID_LocalAppData)) / L"Programs" / L"Malvora";
}

std::filesystem::path raccourci()
{
    return std::filesystem::path(dossier_connu(FOLDERID_Programs)) / L"Malvora.lnk";
}

// The products installed with the game's upgrade code.
std::vector<std::wstring> produits()
{
    std::vector<std::wstring> codes;
    // A product code is a GUID in braces, 38 characters, plus the final zero.
    wchar_t code[39] = {};
    for (DWORD i = 0; MsiEnumRelatedProductsW(code_mise_a_jour, 0, i, code) == ERROR_SUCCESS; ++i)
        codes.emplace_back(code);
    return codes;
}

std::wstring info_produit(const std::wstring &code, const wchar_t *propriete)
{
    wchar_t valeur[MAX_PATH] = {};
    // Counted in characters, final zero included. A value too long for the buffer counts as a
    // failure and gives an empty string.
    DWORD taille = MAX_PATH;
    if (MsiGetProductInfoW(code.c_str(), propriete, valeur, &taille) != ERROR_SUCCESS)
        return {};
    return valeur;
}

// The product's "Apps & features" key: the user's for a per-user install; Wine keeps it with
// the machine's.
HKEY cle_desinstallation(const std::wstring &code)
{
    const std::wstring chemin = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + code;
    for (HKEY racine : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        HKEY cle = nullptr;
        // Asks for the 64-bit view of the registry, whatever the bitness of the test. The key is
        // returned open, and closing it is up to the caller.
        if (RegOpenKeyExW(racine, chemin.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &cle) ==
            ERROR_SUCCESS)
            return cle;
    }
    return nullptr;
}

std::wstring valeur_texte(HKEY cle, const wchar_t *nom)
{
    wchar_t valeur[MAX_PATH] = {};
    // In bytes here, unlike the character count that MsiGetProductInfoW takes.
    DWORD taille = sizeof valeur;
    // Accepts only a REG_SZ value, so an absent value and one of another type both read as empty.
    if (RegGetValueW(cle, nullptr, nom, RRF_RT_REG_SZ, nullptr, valeur, &taille) != ERROR_SUCCESS)
        return {};
    return valeur;
}

// Two paths to the same place, written alike but for case and a final separator.
bool meme_chemin(std::filesystem::path a, std::filesystem::path b)
{
    // Works on the text alone and never looks at the disk, so neither path has to exist.
    std::wstring x = a.lexically_normal().wstring(), y = b.lexically_normal().wstring();
    for (std::wstring *c : {&x, &y})
        while (!c->empty() && c->back() == L'\\')
            c->pop_back();
    return CompareStringOrdinal(x.c_str(), -1, y.c_str(), -1, TRUE) == CSTR_EQUAL;
}

bool cle_existe(HKEY racine, const wchar_t *chemin)
{
    HKEY cle = nullptr;
    if (RegOpenKeyExW(racine, chemin, 0, KEY_READ, &cle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(cle);
    return true;
}

long installer(const wchar_t *msi)
{
    // The quotes keep a path with spaces in one piece, and /qn runs the installer with no window
    // at all. The tests expect an exit code of 0.
    return executer(L"msiexec.exe /i \"" + chemin_windows(msi) + L"\" /qn");
}

long desinstaller(const std::wstring &code)
{
    return executer(L"msiexec.exe /x " + code + L" /qn");
}

class Installation : public testing::Test
{
public:
    void SetUp() override
    {
        // The shortcut is read through COM, which has to be started on this thread first; TearDown
        // ends it.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // The list is complete before the first removal, so uninstalling cannot upset an
        // enumeration in progress.
        for (const std::wstring &code : produits()) // left by a run that was cut short
            desinstaller(code);
        ASSERT_TRUE(produits().empty()) << "an earlier install cannot be removed";
    }

    void TearDown() override
    {
        // GoogleTest calls this even when an assertion has cut the test short, so a failure does
        // not leave the game installed for the next test.
        for (const std::wstring &code : produits())
            desinstaller(code);
        CoUninitialize();
    }
};

TEST_F(Installation, PutsTheGameItsShortcutAndItsEntryInPlaceForTheUserAlone)
{
    ASSERT_EQ(installer(MALVORA_MSI), 0);
    const std::filesystem::path exe = dossier_jeu() / L"malvora.exe";
    EXPECT_TRUE(std::filesystem::is_regular_file(exe)) << exe;
    EXPECT_TRUE(std::filesystem::is_regular_file(dossier_jeu() / L"LICENCE.txt"));
    // The notices that the runtime libraries linked into the program ask for.
    EXPECT_TRUE(std::filesystem::is_regular_file(dossier_jeu() / L"LICENCES-TIERS.txt"));

    // The program's own version is the installer's.
    DWORD inutile = 0;
    // A string used as a byte buffer of the size Windows asks for. It must outlive the lambda
    // below, which returns values read from inside it.
    std::string infos(GetFileVersionInfoSizeW(exe.c_str(), &inutile), '\0');
    ASSERT_TRUE(
        GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(infos.size()), infos.data()));
    const auto valeur = [&infos](const std::wstring &nom) -> std::wstring {
        wchar_t *texte = nullptr;
        UINT longueur = 0;
        // The block's name joins a language identifier and a code page in hexadecimal, and must
        // match the one in the program's resources.
        const std::wstring chemin = L"\\StringFileInfo\\040C04B0\\" + nom;
        // On success texte points into infos, so there is nothing to free. A missing entry gives
        // "(none)", which then shows up in the failure message.
        if (!VerQueryValueW(infos.data(), chemin.c_str(), reinterpret_cast<void **>(&texte),
                            &longueur))
            return L"(none)";
        return texte;
    };
    EXPECT_EQ(valeur(L"ProductVersion"), MALVORA_VERSION);
    // Who holds the copyright, as Explorer's Details tab shows it.
    EXPECT_EQ(valeur(L"LegalCopyright"), L"Copyright (c) 2026 The Malvora developers");
    EXPECT_EQ(valeur(L"CompanyName"), L"The Malvora developers");

    // The Start menu shortcut starts the game and shows its icon.
    IShellLinkW *lien = nullptr;
    ASSERT_TRUE(SUCCEEDED(
        CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&lien))));
    // A second interface on the same object: this one loads the file, the other reads what was
    // loaded, and each needs its own Release.
    IPersistFile *fichier = nullptr;
    ASSERT_TRUE(SUCCEEDED(lien->QueryInterface(IID_PPV_ARGS(&fichier))));
    ASSERT_TRUE(SUCCEEDED(fichier->Load(raccourci().c_str(), STGM_READ))) << raccourci();
    // Zeroed so that a failed read leaves empty paths, which the checks below reject.
    wchar_t cible[MAX_PATH] = {}, icone[MAX_PATH] = {};
    int index = 0;
    lien->GetPath(cible, MAX_PATH, nullptr, 0);
    lien->GetIconLocation(icone, MAX_PATH, &index);
    fichier->Release();
    lien->Release();
    EXPECT_TRUE(meme_chemin(cible, exe)) << cible;
    EXPECT_TRUE(std::filesystem::is_regular_file(icone)) << icone;

    // One "Apps & features" entry, with everything it shows.
    const std::vector<std::wstring> codes = produits();
    // Has to stop the test when it fails, since front() on an empty list is undefined.
    ASSERT_EQ(codes.size(), 1u);
    const std::wstring &code = codes.front();
    EXPECT_EQ(info_produit(code, INSTALLPROPERTY_INSTALLEDPRODUCTNAME), L"Malvora");
    EXPECT_EQ(info_produit(code, INSTALLPROPERTY_PUBLISHER), L"The Malvora developers");
    EXPECT_EQ(info_produit(code, INSTALLPROPERTY_VERSIONSTRING), MALVORA_VERSION);
    EXPECT_TRUE(std::filesystem::is_regular_file(info_produit(code, INSTALLPROPERTY_PRODUCTICON)))
        << "no product icon";
    const HKEY cle = cle_desinstallation(code);
    ASSERT_NE(cle, nullptr);
    EXPECT_EQ(valeur_texte(cle, L"DisplayName"), L"Malvora");
    EXPECT_EQ(valeur_texte(cle, L"Publisher"), L"The Malvora developers");
    EXPECT_EQ(valeur_texte(cle, L"DisplayVersion"), MALVORA_VERSION);
    const std::wstring emplacement = valeur_texte(cle, L"InstallLocation");
    EXPECT_TRUE(meme_chemin(emplacement, dossier_jeu())) << emplacement;
    // The leading zero makes a missing value read as 0 and fail the comparison, where std::stol
    // would throw on an empty string. It does not change a real size: "01234" is still 1234.
    EXPECT_GT(std::stol(L"0" + valeur_texte(cle, L"Size")), 500) << "size in KiB";
    RegCloseKey(cle);

    // The installed game starts on its entry window and ends with it.
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    PROCESS_INFORMATION processus{};
    // CreateProcessW may write to its command line, so it gets a modifiable string and not a
    // literal. The quotes protect any spaces in the path.
    std::wstring ligne = L"\"" + exe.wstring() + L"\"";
    ASSERT_TRUE(CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &demarrage, &processus));
    const HWND fenetre = fenetre_du_processus(processus.dwProcessId);
    EXPECT_NE(fenetre, nullptr);
    // Posting does not wait for an answer; the wait below gives the game up to 20 seconds to
    // close.
    if (fenetre)
        PostMessageW(fenetre, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(processus.hProcess, 20000), WAIT_OBJECT_0);
    // Starts at a value other than 0, so a failed query cannot pass for a normal exit.
    DWORD code_sortie = 99;
    GetExitCodeProcess(processus.hProcess, &code_sortie);
    EXPECT_EQ(code_sortie, 0u);
    // Has no effect on a game that has already ended. It matters after a timeout, when a process
    // still running would hold its program file during the uninstall.
    TerminateProcess(processus.hProcess, 99);
    CloseHandle(processus.hThread);
    CloseHandle(processus.hProcess);
}

TEST_F(Installation, TheSameVersionAgainChangesNothingAndANewerOneReplacesIt)
{
    ASSERT_EQ(installer(MALVORA_MSI), 0);
    const std::vector<std::wstring> premier = produits();
    // Installing the same package again must succeed and leave the same single product code.
    EXPECT_EQ(installer(MALVORA_MSI), 0);
    EXPECT_EQ(produits(), premier);

    ASSERT_EQ(installer(MALVORA_MSI_SUIVANT), 0);
    const std::vector<std::wstring> apres = produits();
    ASSERT_EQ(apres.size(), 1u) << "two entries side by side";
    // A newer version comes with a product code of its own, so a changed code shows that the
    // product was replaced and not merely repaired.
    EXPECT_NE(apres.front(), premier.front());
    EXPECT_EQ(info_produit(apres.front(), INSTALLPROPERTY_VERSIONSTRING),
              std::wstring(MALVORA_VERSION) + L".1");
    EXPECT_TRUE(std::filesystem::is_regular_file(dossier_jeu() / L"malvora.exe"));
    EXPECT_TRUE(std::filesystem::exists(raccourci()));
    EXPECT_EQ(cle_desinstallation(premier.front()), nullptr) << "the old entry is still there";
}

TEST_F(Installation, UninstallLeavesNothingBehind)
{
    // The Programs folder may have been there before the game. The uninstall must leave it as it
    // was found: kept if it existed, gone if the installer created it.
    const bool programmes_avant = std::filesystem::exists(dossier_jeu().parent_path());
    ASSERT_EQ(installer(MALVORA_MSI), 0);
    // Kept for the last check, because the code can no longer be looked up once the product is
    // gone.
    const std::vector<std::wstring> codes = produits();
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(desinstaller(codes.front()), 0);

    EXPECT_TRUE(produits().empty());
    EXPECT_FALSE(std::filesystem::exists(dossier_jeu())) << dossier_jeu();
    EXPECT_EQ(std::filesystem::exists(dossier_jeu().parent_path()), programmes_avant);
    EXPECT_FALSE(std::filesystem::exists(raccourci())) << raccourci();
    EXPECT_FALSE(cle_existe(HKEY_CURRENT_USER, L"Software\\Malvora"));
    EXPECT_EQ(cle_desinstallation(codes.front()), nullptr);
}

} // namespace
