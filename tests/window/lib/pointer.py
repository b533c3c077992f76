#!/usr/bin/env python3
"""Drives the real X pointer over the game's window (through the X test extension), so a window
test goes through the same mouse events a player's hand makes.

Usage: pointer.py WINDOW_NAME READY_FILE STEPS...
Waits for READY_FILE to exist (the game's script writes it when the scene is set), finds the
window by its name, then plays the steps: "move X Y" (window pixels from its top-left, may be
outside it), "down", "up", "sleep SECONDS", "blur" (the keyboard focus goes to the root window,
as when the player switches to another window), "mark FILE" (writes the file, for the game's
script to "await").
"""
import ctypes
import os
import re
import subprocess
import sys
import time


def window_origin(name):
    out = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if '"%s"' % name in line:
            m = re.search(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+(-?\d+)\+(-?\d+)", line)
            if m:
                return int(m.group(5)), int(m.group(6))
    return None


def main():
    name, ready, steps = sys.argv[1], sys.argv[2], sys.argv[3:]
    deadline = time.time() + 60
    while not os.path.exists(ready):
        if time.time() > deadline:
            sys.exit("pointer.py: the game never got ready")
        time.sleep(0.05)
    origin = window_origin(name)
    if origin is None:
        sys.exit("pointer.py: no window named %s" % name)
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XFlush.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                          ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                          ctypes.c_ulong]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("pointer.py: cannot open the display")
    words = list(steps)
    i = 0
    while i < len(words):
        w = words[i]
        if w == "move":
            x, y = int(words[i + 1]), int(words[i + 2])
            xtst.XTestFakeMotionEvent(dpy, -1, origin[0] + x, origin[1] + y, 0)
            i += 3
        elif w in ("down", "up"):
            xtst.XTestFakeButtonEvent(dpy, 1, 1 if w == "down" else 0, 0)
            i += 1
        elif w == "blur":
            root = x11.XDefaultRootWindow(dpy)
            x11.XSetInputFocus(dpy, root, 1, 0)  # RevertToPointerRoot, CurrentTime
            i += 1
        elif w == "mark":
            x11.XFlush(dpy)
            time.sleep(0.1)
            open(words[i + 1], "w").close()
            i += 2
            continue
        elif w == "sleep":
            x11.XFlush(dpy)
            time.sleep(float(words[i + 1]))
            i += 2
            continue
        else:
            sys.exit("pointer.py: unknown step %s" % w)
        x11.XFlush(dpy)
        time.sleep(0.05)
    x11.XFlush(dpy)


if __name__ == "__main__":
    main()
