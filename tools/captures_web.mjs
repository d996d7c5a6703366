// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Renders both windows of the built page in each browser the tests use, as a player leaves them
// after two registrations and a draw, into docs/web/<browser>/joueurs.png and gagnants.png (the
// results window over the page).
//   tools/captures_web.sh   (runs this with the tests' browser library, from build/web)
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { lancer } from '../tests/ui/web/navigateurs.mjs';

const [page_html, dossier, docs, ...moteurs] = process.argv.slice(2);
for (const moteur of moteurs.length ? moteurs : ['chromium', 'firefox', 'webkit']) {
    const navigateur = await lancer(moteur, dossier);
    // Wide enough for the results window beside the entry window.
    const page = await navigateur.page({ largeur: 1080, hauteur: 480 });
    try {
        await page.aller(pathToFileURL(path.resolve(page_html)).href);
        await page.attendre("document.getElementById('joueurs-mél') !== null", 'the entry window');
        const cellule = (n) =>
            `#joueurs-numéros [role=row]:nth-child(${Math.floor(n / 10) + 1}) [role=gridcell]:nth-child(${(n % 10) + 1}) [role=checkbox]`;
        const inscrire = async (mel, numeros) => {
            await page.taper('#joueurs-mél', mel);
            for (const n of numeros) await page.cliquer(cellule(n));
            await page.cliquer('#joueurs-Valider');
        };
        await inscrire('anne@exemple.invalid', [3, 14, 15, 9, 26, 5, 35]);
        await inscrire('bruno.lefèvre@exemple.invalid', [42, 14, 5, 3, 46, 6, 43]);
        await page.taper('#joueurs-mél', 'chloé@exemple.invalid');
        for (const n of [7, 21, 42]) await page.cliquer(cellule(n));
        const sortie = path.join(docs, moteur);
        mkdirSync(sortie, { recursive: true });
        writeFileSync(path.join(sortie, 'joueurs.png'), await page.capture());
        await page.cliquer('#joueurs-tirage');
        await page.attendre("document.getElementById('gagnants')?.open === true", 'the results window');
        writeFileSync(path.join(sortie, 'gagnants.png'), await page.capture());
        console.log(`${moteur}: ${sortie}`);
    } finally {
        await page.fermer();
        await navigateur.fermer();
    }
}
