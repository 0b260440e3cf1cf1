#!/usr/bin/python3
"""Writes down what a screen reader receives from the game over AT-SPI.

Usage: listen.py OUTPUT_FILE

One line per event of the program named tarvek2000:
  says: TEXT                    a notification appears (what the game announces)
  notification outside a status bar: TEXT
                                one that a screen reader would call a notification
                                before its text
  focus: ROLE: NAME: DESCRIPTION  a control takes the focus
  window: ROLE: NAME            a window is activated
  showing: ROLE: NAME: 0|1      any other object appears or goes
A line "ready" is written once the listener is registered. On SIGUSR1 it
writes "label: NAME: showing=0|1 visible=0|1" for every label of every
window, read through the same client cache a screen reader uses.
"""
import signal
import sys

import pyatspi
from gi.repository import GLib

out = open(sys.argv[1], "w", buffering=1)


def ours(source):
    try:
        return source.getApplication().name == "tarvek2000"
    except Exception:
        return False


def in_status_bar(source):
    parent = source.parent
    while parent is not None:
        if parent.getRole() == pyatspi.ROLE_STATUS_BAR:
            return True
        parent = parent.parent
    return False


def on_event(event):
    source = event.source
    if not ours(source):
        return
    try:
        role = source.getRole()
        name = source.name
        kind = event.type
        if kind.startswith("object:state-changed:showing"):
            if role == pyatspi.ROLE_NOTIFICATION:
                if event.detail1:
                    out.write(f"says: {name}\n")
                    if not in_status_bar(source):
                        out.write(f"notification outside a status bar: {name}\n")
            else:
                out.write(f"showing: {source.getRoleName()}: {name}: {event.detail1}\n")
        elif kind.startswith("object:state-changed:focused") and event.detail1:
            out.write(f"focus: {source.getRoleName()}: {name}: {source.description}\n")
        elif kind.startswith("window:activate"):
            out.write(f"window: {source.getRoleName()}: {name}\n")
    except Exception as error:  # an object gone meanwhile
        out.write(f"error: {error}\n")


def dump_labels():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "tarvek2000":
            continue
        stack = list(app)
        while stack:
            node = stack.pop(0)
            if node is None:
                continue
            if node.getRole() == pyatspi.ROLE_LABEL:
                states = node.getState()
                out.write(
                    f"label: {node.name}: showing={int(states.contains(pyatspi.STATE_SHOWING))}"
                    f" visible={int(states.contains(pyatspi.STATE_VISIBLE))}\n")
            stack.extend(list(node))
    out.write("labels done\n")
    return False


signal.signal(signal.SIGUSR1, lambda *_: GLib.idle_add(dump_labels))
# Name changes are listened to as a screen reader does, which keeps the
# client's copy of each name up to date.
pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed:showing", "object:state-changed:focused", "window:activate",
    "object:property-change:accessible-name")
GLib.idle_add(lambda: out.write("ready\n") and False)
pyatspi.Registry.start()
