#!/usr/bin/python3
"""Starts Orca itself, as /usr/bin/orca does, with two differences for the
tests: it runs beside any other Orca of the same user (the tests run in
parallel, each with its own buses, and Orca's launcher refuses to start while
another Orca of the user runs, where --replace would kill it), and its debug
file is written line by line, so that a test sees each line as it is said."""
import builtins
import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
spec = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(spec)
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.open = lambda path, mode="r": builtins.open(path, mode, buffering=1)
sys.exit(launcher.main())
