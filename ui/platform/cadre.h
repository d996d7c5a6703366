#pragma once

#include <QGroupBox>

// A group frame: its caption over an etched border, filled with one flat background colour.
class Cadre : public QGroupBox
{
    Q_OBJECT

public:
    Cadre(const QString &titre, QWidget *parent);

    void setCouleurFond(const QColor &couleur);
};
