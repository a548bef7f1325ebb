// The web pages in headless Chromium, against the desktop programs run headless: the
// game's screens pixel for pixel along one click script, its end and its error line for
// a bad puzzle file picked on the page, the turtle's finished drawing, and each classic
// BGI example's picture along its input script. Prints the page's load time and its
// click-to-frame times (figures, not checks).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    clickPixel, difference, launch, median, open, pagePoint, puzzleFolder, readCanvas, readPng,
    root, runDesktop, serve, settled, site, sudokuBin, turtleBin,
} from './support.mjs';

// Start screen -> Newgame -> Easy -> puzzle 1 -> ANSWER; each row's picture is taken once
// the program waits again after the row's click.
const steps = [
    { name: 'start', click: null },
    { name: 'level', click: [90, 400] },
    { name: 'number', click: [180, 250] },
    { name: 'game', click: [40, 300] },
    { name: 'answer', click: [180, 610] },
];
const kQuit = [270, 400];
const game = { width: 900, height: 1400 };  // room for the game at twice its size
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The desktop game's headless snapshot of each step's screen, in a new puzzle folder.
function desktopScreens() {
    const dir = puzzleFolder();
    const script = [];
    for (const s of steps) {
        if (s.click) script.push(`click ${s.click[0]} ${s.click[1]}`);
        script.push(`snapshot ${s.name}.png`);
    }
    const run = runDesktop(sudokuBin, dir, script);
    assert.equal(run.status, 0, run.stderr);
    return name => readPng(path.join(dir, `${name}.png`));
}

let server;
let browser;
before(async () => {
    for (const bin of [sudokuBin, turtleBin])
        assert.ok(fs.existsSync(bin), `${bin} is missing: build the desktop programs first`);
    server = await serve();
    browser = await launch();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

describe('sudoku page', () => {
    test('each screen of the click script is the desktop headless snapshot', async () => {
        const screen = desktopScreens();
        const page = await open(browser, `${server.url}/sudokan.html`, game);
        await settled(page, 'input');
        const scale = await page.$eval('#canvas', c => c.getBoundingClientRect().width / c.width);
        assert.equal(scale, 2, 'the page shows the game at a whole factor that fits');
        for (const s of steps) {
            if (s.click) await clickPixel(page, ...s.click);
            await settled(page);
            assert.equal(difference(await readCanvas(page), screen(s.name)), '', `screen "${s.name}"`);
        }
        assert.equal(await page.$eval('#status', e => e.textContent), '');
        assert.deepEqual(page.errors, []);

        const times = await page.evaluate(() => Module.bgi);
        console.log(`sudoku page: first start screen ${times.firstFrameAt.toFixed(0)} ms after ` +
            `navigation; click to frame median ${median(times.clickToFrame).toFixed(1)} ms ` +
            `(${times.clickToFrame.map(t => t.toFixed(1)).join(', ')})`);
        await page.close();
    });

    test('on a phone held upright the board takes the width and every tap lands', async () => {
        const screen = desktopScreens();
        const page = await open(browser, `${server.url}/sudokan.html`, phone);
        await settled(page, 'input');
        const box = await page.$eval('#canvas', c => {
            const r = c.getBoundingClientRect();
            return { left: r.left, right: r.right, bottom: r.bottom, cell: r.width / c.width * 40,
                     smooth: c.classList.contains('smooth') };
        });
        assert.ok(box.cell >= 38, `a cell is ${box.cell} CSS px wide`);
        assert.ok(box.left >= 0 && box.right <= phone.width && box.bottom <= phone.height,
            'the whole board is in view');
        assert.ok(box.smooth, 'scaled by a fraction, smoothly');
        const formRight = await page.$eval('#puzzle-files', e => e.getBoundingClientRect().right);
        assert.ok(formRight <= phone.width, `the puzzle form reaches ${formRight} px`);
        for (const s of steps) {
            if (s.click) await page.touchscreen.tap(...await pagePoint(page, ...s.click));
            await settled(page);
            assert.equal(difference(await readCanvas(page), screen(s.name)), '', `screen "${s.name}"`);
        }
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('Quit on the start screen ends the game with a line on the page', async () => {
        const page = await open(browser, `${server.url}/sudokan.html`, game);
        await settled(page, 'input');
        await clickPixel(page, ...kQuit);
        await page.waitForFunction(() => Module.bgi.ended, { timeout: 10000 });
        assert.match(await page.$eval('#status', e => e.textContent), /^Game ended\./);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('a bad puzzle file picked on the page shows the desktop\'s error line', async () => {
        // The solution of Easy 1 with one value too many: the puzzle file is read first.
        const bad = { 'Easy1.txt': '5 3 0\n6 x 0\n' };
        const dir = puzzleFolder(bad);
        const clicks = steps.slice(1, 4).map(s => `click ${s.click[0]} ${s.click[1]}`);
        const run = runDesktop(sudokuBin, dir, clicks);
        assert.equal(run.status, 255);
        const line = run.stderr.trim();
        assert.match(line, /^Easy1\.txt: /);
        assert.equal(line.split('\n').length, 1);

        const page = await open(browser, `${server.url}/sudokan.html`, game);
        await settled(page, 'input');
        await (await page.$('#puzzle-files')).uploadFile(path.join(dir, 'Easy1.txt'));
        await page.waitForFunction(() => /^Loaded/.test(document.getElementById('status').textContent));
        for (const s of steps.slice(1, 4)) {
            await clickPixel(page, ...s.click);
            await page.waitForFunction(() => Module.bgi.waiting || Module.bgi.ended);
        }
        await page.waitForFunction(() => Module.bgi.ended, { timeout: 10000 });
        const status = await page.$eval('#status', e => e.textContent);
        assert.equal(status, `${line} Game ended. Reload the page to play again.`);
        assert.equal(await page.$eval('#status', e => e.className), 'error');
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('a picked file not named like the catalogue is refused on the page', async () => {
        const dir = puzzleFolder({ 'mine.txt': '0\n' });
        const page = await open(browser, `${server.url}/sudokan.html`, game);
        await settled(page, 'input');
        await (await page.$('#puzzle-files')).uploadFile(path.join(dir, 'mine.txt'));
        await page.waitForFunction(() => document.getElementById('status').textContent !== '');
        assert.match(await page.$eval('#status', e => e.textContent), /^mine\.txt: not a catalogue name/);
        await page.close();
    });
});

describe('turtle page', () => {
    test('the finished drawing is the desktop headless picture', async () => {
        const dir = puzzleFolder();
        const run = runDesktop(turtleBin, dir, [], ['--png', 'turtle.png']);
        assert.equal(run.status, 0, run.stderr);

        const page = await open(browser, `${server.url}/turtle.html`, { width: 800, height: 600 });
        await settled(page, 'input');
        assert.equal(difference(await readCanvas(page), readPng(path.join(dir, 'turtle.png'))), '');
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('turtle --png writes the same picture through the browser\'s encoder', async () => {
        const dir = puzzleFolder();
        const run = runDesktop(turtleBin, dir, [], ['--png', 'turtle.png']);
        assert.equal(run.status, 0, run.stderr);

        const page = await open(browser, `${server.url}/turtle.html?arg=--png&arg=shot.png`,
            { width: 800, height: 600 });
        await page.waitForFunction(() => Module.bgi && Module.bgi.ended, { timeout: 20000 });
        const png = await page.evaluate(() => {
            let text = '';
            for (const byte of Module.FS.readFile('shot.png')) text += String.fromCharCode(byte);
            return btoa(text);
        });
        fs.writeFileSync(path.join(dir, 'shot.png'), Buffer.from(png, 'base64'));
        assert.equal(difference(readPng(path.join(dir, 'shot.png')), readPng(path.join(dir, 'turtle.png'))), '');
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});

// The classic examples, and their headless runs' pictures, which the desktop's tests
// compare byte for byte with what the programs draw.
const classicDir = path.join(root, 'examples/classic');
const classicNames = fs.readdirSync(classicDir).filter(f => f.endsWith('.c')).map(f => f.slice(0, -2));
const scriptKeys = { Space: 'Space', Hash: '#' };

describe('classic BGI pages', () => {
    for (const name of classicNames) {
        test(`${name}: each snapshot of its input script is the desktop's picture`, async () => {
            const file = path.join(classicDir, `${name}.txt`);
            const script = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : `snapshot ${name}.png`;
            const page = await open(browser, `${server.url}/classic_${name}.html`, { width: 800, height: 600 });
            await settled(page, 'input');
            let snapshots = 0;
            // One command at a time, each taken by the program before the next, as headless.
            for (const line of script.split('\n').map(l => l.replace(/#.*/, '').trim()).filter(Boolean)) {
                const [command, ...args] = line.split(/\s+/);
                const at = () => pagePoint(page, Number(args[0]), Number(args[1]));
                if (command === 'snapshot') {
                    const want = readPng(path.join(root, 'docs/bgi', args[0]));
                    assert.equal(difference(await readCanvas(page), want), '', `${name}: ${line}`);
                    ++snapshots;
                    continue;
                }
                if (command === 'click') await page.mouse.click(...await at());
                else if (command === 'press') { await page.mouse.move(...await at()); await page.mouse.down(); }
                else if (command === 'release') { await page.mouse.move(...await at()); await page.mouse.up(); }
                else if (command === 'move') await page.mouse.move(...await at());
                else if (command === 'key') await page.keyboard.press(scriptKeys[args[0]] || args[0]);
                else assert.fail(`${file}: no browser step for "${line}"`);
                await page.waitForFunction(() => Module.bgi.waiting === 'input' || Module.bgi.ended);
            }
            assert.ok(snapshots > 0, `${name}: its script takes no snapshot`);
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

describe('pages opened from a file', () => {
    test('say that they must be served, instead of a blank canvas', async () => {
        const page = await open(browser, `file://${path.join(site, 'sudokan.html')}`,
            { width: 800, height: 600 });
        const status = await page.$eval('#status', e => e.textContent);
        assert.match(status, /must be served over HTTP: run scripts\/web\.sh --serve/);
        await page.close();
    });
});
