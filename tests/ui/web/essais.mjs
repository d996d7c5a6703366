// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// The built page played in a real browser as a player plays it: clicks, typing, what the page
// shows and what the browser's accessibility tells. The page is copied alone into an empty folder
// and opened from file://.
//   node essais.mjs chromium|firefox|webkit malvora.html DOSSIER [case...]
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, readFileSync, rmSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { lancer } from './navigateurs.mjs';

const [moteur, fichier, dossier, ...choisis] = process.argv.slice(2);
if (!dossier) {
    console.error('usage: essais.mjs chromium|firefox|webkit malvora.html DOSSIER [case...]');
    process.exit(2);
}

// The design, as the build writes it beside the page (gabarit conception): places in CSS pixels
// (15 twips each) within each window's client area, texts, limits, prizes.
const CONCEPTION = JSON.parse(readFileSync(path.join(path.dirname(fichier), 'conception.json'), 'utf8'));
const PLACES = CONCEPTION.places;
const PLACES_GAGNANTS = CONCEPTION.places_gagnants;
const PRIX = CONCEPTION.prix;
// The longest address the e-mail box takes, in UTF-16 code units, on every front-end.
const LONGUEUR_MEL = CONCEPTION.longueur_mel;
// The addresses every front-end registers alike: name, put in, shown (tests/ui/adresses.txt).
const ADRESSES = readFileSync(new URL('../adresses.txt', import.meta.url), 'utf8')
    .split('\n').filter((l) => l && !l.startsWith('#'))
    .map((l) => l.split('\t').map((t) => t.replace(/\\u([0-9A-Fa-f]{4})/g, (_, h) => String.fromCharCode(parseInt(h, 16)))));
const LIMITE = 90000; // per case, in milliseconds

// The program has attached to the windows: a click on the grid then picks.
const PRET = "performance.getEntriesByName('malvora-prete').length > 0";
// The entry window's width (8355 twips): narrower, it becomes one column. And the width from which
// the results window stands beside it.
const LARGEUR_FENETRE = CONCEPTION.largeur_fenetre;
const COTE_A_COTE = CONCEPTION.cote_a_cote;
// The controls the Tab key reaches, in its order.
const FOCALISABLES = ['#joueurs-mél', '#joueurs-numéros', '#joueurs-Corriger', '#joueurs-hasard',
                      '#joueurs-Valider', '#joueurs-joueurs', '#joueurs-tirage', '#joueurs-quitter'];
// Where each of these is: [left, top, right, bottom] in the viewport.
const rects = (page, selecteurs) => page.evaluer(`Object.fromEntries(${JSON.stringify(selecteurs)}.map((s) => {
    const r = document.querySelector(s).getBoundingClientRect(); return [s, [r.left, r.top, r.right, r.bottom]]; }))`);
const seCouvrent = (a, b) => a[0] < b[2] - 1 && b[0] < a[2] - 1 && a[1] < b[3] - 1 && b[1] < a[3] - 1;
// A reader's text spacing (WCAG 1.4.12), set on every element, and a serif whose line is taller
// than Liberation Serif's for the grid and the grid being entered.
const ESPACER = `(() => {
    for (const e of document.querySelectorAll('*')) {
        e.style.setProperty('line-height', '1.5', 'important');
        e.style.setProperty('letter-spacing', '0.12em', 'important');
        e.style.setProperty('word-spacing', '0.16em', 'important');
    }
    for (const p of document.querySelectorAll('p')) p.style.setProperty('margin-bottom', '2em', 'important');
    for (const e of document.querySelectorAll('#joueurs-numéros, #joueurs-grille_jouée'))
        e.style.setProperty('font-family', '"DejaVu Serif"', 'important');
})()`;
// Whether each text shows whole: every line of it, at both ends and in the middle, once scrolled
// into view, is the element's own at that point, not another control over it, and within the
// viewport.
const TEXTES_ENTIERS = (selecteurs) => `${JSON.stringify(selecteurs)}.flatMap((s) => {
    const e = document.querySelector(s), plage = document.createRange();
    e.scrollIntoView({ block: 'center' });
    plage.selectNodeContents(e);
    return [...plage.getClientRects()].filter((r) => r.width > 0).flatMap((r) => {
        const y = (r.top + r.bottom) / 2;
        return [r.left + 1, (r.left + r.right) / 2, r.right - 1].filter((x) => {
            const la = document.elementFromPoint(x, y);
            return !la || !(e === la || e.contains(la)) || x < 0 || x > innerWidth;
        }).map((x) => s + ' at ' + Math.round(x) + ',' + Math.round(y));
    });
})`;

// What the page shows, read as the player reads it.
const texte = (page, selecteur) => page.evaluer(`document.querySelector(${JSON.stringify(selecteur)})?.textContent ?? null`);
const lignes = (page, selecteur) =>
    page.evaluer(`[...document.querySelector(${JSON.stringify(selecteur)}).options].map((o) => o.textContent)`);
const boiteOuverte = (page) => page.evaluer("document.getElementById('erreur')?.open === true");
const annonce = (page) => texte(page, '#annonce');
// The check box of number n: row n / 10, column n % 10.
const celluleDe = (n) => `#joueurs-numéros [role=row]:nth-child(${Math.floor(n / 10) + 1}) ` +
    `[role=gridcell]:nth-child(${(n % 10) + 1}) [role=checkbox]`;

async function cliquerNumeros(page, numeros) {
    for (const n of numeros) await page.cliquer(celluleDe(n));
}

// The refusal box: open, titled Erreur, with the message; OK closes it and nothing changed.
async function refus(page, message, action) {
    const avant = await page.evaluer(ETAT);
    await action();
    assert.equal(await boiteOuverte(page), true, `no box for « ${message} »`);
    assert.equal(await texte(page, '#erreur-titre'), CONCEPTION.titre_erreur);
    assert.equal(await texte(page, '#erreur-message'), message);
    await page.cliquer('#erreur-ok');
    assert.equal(await boiteOuverte(page), false, 'OK leaves the box open');
    assert.deepEqual(await page.evaluer(ETAT), avant, `« ${message} » changed the page`);
}
const ETAT = `({
    mel: document.getElementById('joueurs-mél').value,
    grille: document.getElementById('joueurs-grille_jouée').textContent,
    joueurs: [...document.getElementById('joueurs-joueurs').options].map((o) => o.textContent),
    cochees: [...document.querySelectorAll('#joueurs-numéros [aria-checked=true]')].map((c) => c.textContent),
})`;

async function accessible(page, selecteur, role, nom) {
    const reponse = await page.accessible(selecteur, role, nom);
    assert.equal(reponse, true, `${selecteur}: ${role} « ${nom} » expected, the browser gives ${reponse}`);
}

async function inscrire(page, mel, numeros) {
    await page.taper('#joueurs-mél', mel);
    if (numeros) await cliquerNumeros(page, numeros);
    else await page.cliquer('#joueurs-hasard');
    await page.cliquer('#joueurs-Valider');
}

// Winners' lines for the grids registered, recounted from the draw's text and the players' lines.
function gagnantsAttendus(tirage, lignesJoueurs) {
    const tires = new Set(tirage.match(/\d+/g).map(Number));
    const attendus = [];
    for (const ligne of lignesJoueurs) {
        const i = ligne.lastIndexOf(' : ');
        const grille = ligne.slice(i + 3).match(/\d+/g).map(Number);
        const bons = grille.filter((n) => tires.has(n)).length;
        if (PRIX[bons] > 0) attendus.push(`${ligne.slice(0, i)} : ${PRIX[bons]} €`);
    }
    return attendus;
}

async function places(page, table, parent) {
    for (const [selecteur, [x, y, l, h]] of Object.entries(table)) {
        const r = await page.evaluer(`(() => {
            const p = document.querySelector(${JSON.stringify(parent)}).getBoundingClientRect();
            const r = document.querySelector(${JSON.stringify(selecteur)}).getBoundingClientRect();
            return [r.left - p.left, r.top - p.top, r.width, r.height];
        })()`);
        const ecarts = r.map((v, k) => Math.abs(v - [x, y, l, h][k]));
        // The address's label may widen into the room before the field, to hold its one line.
        if (selecteur === '#joueurs-Label1' && r[2] >= l && r[2] <= PLACES['#joueurs-mél'][0] - x) ecarts[2] = 0;
        assert.ok(Math.max(...ecarts) <= 1, `${selecteur} at ${r.map((v) => v.toFixed(1))}, designed at ${[x, y, l, h]}`);
    }
}

// Every label of a window on one line, as on the desktop: its text's lines, counted by their tops.
async function surUneLigne(page, fenetre) {
    const etiquettes = await page.evaluer(`Object.fromEntries([...document.querySelectorAll('${fenetre} .etiquette')].map((e) => {
        const plage = document.createRange();
        plage.selectNodeContents(e);
        const hauts = new Set([...plage.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
        return [e.id, [hauts.size, Math.round(plage.getBoundingClientRect().width)]];
    }))`);
    assert.ok(Object.keys(etiquettes).length > 0, `no label in ${fenetre}`);
    for (const [id, [nombre, largeur]] of Object.entries(etiquettes))
        assert.equal(nombre, 1, `#${id} takes ${nombre} lines (its text ${largeur} px wide)`);
}

// After Quitter: both windows gone, the results window too where no draw has shown it, nothing
// typed left, and the focus on the sentence that says how to play again.
async function toutEfface(page) {
    assert.equal(await page.evaluer("document.querySelectorAll('#joueurs, #gagnants, button:not(#erreur-ok), input, select').length"), 0);
    assert.match(await texte(page, '#fin'), /rechargez la page/);
    assert.equal(await page.evaluer('document.activeElement.id'), 'fin');
    assert.equal(await page.evaluer('document.body.textContent.includes("anne")'), false);
}

const CAS = {
    async fenetreCommeConcue(page) {
        assert.equal(await page.evaluer('document.title'), 'Malvora');
        await places(page, PLACES, '#joueurs');
        const textes = { ...CONCEPTION.textes, '#joueurs-Frame1 legend': CONCEPTION.cadre,
                         '#joueurs-grille_jouée': '' };
        assert.ok(Object.keys(CONCEPTION.textes).length > 0, 'no text in the design');
        for (const [selecteur, attendu] of Object.entries(textes))
            assert.equal(await texte(page, selecteur), attendu, selecteur);
        await surUneLigne(page, '#joueurs');
        const cellules = await page.evaluer(`[...document.querySelectorAll('#joueurs-numéros [role=row]')]
            .map((r) => [...r.querySelectorAll('[role=checkbox]')].map((c) => c.textContent).join(' '))`);
        assert.deepEqual(cellules, [0, 1, 2, 3, 4].map((r) => Array.from({ length: 10 }, (_, c) => 10 * r + c).join(' ')));
        // Times New Roman, or its metric twin, bold, 21 pixels, for the grid and the frame's text.
        for (const selecteur of ['#joueurs-numéros', '#joueurs-grille_jouée']) {
            const police = await page.evaluer(`(() => { const s = getComputedStyle(document.querySelector(${JSON.stringify(selecteur)}));
                return [s.fontFamily, s.fontSize, s.fontWeight]; })()`);
            assert.match(police[0], /^"?Times New Roman"?, "?Liberation Serif"?/);
            assert.deepEqual(police.slice(1), ['21px', '700']);
        }
        // All five rows show within the grid; the strip right of the tenth column is pale green.
        const bas = await page.evaluer(`document.querySelector('${celluleDe(49)}').getBoundingClientRect().bottom -
            document.getElementById('joueurs-numéros').getBoundingClientRect().bottom`);
        assert.ok(bas <= 0, `the last row overflows the grid by ${bas} px`);
        assert.equal(await page.evaluer("getComputedStyle(document.getElementById('joueurs-numéros')).backgroundColor"),
                     'rgb(192, 255, 192)');
        // The picture, at both densities, from the page itself.
        const fond = await page.evaluer('getComputedStyle(document.body).backgroundImage');
        assert.match(fond, /data:image\/png;base64,/);
        assert.equal(await page.evaluer("document.activeElement.id"), 'joueurs-mél');
        // Tab goes through the controls in the design's focus order, the grid once.
        const ordre = [];
        for (let i = 0; i < 7; ++i) {
            await page.touche('Tab');
            ordre.push(await page.evaluer(
                "document.activeElement.closest('#joueurs-numéros') ? 'joueurs-numéros' : document.activeElement.id"));
        }
        assert.deepEqual(ordre, ['joueurs-numéros', 'joueurs-Corriger', 'joueurs-hasard', 'joueurs-Valider',
                                 'joueurs-joueurs', 'joueurs-tirage', 'joueurs-quitter']);
    },

    async unePartie(page) {
        await page.taper('#joueurs-mél', 'anne@exemple.invalid');
        await cliquerNumeros(page, [3, 9, 14, 22, 31, 40]);
        assert.equal(await texte(page, '#joueurs-grille_jouée'), '3 9 14 22 31 40 ');
        await cliquerNumeros(page, [7]);
        assert.equal(await texte(page, '#joueurs-grille_jouée'), '3 9 14 22 31 40 - 7');
        assert.equal(await annonce(page), '7. Grille : 3 9 14 22 31 40 - 7');
        assert.deepEqual((await page.evaluer(ETAT)).cochees, ['3', '7', '9', '14', '22', '31', '40']);
        await refus(page, 'Déjà 7 numéros sélectionnés !', () => page.cliquer(celluleDe(45)));
        await page.cliquer('#joueurs-Corriger');
        assert.equal(await texte(page, '#joueurs-grille_jouée'), '3 9 14 22 31 40 ');
        assert.equal(await annonce(page), 'Grille : 3 9 14 22 31 40 ');
        await cliquerNumeros(page, [7]);
        await page.cliquer('#joueurs-Valider');
        assert.deepEqual(await page.evaluer(ETAT), {
            mel: '', grille: '', joueurs: ['anne@exemple.invalid : 3 9 14 22 31 40 - 7'], cochees: [] });
        assert.equal(await annonce(page), 'Liste des joueurs : anne@exemple.invalid : 3 9 14 22 31 40 - 7');
        assert.equal(await page.evaluer('document.activeElement.id'), 'joueurs-mél');
        // Au hasard: seven different numbers, the dash before the last, a trailing space.
        await cliquerNumeros(page, [5]);
        await page.cliquer('#joueurs-hasard');
        const grille = await texte(page, '#joueurs-grille_jouée');
        assert.match(grille, /^(\d+ ){6}- \d+ $/);
        assert.equal(new Set(grille.match(/\d+/g)).size, 7);
        assert.equal(await annonce(page), `Grille : ${grille}`);
        // An address of one space is an address.
        await page.taper('#joueurs-mél', ' ');
        await page.cliquer('#joueurs-Valider');
        assert.equal((await lignes(page, '#joueurs-joueurs'))[1], `  : ${grille}`);
    },

    async refus(page) {
        // Where the browser gives the page no sound, a refusal still shows its box.
        await page.evaluer(`(() => {
            const muet = function () { throw new DOMException('no sound here', 'NotAllowedError'); };
            window.AudioContext = muet;
            window.webkitAudioContext = muet;
        })()`);
        // OK gives the focus back to the control clicked, even where a click gives a button none.
        const focus = () => page.evaluer('document.activeElement.id || document.activeElement.textContent');
        await refus(page, 'Aucun numéro sélectionné !', () => page.cliquer('#joueurs-Corriger'));
        assert.equal(await focus(), 'joueurs-Corriger');
        await refus(page, 'Saisir le mél du joueur !', () => page.cliquer('#joueurs-Valider'));
        assert.equal(await focus(), 'joueurs-Valider');
        // A double click picks once and refuses nothing; a second click refuses.
        await page.cliquer(celluleDe(5), 2);
        assert.equal(await boiteOuverte(page), false, 'a double click opened a box');
        assert.equal(await texte(page, '#joueurs-grille_jouée'), '5 ');
        await refus(page, 'Numéro déjà sélectionné !', () => page.cliquer(celluleDe(5)));
        assert.equal(await focus(), '5');
        await page.taper('#joueurs-mél', 'bruno');
        await refus(page, 'Grille incomplète !', () => page.cliquer('#joueurs-Valider'));
        // Enter in the address presses no button; the grid's keys move its current cell and pick
        // nothing.
        const avant = await page.evaluer(ETAT);
        await page.evaluer("document.getElementById('joueurs-mél').focus()");
        await page.touche('Enter');
        await page.evaluer(`document.querySelector('${celluleDe(5)}').focus()`);
        for (const touche of ['ArrowRight', 'ArrowDown', ' ', 'Enter']) await page.touche(touche);
        assert.equal(await boiteOuverte(page), false, 'a key opened a box');
        assert.deepEqual(await page.evaluer(ETAT), avant);
        assert.equal(await page.evaluer('document.activeElement.textContent'), '16');
        // The box is a modal dialog, named by its title and described by its message, with the
        // focus on OK. Behind it the page is inert, but for the control that had the focus and the
        // live region; that control gets neither the focus nor a click, and OK and Escape give it
        // the focus back.
        await page.cliquer('#joueurs-Corriger');
        await page.evaluer("document.getElementById('joueurs-Corriger').focus()");
        await page.touche(' ');
        assert.equal(await page.evaluer("document.getElementById('erreur').getAttribute('aria-modal')"), 'true');
        await accessible(page, '#erreur', 'dialog', CONCEPTION.titre_erreur);
        assert.equal(await page.evaluer("document.getElementById('erreur').getAttribute('aria-describedby')"), 'erreur-message');
        assert.equal(await page.evaluer("document.activeElement.id"), 'erreur-ok');
        assert.deepEqual(await page.evaluer(`(() => {
            const corriger = document.getElementById('joueurs-Corriger');
            return [...document.querySelectorAll('#joueurs > *, body > *')]
                .filter((e) => !e.inert && (e === corriger || !e.contains(corriger)))
                .map((e) => e.id || e.tagName);
        })()`), ['joueurs-Corriger', 'erreur', 'annonce']);
        await page.touche('Tab');
        await page.touche('Tab');
        assert.equal(await page.evaluer("document.activeElement.id"), 'erreur-ok', 'Tab left the box');
        await page.evaluer("document.getElementById('joueurs-Corriger').focus()");
        assert.equal(await page.evaluer("document.activeElement.id"), 'erreur-ok', 'the focus left the box');
        await page.evaluer("document.getElementById('joueurs-Corriger').click()");
        assert.equal(await texte(page, '#erreur-message'), 'Aucun numéro sélectionné !');
        await page.evaluer(`document.querySelector('${celluleDe(8)}').click()`);
        assert.equal(await texte(page, '#joueurs-grille_jouée'), '', 'a click behind the box picked');
        await page.touche('Escape');
        assert.equal(await boiteOuverte(page), false, 'Escape leaves the box open');
        assert.equal(await page.evaluer("document.activeElement.id"), 'joueurs-Corriger');
        assert.equal(await page.evaluer("document.querySelectorAll('[inert]').length"), 0);
        // A double click whose first click opens the box, and presses behind the box and on its
        // message, leave the focus on OK, where Escape and Enter still answer it.
        await cliquerNumeros(page, [0, 1, 2, 3, 4, 6, 7]);
        await page.cliquer(celluleDe(9), 2);
        assert.equal(await texte(page, '#erreur-message'), 'Déjà 7 numéros sélectionnés !');
        assert.equal(await page.evaluer("document.activeElement.id"), 'erreur-ok', 'a double click took the focus out of the box');
        for (const derriere of ['#joueurs-Label1', '#joueurs-joueurs', '#erreur-message']) {
            await page.cliquerDessus(derriere, 2);
            assert.equal(await page.evaluer("document.activeElement.id"), 'erreur-ok', `a press on ${derriere} took the focus out of the box`);
        }
        await page.touche('Enter');
        assert.equal(await boiteOuverte(page), false, 'Enter leaves the box open');
        assert.equal(await texte(page, '#joueurs-grille_jouée'), '0 1 2 3 4 6 - 7');
    },

    async tirages(page) {
        await inscrire(page, 'anne@exemple.invalid', [3, 9, 14, 22, 31, 40, 7]);
        await inscrire(page, 'bruno', null);
        await inscrire(page, 'chloé', [0, 1, 2, 3, 4, 5, 6]);
        const joueurs = await lignes(page, '#joueurs-joueurs');
        await page.taper('#joueurs-mél', 'dora');
        await cliquerNumeros(page, [11, 12]);
        await page.cliquer('#joueurs-tirage');
        assert.equal(await page.evaluer("document.getElementById('gagnants').open"), true);
        const tirage = await texte(page, '#gagnants-tirage');
        assert.match(tirage, /^(\d+ ){6}- \d+ $/);
        assert.equal(new Set(tirage.match(/\d+/g)).size, 7);
        for (const n of tirage.match(/\d+/g)) assert.ok(Number(n) >= 0 && Number(n) <= 49);
        const premiers = gagnantsAttendus(tirage, joueurs);
        assert.deepEqual(await lignes(page, '#gagnants-gagnants'), premiers);
        assert.ok((await annonce(page)).startsWith(`Tirage : ${tirage.trimEnd()}. `), 'the draw read as a sentence');
        // The next game: no players, no grid, the address typed stays.
        assert.deepEqual(await page.evaluer(ETAT), { mel: 'dora', grille: '', joueurs: [], cochees: [] });
        await places(page, PLACES_GAGNANTS, '#gagnants-client');
        await surUneLigne(page, '#gagnants');
        for (const [selecteur, attendu] of Object.entries(CONCEPTION.textes_gagnants))
            assert.equal(await texte(page, selecteur), attendu, selecteur);
        assert.equal(await page.evaluer('document.activeElement.id'), 'gagnants-gagnants');
        await page.cliquer('#gagnants-retour');
        assert.equal(await page.evaluer('document.activeElement.id'), 'joueurs-tirage',
                     'Retour gives the focus back to the draw button');
        await page.cliquer('#joueurs-tirage');
        // Not modal: the entry window answers while the results show; Retour then goes back to
        // the control the player was last on there.
        await cliquerNumeros(page, [8]);
        assert.equal(await texte(page, '#joueurs-grille_jouée'), '8 ');
        await page.cliquer('#gagnants-retour');
        assert.equal(await page.evaluer("document.getElementById('gagnants').open"), false);
        assert.equal(await page.evaluer('document.activeElement.textContent'), '8');
        // A second draw: the label shows it alone, the list adds its winners below the first's.
        await cliquerNumeros(page, [9, 10, 11, 12, 13, 14]);
        await page.cliquer('#joueurs-Valider');
        const seconds = await lignes(page, '#joueurs-joueurs');
        await page.cliquer('#joueurs-tirage');
        const tirage2 = await texte(page, '#gagnants-tirage');
        assert.equal(await page.evaluer("document.getElementById('gagnants').open"), true);
        assert.deepEqual(await lignes(page, '#gagnants-gagnants'),
                         [...premiers, ...gagnantsAttendus(tirage2, seconds)]);
        // Pressed again while the results show: updated in place.
        await page.cliquer('#joueurs-tirage');
        assert.equal(await page.evaluer("document.querySelectorAll('#gagnants').length"), 1);
        // The window itself is no stop for Tab, as on the desktop: from its list, Shift+Tab goes
        // back to the entry window's last control, and Tab comes to the list, then to Retour.
        assert.equal(await page.evaluer('document.activeElement.id'), 'gagnants-gagnants');
        const parcours = [];
        for (const touche of ['Shift+Tab', 'Tab', 'Tab']) {
            await page.touche(touche);
            parcours.push(await page.evaluer('document.activeElement.id'));
        }
        assert.deepEqual(parcours, ['joueurs-quitter', 'gagnants-gagnants', 'gagnants-retour']);
    },

    async centJoueurs(page) {
        for (let p = 1; p <= 100; ++p) {
            await page.evaluer(`(() => { const m = document.getElementById('joueurs-mél'); m.value = 'j${p}'; })()`);
            await page.cliquer('#joueurs-hasard');
            await page.cliquer('#joueurs-Valider');
        }
        assert.equal((await lignes(page, '#joueurs-joueurs')).length, 100);
        await refus(page, 'Déjà 100 joueurs inscrits !', () => page.cliquer('#joueurs-hasard'));
        await refus(page, 'Déjà 100 joueurs inscrits !', () => page.cliquer(celluleDe(1)));
        await page.cliquer('#joueurs-tirage');
        assert.deepEqual((await page.evaluer(ETAT)).joueurs, []);
        await cliquerNumeros(page, [1]);
        assert.equal(await texte(page, '#joueurs-grille_jouée'), '1 ');
    },

    async adresses(page) {
        // Put in as a paste or an input method puts it, lone surrogates included.
        for (const [nom, mise, montree] of ADRESSES) {
            await page.evaluer(`(() => { const m = document.getElementById('joueurs-mél');
                m.value = ${JSON.stringify(mise)}; m.dispatchEvent(new Event('input', { bubbles: true })); })()`);
            await page.cliquer('#joueurs-hasard');
            const grille = await texte(page, '#joueurs-grille_jouée');
            await page.cliquer('#joueurs-Valider');
            const lignesVues = await lignes(page, '#joueurs-joueurs');
            assert.equal(lignesVues.at(-1), `${montree} : ${grille}`, nom);
        }
        // Markup typed stays text, through the draw too.
        await page.cliquer('#joueurs-tirage');
        await new Promise((r) => setTimeout(r, 200));
        assert.equal(await page.evaluer("document.querySelectorAll('img, b').length"), 0);
        assert.equal(await page.evaluer('typeof window.piege'), 'undefined');
    },

    async adresseTropLongue(page) {
        // Pasted past the limit: the box keeps what fits, as each toolkit's field does.
        await page.evaluer(`(() => { document.getElementById('joueurs-mél').focus();
            document.execCommand('insertText', false, 'é'.repeat(${LONGUEUR_MEL + 10})); })()`);
        assert.equal(await page.evaluer("document.getElementById('joueurs-mél').value"), 'é'.repeat(LONGUEUR_MEL));
        await page.cliquer('#joueurs-hasard');
        let grille = await texte(page, '#joueurs-grille_jouée');
        await page.cliquer('#joueurs-Valider');
        assert.deepEqual(await lignes(page, '#joueurs-joueurs'), [`${'é'.repeat(LONGUEUR_MEL)} : ${grille}`]);
        // Three million characters written by a script: read as far as the limit, and the page
        // goes on.
        await page.evaluer("document.getElementById('joueurs-mél').value = 'a'.repeat(3000000)");
        await page.cliquer('#joueurs-hasard');
        grille = await texte(page, '#joueurs-grille_jouée');
        await page.cliquer('#joueurs-Valider');
        assert.equal((await lignes(page, '#joueurs-joueurs'))[1], `${'a'.repeat(LONGUEUR_MEL)} : ${grille}`);
        await page.cliquer('#joueurs-tirage');
        assert.match(await texte(page, '#gagnants-tirage'), /^(\d+ ){6}- \d+ $/);
    },

    async touchesDeLaGrille(page) {
        // The table every front-end answers alike (tests/ui/touches.txt): from cell `de`, the key
        // leaves the current cell at `vers`; `gardee`: whether the grid keeps the key from the
        // browser (no scrolling at the edges; the browser's own shortcuts go through). No key
        // picks a number.
        const TOUCHES = readFileSync(new URL('../touches.txt', import.meta.url), 'utf8')
            .split('\n').filter((l) => l && !l.startsWith('#'))
            .map((l) => l.split('\t')).map(([de, touche, vers, prise]) => [Number(de), touche, Number(vers), prise === 'oui']);
        assert.ok(TOUCHES.length > 0, 'no case in touches.txt');
        // Last to hear each key: notes whether the grid kept it, then keeps it from the browser, so
        // that Alt+ArrowLeft does not leave the page.
        await page.evaluer(`window.addEventListener('keydown', (e) => {
            if (['Control', 'Alt', 'Meta', 'Shift'].includes(e.key)) return;
            window.gardees.push(e.defaultPrevented);
            e.preventDefault();
        })`);
        for (const [de, touche, vers, gardee] of TOUCHES) {
            await page.cliquer(celluleDe(de)); // the current cell, its number picked
            await page.cliquer('#joueurs-Corriger'); // and taken back
            await page.evaluer(`(() => { window.gardees = []; document.querySelector('${celluleDe(de)}').focus(); })()`);
            await page.touche(touche);
            assert.equal(await page.evaluer('document.activeElement.textContent'), String(vers), `${touche} from ${de}`);
            assert.deepEqual(await page.evaluer('window.gardees'), [gardee], `${touche} from ${de}: kept from the browser`);
            assert.equal(await texte(page, '#joueurs-grille_jouée'), '', `${touche} picked a number`);
        }
        // A cell that gets the focus otherwise (a screen reader, a script) is where the keys
        // start, and the only one the Tab key reaches.
        await page.evaluer(`document.querySelector('${celluleDe(23)}').focus()`);
        await page.touche('Control+End');
        await page.evaluer(`document.querySelector('${celluleDe(0)}').focus()`);
        await page.touche('ArrowRight');
        assert.equal(await page.evaluer('document.activeElement.textContent'), '1', 'ArrowRight from a cell focused by a script');
        assert.deepEqual(await page.evaluer("[...document.querySelectorAll('#joueurs-numéros [tabindex=\"0\"]')].map((c) => c.textContent)"), ['1']);
    },

    async typesDeConfiance(page) {
        if (!(await page.evaluer("typeof trustedTypes !== 'undefined'"))) {
            console.log(`        (${moteur} has no Trusted Types: left to the engines that enforce them)`);
            return;
        }
        await page.evaluer(`(() => { window.violations = [];
            document.addEventListener('securitypolicyviolation',
                (e) => window.violations.push(\`\${e.violatedDirective} \${e.sample}\`)); })()`);
        // Enforced: markup written as HTML throws.
        assert.equal(await page.evaluer(`(() => {
            try { document.createElement('div').innerHTML = '<i>essai</i>'; return 'written'; }
            catch (e) { return e.name; } })()`), 'TypeError');
        // A whole game writes nothing that breaks them.
        await inscrire(page, 'anne@exemple.invalid', [1, 2, 3, 4, 5, 6, 7]);
        await inscrire(page, 'bruno', null);
        await refus(page, 'Saisir le mél du joueur !', () => page.cliquer('#joueurs-Valider'));
        await page.cliquer('#joueurs-tirage');
        await page.cliquer('#gagnants-retour');
        await page.cliquer('#joueurs-quitter');
        await new Promise((r) => setTimeout(r, 100));
        assert.deepEqual((await page.evaluer('window.violations')).filter((v) => !v.includes('essai')), []);
    },

    async chaqueLargeur(page) {
        // A phone held upright, 400 % and 200 % zoom, a small and a large screen. WebKit's window
        // may not go as narrow as asked: the checks take the width it gives.
        for (const largeurDemandee of [320, 390, 640, 800, 1280]) {
            await page.redimensionner(largeurDemandee, 800);
            await page.aller(url);
            await page.attendre(PRET, 'the program');
            const largeur = await page.evaluer('innerWidth');
            const ou = `at ${largeur} px`;
            console.log(`        ${moteur}: ${largeurDemandee} px asked, ${largeur} px given`);
            const etroit = largeur < LARGEUR_FENETRE;
            const defilement = () => page.evaluer('document.documentElement.scrollWidth - innerWidth');
            assert.ok(await defilement() <= 0, `${ou}: the page scrolls sideways`);
            const controles = await rects(page, [...FOCALISABLES, '#joueurs-Frame1']);
            for (const [s, r] of Object.entries(controles))
                assert.ok(r[0] >= 0 && r[2] <= largeur + 0.5, `${ou}: ${s} at ${r.map(Math.round)} leaves the width`);
            const tailles = await page.evaluer(`[...document.querySelectorAll('#joueurs-numéros [role=gridcell]')]
                .map((c) => { const r = c.getBoundingClientRect(); return Math.min(r.width, r.height); })`);
            assert.ok(Math.min(...tailles) >= 24, `${ou}: a number's target is ${Math.min(...tailles)} px`);
            if (etroit) {
                const police = await page.evaluer("parseFloat(getComputedStyle(document.getElementById('joueurs-mél')).fontSize)");
                assert.ok(police >= 16, `${ou}: the address is written at ${police} px`);
                // What lies earlier on screen comes earlier in the focus order.
                for (let i = 1; i < FOCALISABLES.length; ++i) {
                    const [a, b] = [controles[FOCALISABLES[i - 1]], controles[FOCALISABLES[i]]];
                    assert.ok(b[1] >= a[3] - 1 || (Math.abs(b[1] - a[1]) < 2 && b[0] >= a[2]),
                              `${ou}: ${FOCALISABLES[i]} shows before ${FOCALISABLES[i - 1]}`);
                }
            } else if (largeur === 800)
                await places(page, PLACES, '#joueurs');
            // A whole round, by touch on a phone.
            const geste = (s) => (etroit ? page.toucher(s) : page.cliquer(s));
            await page.taper('#joueurs-mél', 'anne@exemple.invalid');
            for (const n of [1, 12, 23, 34, 45, 6, 49]) await geste(celluleDe(n));
            assert.equal(await texte(page, '#joueurs-grille_jouée'), '1 12 23 34 45 6 - 49', ou);
            await geste('#joueurs-Valider');
            assert.deepEqual(await lignes(page, '#joueurs-joueurs'), ['anne@exemple.invalid : 1 12 23 34 45 6 - 49'], ou);
            await geste('#joueurs-tirage');
            assert.equal(await page.evaluer("document.getElementById('gagnants').open"), true, ou);
            assert.equal(await page.evaluer('document.activeElement.id'), 'gagnants-gagnants', ou);
            assert.ok(await defilement() <= 0, `${ou}: the results make the page scroll sideways`);
            // The results never over the grid or the buttons.
            const apres = await rects(page, ['#gagnants', ...FOCALISABLES.slice(1), '#joueurs-Frame1']);
            const resultats = apres['#gagnants'];
            assert.ok(resultats[0] >= 0 && resultats[2] <= largeur + 0.5, `${ou}: the results leave the width`);
            for (const s of [...FOCALISABLES.slice(1), '#joueurs-Frame1'])
                assert.ok(!seCouvrent(resultats, apres[s]), `${ou}: the results at ${resultats.map(Math.round)} cover ${s}`);
            if (largeur >= COTE_A_COTE)
                assert.deepEqual(resultats.slice(0, 2).map(Math.round), [573, 32], `${ou}: the results beside the entry window`);
            await geste('#gagnants-retour');
            assert.equal(await page.evaluer("document.getElementById('gagnants').open"), false, ou);
            assert.equal(await page.evaluer('document.activeElement.id'), 'joueurs-tirage', ou);
        }
    },

    async tournerLeTelephone(page) {
        // Turned, or zoomed, in the middle of a game: nothing is lost.
        await page.redimensionner(390, 844);
        await inscrire(page, 'anne@exemple.invalid', [1, 2, 3, 4, 5, 6, 7]);
        await page.taper('#joueurs-mél', 'bruno');
        await cliquerNumeros(page, [10, 20]);
        const avant = await page.evaluer(ETAT);
        for (const [l, h] of [[844, 390], [320, 568], [1280, 800], [390, 844]]) {
            await page.redimensionner(l, h);
            assert.deepEqual(await page.evaluer(ETAT), avant, `turned to ${l} × ${h}`);
        }
        await cliquerNumeros(page, [30, 40, 41, 42, 43]);
        await page.cliquer('#joueurs-Valider');
        assert.equal((await lignes(page, '#joueurs-joueurs'))[1], 'bruno : 10 20 30 40 41 42 - 43');
    },

    async espacementDuTexte(page) {
        for (const largeur of [800, 390]) {
            await page.redimensionner(largeur, 800);
            await page.aller(url);
            await page.attendre(PRET, 'the program');
            await page.evaluer(ESPACER);
            const ou = `with text spacing at ${largeur} px`;
            // All 50 numbers show whole within the grid, each over its own cell.
            const caches = await page.evaluer(`[...document.querySelectorAll('#joueurs-numéros [role=checkbox]')].filter((c) => {
                const grille = document.getElementById('joueurs-numéros').getBoundingClientRect();
                const plage = document.createRange(); plage.selectNodeContents(c);
                const r = plage.getBoundingClientRect();
                const la = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                return r.top < grille.top || r.bottom > grille.bottom + 0.5 || !la || !c.contains(la) && la !== c;
            }).map((c) => c.textContent)`);
            assert.deepEqual(caches, [], `${ou}: numbers hidden or cut`);
            const coupes = await page.evaluer(TEXTES_ENTIERS(['#joueurs-Label1', '#joueurs-Label2', '#joueurs-Label4',
                '#joueurs-Frame1 legend', '#joueurs-Corriger', '#joueurs-hasard', '#joueurs-Valider',
                '#joueurs-tirage', '#joueurs-quitter']));
            assert.deepEqual(coupes, [], `${ou}: texts covered or cut`);
            await page.taper('#joueurs-mél', 'anne');
            await cliquerNumeros(page, [45, 0, 9, 40, 49, 5, 44]);
            assert.equal(await texte(page, '#joueurs-grille_jouée'), '45 0 9 40 49 5 - 44', ou);
            await page.cliquer('#joueurs-Valider');
            await page.cliquer('#joueurs-tirage');
            // Where the results window is as designed, « Tirage : » ends 10 px before the draw's
            // numbers, and this spacing runs it into them: left out there (see docs/browser.md).
            const etiquettes = largeur < LARGEUR_FENETRE ? ['#gagnants-Label2'] : [];
            const coupesResultats = await page.evaluer(TEXTES_ENTIERS([...etiquettes, '#gagnants-tirage',
                '#gagnants-Label1', '#gagnants-retour', '#gagnants-titre']));
            assert.deepEqual(coupesResultats, [], `${ou}: texts of the results covered or cut`);
        }
    },

    async avantLeProgramme(page) {
        // The program held back: the windows show as built, and what the player does meanwhile
        // is done once it starts. Without the browser's own base64 decoder, as in browsers older
        // than these, the page decodes the program itself.
        const retenu = await page.avantLaPage(`(() => {
            delete Uint8Array.fromBase64;
            const vrai = WebAssembly.instantiate;
            let partir;
            const depart = new Promise((r) => { partir = r; });
            window.laisserPartir = partir;
            WebAssembly.instantiate = (...a) => depart.then(() => vrai.apply(WebAssembly, a));
        })()`);
        if (!retenu) {
            console.log(`        (${moteur} cannot run a script before the page's own from here: left to the others)`);
            return;
        }
        await page.aller(url);
        await new Promise((r) => setTimeout(r, 300));
        assert.equal(await page.evaluer(PRET), false, 'the program started');
        await places(page, PLACES, '#joueurs');
        assert.equal(await texte(page, '#joueurs-tirage'), 'TIRAGE AU SORT');
        assert.equal(await page.evaluer("document.querySelectorAll('#joueurs-numéros [role=checkbox]').length"), 50);
        assert.equal(await page.evaluer('document.activeElement.id'), 'joueurs-mél', 'the address field focused as built');
        await page.taper('#joueurs-mél', 'anne');
        await cliquerNumeros(page, [7, 8]);
        // Where the player has gone meanwhile, the program's start leaves the focus.
        await page.evaluer("document.getElementById('joueurs-Valider').focus()");
        await page.evaluer('window.laisserPartir()');
        await page.attendre(PRET, 'the program');
        await page.attendre("document.getElementById('joueurs-grille_jouée').textContent === '7 8 '", 'the clicks kept');
        assert.deepEqual(await page.evaluer(ETAT), { mel: 'anne', grille: '7 8 ', joueurs: [], cochees: ['7', '8'] });
        assert.equal(await page.evaluer('document.activeElement.id'), 'joueurs-Valider', 'the focus taken back');
    },

    async sansScript(page) {
        if (!(await page.sansScript())) {
            console.log(`        (${moteur} cannot turn scripts off from here: left to the others)`);
            return;
        }
        await page.aller(url);
        await places(page, PLACES, '#joueurs');
        // The windows beside the sentence that says what the game needs.
        assert.deepEqual(await page.evaluer(`[...document.querySelectorAll('#joueurs, noscript p')]
            .map((e) => e.checkVisibility() && e.getBoundingClientRect().height > 0)`), [true, true]);
        assert.match(await texte(page, 'noscript p'), /^Malvora a besoin de JavaScript et de WebAssembly/);
    },

    async sansWebAssembly(page) {
        if (!(await page.avantLaPage('delete window.WebAssembly'))) {
            console.log(`        (${moteur} cannot run a script before the page's own from here: left to the others)`);
            return;
        }
        await page.aller(url);
        await page.attendre("!document.getElementById('sans-wasm').hidden", 'the words');
        assert.match(await texte(page, '#sans-wasm'), /^Malvora ne peut pas démarrer : ce navigateur n'exécute pas WebAssembly/);
        await places(page, PLACES, '#joueurs');
        assert.equal(await page.evaluer("document.getElementById('joueurs').inert"), true);
    },

    async rienDemandeRienGarde(page) {
        await inscrire(page, 'anne@exemple.invalid', [1, 2, 3, 4, 5, 6, 7]);
        await page.cliquer('#joueurs-tirage');
        assert.deepEqual(await page.requetes(), []);
        const politique = await page.evaluer(
            "document.querySelector('meta[http-equiv=Content-Security-Policy]').content");
        assert.match(politique, /default-src 'none'/);
        assert.doesNotMatch(politique, /'unsafe-inline'|'unsafe-eval'|\*/);
        const garde = await page.evaluer(`(async () => {
            const lire = (f) => { try { return f(); } catch { return 0; } };
            const bases = indexedDB.databases ? (await indexedDB.databases()).length : 0;
            return [document.cookie, lire(() => localStorage.length), lire(() => sessionStorage.length), bases];
        })()`);
        assert.deepEqual(garde, ['', 0, 0, 0]);
    },

    async lecteurDEcran(page) {
        for (const [selecteur, role, nom] of [
            ['#joueurs-mél', 'textbox', 'Adresse mél du joueur :'],
            ['#joueurs-numéros', 'grid', 'Choix des numéros :'],
            [celluleDe(11), 'checkbox', '11'],
            ['#joueurs-Frame1', 'group', 'Grille'],
            ['#joueurs-joueurs', 'listbox', 'Liste des joueurs :'],
            ['#joueurs-Corriger', 'button', 'Corriger'],
            ['#joueurs-tirage', 'button', 'TIRAGE AU SORT'],
        ])
            await accessible(page, selecteur, role, nom);
        await page.cliquer(celluleDe(11));
        assert.equal(await page.evaluer(`document.querySelector('${celluleDe(11)}').getAttribute('aria-checked')`), 'true');
        assert.equal(await annonce(page), '11. Grille : 11 ');
        assert.equal(await page.evaluer("document.getElementById('annonce').getAttribute('aria-live')"), 'polite');
        // A reader's activation is a click without a count: it picks, as a mouse click does.
        await page.evaluer(`document.querySelector('${celluleDe(12)}').click()`);
        assert.equal(await texte(page, '#joueurs-grille_jouée'), '11 12 ');
        await page.cliquer('#joueurs-tirage');
        await accessible(page, '#gagnants-gagnants', 'listbox', 'Liste des gagnants :');
        await accessible(page, '#gagnants', 'dialog', 'Malvora');
    },

    async unDoigt(page) {
        await page.toucher(celluleDe(23));
        assert.equal(await texte(page, '#joueurs-grille_jouée'), '23 ');
        await page.toucher('#joueurs-hasard');
        assert.match(await texte(page, '#joueurs-grille_jouée'), /^(\d+ ){6}- \d+ $/);
    },

    async schemasDeCouleurs(page) {
        const couleurs = `(() => {
            const style = (id) => getComputedStyle(document.getElementById(id));
            return { etiquette: style('joueurs-Label1').color, champ: style('joueurs-mél').backgroundColor,
                     fond: style('joueurs').backgroundImage + getComputedStyle(document.body).backgroundImage };
        })()`;
        if (!(await page.emuler([{ name: 'prefers-color-scheme', value: 'dark' }]))) {
            console.log(`        (${moteur} cannot be put in a colour scheme from here: left to Chromium)`);
            return;
        }
        // Dark: the controls turn dark, the labels on the pale picture stay dark.
        const sombre = await page.evaluer(couleurs);
        assert.equal(sombre.etiquette, 'rgb(0, 0, 0)');
        const [r, v, b] = sombre.champ.match(/\d+/g).map(Number);
        assert.ok(r + v + b < 3 * 128, `the address field stays light in the dark: ${sombre.champ}`);
        assert.match(sombre.fond, /data:image\/png/);
        // High contrast: the system's colours alone, no picture.
        await page.emuler([{ name: 'forced-colors', value: 'active' }]);
        assert.doesNotMatch((await page.evaluer(couleurs)).fond, /data:image/);
        // The results window's caption can be read there.
        await page.cliquer('#joueurs-tirage');
        const legende = await page.evaluer(`(() => { const s = getComputedStyle(document.getElementById('gagnants-titre'));
            return [s.color, s.backgroundColor]; })()`);
        assert.notEqual(legende[0], legende[1], `the caption is written in its own background colour, ${legende[0]}`);
    },

    async quitter(page) {
        await inscrire(page, 'anne@exemple.invalid', [1, 2, 3, 4, 5, 6, 7]);
        await page.cliquer('#joueurs-tirage');
        await page.cliquer('#joueurs-quitter');
        await toutEfface(page);
    },

    async quitterSansTirage(page) {
        await inscrire(page, 'anne@exemple.invalid', [1, 2, 3, 4, 5, 6, 7]);
        await page.cliquer('#joueurs-quitter');
        await toutEfface(page);
    },
};

const url = (() => {
    rmSync(path.join(dossier, 'seul'), { recursive: true, force: true });
    mkdirSync(path.join(dossier, 'seul'), { recursive: true });
    const copie = path.join(dossier, 'seul', 'malvora.html');
    copyFileSync(fichier, copie);
    return pathToFileURL(copie).href;
})();

const navigateur = await lancer(moteur, dossier);
let echecs = 0;
try {
    for (const [nom, cas] of Object.entries(CAS)) {
        if (choisis.length && !choisis.includes(nom)) continue;
        const page = await navigateur.page();
        const erreurs = [];
        try {
            await page.aller(url);
            await page.attendre(PRET, 'the program');
            // A browser that stops answering fails its case, with the last thing asked of it.
            let minuterie;
            const delai = new Promise((_, rejeter) => {
                minuterie = setTimeout(() => rejeter(new Error(
                    `no answer within ${LIMITE / 1000} s; last asked: ${page.dernier ?? '?'}`)), LIMITE);
            });
            try {
                await Promise.race([cas(page), delai]);
            } finally {
                clearTimeout(minuterie);
            }
            console.log(`ok      ${moteur} ${nom}`);
        } catch (e) {
            ++echecs;
            console.log(`FAILED  ${moteur} ${nom}\n${e.stack ?? e}`);
        } finally {
            await page.fermer();
        }
    }
    console.log(`${moteur}: ${navigateur.version}`);
} finally {
    await navigateur.fermer();
}
process.exit(echecs ? 1 : 0);
