// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// The browsers the page is played in, behind one small interface: Debian's Chromium and Firefox
// ESR driven with puppeteer-core (Chromium over its DevTools protocol, Firefox over WebDriver
// BiDi), and WebKitGTK's MiniBrowser through Debian's WebKitWebDriver (W3C WebDriver). Each
// browser runs with a profile inside `dossier` and nothing downloaded.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { createServer } from 'node:net';
import path from 'node:path';

// A page, whichever browser shows it.
//   aller(url)                 opens the address
//   cliquer(selecteur, n = 1)  a real mouse click (n = 2: a double click) on the element
//   cliquerDessus(selecteur, n = 1)  the same at the middle of where the element shows, on
//                              whatever is there: a press behind a modal box, on the page it
//                              makes inert, which a driver's click on the element refuses
//   taper(selecteur, texte)    types into the element as a keyboard does
//   touche(nom)                presses a key ('Enter', 'Escape', 'ArrowRight', 'Tab'), with the
//                              modifiers written before it ('Control+Home', 'Alt+ArrowLeft')
//   evaluer(source)            the value of a JavaScript expression in the page, as JSON
//   accessible(selecteur, role, nom)  whether the browser's accessibility gives the element that
//                              role and that name; what it gives instead where the driver can say
//   requetes()                 every address the browser was asked for besides the page
//   capture()                  a PNG of what the viewport shows
//   toucher(selecteur)         a tap of a finger on the element
//   emuler(caracteristiques)   media features as [{ name, value }]: false where the driver cannot
//   redimensionner(l, h)       the viewport about l × h CSS pixels, the page kept as it is
//   avantLaPage(source)        runs a script in every page opened from now on, before its own:
//                              false where the driver cannot
//   sansScript()               turns the page's own scripts off for what it opens from now on (the
//                              driver's evaluations still run): false where the driver cannot
class Page {
    async milieu(selecteur) {
        return this.evaluer(`(() => {
            const r = document.querySelector(${JSON.stringify(selecteur)}).getBoundingClientRect();
            return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];
        })()`);
    }
    async attendre(source, quoi, delai = 5000) {
        const fin = Date.now() + delai;
        for (;;) {
            const valeur = await this.evaluer(source);
            if (valeur) return valeur;
            if (Date.now() > fin) throw new Error(`timed out waiting for ${quoi ?? source}`);
            await new Promise((r) => setTimeout(r, 25));
        }
    }
}

class PagePuppeteer extends Page {
    constructor(page, moteur) {
        super();
        this.page = page;
        this.moteur = moteur;
        this.demandees = [];
        page.on('request', (r) => this.demandees.push(r.url()));
    }
    async aller(url) {
        await this.page.goto(url, { waitUntil: 'load' });
    }
    async cliquer(selecteur, n = 1) {
        const element = await this.page.$(selecteur);
        if (!element) throw new Error(`no element ${selecteur}`);
        await element.click({ count: n });
        await element.dispose();
    }
    async cliquerDessus(selecteur, n = 1) {
        const [x, y] = await this.milieu(selecteur);
        await this.page.mouse.click(x, y, { count: n });
    }
    async taper(selecteur, texte) {
        await this.page.focus(selecteur);
        await this.page.keyboard.type(texte);
    }
    async touche(nom) {
        const [touche, ...modificateurs] = nom.split('+').reverse();
        for (const m of modificateurs) await this.page.keyboard.down(m);
        await this.page.keyboard.press(touche);
        for (const m of modificateurs) await this.page.keyboard.up(m);
    }
    async evaluer(source) {
        return this.page.evaluate(source);
    }
    async accessible(selecteur, role, nom) {
        const element = await this.page.$(selecteur);
        try {
            if (this.moteur === 'chromium') {
                const n = await this.page.accessibility.snapshot({ root: element, interestingOnly: false });
                return n?.role === role && n?.name === nom ? true : `${n?.role} « ${n?.name} »`;
            }
            // Over WebDriver BiDi, the browser itself finds the nodes with that role and name.
            const trouves = await this.page.$$(`aria/${nom}[role="${role}"]`);
            const memes = await Promise.all(trouves.map((t) => this.page.evaluate((a, b) => a === b, t, element)));
            await Promise.all(trouves.map((t) => t.dispose()));
            return memes.includes(true) ? true : `no ${role} « ${nom} » there`;
        } finally {
            await element.dispose();
        }
    }
    async requetes() {
        // The page itself, and the pictures written inside it, are not requests.
        return this.demandees.filter((u) => !u.startsWith('file:') && !u.startsWith('data:'));
    }
    async capture() {
        return Buffer.from(await this.page.screenshot({ type: 'png' }));
    }
    async toucher(selecteur) {
        const element = await this.page.$(selecteur);
        await element.tap();
        await element.dispose();
    }
    async redimensionner(largeur, hauteur) {
        await this.page.setViewport({ width: largeur, height: hauteur, hasTouch: true });
    }
    async avantLaPage(source) {
        await this.page.evaluateOnNewDocument(source);
        return true;
    }
    async sansScript() {
        if (this.moteur !== 'chromium') return false;
        await this.page.setJavaScriptEnabled(false);
        return true;
    }
    async emuler(caracteristiques) {
        if (this.moteur !== 'chromium') return false;
        // Through the DevTools protocol itself: puppeteer's own list leaves forced-colors out.
        this.cdp ??= await this.page.createCDPSession();
        await this.cdp.send('Emulation.setEmulatedMedia', { features: caracteristiques });
        return true;
    }
}

// Chromium's features for the address bar's suggestion popup built as a web page.
const POPUP_OMNIBOX = 'WebUIOmniboxPopup,WebUIOmniboxAimPopup,WebUIOmniboxFullPopup';

// The browser's environment: its caches inside `dossier` too. Mesa, which draws for WebKit and
// Firefox, finds the home folder from the password database where no cache folder is given, and
// would fill the user's own.
const environnement = (dossier) => ({ ...process.env, XDG_CACHE_HOME: path.join(dossier, 'cache') });

async function lancerPuppeteer(moteur, dossier) {
    // From the build tree, where the lockfile's versions were installed (MALVORA_MODULES).
    const exiger = createRequire(path.join(process.env.MALVORA_MODULES ?? '.', 'essais.js'));
    const puppeteer = exiger('puppeteer-core');
    const profil = path.join(dossier, `profil-${moteur}`);
    mkdirSync(profil, { recursive: true });
    const options =
        moteur === 'chromium'
            ? {
                  browser: 'chrome',
                  executablePath: '/usr/bin/chromium',
                  userDataDir: profil,
                  // Each new window would also load the address bar's suggestion popup, a web
                  // page of its own, in another process, while the page under test loads.
                  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
                         '--disable-component-update', '--disable-sync', '--no-first-run',
                         `--disable-features=Translate,MediaRouter,${POPUP_OMNIBOX}`, '--lang=fr-FR'],
              }
            : {
                  browser: 'firefox',
                  executablePath: '/usr/bin/firefox-esr',
                  userDataDir: profil,
                  // Nothing fetched in the background: no updates, no telemetry, no safe browsing.
                  extraPrefsFirefox: {
                      'app.update.enabled': false,
                      'browser.safebrowsing.malware.enabled': false,
                      'browser.safebrowsing.phishing.enabled': false,
                      'datareporting.policy.dataSubmissionEnabled': false,
                      'network.connectivity-service.enabled': false,
                      'network.captive-portal-service.enabled': false,
                      'intl.accept_languages': 'fr-FR',
                  },
              };
    const navigateur = await puppeteer.launch({ headless: true, env: environnement(dossier), ...options });
    return {
        version: await navigateur.version(),
        async page({ largeur = 800, hauteur = 600 } = {}) {
            const contexte = await navigateur.createBrowserContext();
            const p = await contexte.newPage();
            await p.setViewport({ width: largeur, height: hauteur, hasTouch: true });
            const page = new PagePuppeteer(p, moteur);
            page.fermer = () => contexte.close();
            return page;
        },
        fermer: () => navigateur.close(),
    };
}

// W3C WebDriver over HTTP, for WebKitWebDriver.
class PageWebDriver extends Page {
    constructor(appeler) {
        super();
        this.appeler = appeler;
    }
    async aller(url) {
        await this.appeler('POST', '/url', { url });
    }
    async element(selecteur) {
        const r = await this.appeler('POST', '/element', { using: 'css selector', value: selecteur });
        return Object.values(r)[0];
    }
    async cliquer(selecteur, n = 1) {
        const id = await this.element(selecteur);
        if (n === 1) {
            await this.appeler('POST', `/element/${id}/click`, {});
            return;
        }
        await this.presser({ type: 'pointerMove', x: 0, y: 0,
                             origin: { 'element-6066-11e4-a52e-4f735466cecf': id } }, n);
    }
    async cliquerDessus(selecteur, n = 1) {
        const [x, y] = await this.milieu(selecteur);
        await this.presser({ type: 'pointerMove', x, y, origin: 'viewport' }, n);
    }
    // The mouse moved as `aller` says, then n presses of its button.
    async presser(aller, n) {
        const actions = [aller];
        for (let i = 0; i < n; ++i)
            actions.push({ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 });
        await this.appeler('POST', '/actions', {
            actions: [{ type: 'pointer', id: 'souris', parameters: { pointerType: 'mouse' }, actions }],
        });
        await this.appeler('DELETE', '/actions');
    }
    async taper(selecteur, texte) {
        const id = await this.element(selecteur);
        await this.appeler('POST', `/element/${id}/value`, { text: texte });
    }
    async touche(nom) {
        const codes = { Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', ' ': ' ', Home: '\uE011',
                        End: '\uE010', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
                        ArrowDown: '\uE015', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
                        Meta: '\uE03D' };
        const touches = nom.split('+').map((t) => codes[t]);
        await this.appeler('POST', '/actions', {
            actions: [{ type: 'key', id: 'clavier', actions: [
                ...touches.map((value) => ({ type: 'keyDown', value })),
                ...touches.reverse().map((value) => ({ type: 'keyUp', value }))] }],
        });
        await this.appeler('DELETE', '/actions');
    }
    async evaluer(source) {
        return this.appeler('POST', '/execute/sync', { script: `return (${source});`, args: [] });
    }
    async accessible(selecteur, role, nom) {
        const id = await this.element(selecteur);
        const r = await this.appeler('GET', `/element/${id}/computedrole`);
        const n = await this.appeler('GET', `/element/${id}/computedlabel`);
        return r === role && n === nom ? true : `${r} « ${n} »`;
    }
    async capture() {
        // WebKitWebDriver takes the last frame drawn, which may come before the last change: the
        // page first draws two more.
        await this.evaluer('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))');
        return Buffer.from(await this.appeler('GET', '/screenshot'), 'base64');
    }
    async toucher(selecteur) {
        // Actions do not scroll to their target as a click does.
        await this.evaluer(`document.querySelector(${JSON.stringify(selecteur)}).scrollIntoView({ block: 'center' })`);
        const origine = { 'element-6066-11e4-a52e-4f735466cecf': await this.element(selecteur) };
        await this.appeler('POST', '/actions', {
            actions: [{ type: 'pointer', id: 'doigt', parameters: { pointerType: 'touch' }, actions: [
                { type: 'pointerMove', x: 0, y: 0, origin: origine },
                { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }],
        });
        await this.appeler('DELETE', '/actions');
    }
    async emuler() {
        return false;
    }
    async redimensionner(largeur, hauteur) {
        // The window, so that its viewport is about the size asked.
        const bords = await this.evaluer('[outerWidth - innerWidth, outerHeight - innerHeight]');
        await this.appeler('POST', '/window/rect', { width: largeur + bords[0], height: hauteur + bords[1] })
            .catch(() => {});
    }
    async avantLaPage() {
        return false;
    }
    async sansScript() {
        return false;
    }
    async requetes() {
        // WebDriver sees no requests: the page's own record of what it loaded stands in.
        return this.evaluer(
            "performance.getEntriesByType('resource').map((e) => e.name).filter((u) => !u.startsWith('data:'))");
    }
}

async function portLibre() {
    return new Promise((resoudre, rejeter) => {
        const serveur = createServer();
        serveur.listen(0, '127.0.0.1', () => {
            const { port } = serveur.address();
            serveur.close(() => resoudre(port));
        });
        serveur.on('error', rejeter);
    });
}

async function lancerWebKit(dossier) {
    const port = await portLibre();
    const pilote = spawn('WebKitWebDriver', [`--port=${port}`],
                         { stdio: ['ignore', 'pipe', 'pipe'], env: environnement(dossier) });
    let journal = '';
    pilote.stdout.on('data', (d) => (journal += d));
    pilote.stderr.on('data', (d) => (journal += d));
    const base = `http://127.0.0.1:${port}`;
    const requete = async (methode, chemin, corps) => {
        const r = await fetch(base + chemin, {
            method: methode,
            signal: AbortSignal.timeout(60000),
            headers: corps ? { 'Content-Type': 'application/json' } : {},
            body: corps ? JSON.stringify(corps) : undefined,
        });
        const json = await r.json();
        if (!r.ok) throw new Error(`WebDriver ${methode} ${chemin}: ${JSON.stringify(json.value)}`);
        return json.value;
    };
    for (let essai = 0; ; ++essai) {
        try {
            await requete('GET', '/status');
            break;
        } catch (e) {
            if (essai > 100) throw new Error(`WebKitWebDriver did not start: ${journal}`);
            await new Promise((r) => setTimeout(r, 50));
        }
    }
    // Debian installs MiniBrowser in the architecture's library folder, with WebKitGTK's API.
    const miniBrowser = readdirSync('/usr/lib')
        .flatMap((d) => ['webkit2gtk-4.1', 'webkitgtk-6.0'].map(
            (api) => path.join('/usr/lib', d, api, 'MiniBrowser')))
        .find((f) => existsSync(f));
    if (!miniBrowser) throw new Error('no MiniBrowser under /usr/lib/*/webkit2gtk-4.1/ or webkitgtk-6.0/');
    // One session, and one MiniBrowser, for the whole run: WebKitWebDriver was seen never to
    // answer a new session asked for right after the last one closed. Each page opens the
    // game afresh, and a new load is a new game: the page keeps nothing.
    let session = null;
    const ouvrir = async () => {
        const s = await requete('POST', '/session', {
            capabilities: { alwaysMatch: {
                browserName: 'MiniBrowser',
                'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
            } },
        });
        const page = new PageWebDriver((methode, chemin, corps) => {
            page.dernier = `${methode} ${chemin} ${JSON.stringify(corps ?? '')}`;
            return requete(methode, `/session/${s.sessionId}${chemin}`, corps);
        });
        page.id = s.sessionId;
        page.version = `WebKitGTK ${s.capabilities.browserVersion}`;
        // Each case leaves on a blank page, so the next load starts from nothing.
        page.fermer = () => page.aller('about:blank').catch(() => {});
        return page;
    };
    return {
        version: 'WebKitGTK',
        async page({ largeur = 800, hauteur = 600 } = {}) {
            session ??= await ouvrir();
            this.version = session.version;
            await session.redimensionner(largeur, hauteur);
            return session;
        },
        async fermer() {
            if (session)
                await requete('DELETE', `/session/${session.id}`).catch(() => {});
            pilote.kill();
        },
    };
}

export async function lancer(moteur, dossier) {
    if (moteur === 'chromium' || moteur === 'firefox') return lancerPuppeteer(moteur, dossier);
    if (moteur === 'webkit') return lancerWebKit(dossier);
    throw new Error(`unknown browser ${moteur}`);
}
