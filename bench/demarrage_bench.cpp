// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Start-up to the first paint and peak memory of the entry window, against the floor of a bare
// window with one line of text: each iteration starts both probes one after the other, so the
// pairs share the machine's state, and the medians of their ratios are reported. The same pair
// counted in instructions by callgrind, which the machine's load cannot move (Linux probes only).
// Usage: demarrage_bench [--benchmark_min_time=SECONDS]; the probes sit next to it. The platform
// (offscreen, xcb under Xvfb) is the caller's QT_QPA_PLATFORM.
// The native Windows probes run under Wine instead when MALVORA_SONDES names their folder and
// MALVORA_LANCEUR the program that starts them (cmake/wine/lancer, with WINEPREFIX set). Alone,
// MALVORA_LANCEUR starts the Linux probes of another architecture (qemu-user's emulator); their
// instructions are then not counted, callgrind reading only the build machine's own programs.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::filesystem::path dossier;
std::string lanceur;  // empty: the probes start by themselves
bool windows = false; // the Windows probes, sonde_win32_*.exe

struct Mesure
{
    double secondes;
    double kio; // peak resident set
};

Mesure lancer(const std::string &sonde)
{
    const std::string chemin = (dossier / (windows ? sonde + ".exe" : sonde)).string();
    const auto debut = std::chrono::steady_clock::now();
    const pid_t enfant = fork();
    if (enfant == 0) {
        if (lanceur.empty())
            execl(chemin.c_str(), chemin.c_str(), static_cast<char *>(nullptr));
        else
            execl(lanceur.c_str(), lanceur.c_str(), chemin.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int statut = 0;
    rusage usage{};
    wait4(enfant, &statut, 0, &usage);
    const auto fin = std::chrono::steady_clock::now();
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        return {-1, -1};
    return {std::chrono::duration<double>(fin - debut).count(),
            static_cast<double>(usage.ru_maxrss)};
}

double mediane(std::vector<double> valeurs)
{
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t n = valeurs.size();
    return n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

void BM_DemarrageContrePlancher(benchmark::State &state)
{
    std::vector<double> temps_jeu, temps_nu, memoire_jeu, memoire_nu;
    for (auto _ : state) {
        const Mesure nu = lancer(windows ? "sonde_win32_nue" : "sonde_nue");
        const Mesure jeu = lancer(windows ? "sonde_win32_joueurs" : "sonde_joueurs");
        if (nu.secondes < 0 || jeu.secondes < 0) {
            state.SkipWithError("a probe failed to start (is there a display?)");
            return;
        }
        temps_nu.push_back(nu.secondes);
        temps_jeu.push_back(jeu.secondes);
        memoire_nu.push_back(nu.kio);
        memoire_jeu.push_back(jeu.kio);
    }
    state.counters["joueurs_ms"] = mediane(temps_jeu) * 1e3;
    state.counters["plancher_ms"] = mediane(temps_nu) * 1e3;
    state.counters["rapport_temps"] = mediane(temps_jeu) / mediane(temps_nu);
    state.counters["joueurs_Mio"] = mediane(memoire_jeu) / 1024;
    state.counters["plancher_Mio"] = mediane(memoire_nu) / 1024;
    state.counters["rapport_memoire"] = mediane(memoire_jeu) / mediane(memoire_nu);
}
BENCHMARK(BM_DemarrageContrePlancher)->Unit(benchmark::kMillisecond)->UseRealTime();

// The instructions a probe runs from its start to its end, counted by callgrind: the same count
// for the same binaries whatever else the machine does. -1 if valgrind or the probe failed.
double instructions(const std::string &sonde)
{
    const std::filesystem::path journal =
        std::filesystem::temp_directory_path() /
        ("malvora-" + sonde + "-" + std::to_string(getpid()) + ".callgrind");
    const std::string chemin = (dossier / sonde).string();
    const std::string option_journal = "--log-file=" + journal.string();
    const pid_t enfant = fork();
    if (enfant == 0) {
        execlp("valgrind", "valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
               option_journal.c_str(), chemin.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int statut = 0;
    waitpid(enfant, &statut, 0);
    std::ifstream lu(journal);
    std::string ligne;
    double compte = -1;
    while (std::getline(lu, ligne))
        if (const auto ou = ligne.find("Collected : "); ou != std::string::npos)
            compte = std::stod(ligne.substr(ou + 12));
    std::filesystem::remove(journal);
    return WIFEXITED(statut) && WEXITSTATUS(statut) == 0 ? compte : -1;
}

// The same pair counted in instructions: one run each is exact, so there is one iteration.
void BM_InstructionsContrePlancher(benchmark::State &state)
{
    for (auto _ : state) {
        const double nu = instructions("sonde_nue");
        const double jeu = instructions("sonde_joueurs");
        if (nu < 0 || jeu < 0) {
            state.SkipWithError("callgrind could not count a probe (is valgrind installed?)");
            return;
        }
        state.counters["joueurs_Minstr"] = jeu / 1e6;
        state.counters["plancher_Minstr"] = nu / 1e6;
        state.counters["rapport_instructions"] = jeu / nu;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    dossier = std::filesystem::canonical("/proc/self/exe").parent_path();
    const char *programme = std::getenv("MALVORA_LANCEUR");
    if (programme && *programme)
        lanceur = std::filesystem::absolute(programme).string();
    if (const char *sondes = std::getenv("MALVORA_SONDES"); sondes && *sondes) {
        dossier = std::filesystem::absolute(sondes);
        windows = true;
        if (lanceur.empty())
            lanceur = "wine";
    }
    if (lanceur.empty())
        benchmark::RegisterBenchmark("BM_InstructionsContrePlancher", BM_InstructionsContrePlancher)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
