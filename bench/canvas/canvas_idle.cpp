// canvas_idle.cpp: what waiting for a click costs. Opens the canvas (a real window unless
// BGI_HEADLESS is set; run it under Xvfb), waits in getClick, and after the given number of
// seconds (default 10) prints the process's CPU time over that span as a share of one core
// and ends. Nobody clicks: the whole span is idle waiting.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <spritecanvas/canvas.h>

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const double span = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (!(span > 0)) return 2;
    canvas::initCanvas("canvas idle", 400, 630);
    std::thread([span] {
        std::this_thread::sleep_for(std::chrono::seconds(1));  // let the window settle
        const double start = cpuSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(span));
        std::printf("waiting in getClick: %.2f%% of one core over %.0f s\n",
                    100 * (cpuSeconds() - start) / span, span);
        std::fflush(stdout);
        std::_Exit(0);
    }).detach();
    int code = canvas::getClick();
    std::printf("clicked at (%d, %d) before the span ended\n", code / 65536, code % 65536);
    return 1;
}
