// bgi_testing.h: the one door for the platform's own tests into its insides: the open
// window's pages, drawing state and palette (page.h, state.h, palette.h), the input
// queues and the wait hook (input.h), the letterbox mapping of window points and the
// mouse rule (window_events.h), the input-script reader (script_reader.h), the clipped
// block and span fills every shape ends in (target.h), both builds of the pixel stores
// under them (stores.h), the rasterizer's division beyond 64 bits (wide.h) and the baked
// fonts' glyphs (font.h, font8x8.h, stroke_font.h).
// Tests include this, linking the target bgi_testing, instead of reaching into bgi/src;
// it is not installed, and nothing but tests may include it.
#pragma once

#include "../src/backend.h"
#include "../src/font.h"
#include "../src/font8x8.h"
#include "../src/input.h"
#include "../src/page.h"
#include "../src/palette.h"
#include "../src/script_reader.h"
#include "../src/state.h"
#include "../src/stores.h"
#include "../src/stroke_font.h"
#include "../src/target.h"
#include "../src/wide.h"
#include "../src/window_events.h"
