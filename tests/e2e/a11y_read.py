#!/usr/bin/python3
"""Reads Mirelka's window through AT-SPI, as a screen reader does.

a11y_read.py focus   gives the graph the keyboard focus
a11y_read.py read    prints, one per line, name=text for the graph, the four
                     readout frames' descriptions and the two value labels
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


def listen():
    def described(event):
        if event.source is not None and event.source.name == "Graph":
            print(f"description={event.source.description}", flush=True)

    def focused(event):
        if not event.detail1:
            return
        try:
            parent = event.source.parent
        except Exception:  # gone before it was asked about: the test's count shows it
            return
        if parent is not None and parent.name == "Graph":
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
    graph = by_name(app, "Graph")
    if sys.argv[1] == "focus":
        if not graph.queryComponent().grabFocus():
            sys.exit("the graph did not take the focus")
        return
    focused = graph.getState().contains(pyatspi.STATE_FOCUSED)
    print(f"graph.focused={focused}")
    print(f"graph.role={graph.getRoleName()}")
    print(f"graph={graph.description}")
    for frame in ("直交座標", "極座標１", "極座標２", "式の値"):
        node = by_name(app, frame)
        print(f"{frame}={node.description}")
    values = find(app, lambda node: node is not None and node.name == "式の値")
    labels = [child.name for child in values if child is not None and child.getRole() == pyatspi.ROLE_LABEL]
    print("labels=" + "|".join(labels))


if __name__ == "__main__":
    main()
