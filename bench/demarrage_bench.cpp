// Start-up to the first paint and peak memory of the entry window, against the floor of a bare
// window with one line of text: each iteration starts both probes one after the other, so the
// pairs share the machine's state, and the medians of their ratios are reported.
// Usage: demarrage_bench [--benchmark_min_time=SECONDS]; the probes sit next to it. The platform
// (offscreen, xcb under Xvfb) is the caller's QT_QPA_PLATFORM.
// The native Windows probes run under Wine instead when MALVORA_SONDES names their folder and
// MALVORA_LANCEUR the program that starts them (cmake/wine/lancer, with WINEPREFIX set).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::filesystem::path dossier;
std::string lanceur; // empty: the probes start by themselves
std::string suffixe; // ".exe" for the Windows probes

struct Mesure
{
    double secondes;
    double kio; // peak resident set
};

Mesure lancer(const std::string &sonde)
{
    const std::string chemin = (dossier / (sonde + suffixe)).string();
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
        const Mesure nu = lancer(lanceur.empty() ? "sonde_nue" : "sonde_win32_nue");
        const Mesure jeu = lancer(lanceur.empty() ? "sonde_joueurs" : "sonde_win32_joueurs");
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

} // namespace

int main(int argc, char *argv[])
{
    dossier = std::filesystem::canonical("/proc/self/exe").parent_path();
    if (const char *sondes = std::getenv("MALVORA_SONDES"); sondes && *sondes) {
        dossier = std::filesystem::absolute(sondes);
        const char *programme = std::getenv("MALVORA_LANCEUR");
        lanceur = programme ? std::filesystem::absolute(programme).string() : "wine";
        suffixe = ".exe";
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
