#!/usr/bin/python3
"""Runs Orca with its debug log, written a line at a time, in LOG.

orca_run.py LOG

Orca writes its own --debug-file in large blocks, too late for a test that
reads what it said. Two of its checks are left out: it will not start while
any process of the same user is named orca, anywhere on the machine, and it
names itself orca, where another's check or --replace would find it. This
one, on its own buses, keeps the interpreter's name.
"""
import importlib.machinery
import importlib.util
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")
loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: False
sys.argv = ["orca"]
sys.exit(launcher.main())
