// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// From opening malvora.html to its first paint, and to a grid that answers a click, in each
// browser, beside three floors opened the same way: a bare page with one line of text; the
// windows alone (the page with its script left out), what drawing the design costs; and the
// windows with the smallest WebAssembly program, an empty module, started as the page starts its
// own, the least any program in WebAssembly could take to listen. All are read off the page's own
// clock, from the start of its navigation: the first paint with content; for the grid, the later
// of the mark « malvora-prete », set once the program listens (a real click then checks that the
// grid answers), and that paint. Where an engine does not report paints, the first animation
// frame after the load stands in for the paint, on every page alike.
// Each round runs the four in fresh pages of the same browser, one after the other; medians and
// their ratios are printed. Never pass or fail: the figures go to docs/performance.md.
//   node page_web.mjs malvora.html DOSSIER TOURS [browser...]
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { lancer } from '../tests/ui/web/navigateurs.mjs';

const [page_html, dossier, tours = '10', ...moteurs] = process.argv.slice(2);
const nue = path.join(dossier, 'nue.html');
writeFileSync(nue, '<!DOCTYPE html><html lang="fr"><head><meta charset="utf-8"><title>Malvora</title>' +
                   '</head><body><p id="ligne">Malvora</p></body></html>\n');
// The page with another script in place of its own, its policy's hash following.
const empreinte = (texte) => 'sha256-' + createHash('sha256').update(texte, 'utf8').digest('base64');
function variante(nom, script) {
    const page = readFileSync(page_html, 'utf8');
    const debut = page.indexOf('<script>') + '<script>'.length, fin = page.indexOf('</script>', debut);
    const ancien = page.slice(debut, fin);
    if (debut < '<script>'.length || !page.includes(empreinte(ancien)))
        throw new Error(`${page_html}: no script with its hash in the policy`);
    const chemin = path.join(dossier, nom);
    writeFileSync(chemin, (page.slice(0, debut) + script + page.slice(fin)).replace(empreinte(ancien), empreinte(script)));
    return pathToFileURL(chemin).href;
}
const fenetres = variante('fenetres.html', '');
const vide = variante('vide.html', `requestAnimationFrame(function () { setTimeout(function () {
    WebAssembly.instantiate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0])).then(function () {
        performance.mark('malvora-prete');
    });
}, 0); });`);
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

// The first paint, and when the program listens, on a page whose program sets the mark.
const PRETE = `Math.min(performance.getEntriesByName('malvora-prete')[0]?.startTime ?? 0, ${PEINT}) > 0 &&
    [${PEINT}, Math.max(performance.getEntriesByName('malvora-prete')[0].startTime, ${PEINT})]`;

const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
for (const moteur of moteurs.length ? moteurs : ['chromium', 'firefox', 'webkit']) {
    const navigateur = await lancer(moteur, dossier);
    const t = { nue: [], fenetres: [], vide: [], peint: [], pret: [] };
    try {
        for (let i = 0; i < Number(tours); ++i) {
            await mesurer(navigateur, pathToFileURL(path.resolve(page_html)).href, async (page) => {
                const [peint, pret] = await page.attendre(PRETE, 'the grid', 30000);
                await page.cliquer(CELLULE);
                await page.attendre("document.getElementById('joueurs-grille_jouée').textContent === '0 '",
                                    'the grid to answer', 30000);
                t.peint.push(peint);
                t.pret.push(pret);
            });
            t.nue.push(await mesurer(navigateur, pathToFileURL(nue).href, (page) =>
                page.attendre(PEINT, 'the first paint', 30000)));
            t.fenetres.push(await mesurer(navigateur, fenetres, (page) =>
                page.attendre(PEINT, 'the first paint', 30000)));
            t.vide.push((await mesurer(navigateur, vide, (page) =>
                page.attendre(PRETE, 'the empty module', 30000)))[1]);
        }
    } finally {
        await navigateur.fermer();
    }
    const m = Object.fromEntries(Object.entries(t).map(([k, v]) => [k, mediane(v)]));
    const ms = (x) => `${x.toFixed(0)} ms`, fois = (x, y) => `${(x / y).toFixed(2)} ×`;
    console.log(`${moteur} (medians of ${t.pret.length}):
  first paint:    bare page ${ms(m.nue)}, windows alone ${ms(m.fenetres)} (${fois(m.fenetres, m.nue)}), ` +
                `malvora.html ${ms(m.peint)} (${fois(m.peint, m.nue)} bare, ${fois(m.peint, m.fenetres)} windows alone)
  grid answering: windows with an empty module ${ms(m.vide)} (${fois(m.vide, m.nue)}), ` +
                `malvora.html ${ms(m.pret)} (${fois(m.pret, m.nue)} bare, ${fois(m.pret, m.vide)} empty module)`);
}
