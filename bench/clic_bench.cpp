// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// A click on a number through the real entry window, offscreen: press and release on a cell,
// the handler, the grid text; "Corriger" between two clicks, untimed, keeps the grid from filling.
#include "entry/joueurs.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_ClicSurUnNumero(benchmark::State &state)
{
    joueurs fenetre;
    fenetre.show();
    if (!QTest::qWaitForWindowExposed(&fenetre)) {
        state.SkipWithError("the window never showed");
        return;
    }
    auto *numeros = fenetre.findChild<QTableWidget *>(QStringLiteral("numéros"));
    auto *corriger = fenetre.findChild<QPushButton *>(QStringLiteral("Corriger"));
    int n = 0;
    for (auto _ : state) {
        const QPoint centre = numeros->visualRect(numeros->model()->index(n / 10, n % 10)).center();
        const auto debut = std::chrono::steady_clock::now();
        QTest::mouseClick(numeros->viewport(), Qt::LeftButton, {}, centre);
        const auto fin = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(fin - debut).count());
        QTest::mouseClick(corriger, Qt::LeftButton);
        n = (n + 17) % 50;
    }
}
BENCHMARK(BM_ClicSurUnNumero)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
