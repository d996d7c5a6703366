// Draws the program's pictures into a folder: the background fond.bmp, the same picture at twice
// the size for high-density screens fond@2x.bmp, the window icons icone-16.png and icone-32.png,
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

// The euro sign of Liberation Serif Bold 1.07.4 (SIL Open Font License 1.1) at 200 pixels to the
// em, in 1/128 pixel, y down from the baseline: each contour begins with its first point, then runs
// through straight lines and quadratic curves (end point, then control point). Kept here, not read
// from the installed font, so that the pictures stay the same whatever version of it is installed.
enum Forme { Debut, Droite, Courbe };
struct Trait
{
    Forme forme;
    QPoint point;
    QPoint controle = {};
};
constexpr Trait contour_euro[] = {
    {Debut, {326, -7426}},
    {Droite, {1700, -7426}},
    {Courbe, {1682, -7838}, {1688, -7600}},
    {Courbe, {1676, -8262}, {1676, -8076}},
    {Courbe, {1676, -8731}, {1676, -8512}},
    {Courbe, {1700, -9226}, {1676, -8950}},
    {Droite, {326, -9226}},
    {Droite, {326, -10488}},
    {Droite, {1800, -10488}},
    {Courbe, {3800, -15375}, {2188, -13800}},
    {Courbe, {8162, -16950}, {5412, -16950}},
    {Courbe, {9344, -16925}, {8812, -16950}},
    {Courbe, {10351, -16844}, {9876, -16900}},
    {Courbe, {11282, -16713}, {10826, -16788}},
    {Courbe, {12238, -16538}, {11738, -16638}},
    {Droite, {12288, -12976}},
    {Droite, {11176, -12976}},
    {Droite, {10826, -14850}},
    {Courbe, {9732, -15450}, {10326, -15238}},
    {Courbe, {8476, -15662}, {9138, -15662}},
    {Courbe, {7331, -15387}, {7850, -15662}},
    {Courbe, {6412, -14494}, {6812, -15112}},
    {Courbe, {5744, -12894}, {6012, -13876}},
    {Courbe, {5376, -10488}, {5476, -11912}},
    {Droite, {8926, -10488}},
    {Droite, {8926, -9226}},
    {Droite, {5338, -9226}},
    {Courbe, {5300, -8338}, {5300, -8850}},
    {Courbe, {5306, -7851}, {5300, -8126}},
    {Courbe, {5338, -7426}, {5312, -7576}},
    {Droite, {8926, -7426}},
    {Droite, {8926, -6162}},
    {Droite, {5376, -6162}},
    {Courbe, {6444, -2300}, {5588, -3562}},
    {Courbe, {8576, -1038}, {7300, -1038}},
    {Courbe, {10069, -1338}, {9450, -1038}},
    {Courbe, {11050, -2038}, {10688, -1638}},
    {Droite, {11400, -4100}},
    {Droite, {12512, -4100}},
    {Droite, {12462, -376}},
    {Courbe, {10600, 62}, {11650, -126}},
    {Courbe, {8262, 250}, {9550, 250}},
    {Courbe, {5750, -181}, {6862, 250}},
    {Courbe, {3825, -1431}, {4638, -612}},
    {Courbe, {2500, -3444}, {3012, -2250}},
    {Courbe, {1800, -6162}, {1988, -4638}},
    {Droite, {326, -6162}},
    {Droite, {326, -7426}},
};

// A bold upright euro sign filling the box exactly.
QPainterPath euro(QRectF boite)
{
    const auto en_pixels = [](QPoint p) { return QPointF(p.x() / 128.0, p.y() / 128.0); };
    QPainterPath glyphe;
    for (const Trait &trait : contour_euro) {
        switch (trait.forme) {
        case Debut:
            glyphe.moveTo(en_pixels(trait.point));
            break;
        case Droite:
            glyphe.lineTo(en_pixels(trait.point));
            break;
        case Courbe:
            glyphe.quadTo(en_pixels(trait.controle), en_pixels(trait.point));
            break;
        }
    }
    const QRectF bornes = glyphe.boundingRect();
    QTransform vers_boite;
    vers_boite.translate(boite.left(), boite.top());
    vers_boite.scale(boite.width() / bornes.width(), boite.height() / bornes.height());
    vers_boite.translate(-bornes.left(), -bornes.top());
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
        !image_icone(16).save(dossier.filePath(QStringLiteral("icone-16.png"))) ||
        !image_icone(32).save(dossier.filePath(QStringLiteral("icone-32.png"))) ||
        !ecrire(dossier.filePath(QStringLiteral("malvora.ico")), ico()) ||
        !ecrire_icones_bureau(dossier)) {
        erreur << "cannot write into " << dossier.absolutePath() << '\n';
        return 1;
    }
    return 0;
}
