// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// The resources that malvora.rc builds into the program, read back as Windows reads them.
#include "ressources.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Copies a resource of the running program, since the null module means the executable itself. The
// type comes before the name here, the reverse of FindResourceW. A resource that isn't found gives
// an empty string, which callers must rule out before reading the bytes.
std::string ressource(const wchar_t *type, const wchar_t *nom)
{
    const HRSRC trouvee = FindResourceW(nullptr, nom, type);
    if (!trouvee)
        return {};
    // The locked bytes belong to the loaded module, so nothing is freed. The explicit size matters
    // because binary resources contain zero bytes.
    const auto *octets = static_cast<const char *>(LockResource(LoadResource(nullptr, trouvee)));
    return std::string(octets, SizeofResource(nullptr, trouvee));
}

TEST(Ressources, ManifestAsksForCommonControls6AndPerMonitorDpiAwareness)
{
    const std::string manifeste = ressource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    ASSERT_FALSE(manifeste.empty());
    EXPECT_NE(manifeste.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    EXPECT_NE(manifeste.find(">PerMonitorV2"), std::string::npos);
    // And Windows applied it: the common controls come from version 6's side-by-side assembly.
    wchar_t chemin[MAX_PATH] = {};
    // Were comctl32.dll not loaded, the null handle would yield the executable's own path and the
    // search below would fail.
    GetModuleFileNameW(GetModuleHandleW(L"comctl32.dll"), chemin, MAX_PATH);
    std::wstring minuscules(chemin);
    CharLowerW(minuscules.data());
    EXPECT_NE(minuscules.find(L"common-controls_6595b64144ccf1df_6.0."), std::wstring::npos)
        << std::string(minuscules.begin(), minuscules.end());
}

TEST(Ressources, IconHoldsThe16And32PixelPictures)
{
    const std::string groupe = ressource(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_MALVORA));
    ASSERT_FALSE(groupe.empty());
    for (int cote : {16, 32}) {
        auto *octets = reinterpret_cast<PBYTE>(const_cast<char *>(groupe.data()));
        // The lookup settles for the nearest size: without a 32 pixel picture it would return the
        // 16 pixel one, which the width check below then catches.
        const int id = LookupIconIdFromDirectoryEx(octets, TRUE, cote, cote, LR_DEFAULTCOLOR);
        const std::string image = ressource(RT_ICON, MAKEINTRESOURCEW(id));
        ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER)) << cote;
        BITMAPINFOHEADER entete{};
        std::memcpy(&entete, image.data(), sizeof entete);
        EXPECT_EQ(entete.biWidth, cote);
        EXPECT_EQ(entete.biHeight, 2 * cote) << "the colours, then the mask";
        EXPECT_EQ(entete.biBitCount, 32);
    }
}

TEST(Ressources, VersionNamesTheProgram)
{
    const std::string version = ressource(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
    ASSERT_FALSE(version.empty());
    // Version strings are stored as UTF-16; passing the length keeps the search going past their
    // terminating zeros.
    const std::wstring texte(reinterpret_cast<const wchar_t *>(version.data()),
                             version.size() / sizeof(wchar_t));
    EXPECT_NE(texte.find(L"malvora.exe"), std::wstring::npos);
    EXPECT_NE(texte.find(L"Malvora"), std::wstring::npos);
}

TEST(Ressources, BackgroundIs600By500At8BitsAPixel)
{
    // LR_CREATEDIBSECTION keeps the resource's own 8-bit format instead of converting it to the
    // screen's.
    const auto fond =
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_FOND),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(fond, nullptr);
    DIBSECTION infos{};
    // GetObjectW fills a whole DIBSECTION only for such a bitmap; for another it returns the
    // smaller size of a BITMAP.
    ASSERT_EQ(GetObjectW(fond, sizeof infos, &infos), int(sizeof infos));
    EXPECT_EQ(infos.dsBmih.biWidth, 600);
    // The sign of biHeight only gives the row order, so either is accepted.
    EXPECT_EQ(std::abs(infos.dsBmih.biHeight), 500);
    EXPECT_EQ(infos.dsBmih.biBitCount, 8);
    DeleteObject(fond);
}

} // namespace
