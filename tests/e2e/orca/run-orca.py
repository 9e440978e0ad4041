#!/usr/bin/python3
"""Starts Orca itself, as /usr/bin/orca does, with two differences for the
tests: it runs beside any other Orca of the same user (the tests run in
parallel, each with its own buses, and Orca's launcher refuses to start while
another Orca of the user runs, where --replace would kill it), and its debug
file is written line by line, so that a test sees each line as it is said."""
import builtins
import sys
import types

# Orca's launcher, loaded as a module of its own so that two of its functions
# can be replaced before its main() runs.
LAUNCHER = "/usr/bin/orca"
launcher = types.ModuleType("orca_launcher")
launcher.__file__ = LAUNCHER
with open(LAUNCHER, encoding="utf-8") as source:
    exec(compile(source.read(), LAUNCHER, "exec"), launcher.__dict__)
launcher.otherOrcas = lambda: []
launcher.open = lambda path, mode="r": builtins.open(path, mode, buffering=1)
sys.exit(launcher.main())
