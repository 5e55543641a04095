"""Reads the documentation comments of the public family headers.

A family header (include/morvax7/FAMILY.hpp) opens with a banner

    // =====...
    // Title of the family
    // =====...

and the comment under it holds what the family's functions share. The
comment directly above a declaration `double NAME(double x);` is that
function's own: its first lines, before any heading, say what the function
is, and the rest is laid out under the headings of HEADINGS, each a line
that starts without indentation with the heading word and ends its title
with a colon (for instance "Method, by range of x:"). Text after the colon
belongs to the section. A function's section adds to its family's section
of the same heading. The Example section reads

    Example: NAME(X) = VALUE, as in the reference table.
    Example: NAME(X) = VALUE; the reference table gives TABULATED.

Everything else is free text, shown as written.
"""
import os
import re
import textwrap
from dataclasses import dataclass, field
from typing import Dict, List, Optional

HEADINGS = ("Definition", "Method", "Accuracy", "Errors", "Example")
_HEADING = re.compile(r"^(%s)\b([^:]*):(.*)$" % "|".join(HEADINGS))
_DECLARATION = re.compile(r"^double (\w+)\(double x\);$")
_EXAMPLE = re.compile(r"^(\w+)\(([^)]*)\) = (\S+?)(?:, as in the reference table\.|"
                      r"; the reference table gives (\S+?)\.)$")

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


@dataclass
class Section:
    heading: str      # one of HEADINGS
    title: str        # the heading line up to its colon, e.g. "Method, by range of x"
    lines: List[str]  # the text, its layout kept


@dataclass
class Block:
    summary: List[str] = field(default_factory=list)
    sections: Dict[str, Section] = field(default_factory=dict)


@dataclass
class Example:
    argument: str
    value: str
    tabulated: str    # the reference table's value, as written


@dataclass
class Function:
    name: str
    family: "Family"
    own: Block

    @property
    def summary(self) -> str:
        return " ".join(self.own.summary)

    def parts(self, heading) -> List[Section]:
        """The family's section under heading, then the function's own."""
        return [b.sections[heading] for b in (self.family.shared, self.own)
                if heading in b.sections]

    def text(self, heading) -> str:
        """The family's text under heading, then a blank line and the
        function's own, each begun as a sentence."""
        return "\n\n".join(sentence("\n".join(s.lines)) for s in self.parts(heading))

    @property
    def example(self) -> Optional[Example]:
        text = " ".join(line.strip() for s in self.parts("Example") for line in s.lines).strip()
        if not text:
            return None
        m = _EXAMPLE.match(text)
        if m is None or m.group(1) != self.name:
            raise ValueError(f"{self.name}: cannot read the example {text!r}")
        return Example(m.group(2), m.group(3), m.group(4) or m.group(3))


@dataclass
class Family:
    stem: str          # the header's name without .hpp, e.g. "debye"
    title: str
    shared: Block
    functions: List[Function] = field(default_factory=list)


def sentence(text):
    """text with a capital, unless it begins with a name of one letter
    (an argument such as x) or with a symbol."""
    first = re.match(r"[a-z]\w+", text)
    return text[0].upper() + text[1:] if first else text


def _comment_text(line):
    text = line[2:]
    return text[1:] if text.startswith(" ") else text


def _trim(lines):
    while lines and not lines[0].strip():
        lines.pop(0)
    while lines and not lines[-1].strip():
        lines.pop()
    return lines


def parse_block(lines) -> Block:
    block = Block()
    current = None
    for text in lines:
        m = _HEADING.match(text)
        if m:
            heading = m.group(1)
            if heading in block.sections:
                raise ValueError(f"heading {heading!r} twice in one comment")
            current = Section(heading, (m.group(1) + m.group(2)).strip(), [])
            if m.group(3).strip():
                current.lines.append(m.group(3).strip())
            block.sections[heading] = current
        elif re.match(r"(%s)\b" % "|".join(HEADINGS), text):
            raise ValueError(f"a heading without its colon: {text!r}")
        elif current is None:
            block.summary.append(text)
        else:
            current.lines.append(text)
    _trim(block.summary)
    for s in block.sections.values():
        s.lines = textwrap.dedent("\n".join(_trim(s.lines))).split("\n")
    return block


def parse_header(path) -> Family:
    stem = os.path.splitext(os.path.basename(path))[0]
    lines = open(path).read().split("\n")
    family = None
    i = 0
    while i < len(lines):
        if not lines[i].startswith("//"):
            i += 1
            continue
        start = i
        while i < len(lines) and lines[i].startswith("//"):
            i += 1
        group = [_comment_text(line) for line in lines[start:i]]
        following = lines[i] if i < len(lines) else ""
        if group[0].startswith("====="):
            if family is not None or len(group) < 3 or not group[2].startswith("====="):
                raise ValueError(f"{path}:{start + 1}: a family banner is three lines")
            family = Family(stem, group[1].strip(), parse_block(group[3:]))
            continue
        m = _DECLARATION.match(following)
        if family is None:
            continue  # the file's own comment, before the banner
        if m is None:
            raise ValueError(f"{path}:{start + 1}: a comment that documents no function")
        if i + 1 < len(lines) and _DECLARATION.match(lines[i + 1]):
            raise ValueError(f"{path}:{i + 2}: each function needs its own comment")
        family.functions.append(Function(m.group(1), family, parse_block(group)))
    if family is None:
        raise ValueError(f"{path}: no family banner")
    return family


def function_names(root=ROOT) -> List[str]:
    """The names of include/morvax7/function_list.h, in its order."""
    text = open(os.path.join(root, "include", "morvax7", "function_list.h")).read()
    body = text.split("#define MORVAX7_FUNCTIONS(X)", 1)[1].split("\n\n", 1)[0]
    return re.findall(r"\bX\((\w+)\)", body)


def families(root=ROOT, stems=None) -> List[Family]:
    """Every family header, in the order morvax7.hpp includes them, checked to
    document each function of the function list exactly once."""
    include = os.path.join(root, "include", "morvax7")
    if stems is None:
        umbrella = open(os.path.join(include, "morvax7.hpp")).read()
        stems = [s for s in re.findall(r'#include "morvax7/(\w+)\.hpp"', umbrella)
                 if s != "failure"]
    result = [parse_header(os.path.join(include, s + ".hpp")) for s in stems]
    documented = sorted(f.name for fam in result for f in fam.functions)
    listed = sorted(function_names(root))
    if documented != listed:
        raise ValueError("documented functions differ from the function list: "
                         f"{sorted(set(documented) ^ set(listed))}")
    return result


def functions(root=ROOT) -> Dict[str, Function]:
    return {f.name: f for fam in families(root) for f in fam.functions}
