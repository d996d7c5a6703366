// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Puts the page together into one self-contained file: the windows as built, written from their
// design by GABARIT.js, the styles, the compiled program and its WebAssembly, the background
// pictures and the icon, with a Content-Security-Policy that lets the page run its own script and
// style, and nothing else, and fetch nothing.
//   node assembler.mjs MODELE STYLE GABARIT.js MOTEUR.js MOTEUR.wasm FOND FOND_2X ICONE LICENCE AVIS
//                      SORTIE
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const [modele, style, gabarit, moteur, wasm, fond, fond2x, icone, licence, avis, sortie] =
    process.argv.slice(2);
if (!sortie) {
    console.error('usage: assembler.mjs MODELE STYLE GABARIT.js MOTEUR.js MOTEUR.wasm FOND FOND_2X ' +
                  'ICONE LICENCE AVIS SORTIE');
    process.exit(2);
}
const lire = (chemin) => readFileSync(chemin, 'utf8');
const png = (chemin) => 'data:image/png;base64,' + readFileSync(chemin).toString('base64');
const empreinte = (texte) => 'sha256-' + createHash('sha256').update(texte, 'utf8').digest('base64');
const ecrit = (quoi) => execFileSync(process.execPath, [gabarit, quoi], { encoding: 'utf8' });

// Each placeholder is replaced once, by a function: nothing in what goes in is read as a pattern.
function remplir(texte, remplacements, ou) {
    return texte.replace(/@[A-Z_0-9]+@/g, (marque) => {
        if (!(marque in remplacements)) {
            console.error(`assembler: unknown placeholder ${marque} in ${ou}`);
            process.exit(1);
        }
        return remplacements[marque];
    });
}

// The places from the design, then the page's own styles, where the lengths at which the windows
// bend come from the design too. Each picture once.
const mesures = Object.fromEntries(
    ecrit('mesures').trim().split('\n').map((l) => l.split(' ')).map(([n, v]) => [`@${n}@`, v]));
const css = ecrit('css') + remplir(lire(style), { ...mesures, '@ETROITES@': ecrit('etroit'),
                                                   '@FOND@': png(fond), '@FOND_2X@': png(fond2x) },
                                   style);
// The program starts after the first frame, the windows being drawn already. Until it listens,
// the clicks on the windows' buttons and cells are kept, then replayed in order; where it cannot
// start (no WebAssembly, or a browser that refuses it), the page says so in words.
// The WebAssembly is handed over in memory: the program then asks for no file. The browser's own
// base64 decoder reads it where there is one (a few milliseconds sooner than the loop); elsewhere
// a plain loop does: Uint8Array.from with a mapping function takes ten times as long.
const script = `(function () {
var enAttente = [];
function retenir(e) {
    var cible = e.target.closest && e.target.closest('button, [role=checkbox]');
    if (cible && e.detail < 2) enAttente.push(cible);
}
function arreter() {
    document.removeEventListener('click', retenir, true);
    document.getElementById('joueurs').inert = true;
    document.getElementById('sans-wasm').hidden = false;
}
document.addEventListener('click', retenir, true);
if (typeof WebAssembly !== 'object') { arreter(); return; }
function demarrer(Module) {
${lire(moteur)}
}
requestAnimationFrame(function () { setTimeout(function () {
    var base64 = "${readFileSync(wasm).toString('base64')}", octets;
    if (typeof Uint8Array.fromBase64 === 'function') {
        octets = Uint8Array.fromBase64(base64);
    } else {
        var texte = atob(base64);
        octets = new Uint8Array(texte.length);
        for (var i = 0; i < texte.length; ++i) octets[i] = texte.charCodeAt(i);
    }
    var Module = { wasmBinary: octets, onAbort: arreter };
    Module.postRun = [function () {
        Module.onAbort = null;
        document.removeEventListener('click', retenir, true);
        enAttente.splice(0).forEach(function (cible) { cible.click(); });
    }];
    demarrer(Module);
}, 0); });
})();
`;
// The program's own licence, then the notices of what Emscripten linked into it.
const notices = lire(licence).trimEnd() + '\n\n' + lire(avis);

for (const [quoi, texte, fin] of [['script', script, '</script'], ['style', css, '</style'],
                                   ['notices', notices, '-->']]) {
    if (texte.toLowerCase().includes(fin)) {
        console.error(`assembler: the ${quoi} holds ${fin}, which would end it early`);
        process.exit(1);
    }
}
const page = remplir(lire(modele), {
    '@HASH_STYLE@': empreinte(css),
    '@HASH_SCRIPT@': empreinte(script),
    '@ICONE@': png(icone),
    '@STYLE@': css,
    '@SCRIPT@': script,
    '@FENETRES@': ecrit('html'),
    '@AVIS@': notices.trimEnd(),
}, modele);
writeFileSync(sortie, page);
