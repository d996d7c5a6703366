/*
 * Gives the windows their shared title, icon, font and painted background.
 */
#include "fenetre.h"

#include "plateforme.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

// Loaded on first use, because a QPixmap needs the application object to exist.
const QPixmap &fond()
{
    static const QPixmap image(QStringLiteral(":/fond.bmp"));
    return image;
}

const QIcon &icone()
{
    static const QIcon icone = [] {
        QIcon i;
        i.addFile(QStringLiteral(":/icone-16.png"), QSize(16, 16));
        i.addFile(QStringLiteral(":/icone-32.png"), QSize(32, 32));
        return i;
    }();
    return icone;
}

} // namespace

// Controls created later as children inherit this font.
Fenetre::Fenetre(const QString &nom, int largeur_twips, int hauteur_twips)
{
    setObjectName(nom);
    setWindowTitle(QStringLiteral("Malvora"));
    setWindowIcon(icone());
    setFont(plateforme::police_dialogue());
    resize(plateforme::pixels(largeur_twips), plateforme::pixels(hauteur_twips));
}

void Fenetre::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    // Fills what the picture, drawn at its own size, leaves uncovered.
    peintre.fillRect(rect(), palette().button());
    peintre.drawPixmap(0, 0, fond());
}
