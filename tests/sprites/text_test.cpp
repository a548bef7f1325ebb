// text_test.cpp: how a text writes numbers (%g, six significant digits, '.' whatever the
// locale) and how its message changes.
#include <gtest/gtest.h>

#include <locale>
#include <string>

#include <spritecanvas/text.h>
#include "scene_fixture.h"

namespace {

// Text lets derived classes reach message, so this class can expose it to the tests. The inherited
// constructors allow it to be built with the same arguments as a Text.
class OpenText : public Text {
public:
    using Text::Text;
    const std::string& shown() const { return message; }
};

struct NumberCase {
    double value;
    const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.text; }

class TextNumbers : public SceneTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(TextNumbers, AreWrittenWithSixSignificantDigits) {
    OpenText t(10, 10, GetParam().value);
    EXPECT_EQ(t.shown(), GetParam().text);
}

// %g drops trailing zeros and changes to exponent form when the exponent is below -4 or at least
// 6, judged after rounding. So 0.0001 stays as it is, 0.00001 becomes 1e-05, and 999999.5 rounds
// up to 1000000 and is written 1e+06.
INSTANTIATE_TEST_SUITE_P(
    Values, TextNumbers,
    ::testing::Values(NumberCase{0, "0"}, NumberCase{7, "7"}, NumberCase{2.5, "2.5"},
                      NumberCase{-3, "-3"}, NumberCase{1.0 / 3, "0.333333"},
                      NumberCase{2.0 / 3, "0.666667"}, NumberCase{0.0001, "0.0001"},
                      NumberCase{0.00001, "1e-05"}, NumberCase{123456, "123456"},
                      NumberCase{999999.5, "1e+06"}, NumberCase{1234567, "1.23457e+06"},
                      NumberCase{0.000123456789, "0.000123457"}, NumberCase{1e100, "1e+100"},
                      NumberCase{-2.5e-7, "-2.5e-07"}, NumberCase{100, "100"}));

// A comma as the decimal point in the global locale must not reach the texts.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(SceneTest, NumbersIgnoreTheGlobalLocale) {
    // The locale takes ownership of the facet and deletes it with its last reference, so the new
    // needs no delete.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    OpenText t(10, 10, 2.5);
    // Restored as soon as the text is built, so that the comma does not reach the output of later
    // code.
    std::locale::global(previous);
    EXPECT_EQ(t.shown(), "2.5");
}

TEST_F(SceneTest, SetMessageChangesOnlyTheMessageAndRepaints) {
    OpenText t(40, 50, "old");
    // The turn is there to show that setMessage keeps the pose, whereas init below discards it.
    t.rotate(1, false);
    RepaintCounter counter;
    t.setMessage("new");
    EXPECT_EQ(t.shown(), "new");
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(t.getX(), 40);
    EXPECT_NEAR(t.getOrientation(), 1, 1e-12);
    t.init(5, 6, 9.0);  // init is reset: position anew, turn discarded
    EXPECT_EQ(t.shown(), "9");
    EXPECT_EQ(t.getOrientation(), 0);
    EXPECT_EQ(t.getY(), 6);
    OpenText empty;
    EXPECT_EQ(empty.shown(), "");
    EXPECT_EQ(canvas::s_sprite.count(&empty), 1u);
}

}  // namespace
