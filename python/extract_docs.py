#!/usr/bin/env python3
"""Writes a C++ header of docstrings for the Python module, one per function,
taken from the comments of the public header: each function's docstring is
its family's banner title and the comment block above its declaration
(NumPy puts the ufunc's signature line before it).

    extract_docs.py output.h family_header.hpp...
"""
import re
import sys


def docstrings(header_text):
    docs = {}
    family = ""
    block = []
    closed = False  # a declaration ended the block: the next comment starts anew
    lines = header_text.split("\n")
    for i, line in enumerate(lines):
        s = line.strip()
        if s.startswith("// ====="):
            if i + 1 < len(lines) and not lines[i + 1].strip().startswith("// ====="):
                nxt = lines[i + 1].strip()
                if nxt.startswith("//") and i + 2 < len(lines) and lines[i + 2].strip().startswith("// ====="):
                    family = nxt[2:].strip()
            block = []
            continue
        if s.startswith("//"):
            if closed:
                block, closed = [], False
            text = s[2:]
            if text.startswith(" "):
                text = text[1:]
            if text.strip() == family:
                continue
            block.append(text)
            continue
        m = re.match(r"double (\w+)\(double x\);", s)
        if m:
            body = "\n".join(block).strip("\n")
            docs[m.group(1)] = f"{family}.\n\n{body}".rstrip()
            closed = True
            continue
        if s and not s.startswith("void "):
            block = []
    return docs


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", '\\n"\n    "') + '"'


def main():
    output, headers = sys.argv[1], sys.argv[2:]
    docs = {}
    for header in headers:
        docs.update(docstrings(open(header).read()))
    with open(output, "w") as out:
        out.write("// Generated from the public header by extract_docs.py.\n")
        out.write("#include <map>\n#include <string>\n\n")
        out.write("static const std::map<std::string, const char*> morvax7_docstrings = {\n")
        for name, doc in sorted(docs.items()):
            out.write(f'    {{"{name}",\n    {c_string(doc)}}},\n')
        out.write("};\n")


if __name__ == "__main__":
    main()
