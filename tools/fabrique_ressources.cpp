// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Draws the program's pictures into a folder: the background fond.bmp, the same picture at twice
// the size for high-density screens fond@2x.bmp, both again as PNG for the page (fond.png,
// fond@2x.png: the same pixels, a fraction of the bytes), the window icons icone-16.png and icone-32.png,
// the same two in the Windows icon malvora.ico, and the desktop's icon theme entries under
// hicolor/.
// Usage: fabrique_ressources FOLDER
#include "icone.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <array>
#include <cstdint>

namespace {

constexpr int largeur = 600;
constexpr int hauteur = 500;
constexpr QRgb vert_pale = qRgb(0xCC, 0xFF, 0xCC);
constexpr QRgb vert_vif = qRgb(0x33, 0xFF, 0x99);
constexpr QSize taille_euro(50, 71);

// Left edges of the seven columns of euro signs.
constexpr std::array<int, 7> colonnes = {22, 103, 185, 266, 346, 427, 507};
// Top edges of the five rows in the seventh column.
constexpr std::array<int, 5> lignes = {15, 111, 201, 297, 391};

// The first two columns sit one pixel lower than the seventh, the next four two pixels lower.
int decalage(int colonne)
{
    return colonne < 2 ? 1 : colonne < 6 ? 2 : 0;
}

// The euro sign, drawn for this program in units of 1/10 pixel inside its 50 × 71 box (x to the
// right, y down): a C between two ellipses, the inner one set to the right so that the stroke is
// thickest on the left and thins towards the arms, as in a bold serif letter; both arms cut upright
// at the box's right edge; two bars across it that stand out on the left. Only + - * / on fixed
// numbers, so that the pictures are the same bytes wherever they are drawn.
struct Ellipse
{
    double cx, cy, rx, ry;
};
constexpr Ellipse exterieur{290, 355, 260, 355};
constexpr Ellipse interieur{330, 355, 200, 280};
constexpr double coupe = 500;                            // where both arms of the C end
constexpr double barres_gauche = 0, barres_droite = 380; // both bars, left to right
constexpr std::array<std::array<double, 2>, 2> barres = {{{252, 314}, {396, 458}}}; // top, bottom

// A cubic Bézier curve: its start, two control points and its end.
using Bezier = std::array<QPointF, 4>;

// The quarter of `e` from its rightmost point up to its top, within 0.03 % of the true ellipse.
Bezier quart_haut_droit(const Ellipse &e)
{
    constexpr double k = 0.5522847498307936; // 4/3 (√2 − 1)
    return {QPointF(e.cx + e.rx, e.cy), QPointF(e.cx + e.rx, e.cy - k * e.ry),
            QPointF(e.cx + k * e.rx, e.cy - e.ry), QPointF(e.cx, e.cy - e.ry)};
}

// The part of `b` from parameter t to its end (de Casteljau).
Bezier fin_depuis(const Bezier &b, double t)
{
    const auto entre = [t](QPointF p, QPointF q) { return p + (q - p) * t; };
    const QPointF a = entre(b[0], b[1]), m = entre(b[1], b[2]), c = entre(b[2], b[3]);
    const QPointF d = entre(a, m), e = entre(m, c);
    return {entre(d, e), e, c, b[3]};
}

// The parameter where `b`, whose x falls steadily from start to end, crosses x, by halving.
double parametre_en_x(const Bezier &b, double x)
{
    double debut = 0, fin = 1;
    for (int i = 0; i < 60; ++i) {
        const double t = (debut + fin) / 2;
        (fin_depuis(b, t)[0].x() > x ? debut : fin) = t;
    }
    return (debut + fin) / 2;
}

// The arc of `e` from where it crosses x = coupe above its centre, over the top and the left side,
// down to the same place below, as Béziers: the cut upper quarter, the next two quarters, then the
// cut lower quarter, run from start to end.
std::array<Bezier, 4> arc_du_c(const Ellipse &e)
{
    const Bezier haut_droit = quart_haut_droit(e);
    const Bezier debut = fin_depuis(haut_droit, parametre_en_x(haut_droit, coupe));
    // The other quarters are that one mirrored about the centre's vertical, then its horizontal.
    const auto miroir = [&e](QPointF p, bool gauche, bool bas) {
        return QPointF(gauche ? 2 * e.cx - p.x() : p.x(), bas ? 2 * e.cy - p.y() : p.y());
    };
    const auto quart = [&](const Bezier &b, bool gauche, bool bas, bool retourne) {
        Bezier q;
        for (int i = 0; i < 4; ++i)
            q[i] = miroir(b[retourne ? 3 - i : i], gauche, bas);
        return q;
    };
    return {debut, quart(haut_droit, true, false, true), quart(haut_droit, true, true, false),
            quart(debut, false, true, true)};
}

// A bold upright euro sign filling the box exactly.
QPainterPath euro(QRectF boite)
{
    QPainterPath glyphe;
    glyphe.setFillRule(Qt::WindingFill);
    // The C: the outer arc, across the lower cut, the inner arc backwards, across the upper cut.
    const auto dehors = arc_du_c(exterieur), dedans = arc_du_c(interieur);
    glyphe.moveTo(dehors[0][0]);
    for (const Bezier &b : dehors)
        glyphe.cubicTo(b[1], b[2], b[3]);
    glyphe.lineTo(dedans[3][3]);
    for (auto b = dedans.rbegin(); b != dedans.rend(); ++b)
        glyphe.cubicTo((*b)[2], (*b)[1], (*b)[0]);
    glyphe.closeSubpath();
    // The bars, turning the same way as the C, so that where they cross it stays filled.
    for (const auto &[haut, bas] : barres) {
        glyphe.moveTo(barres_gauche, haut);
        glyphe.lineTo(barres_gauche, bas);
        glyphe.lineTo(barres_droite, bas);
        glyphe.lineTo(barres_droite, haut);
        glyphe.closeSubpath();
    }
    QTransform vers_boite;
    vers_boite.translate(boite.left(), boite.top());
    vers_boite.scale(boite.width() / 500, boite.height() / 710);
    return vers_boite.map(glyphe);
}

// Coverage of the euro signs, 0 (pale background) to 255 (bright green), pixel by pixel, with
// `echelle` device pixels to a pixel of the design.
QImage couverture(int echelle)
{
    QImage masque(largeur * echelle, hauteur * echelle, QImage::Format_RGB32);
    masque.fill(Qt::black);
    QPainter peintre(&masque);
    peintre.scale(echelle, echelle);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(Qt::white);
    for (int c = 0; c < int(colonnes.size()); ++c)
        for (int haut : lignes)
            peintre.drawPath(euro(QRectF(QPointF(colonnes[c], haut + decalage(c)), taille_euro)));
    return masque;
}

void ecrire16(QByteArray &octets, std::uint16_t v)
{
    octets.append(char(v & 0xFF)).append(char(v >> 8));
}

void ecrire32(QByteArray &octets, std::uint32_t v)
{
    ecrire16(octets, std::uint16_t(v & 0xFFFF));
    ecrire16(octets, std::uint16_t(v >> 16));
}

// An uncompressed bottom-up 8-bit device-independent bitmap with a 256-colour palette running
// from the pale background to the bright green, so that anti-aliased edges keep their shades.
QByteArray bmp_fond(int echelle)
{
    const int l = largeur * echelle, h = hauteur * echelle;
    constexpr std::uint32_t entete = 14 + 40 + 256 * 4;
    const std::uint32_t taille_pixels = l * h; // rows of 600 or 1200 bytes need no padding
    QByteArray octets;
    octets.append("BM");
    ecrire32(octets, entete + taille_pixels);
    ecrire32(octets, 0);
    ecrire32(octets, entete);

    ecrire32(octets, 40);
    ecrire32(octets, l);
    ecrire32(octets, h);
    ecrire16(octets, 1);
    ecrire16(octets, 8);
    ecrire32(octets, 0); // no compression
    ecrire32(octets, taille_pixels);
    ecrire32(octets, 3780 * echelle); // 96 dots per inch a design pixel, in dots per metre
    ecrire32(octets, 3780 * echelle);
    ecrire32(octets, 256);
    ecrire32(octets, 0);

    for (int i = 0; i < 256; ++i) {
        const auto melange = [i](int fond, int encre) {
            return char(fond + (encre - fond) * i / 255);
        };
        octets.append(melange(qBlue(vert_pale), qBlue(vert_vif)));
        octets.append(melange(qGreen(vert_pale), qGreen(vert_vif)));
        octets.append(melange(qRed(vert_pale), qRed(vert_vif)));
        octets.append(char(0));
    }

    const QImage masque = couverture(echelle);
    for (int y = h - 1; y >= 0; --y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(masque.constScanLine(y));
        for (int x = 0; x < l; ++x)
            octets.append(char(qRed(ligne[x])));
    }
    return octets;
}

QImage image_icone(int cote)
{
    QImage image(cote, cote, QImage::Format_ARGB32);
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x)
            image.setPixel(x, y, icone::pixel(cote, x, y));
    return image;
}

// A Windows icon holding the 16 and 32 pixel pictures, 32 bits a pixel with their mask.
QByteArray ico()
{
    constexpr std::array<int, 2> cotes = {16, 32};
    QByteArray octets;
    ecrire16(octets, 0);
    ecrire16(octets, 1); // an icon
    ecrire16(octets, std::uint16_t(cotes.size()));
    std::uint32_t position = 6 + 16 * std::uint32_t(cotes.size());
    QList<QByteArray> images;
    for (int cote : cotes) {
        QByteArray image;
        const std::uint32_t pas_masque = (cote + 31) / 32 * 4;
        ecrire32(image, 40);
        ecrire32(image, cote);
        ecrire32(image, 2 * cote); // the colours, then the mask
        ecrire16(image, 1);
        ecrire16(image, 32);
        ecrire32(image, 0);
        ecrire32(image, cote * cote * 4 + pas_masque * cote);
        for (int i = 0; i < 4; ++i)
            ecrire32(image, 0);
        for (int y = cote - 1; y >= 0; --y)
            for (int x = 0; x < cote; ++x)
                ecrire32(image, icone::pixel(cote, x, y)); // little-endian ARGB is BGRA
        for (int y = cote - 1; y >= 0; --y) {
            QByteArray ligne(pas_masque, '\0');
            for (int x = 0; x < cote; ++x)
                if ((icone::pixel(cote, x, y) >> 24) == 0)
                    ligne[x / 8] = char(ligne[x / 8] | (0x80 >> (x % 8)));
            image.append(ligne);
        }
        octets.append(char(cote)).append(char(cote)).append(char(0)).append(char(0));
        ecrire16(octets, 1);
        ecrire16(octets, 32);
        ecrire32(octets, std::uint32_t(image.size()));
        ecrire32(octets, position);
        position += std::uint32_t(image.size());
        images.append(image);
    }
    for (const QByteArray &image : images)
        octets.append(image);
    return octets;
}

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

// hicolor/<size>/apps/<id>.png at the sizes desktops look for, and hicolor/scalable/apps/<id>.svg.
bool ecrire_icones_bureau(const QDir &dossier)
{
    const QString nom = QStringLiteral(MALVORA_IDENTIFIANT);
    for (int cote : {16, 32, 48, 64, 128, 256}) {
        const QString sous = QStringLiteral("hicolor/%1x%1/apps").arg(cote);
        if (!dossier.mkpath(sous) ||
            !image_icone(cote).save(dossier.filePath(sous + u'/' + nom + QStringLiteral(".png"))))
            return false;
    }
    return dossier.mkpath(QStringLiteral("hicolor/scalable/apps")) &&
           ecrire(dossier.filePath(QStringLiteral("hicolor/scalable/apps/") + nom +
                                   QStringLiteral(".svg")),
                  QByteArray::fromStdString(icone::svg()));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTextStream erreur(stderr);
    if (argc != 2) {
        erreur << "usage: fabrique_ressources FOLDER\n";
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    if (!ecrire(dossier.filePath(QStringLiteral("fond.bmp")), bmp_fond(1)) ||
        !ecrire(dossier.filePath(QStringLiteral("fond@2x.bmp")), bmp_fond(2)) ||
        !QImage::fromData(bmp_fond(1), "BMP").save(dossier.filePath(QStringLiteral("fond.png"))) ||
        !QImage::fromData(bmp_fond(2), "BMP")
             .save(dossier.filePath(QStringLiteral("fond@2x.png"))) ||
        !image_icone(16).save(dossier.filePath(QStringLiteral("icone-16.png"))) ||
        !image_icone(32).save(dossier.filePath(QStringLiteral("icone-32.png"))) ||
        !ecrire(dossier.filePath(QStringLiteral("malvora.ico")), ico()) ||
        !ecrire_icones_bureau(dossier)) {
        erreur << "cannot write into " << dossier.absolutePath() << '\n';
        return 1;
    }
    return 0;
}
