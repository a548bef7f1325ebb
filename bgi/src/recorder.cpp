// recorder.cpp: writes BGI_RECORD's recording, one write per line so that a program that
// ends at once (a close, a crash) leaves every recorded line in the file.
#include "recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include <spritecanvas/graphics.h>
#include "backend.h"
#include "script_reader.h"

namespace bgi {

namespace {

// Not inherited by child processes; on Windows also written as it is, with no "\r\n".
#ifdef _WIN32
constexpr int kFileFlags = O_BINARY | O_NOINHERIT;
#else
constexpr int kFileFlags = O_CLOEXEC;
#endif

// Reached from the program's thread and the window thread, and still by the window thread
// while the program's static objects are destroyed: so never destroyed itself.
struct Recording {
    std::mutex mutex;
    int fd = -1;
    long quiet = 0;         // quiet points since the last take
    bool took_any = false;  // a take so far: one with no quiet point since joins it
    bool started = false;

    void write_line(const std::string& line) {
        const std::string text = line + "\n";
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;  // a full disk loses the rest; the program goes on
            done += static_cast<std::size_t>(n);
        }
    }

    // With the lock held.
    std::string when() const { return "after " + std::to_string(quiet) + " "; }

    void took(const std::string& command) {
        std::lock_guard<std::mutex> lock(mutex);
        if (fd < 0) return;
        write_line((took_any && quiet == 0 ? "and " : when()) + command);
        took_any = true;
        quiet = 0;
    }
};

Recording& recording() {
    static Recording* r = new Recording;
    return *r;
}

// Set once, when the first window opens with BGI_RECORD set: a program that records
// nothing pays one load per take and quiet point, with no lock taken and no text made.
std::atomic<bool> g_on{false};
bool on() { return g_on.load(std::memory_order_acquire); }

std::string at(int x, int y) { return " " + std::to_string(x) + " " + std::to_string(y); }

}  // namespace

void start_recording(int width, int height) {
    Recording& r = recording();
    std::lock_guard<std::mutex> lock(r.mutex);
    const char* path = std::getenv("BGI_RECORD");
    if (r.started || !path || !*path) return;
    r.started = true;
    r.fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | kFileFlags, 0644);
    if (r.fd < 0) {
        std::fprintf(stderr, "bgi: cannot write the recording %s (BGI_RECORD): %s\n", path,
                     std::strerror(errno));
        end_program(2);
    }
    r.write_line("# A session in a " + std::to_string(width) + " x " + std::to_string(height) +
                 " window, recorded with BGI_RECORD; replay it with");
    r.write_line("# BGI_HEADLESS=1 BGI_SCRIPT=<this file> <the program>");
    g_on.store(true, std::memory_order_release);
}

void record_mouse(int kind, int x, int y) {
    static const char* const names[] = {"move", "press", "release"};
    if (on() && kind >= WM_MOUSEMOVE && kind <= WM_LBUTTONUP)
        recording().took(names[kind - WM_MOUSEMOVE] + at(x, y));
}

void record_key(int key) {
    if (!on()) return;
    const std::string name = script_key_name(key);
    if (!name.empty()) {
        recording().took("key " + name);
        return;
    }
    // Only bgi_inject_key brings keys a script cannot name: noted, the group left as it is.
    Recording& r = recording();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.fd >= 0) r.write_line("# a key with code " + std::to_string(key) + " (no script name)");
}

void record_quiet() {
    if (!on()) return;
    Recording& r = recording();
    std::lock_guard<std::mutex> lock(r.mutex);
    ++r.quiet;
}

void record_close() {
    if (!on()) return;
    Recording& r = recording();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.fd < 0) return;
    r.write_line(r.when() + "close");
    ::close(r.fd);
    r.fd = -1;
}

}  // namespace bgi
