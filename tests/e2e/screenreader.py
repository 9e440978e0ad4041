#!/usr/bin/python3
"""What a screen reader does with the program, over AT-SPI.

    screenreader.py window TITLE           waits until a shown window of that name is there
    screenreader.py find NAME              waits until a control of that name is there
    screenreader.py press NAME             presses the control of that name through its action
    screenreader.py key-to NAME KEY        presses Tab until the control whose name starts
                                           with NAME has the focus, then KEY (xdotool)
    screenreader.py value NAME             prints the value of the control whose name starts
                                           with NAME (what its name says after ": ")
    screenreader.py checked NAME           prints 1 when the control of that name is checked,
                                           0 when not
    screenreader.py cell ROW COLUMN        prints the name of that cell of the shown table
                                           and the number of its columns

Names are looked for in the shown windows of the application "ozmaila"; every
wait is bounded.
"""
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 20


def shown(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def windows():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "ozmaila":
            for i in range(app.childCount):
                w = app.getChildAtIndex(i)
                if w is not None and shown(w):
                    yield w


def controls():
    for w in windows():
        stack = [w]
        while stack:
            acc = stack.pop()
            yield acc
            for i in range(acc.childCount):
                child = acc.getChildAtIndex(i)
                if child is not None:
                    stack.append(child)


def until(what, find):
    deadline = time.time() + TIMEOUT
    while time.time() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes under our feet while windows come and go
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what} not found within {TIMEOUT} s; shown: "
             + ", ".join(repr(c.name) for c in controls()))


def control(name, prefix=False):
    def find():
        for c in controls():
            if c.name == name or (prefix and c.name.startswith(name)):
                return c
        return None
    return until(f"control {name!r}", find)


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "window":
        until(f"window {args[0]!r}",
              lambda: next((w for w in windows() if w.name == args[0]), None))
    elif command == "find":
        control(args[0])
    elif command == "press":
        action = control(args[0]).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)
    elif command == "key-to":
        name, key = args
        for _ in range(60):
            c = control(name, prefix=True)
            if c.getState().contains(pyatspi.STATE_FOCUSED):
                subprocess.run(["xdotool", "key", key], check=True)
                return
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            time.sleep(0.1)
        sys.exit(f"FAIL: Tab never reached {name!r}")
    elif command == "value":
        print(control(args[0], prefix=True).name.rpartition(": ")[2])
    elif command == "checked":
        print(1 if control(args[0]).getState().contains(pyatspi.STATE_CHECKED) else 0)
    elif command == "cell":
        row, column = int(args[0]), int(args[1])

        def find():
            for c in controls():
                if c.getRole() == pyatspi.ROLE_TABLE:
                    table = c.queryTable()
                    cell = table.getAccessibleAt(row, column)
                    return None if cell is None else f"{cell.name} / {table.nColumns}"
            return None
        print(until(f"cell {row} {column}", find))
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv)
