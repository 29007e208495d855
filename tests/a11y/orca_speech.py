#!/usr/bin/python3
"""What the real Orca says while the six tasks are done from the window alone.

Usage (on a display with a window manager and a D-Bus session, see
run-on-display.sh): orca_speech.py PROGRAM ZELCTL

Starts from the window as a person who has not read the manual: the first
announcement, then F1 and the window's menu. Checks the facts that only
Orca's speech shows (what it reads when the window opens, the list of keys
read whole, the menu's entries, the item chosen in a list, the page
selected with Ctrl+Tab, the confirmation of a send, the name of the radio
group); the frames are checked where they arrive, as in keyboard_tasks.py.
Orca writes what it speaks to its debug file; speech-dispatcher gets the
dummy module and a null sound device, as Orca hangs without one. Prints the
transcript: each key, then what Orca said.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import keyboard_tasks as tasks
from keyboard_tasks import TaskFailed, expect_focus, keys, type_text, wait_for

ORCA_START = "ORCA: Starting registry"
# Orca loads Python, GTK and speech-dispatcher before it says anything: on a
# machine busy with many tests, seen to take longer than every other wait.
ORCA_START_S = 120.0
# An entry of the debug file starts with its time; an utterance with
# newlines in it goes on over the lines after it.
ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
# 'text' and, after it, the voice Orca spoke it with.
UTTERANCE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)'(\{.*\})?$", re.S)


class Orca:
    """Orca with a private home; what it speaks, line by line, as it comes."""

    def __init__(self, home):
        self.home = home
        self.lines = []
        self.lock = threading.Lock()
        self.read_from = 0
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        speechd = os.path.join(home, ".config", "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", speechd)
        with open(os.path.join(speechd, "speechd.conf"), "a") as conf:
            conf.write('\nAddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                       'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        LANG="C.UTF-8", LANGUAGE="")
        # A pty as the debug file: Python's block buffering would hold lines
        # back. The slave stays open here, or the master reads nothing but
        # errors until Orca opens it.
        self.master, self.slave = os.openpty()
        # In a PID namespace of its own: Orca refuses to start while any
        # Orca of the same user runs on the machine (another test run's),
        # and what it starts (speech-dispatcher) ends with it.
        command = ["unshare", "--user", "--map-root-user", "--pid", "--mount-proc", "--kill-child",
                   "orca", f"--debug-file={os.ttyname(self.slave)}"]
        self.process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        threading.Thread(target=self._read, daemon=True).start()
        wait_for("Orca started", lambda: any(ORCA_START in line for line in self._all()), timeout=ORCA_START_S)

    def _read(self):
        pending = b""
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            pending += data
            *complete, pending = pending.split(b"\n")
            with self.lock:
                for line in complete:
                    line = line.decode("utf-8", "replace").rstrip("\r")
                    if ENTRY.match(line) or not self.lines:
                        self.lines.append(line)
                    else:
                        self.lines[-1] += "\n" + line

    def _all(self):
        with self.lock:
            return list(self.lines)

    def spoken(self):
        """What Orca spoke since the last call to heard()."""
        said = []
        for line in self._all()[self.read_from:]:
            utterance = UTTERANCE.match(line)
            if utterance:
                said.append(utterance.group(1))
        return said

    def heard(self, *parts):
        """Waits until Orca has said each of parts (in any utterances since the
        last call); returns what it said."""
        def said_all():
            text = " ".join(self.spoken())
            return all(part in text for part in parts)

        try:
            wait_for(f"Orca saying {parts}", said_all)
        except TaskFailed as failure:
            raise TaskFailed(f"{failure}; Orca said {self.spoken()}") from None
        said = self.spoken()
        self.read_from = len(self._all())
        return said

    def stop(self):
        """Ends Orca, and with it everything in its PID namespace."""
        self.process.terminate()
        try:
            self.process.wait(timeout=tasks.WAIT_S)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Transcript:
    def __init__(self, orca):
        self.orca = orca
        self.entries = []

    def step(self, task, pressed, *parts, typed=False):
        """Presses (or types) pressed, waits until Orca said parts."""
        (type_text if typed else keys)(*([pressed] if typed else pressed.split()))
        said = self.orca.heard(*parts)
        self.entries.append((task, pressed, said))
        return said

    def print(self):
        task_now = None
        for task, pressed, said in self.entries:
            if task != task_now:
                print(f"\n## {task}\n")
                task_now = task
            print(f"- `{pressed}`: " + " / ".join(f"\"{s}\"" for s in said))


def run(orca, port, queue):
    t = Transcript(orca)
    first = orca.heard(tasks.TITLE, "F6 goes into the page", "F1 lists all keys", "Exit")
    t.entries.append(("The window opens", "(nothing)", first))
    t.step("Learning the keys", "F1", "Keys of this window", "Escape: close the window.")
    t.step("Learning the keys", "Return", "Exit")
    # The menu's entries without their mnemonic letters.
    t.step("Learning the keys", "shift+F10", "Close")
    t.step("Learning the keys", "Down", "Version Info ZelIpSetting...")
    t.step("Learning the keys", "Escape", "Exit")

    t.step("Choose a port", "Tab", "Setting...")
    t.step("Choose a port", "Return", "Port settings")
    t.step("Choose a port", "alt+d", "Output directly to port")
    t.step("Choose a port", "Home", port.device)
    t.step("Choose a port", "Return", "Setting...", port.device)

    sent = f"Sent to {port.device}."
    t.step("Display the settings", "Tab Tab", "Display")
    t.step("Display the settings", "Return", "The network information is output")
    t.step("Display the settings", "Return", "Display", sent)
    port.expect(tasks.expected_frame("display"), "Display")

    t.step("Set a static address", "F6", "IP address, octet 1")
    t.step("Set a static address", "192168", "octet 3", typed=True)
    t.step("Set a static address", "0.10.255255255", "netmask, octet 4", typed=True)
    t.step("Set a static address", "0.192168", "GW address, octet 3", typed=True)
    t.step("Set a static address", "0.1", "GW address, octet 4", typed=True)
    t.step("Set a static address", "F6", "Display")
    t.step("Set a static address", "shift+Tab", "Set")
    t.step("Set a static address", "Return", sent)
    port.expect(tasks.expected_frame("static", "192.168.0.10", "255.255.255.0", "192.168.0.1"), "static address")

    # Back in the field after the range message, its text is read whole.
    t.step("Correct an octet", "F6", "GW address, octet 4")
    t.step("Correct an octet", "300", "IP address, octet 1", typed=True)
    t.step("Correct an octet", "F6", "Set")
    t.step("Correct an octet", "Return", "GW address, octet 4 holds 300, which is more than 255.")
    said = t.step("Correct an octet", "Return", "GW address, octet 4", "300")
    if "300." not in said:
        raise TaskFailed(f"the field to correct was read as {said}, not with its text 300")
    keys("BackSpace", "BackSpace", "BackSpace")
    type_text("1")
    t.step("Correct an octet", "F6", "Set")

    said = t.step("Set DHCP", "alt+u", "Use DHCP", "checked")
    if any("not checked" in utterance for utterance in said):
        raise TaskFailed(f"Alt+U said {said}: the state before the box was checked")
    t.step("Set DHCP", "F6", "Set")
    t.step("Set DHCP", "Return", sent)
    port.expect(tasks.expected_frame("dhcp"), "DHCP")

    t.step("Set the sound", "ctrl+Tab", "Sound page")
    t.step("Set the sound", "F6", "Output type", "Buzzer")
    t.step("Set the sound", "Down", "Sound")
    expect_focus("radio button", "Sound")
    t.step("Set the sound", "F6", "Set")
    t.step("Set the sound", "Return", sent)
    port.expect(tasks.expected_frame("sound"), "Sound")

    t.step("Choose a printer", "ctrl+shift+Tab", "IPSetting page")
    t.step("Choose a printer", "shift+Tab", "Setting...")
    t.step("Choose a printer", "Return", "Port settings")
    t.step("Choose a printer", "alt+p", "Output to printer driver", "nothing chosen")
    t.step("Choose a printer", "End", "Zel")
    t.step("Choose a printer", "Return", "Setting...", "Zel")
    t.step("Choose a printer", "Tab Tab", "Display")
    t.step("Choose a printer", "Return", "The network information is output")
    t.step("Choose a printer", "Return", "Display", "Sent to Zel.")
    queue.expect(tasks.expected_frame("display"), "Display")
    keys("Escape")
    t.print()


def main():
    reason = tasks.cannot_stand_in()
    if reason:
        print(f"SKIPPED: {reason}")
        return tasks.SKIPPED
    if shutil.which("orca") is None:
        print("SKIPPED: orca is not installed")
        return tasks.SKIPPED
    home = tempfile.mkdtemp(prefix="zel-orca-")
    orca = Orca(home)
    port = tasks.Port(tasks.first_port())
    queue = tasks.Queue()
    program = tasks.start(port)
    try:
        run(orca, port, queue)
        tasks.expect_clean_exit(program)
    except (TaskFailed, subprocess.TimeoutExpired) as failure:
        print(f"FAILED {failure}")
        return 1
    finally:
        if os.environ.get("ZEL_ORCA_LOG"):
            with open(os.environ["ZEL_ORCA_LOG"], "w") as log:
                log.write("\n".join(orca._all()))
        if program.poll() is None:
            program.kill()
            program.wait()
        orca.stop()
        shutil.rmtree(home, ignore_errors=True)
    print("\nOrca guided the six tasks")
    return 0


if __name__ == "__main__":
    sys.exit(main())
