// uninit_test.cpp: use before initCanvas: the helper process must print the two-part message and
// end with status 1 (after a real 5-second pause: there is no window yet, so no virtual clock),
// whichever call got there first: a change of the scene, a colour by name, or any call that
// reads input, which has no queues to wait on yet. The message comes once, although the exit
// destroys a static composite whose removal repaints. Waiting for input after closeCanvas ends
// the same way: the queues are gone again. The helpers run side by side to pause only once,
// each under a time bound far above that pause, so that a call that waits (or spins) for ever
// fails the test instead of hanging it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

TEST(CanvasUninitialised, PrintsTheMessageAndExitsWithStatus1) {
    const std::vector<std::string> ways = {"repaint",         "colour",          "sprite",
                                           "getClick",        "nextEvent",       "checkEvent",
                                           "charFromEvent",   "echoKey",         "staticComposite",
                                           "closed-getClick", "closed-nextEvent"};
    std::vector<FILE*> helpers;
    for (const std::string& how : ways)
        helpers.push_back(
            popen(("timeout -k 5 60 " + std::string(UNINIT_HELPER) + " " + how).c_str(), "r"));
    for (std::size_t i = 0; i < ways.size(); ++i) {
        ASSERT_NE(helpers[i], nullptr) << ways[i];
        std::string out;
        char buf[256];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, helpers[i])) > 0;)
            out.append(buf, n);
        int status = pclose(helpers[i]);
        EXPECT_EQ(out, "You must first call initCanvas before using any graphics features.\n")
            << ways[i];
        ASSERT_TRUE(WIFEXITED(status)) << ways[i];
        EXPECT_EQ(WEXITSTATUS(status), 1) << ways[i] << " (124: still running after 60 s)";
    }
}

}  // namespace
