"""conftest.py: what the module's tests share: the module from the build (PYTHONPATH, set
by the test command), and Python code run in a process of its own, where it may open the
one canvas a process has. The display tests (marked display) need an X server."""
import os
import subprocess
import sys

import pytest


def pytest_configure(config):
    config.addinivalue_line("markers", "display: needs an X server (DISPLAY)")


@pytest.fixture
def run_python(tmp_path):
    """run_python(code, script=None): runs code headless in tmp_path (with the BGI_SCRIPT
    lines given) and returns the finished process."""
    def run(code, script=None):
        env = dict(os.environ, BGI_HEADLESS="1")
        env.pop("BGI_SCRIPT", None)
        if script is not None:
            (tmp_path / "input.txt").write_text(script)
            env["BGI_SCRIPT"] = str(tmp_path / "input.txt")
        return subprocess.run([sys.executable, "-c", code], cwd=tmp_path, env=env,
                              capture_output=True, text=True, timeout=120)
    return run
