// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/fenetre.h"

#include "icone.h"
#include "platform/accessibilite.h"
#include "platform/plateforme.h"

#include <QApplication>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QResource>

#include <cstring>

namespace {

std::uint32_t lire32(const uchar *octets)
{
    return octets[0] | octets[1] << 8 | octets[2] << 16 | std::uint32_t(octets[3]) << 24;
}

// The program's own picture format: an uncompressed bottom-up 8-bit device-independent bitmap
// with a full palette, kept indexed as it is stored. A null image for anything else.
QImage lire_bmp(const uchar *octets, qint64 taille)
{
    constexpr qint64 entete = 14 + 40 + 256 * 4;
    if (taille < entete || std::memcmp(octets, "BM", 2) != 0)
        return {};
    const std::uint32_t debut = lire32(octets + 10);
    const auto largeur = static_cast<std::int32_t>(lire32(octets + 18));
    const auto hauteur = static_cast<std::int32_t>(lire32(octets + 22));
    const int bits = octets[28] | octets[29] << 8;
    const qint64 pas = (qint64(largeur) + 3) / 4 * 4;
    if (bits != 8 || lire32(octets + 30) != 0 || largeur <= 0 || hauteur <= 0 || largeur > 4096 ||
        hauteur > 4096 || debut < entete || debut + pas * hauteur > taille)
        return {};

    QList<QRgb> couleurs(256);
    for (int i = 0; i < 256; ++i) {
        const uchar *bgra = octets + 54 + 4 * i;
        couleurs[i] = qRgb(bgra[2], bgra[1], bgra[0]);
    }
    QImage image(largeur, hauteur, QImage::Format_Indexed8);
    image.setColorTable(couleurs);
    for (int y = 0; y < hauteur; ++y)
        std::memcpy(image.scanLine(y), octets + debut + pas * (hauteur - 1 - y), largeur);
    return image;
}

QImage lire_fond(const QString &nom)
{
    const QResource ressource(nom);
    return lire_bmp(ressource.data(), ressource.size());
}

// The background for a screen's device pixel ratio: drawn twice as fine above 1, read on first
// use only. Either covers the same 600 × 500 logical pixels.
const QImage &fond(qreal ratio)
{
    if (ratio > 1) {
        static const QImage fin = [] {
            QImage image = lire_fond(QStringLiteral(":/fond@2x.bmp"));
            image.setDevicePixelRatio(2);
            return image;
        }();
        return fin;
    }
    static const QImage simple = lire_fond(QStringLiteral(":/fond.bmp"));
    return simple;
}

QPixmap pixmap_icone(int cote)
{
    QImage image(cote, cote, QImage::Format_ARGB32);
    for (int y = 0; y < cote; ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < cote; ++x)
            ligne[x] = icone::pixel(cote, x, y);
    }
    return QPixmap::fromImage(image);
}

} // namespace

Fenetre::Fenetre(const QString &nom, int largeur_twips, int hauteur_twips)
{
    accessibilite::installer(); // before anything asks for the window's interface
    // The dialog font is the program's own: what takes no font from a window takes it too, and
    // the desktop's default font, never shown, is never loaded.
    static const bool police_du_programme = [] {
        QApplication::setFont(plateforme::police_dialogue());
        return true;
    }();
    Q_UNUSED(police_du_programme);
    setObjectName(nom);
    setWindowTitle(plateforme::texte(conception::titre));
    setPalette(plateforme::palette_claire(QApplication::palette()));
    static const QIcon icone = [] {
        QIcon i(pixmap_icone(16));
        i.addPixmap(pixmap_icone(32));
        return i;
    }();
    setWindowIcon(icone);
    setFont(plateforme::police_dialogue());
    resize(plateforme::pixels(largeur_twips), plateforme::pixels(hauteur_twips));
}

bool Fenetre::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        setPalette(plateforme::palette_claire(QApplication::palette()));
    return QWidget::event(event);
}

void Fenetre::paintEvent(QPaintEvent *event)
{
    QPainter peintre(this);
    const QRect zone = event->rect();
    peintre.fillRect(zone, palette().button());
    const QImage &image = fond(devicePixelRatioF());
    const qreal ratio = image.devicePixelRatio();
    const QRect visible = zone & QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
    if (visible.isEmpty())
        return;
    // Only the exposed part, turned into 32-bit pixels here rather than by the painter, which
    // would convert the whole picture, in threads.
    const QRect source(visible.topLeft() * ratio, visible.size() * ratio);
    QImage partie(source.size(), QImage::Format_RGB32);
    const QList<QRgb> couleurs = image.colorTable();
    for (int y = 0; y < source.height(); ++y) {
        const uchar *indices = image.constScanLine(source.top() + y) + source.left();
        auto *ligne = reinterpret_cast<QRgb *>(partie.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            ligne[x] = couleurs[indices[x]];
    }
    partie.setDevicePixelRatio(ratio);
    peintre.drawImage(QRectF(visible), partie);
}

bool Fenetre::bloquee() const
{
    const QWidget *modale = QApplication::activeModalWidget();
    return modale && modale != this;
}
