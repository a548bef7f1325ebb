// backend_web.js: joined to every program of the browser build (--post-js). The program's
// main gives the event loop back at each wait (Asyncify), so it returns long after the
// runtime called it, and the runtime (3.1.6) drops that late return. End the program
// with main's status when it comes, as a return from main does: the page's onExit runs.
// exit ends by throwing ExitStatus, which handleException takes as the normal end.
Asyncify.whenDone().then(status => {
    try {
        exit(status);
    } catch (e) {
        handleException(e);
    }
});
