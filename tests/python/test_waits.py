"""test_waits.py: the calls that wait release the GIL and end with KeyboardInterrupt on
Ctrl-C (SIGINT), with no window (a real sleep) and in a window (marked display); a click
is answered as (x, y); and a window that closes ends the program with status 0, as in
C++ (headless: when the input runs out)."""
import os
import signal
import subprocess
import sys
import threading

import pytest

import spritecanvas as sc


def interrupted(tmp_path, code, env):
    """Runs code, which prints a line once it is about to wait for ten minutes, sends
    SIGINT a little later and returns the finished process, which must end long before."""
    (tmp_path / "waits.py").write_text(code)
    process = subprocess.Popen([sys.executable, str(tmp_path / "waits.py")], env=env, text=True,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    assert process.stdout.readline() == "waiting\n"
    threading.Event().wait(0.3)  # into the wait
    process.send_signal(signal.SIGINT)
    try:
        out, err = process.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        process.kill()
        pytest.fail("SIGINT did not end the wait")
    return process.returncode, err


def assert_interrupted_in(call, returncode, err):
    assert returncode == -signal.SIGINT, err
    assert err.rstrip().endswith("KeyboardInterrupt"), err
    assert call in err  # the traceback's line: the wait itself was interrupted


def test_ctrl_c_ends_a_delay_with_KeyboardInterrupt(tmp_path):
    call = "sc.delay(600000)"
    returncode, err = interrupted(tmp_path, f"import spritecanvas as sc\nprint('waiting', flush=True)\n{call}\n",
                                  dict(os.environ, BGI_HEADLESS="0"))
    assert_interrupted_in(call, returncode, err)


WINDOW_WAITS = ["sc.getClick()", "sc.getch()", "sc.wait(600)", "sc.nextEvent(sc.XEvent())"]


@pytest.mark.display
@pytest.mark.parametrize("call", WINDOW_WAITS)
def test_ctrl_c_ends_a_wait_in_the_window(tmp_path, call):
    code = f"""import spritecanvas as sc
sc.initCanvas("waits", 100, 100)
print('waiting', flush=True)
{call}
"""
    returncode, err = interrupted(tmp_path, code, dict(os.environ, BGI_HEADLESS="0"))
    assert_interrupted_in(call, returncode, err)


def test_other_threads_run_while_a_call_waits():
    counts = []
    stop = threading.Event()

    def count():
        while not stop.is_set():
            counts.append(1)
            stop.wait(0.001)

    counter = threading.Thread(target=count)
    counter.start()
    before = len(counts)
    sc.delay(300)
    during = len(counts)
    stop.set()
    counter.join()
    assert during > before


def test_getClick_answers_the_press_as_a_point(run_python):
    result = run_python("""
import spritecanvas as sc
sc.initCanvas("click", 100, 100)
print(sc.getClick(), sc.getClick())
sc.getClick()
print("not reached: the input ran out, which closes the window")
""", script="move 5 5\nclick 30 40\nkey a\nclick 7 8\n")
    assert result.returncode == 0, result.stderr
    assert result.stdout == "(30, 40) (7, 8)\n"
