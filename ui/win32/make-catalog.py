#!/usr/bin/env python3
"""Turns Qt Linguist .ts files into C++ tables of their translations.

Usage: make-catalog.py OUTPUT.cpp FILE.ts...

OUTPUT.cpp defines zel::win32::CatalogLanguages(): for each file its
language's ISO 639 code (from the file's language attribute) and its
finished translations as CatalogEntry rows sorted by (context, source) in
UTF-8 byte order, the order Catalog searches in. Messages without a
finished translation are left out, so that the program shows their source,
as Qt does.
"""
import sys
import xml.etree.ElementTree as ElementTree

SKIPPED_TYPES = {"unfinished", "vanished", "obsolete"}


def fail(message):
    sys.exit(f"make-catalog: {message}")


def text_of(element, what, where):
    if element is None:
        fail(f"{where}: a message without {what}")
    if len(element):
        fail(f"{where}: {what} holds markup ({element[0].tag}), which the catalog cannot keep")
    return element.text or ""


def entries_of(path):
    """(context, source) -> translation for every finished message."""
    entries = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = text_of(context.find("name"), "name", path)
        for message in context.iter("message"):
            where = f"{path}: {name}"
            if message.get("numerus") == "yes":
                fail(f"{where}: plural forms are not supported")
            if message.find("comment") is not None:
                fail(f"{where}: a disambiguation comment is not supported")
            source = text_of(message.find("source"), "source", where)
            translation = message.find("translation")
            if translation is None or translation.get("type") in SKIPPED_TYPES:
                continue
            text = text_of(translation, "translation", f"{where}: {source!r}")
            if not text:
                continue
            if (name, source) in entries:
                fail(f"{where}: {source!r} is there twice")
            entries[(name, source)] = text
    return entries


def narrow_literal(text):
    """A UTF-8 string literal; octal escapes end after three digits."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def wide_literal(text):
    """A UTF-16 string literal: universal character names beyond ASCII."""
    out = []
    for char in text:
        code = ord(char)
        if char in '"\\':
            out.append("\\" + char)
        elif 0x20 <= code < 0x7F:
            out.append(char)
        elif code < 0xA0:
            out.append(f"\\{code:03o}")
        elif code <= 0xFFFF:
            out.append(f"\\u{code:04x}")
        else:
            out.append(f"\\U{code:08x}")
    return 'L"' + "".join(out) + '"'


def utf8_key(item):
    (context, source), _ = item
    return (context.encode("utf-8"), source.encode("utf-8"))


def language_of(path):
    """The ISO 639 code of a file's language: "de" for "de" or "de_CH"."""
    language = ElementTree.parse(path).getroot().get("language") or ""
    code = language.replace("-", "_").split("_")[0].lower()
    if not code.isalpha():
        fail(f"{path}: no language attribute on <TS>")
    return code


def table_of(path, index):
    entries = entries_of(path)
    if not entries:
        fail(f"{path}: no finished translation")
    rows = [
        f"    {{{narrow_literal(context)}, {narrow_literal(source)}, {wide_literal(text)}}},"
        for (context, source), text in sorted(entries.items(), key=utf8_key)
    ]
    return f"constexpr CatalogEntry entries{index}[] = {{\n" + "\n".join(rows) + "\n};\n"


def main():
    if len(sys.argv) < 3:
        fail("usage: make-catalog.py OUTPUT.cpp FILE.ts...")
    output, paths = sys.argv[1], sorted(sys.argv[2:])
    codes = [language_of(path) for path in paths]
    if len(set(codes)) != len(codes):
        fail(f"two files of one language: {', '.join(paths)}")
    names = ", ".join(path.rsplit("/", 1)[-1] for path in paths)
    with open(output, "w", encoding="utf-8") as file:
        file.write(f"// Made from {names} by make-catalog.py; do not edit.\n")
        file.write('#include "ui/win32/CatalogTables.h"\n\n')
        file.write("namespace zel::win32 {\n\nnamespace {\n\n")
        for index, path in enumerate(paths):
            file.write(table_of(path, index) + "\n")
        file.write("constexpr CatalogLanguage languages[] = {\n")
        for index, code in enumerate(codes):
            file.write(f"    {{{wide_literal(code)}, entries{index}}},\n")
        file.write("};\n\n} // namespace\n\n")
        file.write("std::span<const CatalogLanguage> CatalogLanguages()\n{\n    return languages;\n}\n\n")
        file.write("} // namespace zel::win32\n")


main()
