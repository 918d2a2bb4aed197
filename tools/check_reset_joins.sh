#!/usr/bin/env bash
# Lists the classes of framework/, game/, platform/ and app/ that keep state in `static inline`
# members of a header but do not join the reset registry in that header. The libraries are static:
# a binary that uses only such a header (an inline accessor, a public delegate, a template) links
# none of the class's source file, so a join made there would never run and the state would leak
# from one test into the next. A class whose state is deliberately left out says so with a comment
# "Not in the reset registry: <why>" inside the class.
# Usage: tools/check_reset_joins.sh   Exits 1 listing every such class.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files 'framework/*.h' 'game/*.h' 'platform/*.h' 'app/*.h' | python3 -c '
import re, sys

def without_template_arguments(text):
    out, depth = [], 0
    for ch in text:
        if ch == "<":
            depth += 1
        elif ch == ">" and depth:
            depth -= 1
        elif not depth:
            out.append(ch)
    return "".join(out)

def is_state(line):
    """A static inline data member that can change (not a function, not a constant)."""
    m = re.match(r"\s+static inline (.*)", line)
    if not m or re.match(r"(constexpr|const bool \w*[Jj]oined)\b", m.group(1)):
        return False
    decl = re.split(r"[={;]", without_template_arguments(m.group(1)))[0]
    if re.match(r"const\b", decl) and "*" not in decl:
        return False  # a constant
    paren = decl.find("(")
    return paren < 0 or decl[paren + 1 : paren + 2] == "*"  # none, or a function pointer

failures = []
for path in sys.stdin.read().split():
    lines = open(path, encoding="utf-8").read().split("\n")
    name, start, state = None, 0, None
    for number, line in enumerate(lines, 1):
        opened = re.match(r"(?:class|struct) (?:\[\[[^\]]*\]\] )?(\w+)\b(?!.*;\s*$)", line)
        if opened and name is None:
            name, start, state = opened.group(1), number, None
        elif line.startswith("};") and name is not None:
            body = "\n".join(lines[start - 1 : number])
            joined = "ResetRegistry::Join(" in body or re.search(
                r"ResetRegistry::Join\(\s*\"\w+\",\s*&" + name + "::", "\n".join(lines))
            if state and not joined and "Not in the reset registry" not in body:
                failures.append(f"{path}:{state}: {name} keeps static state in its header but does not "
                                "join the reset registry there")
            name = None
        elif name is not None and state is None and is_state(line):
            state = number
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
'
