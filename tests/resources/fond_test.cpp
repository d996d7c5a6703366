// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// The background picture as stored: an uncompressed 8-bit palettized bitmap of 600 × 500.
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

std::uint32_t lire32(const QByteArray &octets, int position)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(octets[position + i]);
    return v;
}

TEST(Fond, StoredAsAnUncompressedEightBitBitmapWithAFullPalette)
{
    QFile fichier(QStringLiteral(":/fond.bmp"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    ASSERT_EQ(octets.size(), 301078);
    EXPECT_EQ(octets.left(2), QByteArray("BM"));
    EXPECT_EQ(lire32(octets, 2), 301078u);
    EXPECT_EQ(lire32(octets, 10), 1078u); // pixels after the 256-colour palette
    EXPECT_EQ(lire32(octets, 18), 600u);
    EXPECT_EQ(lire32(octets, 22), 500u);                  // bottom-up rows
    EXPECT_EQ(static_cast<std::uint8_t>(octets[28]), 8u); // bits per pixel
    EXPECT_EQ(lire32(octets, 30), 0u);                    // no compression
}

// Centre of the euro sign in column c (0 to 6) and row r (0 to 4).
QPoint centre(int c, int r)
{
    constexpr std::array<int, 7> gauche = {22, 103, 185, 266, 346, 427, 507};
    constexpr std::array<int, 5> haut = {15, 111, 201, 297, 391};
    const int decalage = c < 2 ? 1 : c < 6 ? 2 : 0;
    return {gauche[c], haut[r] + decalage};
}

TEST(Fond, PaleGreenWithThirtyFiveBrightEurosInTheirBoxes)
{
    const QImage fond(QStringLiteral(":/fond.bmp"));
    ASSERT_EQ(fond.size(), QSize(600, 500));
    const QColor pale(0xCC, 0xFF, 0xCC), vif(0x33, 0xFF, 0x99);
    EXPECT_EQ(fond.pixelColor(0, 0), pale);
    EXPECT_EQ(fond.pixelColor(599, 499), pale);

    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 5; ++r) {
            const QRect boite(centre(c, r), QSize(50, 71));
            int vifs = 0;
            for (int x = boite.left(); x <= boite.right(); ++x)
                for (int y = boite.top(); y <= boite.bottom(); ++y)
                    vifs += fond.pixelColor(x, y) == vif;
            EXPECT_GT(vifs, 600) << "euro " << c << ',' << r;
            // The glyph fills its box: ink on its left and right edges and top and bottom rows.
            auto encre_sur = [&](QPoint a, QPoint b) {
                for (QPoint p = a; p.x() <= b.x() && p.y() <= b.y();
                     p += (a.x() == b.x() ? QPoint(0, 1) : QPoint(1, 0)))
                    if (fond.pixelColor(p) != pale)
                        return true;
                return false;
            };
            EXPECT_TRUE(encre_sur(boite.topLeft(), boite.bottomLeft()));
            EXPECT_TRUE(encre_sur(boite.topRight(), boite.bottomRight()));
            EXPECT_TRUE(encre_sur(boite.topLeft(), boite.topRight()));
            EXPECT_TRUE(encre_sur(boite.bottomLeft(), boite.bottomRight()));
            // Nothing outside the box: the pixel column just left of it and the row above are pale.
            for (int y = boite.top(); y <= boite.bottom(); ++y)
                EXPECT_EQ(fond.pixelColor(boite.left() - 1, y), pale);
            for (int x = boite.left(); x <= boite.right(); ++x)
                EXPECT_EQ(fond.pixelColor(x, boite.top() - 1), pale);
        }
}

} // namespace
