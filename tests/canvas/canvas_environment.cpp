// canvas_environment.cpp: the one 400 x 630 canvas of the canvas_test process, opened
// before the first test.
#include "canvas_fixture.h"

namespace {

class HeadlessCanvas : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_EQ(canvas::initCanvas("canvas test", 400, 630), 0); }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new HeadlessCanvas);

}  // namespace
