// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// From opening malvora.html to its first paint, and to a grid that answers a click, in each
// browser, beside the floor: a bare page with one line of text, opened the same way. All are read
// off the page's own clock, from the start of its navigation: the first paint with content; for
// the grid, the later of the mark « malvora-prete », set once the program listens (a real click
// then checks that the grid answers), and that paint. Where an engine does not report paints
// (WebKitGTK), the first animation frame after the load stands in for the paint, on both pages
// alike.
// Each pair runs in fresh pages of the same browser, one after the other; medians and their
// ratios are printed. Never pass or fail: the figures go to docs/performance.md.
//   node page_web.mjs malvora.html DOSSIER TOURS [browser...]
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { lancer } from '../tests/ui/web/navigateurs.mjs';

const [page_html, dossier, tours = '10', ...moteurs] = process.argv.slice(2);
const nue = path.join(dossier, 'nue.html');
writeFileSync(nue, '<!DOCTYPE html><html lang="fr"><head><meta charset="utf-8"><title>Malvora</title>' +
                   '</head><body><p id="ligne">Malvora</p></body></html>\n');
// The first paint, or the first frame after the load where the engine reports none: a frame
// asked for once the load has ended, read when it comes.
const PEINT = `(performance.getEntriesByName('first-contentful-paint')[0]?.startTime ??
    (document.readyState !== 'complete' ? 0 : (window.cadre ??= (requestAnimationFrame((t) => { window.cadre = t; }), 0))))`;
const CELLULE = '#joueurs-numéros [role=row]:first-child [role=gridcell]:first-child [role=checkbox]';

async function mesurer(navigateur, url, pret) {
    const page = await navigateur.page();
    try {
        await page.aller(url);
        return await pret(page);
    } finally {
        await page.fermer();
    }
}

const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
for (const moteur of moteurs.length ? moteurs : ['chromium', 'firefox', 'webkit']) {
    const navigateur = await lancer(moteur, dossier);
    const peint = [], jeu = [], plancher = [];
    try {
        for (let i = 0; i < Number(tours); ++i) {
            jeu.push(await mesurer(navigateur, pathToFileURL(path.resolve(page_html)).href, async (page) => {
                const [premiere, pret] = await page.attendre(
                    `Math.min(performance.getEntriesByName('malvora-prete')[0]?.startTime ?? 0, ${PEINT}) > 0 &&
                     [${PEINT}, Math.max(performance.getEntriesByName('malvora-prete')[0].startTime, ${PEINT})]`,
                    'the grid', 30000);
                await page.cliquer(CELLULE);
                await page.attendre("document.getElementById('joueurs-grille_jouée').textContent === '0 '",
                                    'the grid to answer', 30000);
                peint.push(premiere);
                return pret;
            }));
            plancher.push(await mesurer(navigateur, pathToFileURL(nue).href, (page) =>
                page.attendre(PEINT, 'the first paint', 30000)));
        }
    } finally {
        await navigateur.fermer();
    }
    const a = mediane(peint), j = mediane(jeu), p = mediane(plancher);
    console.log(`${moteur}: bare page ${p.toFixed(0)} ms; malvora.html first paint ${a.toFixed(0)} ms, ` +
                `ratio ${(a / p).toFixed(2)}; grid answering ${j.toFixed(0)} ms, ratio ${(j / p).toFixed(2)} ` +
                `(medians of ${jeu.length})`);
}
