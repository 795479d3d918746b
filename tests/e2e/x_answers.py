#!/usr/bin/env python3
"""x_answers.py WINDOW SECONDS GAP ACTION...: how soon the window's pixels
change after each of its moves and keys, as the X server's DAMAGE extension
reports it. ACTION is move:X,Y (window-relative) or key:KEYSYM; they are
taken in turn, GAP seconds apart, for SECONDS. Prints one line an action,
"ACTION MS" or "ACTION none" when nothing changed within a second, then
"answered N of M, longest L ms"."""
import ctypes
import select
import sys
import time

window, seconds, gap = int(sys.argv[1], 0), float(sys.argv[2]), float(sys.argv[3])
actions = sys.argv[4:]

x11 = ctypes.CDLL("libX11.so.6")
damage = ctypes.CDLL("libXdamage.so.1")
xtest = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
display_t, xid = ctypes.c_void_p, ctypes.c_ulong
x11.XWarpPointer.argtypes = [display_t, xid, xid] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2 + [ctypes.c_int] * 2
x11.XSync.argtypes = [display_t, ctypes.c_int]
x11.XFlush.argtypes = [display_t]
x11.XPending.argtypes = [display_t]
x11.XNextEvent.argtypes = [display_t, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [display_t]
x11.XStringToKeysym.restype = xid
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [display_t, xid]
x11.XQueryTree.argtypes = [display_t, xid, ctypes.POINTER(xid), ctypes.POINTER(xid),
                           ctypes.POINTER(ctypes.POINTER(xid)), ctypes.POINTER(ctypes.c_uint)]
damage.XDamageQueryExtension.argtypes = [display_t, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
damage.XDamageCreate.restype = xid
damage.XDamageCreate.argtypes = [display_t, xid, ctypes.c_int]
xtest.XTestFakeKeyEvent.argtypes = [display_t, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
event_base, error_base = ctypes.c_int(), ctypes.c_int()
if not damage.XDamageQueryExtension(display, ctypes.byref(event_base), ctypes.byref(error_base)):
    sys.exit("no DAMAGE extension")


def tree(w):
    root, parent, children, count = xid(), xid(), ctypes.POINTER(xid)(), ctypes.c_uint()
    found = [w]
    if x11.XQueryTree(display, w, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                      ctypes.byref(count)):
        for i in range(count.value):
            found += tree(children[i])
    return found


raw_rectangles = 0  # every change is reported, none needs to be acknowledged
for w in tree(window):
    damage.XDamageCreate(display, w, raw_rectangles)
x11.XSync(display, 0)
connection = x11.XConnectionNumber(display)
event = (ctypes.c_long * 24)()


def damaged(until):
    """Whether a damage report arrives before the monotonic time `until`."""
    while True:
        while x11.XPending(display):
            x11.XNextEvent(display, event)
            if ctypes.c_int.from_buffer(event).value == event_base.value:
                return True
        left = until - time.monotonic()
        if left <= 0:
            return False
        select.select([connection], [], [], left)


def act(action):
    kind, what = action.split(":", 1)
    if kind == "move":
        x, y = map(int, what.split(","))
        x11.XWarpPointer(display, 0, window, 0, 0, 0, 0, x, y)
    else:
        code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(what.encode()))
        xtest.XTestFakeKeyEvent(display, code, 1, 0)
        xtest.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XFlush(display)


answered, longest, count = 0, 0.0, 0
end = time.monotonic() + seconds
while time.monotonic() < end:
    action = actions[count % len(actions)]
    count += 1
    damaged(time.monotonic())  # what came before this action is not its answer
    while damaged(time.monotonic() + 0.01):
        pass
    stamp = time.monotonic()
    act(action)
    if damaged(stamp + 1.0):
        ms = (time.monotonic() - stamp) * 1000
        answered += 1
        longest = max(longest, ms)
        print(f"{action} {ms:.1f}")
    else:
        print(f"{action} none")
    time.sleep(max(0.0, stamp + gap - time.monotonic()))
print(f"answered {answered} of {count}, longest {longest:.1f} ms")
