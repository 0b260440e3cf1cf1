#!/usr/bin/env python3
"""Makes the page's shell: the template with its fonts and icon put inside.

The page must look the same on every system and reach no network, so the
fonts travel in it as data. Where fontTools is installed, each font is cut
down to the characters of Western European text (the game's Dutch and
English, and players' names), which keeps the page small; without it the
whole font goes in.

Usage: make-shell.py TEMPLATE OUTPUT ICON.svg FAMILY=WEIGHT=FONTFILE...
"""
import base64
import io
import sys

CHARACTERS = "U+0020-007E,U+00A0-00FF,U+0152-0153,U+0160-0161,U+0178,U+017D-017E,U+2013-2014," \
             "U+2018-201E,U+2022,U+2026,U+20AC,U+25B2,U+25BC"


def same_metrics_everywhere(font):
    """Browsers take a font's ascent and descent from one of three tables,
    by platform and by a flag in the font. The desktop (Qt with FreeType)
    takes the typographic ones where the font's flag asks for them, as
    Tahoma's does, and the horizontal header's otherwise: those are written
    into all three, and the flag set, so that every browser lays text out
    as high as the desktop does."""
    hhea, os2 = font["hhea"], font["OS/2"]
    use_typo = os2.fsSelection & (1 << 7)
    if use_typo:
        ascent, descent, gap = os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap
    else:
        ascent, descent, gap = hhea.ascent, hhea.descent, hhea.lineGap
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, descent, gap
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, descent, gap
    os2.usWinAscent, os2.usWinDescent = ascent, -descent
    os2.fsSelection |= 1 << 7


def font_data(path):
    try:
        from fontTools import subset
    except ImportError:
        with open(path, "rb") as file:
            return file.read(), "truetype"
    options = subset.Options()
    options.flavor = "woff"
    options.layout_features = ["*"]
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(CHARACTERS))
    subsetter.subset(font)
    same_metrics_everywhere(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return out.getvalue(), "woff"


def font_face(entry):
    family, weight, path = entry.split("=", 2)
    data, kind = font_data(path)
    mime = "font/woff" if kind == "woff" else "font/ttf"
    encoded = base64.b64encode(data).decode("ascii")
    return ('@font-face{font-family:"%s";font-weight:%s;font-display:block;'
            'src:url(data:%s;base64,%s) format("%s")}' % (family, weight, mime, encoded, kind))


def main():
    template, output, icon = sys.argv[1:4]
    faces = "\n".join(font_face(entry) for entry in sys.argv[4:])
    with open(icon, "rb") as file:
        icon_url = "data:image/svg+xml;base64," + base64.b64encode(file.read()).decode("ascii")
    with open(template, encoding="utf-8") as file:
        page = file.read()
    page = page.replace("/*FONTS*/", faces).replace("ICON_URL", icon_url)
    with open(output, "w", encoding="utf-8") as file:
        file.write(page)


if __name__ == "__main__":
    main()
