# SPDX-License-Identifier: MIT
"""Reads the dialog from outside the process through the platform's accessibility interface
(AT-SPI over D-Bus), as a screen reader does. Needs a D-Bus session bus."""

import os
import time

import dbus
import dbus.bus

ACCESSIBLE = "org.a11y.atspi.Accessible"
ACTION = "org.a11y.atspi.Action"
TEXT = "org.a11y.atspi.Text"
PROPERTIES = "org.freedesktop.DBus.Properties"


def session_bus():
    """A connection of its own to the session bus that the environment names now."""
    address = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
    return dbus.bus.BusConnection(address) if address else dbus.SessionBus()


def enable():
    """Turns accessibility on for the session, as an assistive technology does at its start."""
    session = session_bus()
    bus = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    dbus.Interface(bus, PROPERTIES).Set("org.a11y.Status", "IsEnabled", dbus.Boolean(True))


class Node:
    def __init__(self, connection, name, path):
        self.connection, self.name, self.path = connection, name, path
        self.proxy = connection.get_object(name, path, introspect=False)

    def get(self, interface, prop):
        return dbus.Interface(self.proxy, PROPERTIES).Get(interface, prop)

    def label(self):
        return str(self.get(ACCESSIBLE, "Name"))

    def role(self):
        return str(dbus.Interface(self.proxy, ACCESSIBLE).GetRoleName())

    def children(self):
        return [Node(self.connection, str(name), str(path))
                for name, path in dbus.Interface(self.proxy, ACCESSIBLE).GetChildren()]

    def walk(self):
        yield self
        for child in self.children():
            yield from child.walk()

    def text(self):
        return str(dbus.Interface(self.proxy, TEXT).GetText(0, -1))

    def press(self):
        """Runs the object's first action, as a screen reader's user does (a button's press)."""
        dbus.Interface(self.proxy, ACTION).DoAction(0)


class Application:
    """The accessible tree of the running program called `name`."""

    def __init__(self, name, timeout=15):
        session = session_bus()
        address = dbus.Interface(session.get_object("org.a11y.Bus", "/org/a11y/bus"), "org.a11y.Bus").GetAddress()
        self.connection = dbus.bus.BusConnection(str(address))
        registry = Node(self.connection, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
        deadline = time.monotonic() + timeout
        self.root = None
        while self.root is None and time.monotonic() < deadline:
            for application in registry.children():
                try:
                    if application.label() == name:
                        self.root = application
                except dbus.DBusException:
                    pass
            time.sleep(0.1)
        if self.root is None:
            raise RuntimeError("no accessible application named " + name)

    def find(self, name, role=None):
        for node in self.root.walk():
            if node.label() == name and (role is None or node.role() == role):
                return node
        raise RuntimeError("no accessible object named %r with role %r" % (name, role))

    def roles_and_names(self):
        return [(node.role(), node.label()) for node in self.root.walk()]
