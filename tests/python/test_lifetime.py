"""test_lifetime.py: a sprite stays in the scene while a Python object holds it, and a
composite holds the parts made with it as their owner, or added to it. Read back by
pixel: each shape is a filled black square on the white canvas."""

PRELUDE = """
import gc
from spritecanvas import *
initCanvas("lifetime", 200, 100)
def drawn(x, y):
    gc.collect()
    repaint()
    return getpixel(x, y) == COLOR(0, 0, 0)
def square(x, y, owner=None):
    s = Rectangle(x, y, 10, 10, owner)
    s.setFill(True)
    return s
"""


def check(run_python, body):
    result = run_python(PRELUDE + body + "\nprint('checked')")
    assert result.returncode == 0, result.stderr
    assert result.stdout.strip().endswith("checked")


def test_a_sprite_leaves_the_scene_with_its_last_reference(run_python):
    check(run_python, """
held = square(20, 20)
square(40, 20)                      # nothing holds it
assert drawn(20, 20) and not drawn(40, 20)
alias = held
del held
assert drawn(20, 20)
del alias
assert not drawn(20, 20)
""")


def test_a_composite_holds_its_parts(run_python):
    check(run_python, """
flower = Composite(60, 50)
square(0, 0, flower)                # made with the composite as its owner
added = square(150, 50)
flower.addPart(added)               # added: now drawn in the flower's frame, at its origin
del added
flower.move(20, 0)
assert drawn(80, 50) and not drawn(150, 50)
del flower
assert not drawn(80, 50)
""")


def test_a_part_held_by_python_outlives_its_composite_undrawn(run_python):
    check(run_python, """
flower = Composite(60, 50)
petal = square(0, 0, flower)
del flower
assert not drawn(60, 50)
petal.move(1, 0)                    # still a live object
assert petal.getOrigin() == (1.0, 0.0)
""")
