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
import glob
import os
import re
import select
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

PROGRAM, ZELCTL = sys.argv[1], sys.argv[2]
WAIT_S = 30.0
TITLE = "Setting for ZEL-Series Printer"
APP_NAME = os.path.basename(PROGRAM)
# What the window tells a newcomer when it opens.
GUIDANCE = "F6 goes into the page and back. Ctrl+Tab selects the next page. F1 lists all keys."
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


def attribute_runs(node):
    """The runs of text attributes that a screen reader reads node's text
    by, from offset 0 on, each (start, end); a run must hold its offset."""
    text = node.queryText()
    runs = []
    offset = 0
    while offset < text.characterCount:
        _, start, end = text.getAttributeRun(offset, False)
        runs.append((start, end))
        if not start <= offset < end:
            break
        offset = end
    return runs


def labelled_by(caption):
    """The names of the controls that the label caption is the label of."""
    return [relation.getTarget(i).name
            for relation in find("label", caption).getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR
            for i in range(relation.getNTargets())]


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


# Where a sanitizer build of the program writes its report, one file per
# process (see expect_clean_exit).
SANITIZER_LOG = os.path.join(tempfile.mkdtemp(prefix="zel-a11y-"), "sanitizer")


def start(port):
    asan = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), f"log_path={SANITIZER_LOG}"]))
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", ASAN_OPTIONS=asan)
    # The pseudo-terminal takes the place of the port for the program alone.
    command = ["unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
               'mount --bind "$1" "$2" && exec "$3"', "sh", port.path, port.device, PROGRAM]
    return subprocess.Popen(command, env=env)


# Qt's AT-SPI bridge holds a copy of each key event until the registry has
# answered for it, and never frees a copy whose window closed meanwhile or
# that still waits when the program ends (QSpiApplicationAdaptor's
# notifyKeyboardListenerCallback): a 88-byte QKeyEvent made in libQt6Gui,
# with its text. Those leaks and libdbus's own (inside_libdbus) alone are
# forgiven; any other fails the test.
QKEYEVENT_SIZE = 88
DIRECT_LEAK = re.compile(r"Direct leak of (\d+) byte\(s\) in (\d+) object\(s\)")


def inside_libdbus(frames):
    """Whether an allocation was made by libdbus alone: a message that Qt's
    D-Bus connection still holds when the program ends while a screen
    reader is asking it (seen with Orca only). No code of ours calls
    libdbus."""
    return len(frames) > 1 and all("libdbus-1.so" in frame for frame in frames[1:])


def leaks_of_ours(report):
    """The leak reports in a LeakSanitizer report that are not the bridge's."""
    ours = []
    for block in re.split(r"\n\s*\n", report):
        frames = re.findall(r"^\s*#\d+ .*$", block, re.M)
        direct = DIRECT_LEAK.search(block)
        if direct:
            size, count = int(direct.group(1)), int(direct.group(2))
            bridge = size == QKEYEVENT_SIZE * count and len(frames) > 1 and all(
                "libQt6Gui.so" in frame for frame in frames[1:])
        elif "Indirect leak of" in block:
            bridge = len(frames) > 1 and "QArrayData::allocate" in frames[1]
        else:
            continue
        if not (bridge or inside_libdbus(frames)):
            ours.append(block.strip())
    return ours


def expect_clean_exit(program):
    """Waits for the program to end; fails unless it ended with 0, or with
    nothing but the bridge's leaks in its sanitizer report."""
    status = program.wait(timeout=WAIT_S)
    report = "\n".join(open(path, errors="replace").read() for path in glob.glob(SANITIZER_LOG + ".*"))
    if status == 0 and not report:
        return
    if "ERROR: LeakSanitizer" not in report or "ERROR: AddressSanitizer" in report:
        raise TaskFailed(f"exit status {status}, expected 0" + (f"; the sanitizers said:\n{report}" if report else ""))
    ours = leaks_of_ours(report)
    if ours:
        raise TaskFailed("leaks:\n" + "\n\n".join(ours))
    print(f"(forgiven: {report.count('Direct leak of')} leaks of Qt's AT-SPI bridge and of libdbus)")


# --- the tasks --------------------------------------------------------------

def expect_note(text):
    """Waits until the status line under the pages says text, to the eye and
    to a screen reader (a notification)."""
    wait_for(f"the status line saying {text!r}", lambda: find("notification", text))


def answer_message(text_start):
    """Waits for the message box, checks its text, and closes it with Enter;
    returns the texts it showed."""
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
    return texts


def choose_destination(mnemonic, list_name, item_key, item):
    keys("Return")
    expect_focus("push button", "OK")
    if mnemonic == "alt+d":
        # Port settings too says its ways in when it opens, and F1 lists them.
        expect("what Port settings says when it opens", find("dialog", "Port settings").description,
               "Alt+D: the list of ports. Alt+P: the list of printers. F1 lists all keys.")
        keys("F1")
        help_lines = answer_message("Keys of this window:")
        if not any("Alt+P: the list of printers" in text and "Escape: Cancel." in text for text in help_lines):
            raise TaskFailed(f"F1 in Port settings showed {help_lines}, not its list of keys")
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
    # The list keeps its name once an item is chosen, and says the item
    # (its description); OK then takes the item.
    expect("what the list says before a choice", focused().description, "nothing chosen")
    keys(item_key)
    expect_focus("combo box", list_name)
    wait_for(f"'{item}' said by the list", lambda: focused().description == item)
    keys("Return")
    setting = expect_focus("push button", "Setting...")
    wait_for("the destination in the description of Setting...", lambda: item in focused().description)
    shown = wait_for(f"'{item}' shown in the main window", lambda: find("label", item))
    expect("caption of the destination shown", label_of(shown), "Output :")
    print(f"ok  chose {item}: {setting.description!r}")


def run_tasks(port, queue):
    expect_focus("push button", "Exit")
    # Someone who has not read the manual: what the window says, then F1.
    expect("what the window says when it opens", find("dialog", TITLE).description, GUIDANCE)
    keys("F1")
    help_lines = answer_message("Keys of this window:")
    if not any("F6: into the page" in text and "Escape: close the window." in text for text in help_lines):
        raise TaskFailed(f"F1 showed {help_lines}, not the whole list of keys in one text")
    expect_focus("push button", "Exit")

    # The window's menu: a menu, its entries named without their mnemonic
    # letters; Escape closes it and the focus is back where it was.
    keys("shift+F10")
    expect_focus("menu item", "Close")
    menu = wait_for("the menu", lambda: find("popup menu", ""))
    entries = [node.name for node in walk(menu) if node.getRoleName() == "menu item"]
    expect("the entries of the menu", entries, ["Close", "Version Info ZelIpSetting..."])
    keys("Escape")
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

    # The captions of the rows label their fields, and are no loose text.
    for caption, row in (("IP address :", "IP address"), ("netmask :", "netmask"), ("GW address :", "GW address")):
        expect(f"the fields that '{caption}' labels", labelled_by(caption), [f"{row}, octet {n}" for n in range(1, 5)])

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
    expect_note(f"Sent to {port.device}.")

    # An emptied field: the message names it and says why, then the focus
    # is on it.
    keys("F6")
    expect_focus("text", "GW address, octet 4")
    keys("BackSpace", "F6")
    expect_focus("push button", "Set")
    keys("Return")
    texts = answer_message("Please input range(0-255)")
    if "GW address, octet 4 is empty." not in texts:
        raise TaskFailed(f"the range message says {texts}, not which field is wrong and why")
    field = expect_focus("text", "GW address, octet 4")
    # Text that does not fit, as dictation software gives it: refused
    # whole, never cut to three characters.
    for what, give in (("setTextContents", lambda: field.queryEditableText().setTextContents("1000")),
                       ("insertText", lambda: field.queryEditableText().insertText(0, "19216", 5))):
        give()
        answer_message("Please input range(0-255)")
        expect_focus("text", "GW address, octet 4")
        expect(f"the field after {what} of too long a text", field.queryText().getText(0, -1), "")
    # A value above the range: back in the field, its text is read whole,
    # also by a screen reader that reads a line by its runs of attributes.
    type_text("300")
    expect_focus("text", "IP address, octet 1")
    keys("F6")
    expect_focus("push button", "Set")
    keys("Return")
    texts = answer_message("Please input range(0-255)")
    if "GW address, octet 4 holds 300, which is more than 255." not in texts:
        raise TaskFailed(f"the range message says {texts}, not which field is wrong and why")
    field = expect_focus("text", "GW address, octet 4")
    expect("the field to correct", field.queryText().getText(0, -1), "300")
    expect("the runs of the field's text", attribute_runs(field), [(0, 3)])
    keys("BackSpace", "BackSpace", "BackSpace")
    type_text("1")
    keys("F6")
    expect_focus("push button", "Set")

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
    expect_note("Sound page")
    expect_state("Display disabled", "push button", "Display", pyatspi.STATE_ENABLED, present=False)
    keys("F6")
    buzzer = expect_focus("radio button", "Buzzer")
    expect("the group of Buzzer", label_of(buzzer), "Output type :")
    keys("Right")
    expect_focus("radio button", "Sound")
    expect_state("Sound checked", "radio button", "Sound", pyatspi.STATE_CHECKED)
    # Up and Down move in the group as Left and Right do.
    keys("Up")
    expect_focus("radio button", "Buzzer")
    expect_state("Buzzer checked", "radio button", "Buzzer", pyatspi.STATE_CHECKED)
    keys("Down")
    sound = expect_focus("radio button", "Sound")
    expect_state("Sound checked", "radio button", "Sound", pyatspi.STATE_CHECKED)
    wait_for("the group named with Sound", lambda: label_of(sound) == "Output type :")
    keys("F6")
    expect_focus("push button", "Set")
    keys("Return")
    port.expect(expected_frame("sound"), "Sound")

    # Choose a printer, and Display to it.
    keys("ctrl+shift+Tab")
    expect_state("the IPSetting tab selected", "page tab", "IPSetting", pyatspi.STATE_SELECTED)
    expect_note("IPSetting page")
    expect_state("Display enabled", "push button", "Display", pyatspi.STATE_ENABLED)
    keys("shift+Tab")
    expect_focus("push button", "Setting...")
    choose_destination("alt+p", "Output to printer driver", "End", "Zel")
    keys("Tab", "Tab")
    expect_focus("push button", "Display")
    keys("Return")
    answer_message("The network information is output")
    queue.expect(expected_frame("display"), "Display")
    expect_note("Sent to Zel.")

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
        expect_clean_exit(program)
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
