// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Converts pictures to PNG: the native windows' screenshots, taken as BMP under Wine.
// Usage: en_png IN.bmp OUT.png [IN.bmp OUT.png ...]
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 3 || argc % 2 == 0) {
        QTextStream(stderr) << "usage: en_png IN.bmp OUT.png [IN.bmp OUT.png ...]\n";
        return 2;
    }
    for (int i = 1; i < argc; i += 2) {
        const QImage image(QString::fromLocal8Bit(argv[i]));
        if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[i + 1]))) {
            QTextStream(stderr) << "cannot convert " << argv[i] << '\n';
            return 1;
        }
    }
    return 0;
}
