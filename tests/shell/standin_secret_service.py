#!/usr/bin/env python3
"""A stand-in Secret Service (org.freedesktop.secrets) on the session bus, for the responsive-window test.

The first search is held until the RELEASE file exists and then finds nothing. A later search finds one
item in a locked keyring while a file "locked" lies beside RELEASE, and nothing otherwise. There is no
default keyring yet, so storing a new item first creates one. Every prompt (unlocking that item, creating
the keyring) is dismissed by the player, and ends with an empty result of the prompt's own type. RECORD gets
one line per event: "held" when the first search arrives, "prompt" whenever a prompt is shown.

Usage: standin_secret_service.py RECORD RELEASE READY   (READY is created once the name is owned)"""
import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

INTERFACES = """
<node>
  <interface name="org.freedesktop.Secret.Service">
    <method name="OpenSession">
      <arg name="algorithm" type="s" direction="in"/><arg name="input" type="v" direction="in"/>
      <arg name="output" type="v" direction="out"/><arg name="result" type="o" direction="out"/>
    </method>
    <method name="SearchItems">
      <arg name="attributes" type="a{ss}" direction="in"/>
      <arg name="unlocked" type="ao" direction="out"/><arg name="locked" type="ao" direction="out"/>
    </method>
    <method name="Unlock">
      <arg name="objects" type="ao" direction="in"/>
      <arg name="unlocked" type="ao" direction="out"/><arg name="prompt" type="o" direction="out"/>
    </method>
    <method name="ReadAlias">
      <arg name="name" type="s" direction="in"/><arg name="collection" type="o" direction="out"/>
    </method>
    <method name="CreateCollection">
      <arg name="properties" type="a{sv}" direction="in"/><arg name="alias" type="s" direction="in"/>
      <arg name="collection" type="o" direction="out"/><arg name="prompt" type="o" direction="out"/>
    </method>
    <property name="Collections" type="ao" access="read"/>
  </interface>
  <interface name="org.freedesktop.Secret.Item">
    <method name="GetSecret">
      <arg name="session" type="o" direction="in"/><arg name="secret" type="(oayays)" direction="out"/>
    </method>
    <property name="Locked" type="b" access="read"/>
    <property name="Attributes" type="a{ss}" access="readwrite"/>
    <property name="Label" type="s" access="readwrite"/>
    <property name="Created" type="t" access="read"/>
    <property name="Modified" type="t" access="read"/>
  </interface>
  <interface name="org.freedesktop.Secret.Prompt">
    <method name="Prompt"><arg name="window_id" type="s" direction="in"/></method>
    <method name="Dismiss"/>
    <signal name="Completed"><arg name="dismissed" type="b"/><arg name="result" type="v"/></signal>
  </interface>
  <interface name="org.freedesktop.Secret.Session">
    <method name="Close"/>
  </interface>
</node>
"""
NODE = Gio.DBusNodeInfo.new_for_xml(INTERFACES)
BASE = "/org/freedesktop/secrets"
COLLECTION = BASE + "/collection/login"
ITEM = COLLECTION + "/1"
SESSION = BASE + "/session/1"
UNLOCK_PROMPT = BASE + "/prompt/unlock"
CREATE_PROMPT = BASE + "/prompt/create"
# What each prompt completes with when dismissed: an empty value of its own result type.
DISMISSED_RESULTS = {UNLOCK_PROMPT: GLib.Variant("ao", []), CREATE_PROMPT: GLib.Variant("o", "/")}

record_path, release_path, ready_path = sys.argv[1:4]
searches = 0


def note(line):
    with open(record_path, "a", encoding="utf-8") as record:
        record.write(line + "\n")


def answer_when_released(invocation):
    def poll():
        if not os.path.exists(release_path):
            return GLib.SOURCE_CONTINUE
        invocation.return_value(GLib.Variant("(aoao)", ([], [])))
        return GLib.SOURCE_REMOVE

    GLib.timeout_add(50, poll)


def service_call(connection, sender, path, interface, method, parameters, invocation):
    global searches
    if method == "OpenSession":
        if parameters.unpack()[0] != "plain":
            invocation.return_dbus_error("org.freedesktop.DBus.Error.NotSupported", "only plain")
            return
        invocation.return_value(GLib.Variant("(vo)", (GLib.Variant("s", ""), SESSION)))
    elif method == "SearchItems":
        searches += 1
        if searches == 1:
            note("held")
            answer_when_released(invocation)
        elif os.path.exists(os.path.join(os.path.dirname(release_path), "locked")):
            invocation.return_value(GLib.Variant("(aoao)", ([], [ITEM])))
        else:
            invocation.return_value(GLib.Variant("(aoao)", ([], [])))
    elif method == "Unlock":
        # Nothing to unlock needs no prompt ("/").
        locked = parameters.unpack()[0]
        invocation.return_value(GLib.Variant("(aoo)", ([], UNLOCK_PROMPT if locked else "/")))
    elif method == "ReadAlias":
        invocation.return_value(GLib.Variant("(o)", ("/",)))
    elif method == "CreateCollection":
        invocation.return_value(GLib.Variant("(oo)", ("/", CREATE_PROMPT)))
    else:
        invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod", method)


def service_property(connection, sender, path, interface, name):
    return GLib.Variant("ao", [COLLECTION])


def item_call(connection, sender, path, interface, method, parameters, invocation):
    invocation.return_dbus_error("org.freedesktop.Secret.Error.IsLocked", "Cannot get secret of a locked object")


def item_property(connection, sender, path, interface, name):
    values = {
        "Locked": GLib.Variant("b", True),
        "Attributes": GLib.Variant("a{ss}", {"service": "org.kestrava.tracker", "account": "replay-signing-key"}),
        "Label": GLib.Variant("s", "zephlora replay-sharing key"),
        "Created": GLib.Variant("t", 0),
        "Modified": GLib.Variant("t", 0),
    }
    return values[name]


def prompt_call(connection, sender, path, interface, method, parameters, invocation):
    invocation.return_value(None)
    if method == "Prompt":
        note("prompt")
    # The player dismisses it.
    connection.emit_signal(None, path, "org.freedesktop.Secret.Prompt", "Completed",
                           GLib.Variant("(bv)", (True, DISMISSED_RESULTS[path])))


def plain_call(connection, sender, path, interface, method, parameters, invocation):
    invocation.return_value(None)


def on_bus(connection, name):
    interface = {i.name: i for i in NODE.interfaces}
    connection.register_object(BASE, interface["org.freedesktop.Secret.Service"], service_call, service_property, None)
    connection.register_object(ITEM, interface["org.freedesktop.Secret.Item"], item_call, item_property, None)
    for prompt in DISMISSED_RESULTS:
        connection.register_object(prompt, interface["org.freedesktop.Secret.Prompt"], prompt_call, None, None)
    connection.register_object(SESSION, interface["org.freedesktop.Secret.Session"], plain_call, None, None)


def on_name(connection, name):
    open(ready_path, "w", encoding="utf-8").close()


def on_lost(connection, name):
    sys.exit("the name org.freedesktop.secrets is taken")


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.secrets", Gio.BusNameOwnerFlags.NONE, on_bus, on_name, on_lost)
GLib.MainLoop().run()
