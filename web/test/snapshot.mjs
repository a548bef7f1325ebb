// snapshot.mjs: the picture of a page built from a program of one's own, for the package
// check. Serves WEB_SITE, opens PAGE in headless Chromium, waits until the program has drawn
// and waits for input, and writes the canvas to OUT as PNG; page errors end it with status 1.
//   WEB_SITE=DIR node web/test/snapshot.mjs PAGE.html OUT.png
import fs from 'node:fs';
import { PNG } from 'pngjs';

import { launch, open, readCanvas, serve, settled } from './support.mjs';

const [pageName, out] = process.argv.slice(2);
const server = await serve();
const browser = await launch();
try {
    const page = await open(browser, `${server.url}/${pageName}`, { width: 800, height: 600 });
    await settled(page, 'input');
    if (page.errors.length) throw new Error(`${pageName}: ${page.errors.join('; ')}`);
    const { width, height, rgba } = await readCanvas(page);
    const png = new PNG({ width, height });
    rgba.copy(png.data);
    fs.writeFileSync(out, PNG.sync.write(png));
} finally {
    await browser.close();
    await server.close();
}
