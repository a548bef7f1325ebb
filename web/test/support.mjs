// support.mjs: what the browser tests share. A static server for the built pages, the
// system's headless Chromium, the canvas read back, and runs of the desktop programs in
// their headless mode for the reference pictures and messages.
//
// WEB_SITE: the folder of pages (default build/web/site); DESKTOP_BUILD: a desktop build
// with game/sudokan and examples/turtle/turtle (default build/release).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = path.resolve(root, process.env.WEB_SITE || 'build/web/site');
const desktop = path.resolve(root, process.env.DESKTOP_BUILD || 'build/release');
export const sudokuBin = path.join(desktop, 'game/sudokan');
export const turtleBin = path.join(desktop, 'examples/turtle/turtle');

const types = {
    '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.data': 'application/octet-stream',
};

// Serves site on 127.0.0.1 at a free port; resolves to { url, close }.
export function serve() {
    const server = http.createServer((req, res) => {
        const name = path.normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
        const file = path.join(site, name);
        if (!file.startsWith(site + path.sep) || !fs.existsSync(file)) {
            res.writeHead(404).end();
            return;
        }
        res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
        fs.createReadStream(file).pipe(res);
    });
    return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve({
        url: `http://127.0.0.1:${server.address().port}`,
        close: () => new Promise(done => server.close(done)),
    })));
}

export function launch() {
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
}

// Opens url in a new page of the given viewport (one device pixel a CSS pixel unless it
// says otherwise); page errors are kept in page.errors.
export async function open(browser, url, viewport) {
    const page = await browser.newPage();
    page.errors = [];
    page.on('pageerror', e => page.errors.push(String(e)));
    await page.setViewport({ deviceScaleFactor: 1, ...viewport });
    await page.goto(url);
    return page;
}

// Resolves once the program has drawn and waits: for input ('input') or either kind.
export async function settled(page, kind) {
    await page.waitForFunction(k => {
        const bgi = window.Module && window.Module.bgi;
        return bgi && bgi.frames > 0 && (k ? bgi.waiting === k : bgi.waiting);
    }, { timeout: 20000 }, kind);
}

// The centre of drawing-area pixel (x, y) in the page, wherever the page has put and
// scaled the canvas: [left, top].
export async function pagePoint(page, x, y) {
    const box = await page.$eval('#canvas', c => {
        const r = c.getBoundingClientRect();
        return { left: r.left, top: r.top, scale: r.width / c.width };
    });
    return [box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale];
}

// A left click on drawing-area pixel (x, y).
export async function clickPixel(page, x, y) {
    await page.mouse.click(...await pagePoint(page, x, y));
}

// The canvas as { width, height, rgba: Buffer }.
export async function readCanvas(page) {
    const { width, height, data } = await page.$eval('#canvas', c => {
        const bytes = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return { width: c.width, height: c.height, data: btoa(text) };
    });
    return { width, height, rgba: Buffer.from(data, 'base64') };
}

export function readPng(file) {
    const png = PNG.sync.read(fs.readFileSync(file));
    return { width: png.width, height: png.height, rgba: png.data };
}

// '' when the two pictures are the same, else how many pixels differ and the first one.
export function difference(got, want) {
    if (got.width !== want.width || got.height !== want.height)
        return `size ${got.width} x ${got.height}, want ${want.width} x ${want.height}`;
    let count = 0;
    let first = '';
    for (let i = 0; i < got.rgba.length; i += 4) {
        if (got.rgba.compare(want.rgba, i, i + 4, i, i + 4) === 0) continue;
        if (count++ === 0) {
            const p = i / 4;
            first = ` first at (${p % got.width}, ${Math.floor(p / got.width)}): ` +
                `${[...got.rgba.subarray(i, i + 3)]} want ${[...want.rgba.subarray(i, i + 3)]}`;
        }
    }
    return count ? `${count} pixels differ;${first}` : '';
}

// A fresh folder holding the catalogue, with files replaced or added: { name: text }.
export function puzzleFolder(files = {}) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'web-test-'));
    for (const f of fs.readdirSync(path.join(root, 'puzzles')))
        fs.copyFileSync(path.join(root, 'puzzles', f), path.join(dir, f));
    for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), text);
    return dir;
}

// Runs a desktop program headless in dir with the input script lines; returns
// { status, stderr }.
export function runDesktop(bin, dir, lines, args = []) {
    const script = path.join(dir, 'script.txt');
    fs.writeFileSync(script, lines.join('\n') + '\n');
    const run = spawnSync(bin, args, {
        cwd: dir, encoding: 'utf8',
        env: { ...process.env, BGI_HEADLESS: '1', BGI_SCRIPT: script },
    });
    return { status: run.status, stderr: run.stderr };
}

export function median(values) {
    const s = [...values].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}
