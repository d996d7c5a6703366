// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Puts the page together into one self-contained file: the compiled program and its WebAssembly,
// the styles, the background pictures and the icon, with a Content-Security-Policy that lets the
// page run its own script and style, and nothing else, and fetch nothing.
//   node assembler.mjs MODELE STYLE MOTEUR.js MOTEUR.wasm FOND FOND_2X ICONE LICENCE AVIS SORTIE
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const [modele, style, moteur, wasm, fond, fond2x, icone, licence, avis, sortie] =
    process.argv.slice(2);
if (!sortie) {
    console.error('usage: assembler.mjs MODELE STYLE MOTEUR.js MOTEUR.wasm FOND FOND_2X ICONE ' +
                  'LICENCE AVIS SORTIE');
    process.exit(2);
}
const lire = (chemin) => readFileSync(chemin, 'utf8');
const png = (chemin) => 'data:image/png;base64,' + readFileSync(chemin).toString('base64');
const empreinte = (texte) => 'sha256-' + createHash('sha256').update(texte, 'utf8').digest('base64');

const css = lire(style).replaceAll('@FOND_2X@', png(fond2x)).replaceAll('@FOND@', png(fond));
// The WebAssembly handed over in memory: the program then asks for no file.
// A plain loop: Uint8Array.from with a mapping function takes ten times as long.
const script =
    'var Module = { wasmBinary: (function (texte) {\n' +
    '    var octets = new Uint8Array(texte.length);\n' +
    '    for (var i = 0; i < texte.length; ++i) octets[i] = texte.charCodeAt(i);\n' +
    '    return octets;\n' +
    '})(atob("' + readFileSync(wasm).toString('base64') + '")) };\n' + lire(moteur);
// The program's own licence, then the notices of what Emscripten linked into it.
const notices = lire(licence).trimEnd() + '\n\n' + lire(avis);

for (const [quoi, texte, fin] of [['script', script, '</script'], ['style', css, '</style'],
                                   ['notices', notices, '-->']]) {
    if (texte.toLowerCase().includes(fin)) {
        console.error(`assembler: the ${quoi} holds ${fin}, which would end it early`);
        process.exit(1);
    }
}
// Each placeholder is replaced once, by a function: nothing in what goes in is read as a pattern.
const remplacements = {
    '@HASH_STYLE@': empreinte(css),
    '@HASH_SCRIPT@': empreinte(script),
    '@ICONE@': png(icone),
    '@STYLE@': css,
    '@SCRIPT@': script,
    '@AVIS@': notices.trimEnd(),
};
const page = lire(modele).replace(/@[A-Z_]+@/g, (marque) => {
    if (!(marque in remplacements)) {
        console.error(`assembler: unknown placeholder ${marque}`);
        process.exit(1);
    }
    return remplacements[marque];
});
writeFileSync(sortie, page);
