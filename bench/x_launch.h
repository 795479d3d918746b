#pragma once

#include <X11/Xlib.h>
#include <unistd.h>

// A program started under the current X display, and its main window once mapped.
struct Launched {
  pid_t pid = 0;
  Window window = 0;
  int width = 0;
  int height = 0;
};

// Starts `argv` and waits for it to map a window of at least 100 × 100 pixels
// (smaller ones are tooltips and the like).
inline Launched LaunchAndWaitForWindow(Display* display, char* argv[]) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  Launched launched;
  launched.pid = fork();
  if (launched.pid == 0) {
    execvp(argv[0], argv);
    _exit(127);
  }
  while (!launched.window) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.override_redirect) continue;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, event.xmap.window, &attributes);
    if (attributes.width < 100 || attributes.height < 100) continue;
    launched = {launched.pid, event.xmap.window, attributes.width, attributes.height};
  }
  XSelectInput(display, root, NoEventMask);
  return launched;
}
