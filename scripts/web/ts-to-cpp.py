#!/usr/bin/env python3
"""Turns Qt translation files (.ts) into a C++ table for the web page.

The desktop loads the .qm files that Qt's tools make from the same .ts files;
the page has no Qt, so its Tr looks the texts up in this table instead. Each
row is (language, context, Dutch source, translation); unfinished and
obsolete translations are left out, as lrelease leaves them out of a .qm.

Usage: ts-to-cpp.py OUTPUT.cpp FILE.ts...
"""
import sys
import xml.etree.ElementTree as ElementTree


def cpp_string(text):
    """A C++ string literal holding the text as UTF-8, every byte outside
    printable ASCII escaped, so the table compiles whatever the source
    encoding."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F and char != "?":
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def rows(path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language", "").split("_")[0]
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                  "vanished"):
                continue
            text = translation.text or ""
            if text:
                yield language, name, message.findtext("source", ""), text


def main():
    output, sources = sys.argv[1], sys.argv[2:]
    lines = [
        "// Made by scripts/web/ts-to-cpp.py from the translation files; do not edit.",
        '#include "platform/web/TranslationTable.h"',
        "",
        "const TTranslationRow TranslationTable[] = {",
    ]
    count = 0
    for path in sources:
        for row in rows(path):
            lines.append("    {%s}," % ", ".join(cpp_string(part) for part in row))
            count += 1
    lines += ["};", "", "const unsigned TranslationTableSize = %d;" % count, ""]
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(lines))


if __name__ == "__main__":
    main()
