// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Renders both windows of the built page in each browser the tests use, as a player leaves them
// after two registrations and a draw, into docs/web/<browser>/joueurs.png and gagnants.png (the
// results window beside the entry window), and the same on a phone held upright (390 CSS pixels,
// or as narrow as the browser's window goes), telephone.png and telephone-gagnants.png.
//   tools/captures_web.sh   (runs this with the tests' browser library, from build/web)
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { lancer } from '../tests/ui/web/navigateurs.mjs';

const [page_html, dossier, docs, ...moteurs] = process.argv.slice(2);
const cellule = (n) =>
    `#joueurs-numéros [role=row]:nth-child(${Math.floor(n / 10) + 1}) [role=gridcell]:nth-child(${(n % 10) + 1}) [role=checkbox]`;

// Two players registered, a third picking; then the draw, the results window shown.
async function jouer(page, capturer) {
    await page.aller(pathToFileURL(path.resolve(page_html)).href);
    await page.attendre("performance.getEntriesByName('malvora-prete').length > 0", 'the program');
    const inscrire = async (mel, numeros) => {
        await page.taper('#joueurs-mél', mel);
        for (const n of numeros) await page.cliquer(cellule(n));
        await page.cliquer('#joueurs-Valider');
    };
    await inscrire('anne@exemple.invalid', [3, 14, 15, 9, 26, 5, 35]);
    await inscrire('bruno.lefèvre@exemple.invalid', [42, 14, 5, 3, 46, 6, 43]);
    await page.taper('#joueurs-mél', 'chloé@exemple.invalid');
    for (const n of [7, 21, 42]) await page.cliquer(cellule(n));
    await page.evaluer('scrollTo(0, 0)');
    await capturer('joueurs');
    await page.cliquer('#joueurs-tirage');
    await page.attendre("document.getElementById('gagnants')?.open === true", 'the results window');
    await page.evaluer("document.getElementById('gagnants').scrollIntoView({ block: 'end' })");
    await capturer('gagnants');
}

for (const moteur of moteurs.length ? moteurs : ['chromium', 'firefox', 'webkit']) {
    const navigateur = await lancer(moteur, dossier);
    const sortie = path.join(docs, moteur);
    mkdirSync(sortie, { recursive: true });
    try {
        // Wide enough for the results window beside the entry window; then a phone.
        for (const [largeur, hauteur, prefixe] of [[1080, 480, ''], [390, 844, 'telephone-']]) {
            const page = await navigateur.page({ largeur, hauteur });
            try {
                await jouer(page, async (fenetre) => {
                    const nom = prefixe + fenetre === 'telephone-joueurs' ? 'telephone' : prefixe + fenetre;
                    writeFileSync(path.join(sortie, `${nom}.png`), await page.capture());
                });
            } finally {
                await page.fermer();
            }
        }
        console.log(`${moteur}: ${sortie}`);
    } finally {
        await navigateur.fermer();
    }
}
