#!/usr/bin/env python3
"""Puts the page's style sheet, script, load list and game glue into index.html itself.

usage: tools/web/inline.py FOLDER

Every element of FOLDER/index.html with a data-inline="FILE" attribute gets the text of
FOLDER/FILE as its content, and FILE goes from the folder. On a phone's network the page
itself comes a round trip before anything it names: what rides in it comes in time the
link would otherwise wait through, and the files the title waits for have the link to
themselves.

A text that would end its element early in an HTML parser stops the build; a JSON text has
its '<' written as an escape, which JSON reads back the same.
"""

import os
import re
import sys

INLINE = re.compile(r'(<(style|script)\b[^>]*?)\s+data-inline="([^"]+)"([^>]*>)(</\2>)')
# In a <script> or <style>, the parser ends the element at its closing tag, and treats
# "<!--" with a "<script" after it as a nested script.
ENDS_EARLY = re.compile(r"</(script|style)|<!--", re.IGNORECASE)


def content(folder, name, tag, opening):
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        text = f.read().rstrip("\n")
    if 'type="application/json"' in opening:
        return text.replace("<", "\\u003c")
    found = ENDS_EARLY.search(text)
    if found:
        sys.exit(f"inline.py: {name} holds {found.group(0)!r}, which would end its <{tag}>")
    if tag == "script":
        # Where the browser's tools and error messages say the code comes from.
        text += f"\n//# sourceURL={name}"
    return text


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    page = os.path.join(folder, "index.html")
    with open(page, encoding="utf-8") as f:
        html = f.read()
    taken = []

    def fill(m):
        opening, tag, name, rest, closing = m.groups()
        taken.append(name)
        return f"{opening}{rest}{content(folder, name, tag, opening + rest)}{closing}"

    html = INLINE.sub(fill, html)
    if "data-inline=" in html:
        sys.exit("inline.py: a data-inline element that is not an empty <style> or <script>")
    with open(page, "w", encoding="utf-8") as f:
        f.write(html)
    for name in taken:
        os.remove(os.path.join(folder, name))


if __name__ == "__main__":
    main()
