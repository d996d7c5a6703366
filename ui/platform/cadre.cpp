/*
 * Gives a group box a flat fill and an etched border through a proxy style that redraws the frame
 * primitive alone.
 */
#include "cadre.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// The frame's border as an etched line, leaving its background flat.
class StyleCadre : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *peintre,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, peintre, widget);
            return;
        }
        // The top line runs through the middle of the caption: a font 14 pixels high puts it 7
        // pixels down.
        const int haut = option->fontMetrics.height() / 2;
        const QRect bord = option->rect.adjusted(0, haut, -1, -1);
        qDrawShadeRect(peintre, bord, option->palette, true, 1, 0);
    }
};

} // namespace

Cadre::Cadre(const QString &titre, QWidget *parent)
    : QGroupBox(titre, parent)
{
    auto *style = new StyleCadre;
    // setStyle takes no ownership, so this parent deletes it.
    style->setParent(this); // the proxy lives as long as the frame
    setStyle(style);
    // Needed for the Window colour to be painted.
    setAutoFillBackground(true);
}

void Cadre::setCouleurFond(const QColor &couleur)
{
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, couleur);
    setPalette(couleurs);
}
