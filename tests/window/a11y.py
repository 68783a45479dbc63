#!/usr/bin/python3
# The game's menu and controls as a screen reader sees them (AT-SPI on the
# test's own D-Bus session), so that the window tests find them by name.
#
#   a11y.py where [--wait SECONDS] ROLE NAME [ROLE NAME ...]
#
# Prints "x y width height" on the screen of the first shown object with that
# role and name, each later pair looked for below the one before it (a menu
# title, then an item of its menu); the name * takes any name. Exits 1 when
# nothing is found in time.
#   a11y.py checked ROLE   the names of the shown objects of that role that are
#                          checked (the radio button a screen reader reads as chosen)
#   a11y.py focused        the role and name of the object that has the keys
#   a11y.py tree     prints every object of the game, for a test's failure report
#   a11y.py press ROLE NAME  the object's first action (a button's press), as a
#                          screen reader's user gives it; exits 1 when it is not shown
#   a11y.py text ROLE NAME   the text of the shown object (its text interface, as a
#                          screen reader reads it line by line); exits 1 when not shown
#   a11y.py character ROLE NAME OFFSET  "x y width height" on the screen of that
#                          object's character at OFFSET (the last one for -1)
#   a11y.py listen FILE    appends each notification the game raises to FILE, a
#                          line each, as a screen reader hears it, until killed;
#                          FILE.ready appears once it listens; each change of a
#                          control's enabled or checked state goes to FILE.states
#                          as "enabled 0 NAME" (0 off, 1 on), the application's
#                          new name as "named 1 NAME"
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# the game by the name it gives itself in the language it speaks
APP = ("КРОМБАТ", "Krombat")


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() in APP:
            return app
    return None


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def shown(node):
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return node.get_state_set().contains(Atspi.StateType.SHOWING) and extents.width > 0 and extents.height > 0


def find(node, role, name):
    """The first shown object below node with the role and name, depth first."""
    for child in children(node):
        try:
            if child.get_role_name() == role and name in ("*", child.get_name()) and shown(child):
                return child
            found = find(child, role, name)
        except gi.repository.GLib.Error:
            continue  # gone while we looked
        if found is not None:
            return found
    return None


def where(pairs, wait):
    deadline = time.monotonic() + wait
    while True:
        node = application()
        for role, name in pairs:
            if node is None:
                break
            node = find(node, role, name)
        if node is not None:
            e = node.get_extents(Atspi.CoordType.SCREEN)
            print(e.x, e.y, e.width, e.height)
            return 0
        if time.monotonic() >= deadline:
            return 1
        time.sleep(0.05)


def shown_below(node):
    for child in children(node):
        try:
            if shown(child):
                yield child
            yield from shown_below(child)
        except gi.repository.GLib.Error:
            continue  # gone while we looked


def checked(role):
    app = application()
    if app is None:
        return 1
    for node in shown_below(app):
        if node.get_role_name() == role and node.get_state_set().contains(Atspi.StateType.CHECKED):
            print(node.get_name())
    return 0


def focused():
    app = application()
    if app is None:
        return 1
    for node in shown_below(app):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            print(f"{node.get_role_name()} {node.get_name()}")
    return 0


def press(role, name):
    app = application()
    node = find(app, role, name) if app is not None else None
    if node is None:
        return 1
    node.do_action(0)
    return 0


def text(role, name):
    app = application()
    node = find(app, role, name) if app is not None else None
    if node is None:
        return 1
    sys.stdout.write(Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)) + "\n")
    return 0


def character(role, name, offset):
    app = application()
    node = find(app, role, name) if app is not None else None
    if node is None:
        return 1
    if offset < 0:
        offset += Atspi.Text.get_character_count(node)
    e = Atspi.Text.get_character_extents(node, offset, Atspi.CoordType.SCREEN)
    print(e.x, e.y, e.width, e.height)
    return 0


def listen(path):
    def heard(event):
        try:
            source = event.source
            if event.type.startswith("object:state-changed:showing"):
                if event.detail1 == 1 and source.get_role_name() == "notification":
                    with open(path, "a", encoding="utf-8") as out:
                        out.write(source.get_name().replace("\n", " ") + "\n")
            elif event.type.startswith("object:property-change:accessible-name"):
                if source.get_role_name() == "application":
                    with open(path + ".states", "a", encoding="utf-8") as out:
                        out.write(f"named 1 {source.get_name()}\n")
            elif event.type.startswith("object:state-changed:"):
                with open(path + ".states", "a", encoding="utf-8") as out:
                    out.write(f"{event.type.split(':')[2]} {event.detail1} {source.get_name()}\n")
        except gi.repository.GLib.Error:
            pass  # gone while we looked

    listener = Atspi.EventListener.new(heard)
    listener.register("object:state-changed:showing")
    listener.register("object:state-changed:enabled")
    listener.register("object:state-changed:checked")
    # as a screen reader does: the names it has read are then kept up to date
    listener.register("object:property-change:accessible-name")
    open(path + ".ready", "w").close()
    Atspi.event_main()
    return 0


def tree(node, depth=0):
    e = node.get_extents(Atspi.CoordType.SCREEN)
    print(f'{"  " * depth}{node.get_role_name()} "{node.get_name()}" {e.x},{e.y} {e.width}x{e.height}')
    for child in children(node):
        tree(child, depth + 1)


def main(argv):
    if argv[:1] == ["tree"]:
        app = application()
        if app is None:
            print(f"no application named {' or '.join(APP)} on the accessibility bus")
            return 1
        tree(app)
        return 0
    if argv[:1] == ["checked"] and len(argv) == 2:
        return checked(argv[1])
    if argv[:1] == ["focused"]:
        return focused()
    if argv[:1] == ["press"] and len(argv) == 3:
        return press(argv[1], argv[2])
    if argv[:1] == ["text"] and len(argv) == 3:
        return text(argv[1], argv[2])
    if argv[:1] == ["character"] and len(argv) == 4:
        return character(argv[1], argv[2], int(argv[3]))
    if argv[:1] == ["listen"] and len(argv) == 2:
        return listen(argv[1])
    if argv[:1] != ["where"]:
        print(__doc__, file=sys.stderr)
        return 2
    args = argv[1:]
    wait = 0.0
    if args[:1] == ["--wait"]:
        wait = float(args[1])
        args = args[2:]
    if not args or len(args) % 2:
        print("where needs ROLE NAME pairs", file=sys.stderr)
        return 2
    return where(list(zip(args[0::2], args[1::2])), wait)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
