"""test_examples.py: the Python examples draw the very PNG files their C++ and C originals
draw, headless, byte for byte: the turtle tour and two classic BGI programs."""
import os
import subprocess
import sys
from pathlib import Path

import pytest

SOURCE = Path(__file__).resolve().parents[2]
EXAMPLES = SOURCE / "examples"

# name, the original program (an environment variable set by the test command holds its
# path), the Python port, the input script, and how each is told where to write the PNG.
CASES = [
    ("turtle", "TURTLE_PROGRAM", "turtle_tour.py", None, ["--png", "turtle.png"]),
    ("barchart", "BARCHART_PROGRAM", "barchart.py", "snapshot barchart.png\n", []),
    ("rubberband", "RUBBERBAND_PROGRAM", "rubberband.py",
     (EXAMPLES / "classic" / "rubberband.txt").read_text(), []),
]


def draw(command, folder, script, name):
    folder.mkdir()
    env = dict(os.environ, BGI_HEADLESS="1")
    env.pop("BGI_SCRIPT", None)
    if script:
        (folder / "input.txt").write_text(script)
        env["BGI_SCRIPT"] = str(folder / "input.txt")
    subprocess.run(command, cwd=folder, env=env, check=True, timeout=120)
    return (folder / f"{name}.png").read_bytes()


@pytest.mark.parametrize("name,program,port,script,args", CASES, ids=[c[0] for c in CASES])
def test_same_png_as_the_original(tmp_path, name, program, port, script, args):
    if program not in os.environ:
        pytest.fail(f"{program} is not set: run the tests through ctest")
    original = draw([os.environ[program]] + args, tmp_path / "original", script, name)
    ported = draw([sys.executable, str(EXAMPLES / "python" / port)] + args, tmp_path / "python",
                  script, name)
    assert ported == original
