// page.js: what the pages share around a program built for the web. It loads the program
// (the script tag's data-program, with the address's arg=... as its arguments), shows its
// messages and its end in #status, scales the canvas to the browser window, and on the
// game's page puts the player's own puzzle files where the game reads its catalogue. Module.bgi is shared with bgi/src/backend_web.cpp:
// the backend counts frames and says when the program waits; this file adds the hooks
// and the timings the browser tests read (firstFrameAt, clickToFrame).
'use strict';
(() => {
    const script = document.currentScript;
    const status = document.getElementById('status');
    const canvas = document.getElementById('canvas');

    function say(text, isError) {
        status.textContent = text;
        status.classList.toggle('error', Boolean(isError));
    }

    // Browsers do not let a page from file:// fetch its WebAssembly.
    if (location.protocol === 'file:') {
        say('This page must be served over HTTP: ' + (script.dataset.serve ||
            'run scripts/web.sh --serve and open the address it prints.'), true);
        return;
    }

    // The largest scale that fits. Where the picture fits at its own size, whole device
    // pixels per picture pixel, so it stays crisp; on a narrower screen (a phone held
    // upright) all the room there is, smoothly scaled, so that it stays large enough to tap.
    function fit() {
        const main = canvas.parentElement;
        const ratio = window.devicePixelRatio || 1;
        let scale = Math.min(main.clientWidth / canvas.width, main.clientHeight / canvas.height);
        const crisp = scale >= 1;
        if (crisp) scale = Math.floor(scale * ratio) / ratio;
        canvas.classList.toggle('smooth', !crisp);
        canvas.style.width = canvas.width * scale + 'px';
        canvas.style.height = canvas.height * scale + 'px';
    }
    window.addEventListener('resize', fit);
    fit();

    let pressAt = null;
    canvas.addEventListener('mousedown', () => { pressAt = performance.now(); }, true);
    const bgi = {
        clickToFrame: [],
        onOpen: fit,
        onFrame() {
            const now = performance.now();
            if (bgi.firstFrameAt === undefined) {
                bgi.firstFrameAt = now;
                say('');
            }
            if (pressAt !== null) bgi.clickToFrame.push(now - pressAt);
            pressAt = null;
        },
    };

    window.Module = {
        bgi,
        // The program's arguments, from the address: page.html?arg=--png&arg=out.png.
        arguments: new URLSearchParams(location.search).getAll('arg'),
        print: line => console.log(line),
        printErr: line => say(line, true),
        onExit: () => {
            // The program's last error line, if it wrote one, stays in view.
            const error = status.classList.contains('error') ? status.textContent + ' ' : '';
            say(error + script.dataset.ended, error !== '');
            bgi.ended = true;
        },
        onAbort: what => say('The program stopped: ' + what, true),
    };

    // The player's own pair: files named like the catalogue's go where the game reads
    // the catalogue, and are played when that level and number are chosen.
    const picker = document.getElementById('puzzle-files');
    if (picker) {
        picker.addEventListener('change', async () => {
            const names = [];
            for (const file of picker.files) {
                if (!/^(Easy|Medium|Hard)[1-4](solved)?\.txt$/.test(file.name)) {
                    say(file.name + ': not a catalogue name (Easy1.txt ... Hard4solved.txt)', true);
                    return;
                }
                Module.FS.writeFile(file.name, new Uint8Array(await file.arrayBuffer()));
                names.push(file.name);
            }
            say('Loaded ' + names.join(' and ') + ': choose its level and number to play it.');
        });
    }

    const program = document.createElement('script');
    program.src = script.dataset.program;
    program.onerror = () => say('Could not load ' + program.src + '.', true);
    document.body.appendChild(program);
})();
