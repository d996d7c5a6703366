// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// From opening malvora.html to a grid that answers a click, in each browser, beside the floor: a
// bare page with one line of text, opened the same way until its text shows. Each pair runs in
// fresh pages of the same browser, one after the other; medians and their ratio are printed.
// Never pass or fail: the figures go to docs/performance.md.
//   node page_web.mjs malvora.html DOSSIER TOURS [browser...]
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { pathToFileURL } from 'node:url';

import { lancer } from '../tests/ui/web/navigateurs.mjs';

const [page_html, dossier, tours = '10', ...moteurs] = process.argv.slice(2);
const nue = path.join(dossier, 'nue.html');
writeFileSync(nue, '<!DOCTYPE html><html lang="fr"><head><meta charset="utf-8"><title>Malvora</title>' +
                   '</head><body><p id="ligne">Malvora</p></body></html>\n');
const CELLULE = '#joueurs-numéros [role=row]:first-child [role=gridcell]:first-child [role=checkbox]';

async function mesurer(navigateur, url, pret) {
    const page = await navigateur.page();
    try {
        const debut = performance.now();
        await page.aller(url);
        await pret(page);
        return performance.now() - debut;
    } finally {
        await page.fermer();
    }
}

const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
for (const moteur of moteurs.length ? moteurs : ['chromium', 'firefox', 'webkit']) {
    const navigateur = await lancer(moteur, dossier);
    const jeu = [], plancher = [];
    try {
        for (let i = 0; i < Number(tours); ++i) {
            jeu.push(await mesurer(navigateur, pathToFileURL(path.resolve(page_html)).href, async (page) => {
                await page.attendre(`document.querySelector('${CELLULE}') !== null`, 'the grid', 30000);
                await page.cliquer(CELLULE);
                await page.attendre("document.getElementById('joueurs-grille_jouée').textContent === '0 '",
                                    'the grid to answer', 30000);
            }));
            plancher.push(await mesurer(navigateur, pathToFileURL(nue).href, (page) =>
                page.attendre("document.getElementById('ligne')?.textContent === 'Malvora'", 'the text', 30000)));
        }
    } finally {
        await navigateur.fermer();
    }
    const j = mediane(jeu), p = mediane(plancher);
    console.log(`${moteur}: malvora.html ${j.toFixed(0)} ms, bare page ${p.toFixed(0)} ms, ` +
                `ratio ${(j / p).toFixed(2)} (medians of ${jeu.length})`);
}
