#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The licence line that heads every source file of the project:
"SPDX-License-Identifier: GPL-3.0-or-later" in the file's comment syntax,
on the first line, or on the second after a "#!" line.

Usage: licence_headers.py check SOURCE_ROOT   fails naming the files without it
       licence_headers.py add SOURCE_ROOT     puts it where it is missing
"""
import sys
from pathlib import Path

LICENCE = "SPDX-License-Identifier: GPL-3.0-or-later"
COMMENT = {".h": "// ", ".cpp": "// ", ".py": "# ", ".sh": "# ", ".cmake": "# "}


def comment_of(path):
    return "# " if path.name == "CMakeLists.txt" else COMMENT.get(path.suffix)


def source_files(root):
    for path in sorted(root.rglob("*")):
        parts = path.relative_to(root).parts
        if parts[0].startswith(("build", ".")) or not path.is_file():
            continue
        if comment_of(path):
            yield path


def header_line(lines):
    return 1 if lines and lines[0].startswith("#!") else 0


def has_licence(path):
    lines = path.read_text(encoding="utf-8").splitlines()
    at = header_line(lines)
    return len(lines) > at and lines[at] == comment_of(path) + LICENCE


def add_licence(path):
    text = path.read_text(encoding="utf-8")
    lines = text.splitlines(keepends=True)
    lines.insert(header_line(lines), comment_of(path) + LICENCE + "\n")
    path.write_text("".join(lines), encoding="utf-8")


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("check", "add"):
        print(__doc__, file=sys.stderr)
        return 2
    root = Path(sys.argv[2])
    missing = [p for p in source_files(root) if not has_licence(p)]
    if sys.argv[1] == "add":
        for path in missing:
            add_licence(path)
        print(f"added the licence line to {len(missing)} files")
        return 0
    for path in missing:
        print(f"{path.relative_to(root)}: no \"{LICENCE}\" line at its head")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
