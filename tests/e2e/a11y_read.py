#!/usr/bin/python3
"""Reads Mirelka's window through AT-SPI, as a screen reader does.

a11y_read.py focus   gives the graph the keyboard focus
a11y_read.py read FRAME...
                     prints, one per line, name=text for the graph and the
                     named readout frames' descriptions, and the labels of
                     the last of them, the values
The graph is known by its role, a chart, whatever its name in the window's
language.
a11y_read.py listen  prints, until it is ended, description=text each time
                     the graph's description is announced and focus=name each
                     time one of the graph's children takes the focus
"""
import sys

import pyatspi


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "mirelka":
            return app
    sys.exit("no accessible application named mirelka")


def find(root, predicate):
    return pyatspi.utils.findDescendant(root, predicate, True)


def by_name(root, name):
    found = find(root, lambda node: node is not None and node.name == name)
    if found is None:
        sys.exit(f"nothing named {name!r}")
    return found


def is_graph(node):
    return node is not None and node.getRole() == pyatspi.ROLE_CHART


def listen():
    def described(event):
        if is_graph(event.source):
            print(f"description={event.source.description}", flush=True)

    def focused(event):
        if not event.detail1:
            return
        try:
            parent = event.source.parent
        except Exception:  # gone before it was asked about: the test's count shows it
            return
        if is_graph(parent):
            print(f"focus={event.source.name}", flush=True)

    pyatspi.Registry.registerEventListener(described, "object:property-change:accessible-description")
    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    print("listening", flush=True)
    pyatspi.Registry.start()


def main():
    if sys.argv[1] == "listen":
        listen()
        return
    app = find_app()
    graph = find(app, is_graph)
    if graph is None:
        sys.exit("no chart: the graph is not to be found")
    if sys.argv[1] == "focus":
        if not graph.queryComponent().grabFocus():
            sys.exit("the graph did not take the focus")
        return
    focused = graph.getState().contains(pyatspi.STATE_FOCUSED)
    print(f"graph.focused={focused}")
    print(f"graph.role={graph.getRoleName()}")
    print(f"graph={graph.description}")
    frames = sys.argv[2:]
    for frame in frames:
        node = by_name(app, frame)
        print(f"{frame}={node.description}")
    values = by_name(app, frames[-1])
    labels = [child.name for child in values if child is not None and child.getRole() == pyatspi.ROLE_LABEL]
    print("labels=" + "|".join(labels))


if __name__ == "__main__":
    main()
