// recorder.h: the recording of a session for BGI_RECORD=FILE: every input the program
// takes, written as it is taken as an input script that the headless mode replays.
// Depends on the standard library only.
//
// The replay must give the program each event at the same place in its run as the window
// did: after the same quiet points (answers that found their queue empty, clears that
// found nothing, getch finding no key, delays; see WaitHook::on_quiet) since it last took
// input. Every look that finds no input is one, so the replay's event is in place for the
// first look after the last one that missed it in the window. So each command carries
// their number, "after N", and the events taken with none between them follow as a group
// joined by "and". A close ends the file with "after N close". Mouse events
// are recorded by the queue they were taken from, whether the program read them or
// dropped them (clearmouseclick), in drawing-area coordinates.
#pragma once

namespace bgi {

// Opens the file BGI_RECORD names, if it is set, for a drawing area of width x height;
// the first window of the process does, later ones add to the same recording. A file
// that cannot be written ends the program with one line and status 2.
void start_recording(int width, int height);

// Without a recording, the calls below cost one load and return.
// The program's thread took (or dropped) a mouse event of kind at (x, y), or a key.
void record_mouse(int kind, int x, int y);
void record_key(int key);
// The program's thread passed a quiet point.
void record_quiet();
// The window was closed (from any thread): the recording ends with "close". The program
// ends right after, so every line is written whole as it is recorded.
void record_close();

}  // namespace bgi
