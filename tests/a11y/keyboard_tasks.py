#!/usr/bin/python3
"""The six everyday tasks with real keys alone, from a freshly opened window.

Usage (on a display with a window manager and a D-Bus session, see
run-on-display.sh): keyboard_tasks.py PROGRAM ZELCTL

The program runs with its accessibility bridge on. A pseudo-terminal stands
in for the machine's first serial port (bound over it in a mount namespace
of the program's own), and the private cupsd of the test suite
(CUPS_SERVER) holds the printer Zel, whose jobs are captured to zel.bin
beside its socket. After each key the window is read through AT-SPI, as a
screen reader reads it: the focus, names, states, values. Every wait is for
a state, with a generous bound; what never came is named.
"""
import os
import select
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

PROGRAM, ZELCTL = sys.argv[1], sys.argv[2]
WAIT_S = 30.0
TITLE = "Setting for ZEL-Series Printer"
APP_NAME = os.path.basename(PROGRAM)
# What CTest counts as skipped: a machine without what the test stands on.
SKIPPED = 77


class TaskFailed(Exception):
    pass


def wait_for(what, condition, timeout=WAIT_S):
    """The first true result of condition(), polled; fails after timeout."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = condition()
            if result:
                return result
        except Exception as error:  # objects come and go while windows open and close
            last_error = error
        if time.monotonic() > deadline:
            raise TaskFailed(f"{what}: not within {timeout} s" + (f" (last error: {last_error})" if last_error else ""))
        time.sleep(0.02)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def expected_frame(*command):
    hex_text = subprocess.run([ZELCTL, "frame", *command], check=True, capture_output=True, text=True).stdout
    return bytes.fromhex(hex_text)


# --- reading the window through AT-SPI -------------------------------------

def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            # Read afresh at each poll: nothing cached from an earlier state.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def walk(node, depth=0):
    """The node and what of it is on screen: hidden pages are not read."""
    if node is None or depth > 12:
        return
    yield node
    for child in node:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            yield from walk(child, depth + 1)


def states(node):
    return node.getState()


def find(role, name):
    app = application()
    for node in walk(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def focused():
    """The innermost control with the focus: Qt marks a focused button's box too."""
    found = None
    for node in walk(application()):
        if states(node).contains(pyatspi.STATE_FOCUSED):
            found = node
    return found


def describe(node):
    return f"{node.getRoleName()} '{node.name}'" if node is not None else "nothing"


def expect_focus(role, name):
    """Waits until the control with role and name has the focus; returns it."""
    def check():
        node = focused()
        return node if node is not None and node.getRoleName() == role and node.name == name else None

    try:
        return wait_for(f"focus on {role} '{name}'", check)
    except TaskFailed as failure:
        raise TaskFailed(f"{failure}; the focus is on {describe(focused())}") from None


def expect_state(what, node_role, node_name, state, present=True):
    wait_for(f"{what}", lambda: (find(node_role, node_name) is not None
                                 and states(find(node_role, node_name)).contains(state) == present))


def label_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return None


def expect(what, actual, wanted):
    if actual != wanted:
        raise TaskFailed(f"{what}: {actual!r}, expected {wanted!r}")


# --- where the frames arrive -----------------------------------------------

class Port:
    """A pseudo-terminal; the program sees its slave as the first serial port."""

    def __init__(self, device):
        self.device = device
        self.master, self.slave = os.openpty()
        self.path = os.ttyname(self.slave)

    def expect(self, frame, what):
        received = b""
        deadline = time.monotonic() + WAIT_S
        while len(received) < len(frame):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.master], [], [], left)[0]:
                raise TaskFailed(f"{what}: {received.hex(' ')} arrived on the port, expected {frame.hex(' ')}")
            received += os.read(self.master, 256)
        expect(f"{what}: bytes on the port", received, frame)
        print(f"ok  {what}: {received.hex(' ')} on {self.device}")


class Queue:
    """The private cupsd's printer Zel, whose jobs land in zel.bin."""

    def __init__(self):
        self.capture = os.path.join(os.path.dirname(os.environ["CUPS_SERVER"]), "zel.bin")
        if os.path.exists(self.capture):
            os.remove(self.capture)

    def expect(self, frame, what):
        def arrived():
            with open(self.capture, "rb") as captured:
                return captured.read()

        received = wait_for(f"{what}: a job for Zel", arrived)
        expect(f"{what}: bytes of the job", received, frame)
        os.remove(self.capture)
        print(f"ok  {what}: {received.hex(' ')} through CUPS")


def first_port():
    listed = subprocess.run([ZELCTL, "list"], capture_output=True, text=True).stdout
    ports = sorted(line.split("\t", 1)[1] for line in listed.splitlines() if line.startswith("port\t"))
    return ports[0] if ports else None


def start(port):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # The pseudo-terminal takes the place of the port for the program alone.
    command = ["unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
               'mount --bind "$1" "$2" && exec "$3"', "sh", port.path, port.device, PROGRAM]
    return subprocess.Popen(command, env=env)


# --- the tasks --------------------------------------------------------------

def answer_message(text_start):
    """Waits for the message box, checks its text, and closes it with Enter."""
    def alert():
        for node in walk(application()):
            if node.getRoleName() == "alert" and states(node).contains(pyatspi.STATE_SHOWING):
                return node
        return None

    box = wait_for("a message box", alert)
    texts = [node.name for node in walk(box) if node.getRoleName() == "label"]
    if not any(text.startswith(text_start) for text in texts):
        raise TaskFailed(f"message box says {texts}, expected one starting {text_start!r}")
    expect_focus("push button", "OK")
    keys("Return")


def choose_destination(mnemonic, list_name, item_key, item):
    keys("Return")
    expect_focus("push button", "OK")
    keys(mnemonic)
    combo = expect_focus("combo box", list_name)
    expect(f"caption of '{list_name}'", label_of(combo), list_name)
    if mnemonic == "alt+p":
        # OK with nothing chosen: a box says which list to choose from;
        # then the dialog stays, the focus on the list.
        keys("Return")
        answer_message("No printer is chosen.")
        expect_focus("combo box", list_name)
    # The list keeps its name once an item is chosen; OK then takes the item.
    keys(item_key)
    expect_focus("combo box", list_name)
    keys("Return")
    setting = expect_focus("push button", "Setting...")
    wait_for("the destination in the description of Setting...", lambda: item in focused().description)
    shown = wait_for(f"'{item}' shown in the main window", lambda: find("label", item))
    expect("caption of the destination shown", label_of(shown), "Output :")
    print(f"ok  chose {item}: {setting.description!r}")


def run_tasks(port, queue):
    expect_focus("push button", "Exit")

    # Choose a port.
    keys("Tab")
    expect_focus("push button", "Setting...")
    choose_destination("alt+d", "Output directly to port", "Home", port.device)

    # Display, to that port.
    keys("Tab", "Tab")
    expect_focus("push button", "Display")
    keys("Return")
    answer_message("The network information is output")
    expect_focus("push button", "Display")
    port.expect(expected_frame("display"), "Display")

    # Type a static address and Set.
    keys("F6")
    field = expect_focus("text", "IP address, octet 1")
    expect("description of the first octet", field.description, "0 to 255")
    type_text("192168")
    expect_focus("text", "IP address, octet 3")
    type_text("0.10.255255255")
    expect_focus("text", "netmask, octet 4")
    type_text("0.192168")
    expect_focus("text", "GW address, octet 3")
    type_text("0.1")
    keys("F6")
    expect_focus("push button", "Display")
    keys("shift+Tab")
    expect_focus("push button", "Set")
    keys("Return")
    port.expect(expected_frame("static", "192.168.0.10", "255.255.255.0", "192.168.0.1"), "static address")

    # Turn on DHCP and Set.
    keys("alt+u")
    expect_focus("check box", "Use DHCP")
    expect_state("Use DHCP checked", "check box", "Use DHCP", pyatspi.STATE_CHECKED)
    expect_state("octet fields disabled", "text", "IP address, octet 1", pyatspi.STATE_ENABLED, present=False)
    keys("F6")
    expect_focus("push button", "Set")
    keys("Return")
    port.expect(expected_frame("dhcp"), "DHCP")

    # Sound tab, Sound, Set.
    keys("ctrl+Tab")
    expect_state("the Sound tab selected", "page tab", "Sound", pyatspi.STATE_SELECTED)
    expect_state("Display disabled", "push button", "Display", pyatspi.STATE_ENABLED, present=False)
    keys("F6")
    expect_focus("radio button", "Buzzer")
    keys("Right")
    expect_focus("radio button", "Sound")
    expect_state("Sound checked", "radio button", "Sound", pyatspi.STATE_CHECKED)
    keys("F6")
    expect_focus("push button", "Set")
    keys("Return")
    port.expect(expected_frame("sound"), "Sound")

    # Choose a printer, and Display to it.
    keys("ctrl+shift+Tab")
    expect_state("the IPSetting tab selected", "page tab", "IPSetting", pyatspi.STATE_SELECTED)
    expect_state("Display enabled", "push button", "Display", pyatspi.STATE_ENABLED)
    keys("shift+Tab")
    expect_focus("push button", "Setting...")
    choose_destination("alt+p", "Output to printer driver", "End", "Zel")
    keys("Tab", "Tab")
    expect_focus("push button", "Display")
    keys("Return")
    answer_message("The network information is output")
    queue.expect(expected_frame("display"), "Display")

    keys("Escape")


def cannot_stand_in():
    """Why no pseudo-terminal can stand in for a port here, or None."""
    if first_port() is None:
        return "this machine lists no serial or printer port for a pseudo-terminal to stand in for"
    probe = subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "true"],
                           capture_output=True, text=True)
    if probe.returncode != 0:
        return f"no user and mount namespace for the program: {probe.stderr.strip()}"
    return None


def main():
    reason = cannot_stand_in()
    if reason:
        print(f"SKIPPED: {reason}")
        return SKIPPED
    device = first_port()
    port = Port(device)
    queue = Queue()
    program = start(port)
    try:
        wait_for(f"{APP_NAME} on the accessibility bus with its window", lambda: find("dialog", TITLE))
        run_tasks(port, queue)
        status = program.wait(timeout=WAIT_S)
        expect("exit status after Escape", status, 0)
    except (TaskFailed, subprocess.TimeoutExpired) as failure:
        print(f"FAILED {failure}")
        return 1
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    print("all six tasks done with the keyboard alone")
    return 0


if __name__ == "__main__":
    sys.exit(main())
