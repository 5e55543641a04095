#!/usr/bin/env python3
"""Checks the Method tables of the public headers against the methods the
library describes (the JSON of morvax7_describe): every bound of a piece and
every limit of a rejection must be written in its function's Definition,
Method or Errors text (the family's shared text and the function's own), as
the same double, so that a range end changed in the source cannot leave the
documentation behind.

A number is taken as written in decimal or as a fraction of pi ("pi/4").
The ends of the doubles themselves (the smallest subnormal, the largest
double, infinity) stand for "no bound" and are not looked for.

    python3 tools/docs/method_text.py build/morvax7_describe
"""
import json
import math
import re
import subprocess
import sys

import header_docs

# A decimal number (a sentence's full stop after it is not its own), or pi/N.
_NUMBER = re.compile(r"(?<![\w.])([-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?)(?!\w|\.\d)")
_PI_FRACTION = re.compile(r"(?<![\w.])pi/(\d+)(?!\w)")
_NO_BOUND = (5e-324, 1.7976931348623157e308, math.inf)


def written_numbers(text):
    numbers = {float(t) for t in _NUMBER.findall(text)}
    numbers |= {math.pi / int(n) for n in _PI_FRACTION.findall(text)}
    return numbers | {-n for n in numbers}


def bounds(method):
    """(what, value) of each finite bound of the method's pieces and rejections."""
    tests = [(f"piece \"{p['name']}\"", p["bound"]) for p in method["pieces"]]
    tests += [(f"rejection \"{r['reason'].strip()}\"", r["when"]) for r in method["rejections"]]
    for what, t in tests:
        at = t["at"]
        if isinstance(at, str) or abs(at) in _NO_BOUND:
            continue
        yield what + (f" (in {t['of']})" if "of" in t else ""), at


def main():
    describe = sys.argv[1]
    methods = json.loads(subprocess.run([describe], check=True, capture_output=True,
                                        text=True).stdout)["functions"]
    documented = header_docs.functions()
    missing = []
    for m in methods:
        f = documented[m["function"]]
        written = written_numbers("\n".join(f.text(h) for h in ("Definition", "Method", "Errors")))
        missing += [f"{f.name}: {what} at {at!r}" for what, at in bounds(m) if at not in written]
    if missing:
        print("Bounds of the methods that their header's text does not give "
              f"(include/morvax7/*.hpp):\n  " + "\n  ".join(missing))
        return 1
    print(f"{len(methods)} methods: every bound is written in its header's text")
    return 0


if __name__ == "__main__":
    sys.exit(main())
