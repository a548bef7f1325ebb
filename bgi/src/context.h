// context.h: the one owner of the platform's state while the graphics are open: the
// window's pages and drawing state, its input queues and the backend that shows them.
// Depends on page.h, input.h and backend.h.
#pragma once

#include <memory>
#include <string>

#include "backend.h"
#include "input.h"
#include "page.h"

namespace bgi {

// Created by initwindow and destroyed by closegraph, or when the program ends. Members
// are destroyed in the reverse order of their declaration: the backend first, which stops
// the window thread, and only then the queues it fills and the pages it shows.
struct Context {
    Context(int width, int height, const char* title) : window(width, height, title) {}

    Window window;
    InputQueues input;
    std::unique_ptr<Backend> backend;
};

// The open window's context, or null when none is open.
Context* context();
// Opens the context and its backend (none open, width and height 1 to 16384): "" when
// the window is open, else why no window could be opened, with nothing left open.
std::string open_context(int width, int height, const char* title, int left, int top,
                         bool close_ends_program);

}  // namespace bgi
