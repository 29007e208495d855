#!/usr/bin/python3
"""What a screen reader gets from the Qt window, by the one table of both
windows (tests/fixtures/screen-reader-table.tsv), in English, Japanese and
German: the real program on a display of its own, real keys, read through
AT-SPI as Orca reads it. The Win32 window is read by the same table under
Wine (tests/wine/WineWindowTest.cpp).

Usage (see run-on-display.sh): screen_reader_table.py PROGRAM ZELCTL
"""
import os
import sys
import xml.etree.ElementTree as ElementTree

import keyboard_tasks as tasks

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
TABLE = os.path.join(SOURCE, "tests", "fixtures", "screen-reader-table.tsv")
# The session's language, and the .ts file its texts come from.
LANGUAGES = [("en_US.UTF-8", None), ("ja_JP.UTF-8", "zelipsetting_ja.ts"), ("de_DE.UTF-8", "zelipsetting_de.ts")]


def read_table():
    rows = []
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            step, control, read, text = (line.split("\t") + [""] * 4)[:4]
            rows.append((step, control, read, text.split(" | ")))
    return rows


def catalog(ts_file):
    """Source to translation, the first of each source, as the Wine test looks them up."""
    if ts_file is None:
        return {}
    translations = {}
    for message in ElementTree.parse(os.path.join(SOURCE, "i18n", ts_file)).iter("message"):
        source, translation = message.findtext("source"), message.findtext("translation")
        translations.setdefault(source, translation or source)
    return translations


def without_mnemonic(text):
    """A control's text as a screen reader's name: without "(&U)" or the "&"."""
    open_at = text.find("(&")
    if open_at >= 0 and text.find(")", open_at) == open_at + 3:
        return text[:open_at] + text[open_at + 4:]
    return text.replace("&", "", 1)


class Window:
    def __init__(self, language, port):
        self.translations = catalog(language[1])
        self.port = port
        self.title = self.tr("Setting for ZEL-Series Printer")

    def tr(self, source):
        return self.translations.get(source, source)

    def main_keys(self):
        """The first line of what F1 lists in the main window."""
        keys = next((source for source in self.translations if source.startswith("Keys of this window:\nTab")),
                    "Keys of this window:")
        return self.tr(keys).split("\n")[0]

    def wanted(self, read, sources):
        text = self.tr(sources[0]) if sources[0] else ""
        for place, value in enumerate(sources[1:], start=1):
            text = text.replace(f"%{place}", self.port.device if value == "{port}" else self.tr(value), 1)
        return without_mnemonic(text) if read == "name" else text

    def field(self, row, octet):
        return tasks.find("text", self.tr("%1, octet %2").replace("%1", self.tr(row)).replace("%2", octet))

    def control(self, name):
        """The control of the table's name, by what it shows."""
        found = {
            "window": lambda: tasks.find("dialog", self.title),
            "status": lambda: next((node for node in tasks.walk(tasks.application())
                                    if node.getRoleName() == "notification"), None),
            "IDC_SETTING": lambda: tasks.find("push button", self.tr("Setting...")),
            "IDC_IP_1": lambda: self.field("IP address", "1"),
            "IDC_GW_4": lambda: self.field("GW address", "4"),
            "IDC_USE_DHCP": lambda: next((node for node in tasks.walk(tasks.application())
                                          if node.getRoleName() == "check box"), None),
        }[name]()
        if found is None:
            raise tasks.TaskFailed(f"no {name} in the window")
        return found

    def expect_step(self, table, step):
        for row_step, control, read, sources in table:
            if row_step != step:
                continue
            wanted = self.wanted(read, sources)
            attribute = {"name": "name", "description": "description", "text": "name"}[read]
            tasks.wait_for(f"{step}: the {read} of {control} {wanted!r}",
                           lambda: getattr(self.control(control), attribute) == wanted, timeout=10)
            print(f"ok  {step}: {control} {read} {wanted!r}")


def run(table, language, port):
    window = Window(language, port)
    tasks.wait_for(f"the window in {language[0]}", lambda: tasks.find("dialog", window.title))
    tasks.expect_focus("push button", window.tr("Exit"))
    window.expect_step(table, "opened")
    tasks.keys("F1")
    tasks.answer_message(window.main_keys())
    window.expect_step(table, "helped")
    tasks.keys("Tab", "Return")
    tasks.expect_focus("push button", "OK")
    tasks.keys("alt+d")
    tasks.wait_for("the list of ports", lambda: tasks.focused().getRoleName() == "combo box")
    tasks.keys("Home")
    tasks.wait_for(f"{port.device} chosen", lambda: tasks.focused().description == port.device)
    tasks.keys("Return")
    tasks.expect_focus("push button", window.tr("Setting..."))
    window.expect_step(table, "chosen")
    tasks.keys("F6", "ctrl+Tab")
    window.expect_step(table, "paged")
    tasks.keys("Escape")


def unreadable_printers():
    """With no print server to ask, the printer list keeps its name and says
    why in its description, in the words of the note under the buttons."""
    tasks.wait_for("the window", lambda: tasks.find("dialog", tasks.TITLE))
    tasks.keys("Tab", "Return")
    tasks.expect_focus("push button", "OK")
    dialog = tasks.wait_for("Port settings", lambda: tasks.find("dialog", "Port settings"))
    printers = tasks.wait_for("the printer list", lambda: tasks.find("combo box", "Output to printer driver"))

    def note_said_by_the_list():
        for node in tasks.walk(dialog):
            if node.getRoleName() == "label" and node.name and node.name in printers.description:
                return node.name
        return None

    why = tasks.wait_for("the note under the buttons, said by the printer list", note_said_by_the_list)
    if os.environ["CUPS_SERVER"] not in why:
        raise tasks.TaskFailed(f"the note says {why!r}, not why the print server could not be asked")
    tasks.keys("alt+p")
    tasks.expect_focus("combo box", "Output to printer driver")
    print(f"ok  the unread printer list: {printers.description!r}")
    tasks.keys("Escape")
    tasks.expect_focus("push button", "Setting...")
    tasks.keys("Escape")


def in_program(port, what, task):
    """Runs task against the program started now, to its clean exit; why it
    failed, or None."""
    program = tasks.start(port)
    try:
        task()
        tasks.expect_clean_exit(program)
    except (tasks.TaskFailed, tasks.subprocess.TimeoutExpired) as failure:
        return f"FAILED {what}: {failure}"
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    return None


def main():
    reason = tasks.cannot_stand_in()
    if reason:
        print(f"SKIPPED: {reason}")
        return tasks.SKIPPED
    table = read_table()
    for language in LANGUAGES:
        port = tasks.Port(tasks.first_port())
        os.environ["LANG"] = language[0]
        for overriding in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
            os.environ.pop(overriding, None)
        failed = in_program(port, f"in {language[0]}", lambda: run(table, language, port))
        if failed:
            print(failed)
            return 1
    port = tasks.Port(tasks.first_port())
    # A print server that is not there: no socket at that path.
    os.environ.update(LANG="en_US.UTF-8", CUPS_SERVER=os.path.join(tasks.tempfile.mkdtemp(), "no-cupsd.sock"))
    failed = in_program(port, "without a print server", unreadable_printers)
    if failed:
        print(failed)
        return 1
    print("the table holds in every language, and an unread list is described")
    return 0


if __name__ == "__main__":
    sys.exit(main())
