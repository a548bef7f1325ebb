"""test_errors.py: misuse raises a Python exception and leaves the interpreter running:
use before initCanvas raises CanvasError with the canvas's own message (where a C++
program would end), bad argument types TypeError, and values a C call could not take
safely ValueError."""
import pytest

import spritecanvas as sc

MESSAGE = "You must first call initCanvas before using any graphics features."

BEFORE_INIT = {
    "Rectangle": lambda: sc.Rectangle(10, 10, 5, 5),
    "Text": lambda: sc.Text(10, 10, "a"),
    "Composite": lambda: sc.Composite(0, 0),
    "repaint": sc.repaint,
    "endFrame": sc.endFrame,
    "getClick": sc.getClick,
    "nextEvent": lambda: sc.nextEvent(sc.XEvent()),
    "COLOR by name": lambda: sc.COLOR("red"),
    "drawLine": lambda: sc.drawLine((0, 0), (5, 5), 0, 1),
}


@pytest.mark.parametrize("call", BEFORE_INIT.values(), ids=BEFORE_INIT.keys())
def test_use_before_initCanvas_raises_the_canvas_message(call):
    with pytest.raises(sc.CanvasError, match="^" + MESSAGE + "$"):
        call()


BAD_TYPES = {
    "a str for a number": lambda: sc.Rectangle("a", 10, 5, 5),
    "a vertex of three": lambda: sc.Polygon(0, 0, [(1, 2, 3)]),
    "a point of one": lambda: sc.drawpoly([(1,)]),
    "beyond int": lambda: sc.line(0, 0, 1, 2**40),
    "a negative colour": lambda: sc.setcolor(-1),
    "None for a str": lambda: sc.outtextxy(0, 0, None),
}


@pytest.mark.parametrize("call", BAD_TYPES.values(), ids=BAD_TYPES.keys())
def test_bad_argument_types_raise_TypeError(call):
    with pytest.raises(TypeError):
        call()


BAD_VALUES = {
    "an image too short": lambda: sc.putimage(0, 0, b"\x10\x00\x00\x00\x10\x00\x00\x00",
                                              sc.COPY_PUT),
    "no header": lambda: sc.putimage(0, 0, b"abc", sc.COPY_PUT),
    "a tile of 3 bytes": lambda: sc.setfillpattern(b"abc", sc.WHITE),
    "a palette of 2": lambda: sc.setallpalette([1, 2]),
    "an image with no graphics": lambda: sc.getimage(0, 0, 10, 10),
}


@pytest.mark.parametrize("call", BAD_VALUES.values(), ids=BAD_VALUES.keys())
def test_unsafe_values_raise_ValueError(call):
    with pytest.raises(ValueError):
        call()


def test_the_canvas_works_after_the_exceptions(run_python):
    result = run_python(f"""
import spritecanvas as sc
try:
    sc.Rectangle(10, 10, 5, 5)
except sc.CanvasError:
    pass
sc.initCanvas("after", 40, 40)
box = sc.Rectangle(10, 10, 5, 5)
box.setFill(True)
try:
    sc.putimage(0, 0, b"", sc.COPY_PUT)
except ValueError:
    pass
print(sc.getpixel(10, 10) == sc.COLOR(0, 0, 0))
""")
    assert result.returncode == 0, result.stderr
    assert result.stdout == "True\n"
