#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when the program's sources include each other in a circle.

Two graphs are checked. In the file graph a header and its source are one
unit (board_view/renderer.h and .cpp), and a unit depends on every unit whose
header it includes. In the folder graph a folder depends on every folder it
includes a file from. Both must be free of circles: calls go one way, from
the window down to the records.

Usage: check_include_graph.py [SOURCE_ROOT]
"""
import re
import sys
from pathlib import Path

PRODUCT_FOLDERS = ("platform", "core", "notation", "review", "rating", "archive", "game", "dialogs",
                   "board_view", "games_view", "review_view",
                   "main_window", "engine")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def product_files(root):
    for top in PRODUCT_FOLDERS:
        folder = root / top
        if folder.is_dir():
            yield from (p for p in folder.rglob("*") if p.suffix in (".h", ".cpp"))


def build_graphs(root):
    units, folders = {}, {}
    for path in product_files(root):
        rel = path.relative_to(root)
        unit = str(rel.with_suffix(""))
        folder = str(rel.parent)
        units.setdefault(unit, set())
        folders.setdefault(folder, set())
        for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if not (root / target).is_file():
                continue  # a system or generated header
            target_unit = str(Path(target).with_suffix(""))
            target_folder = str(Path(target).parent)
            if target_unit != unit:
                units[unit].add(target_unit)
            if target_folder != folder:
                folders[folder].add(target_folder)
    return units, folders


def circles(graph):
    """Strongly connected components of more than one node (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in graph.get(node, ()):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[1])
    units, folders = build_graphs(root)
    faults = [("files", c) for c in circles(units)] + [("folders", c) for c in circles(folders)]
    for kind, component in faults:
        print(f"circle among {kind}: " + " <-> ".join(component))
    if faults:
        return 1
    print(f"no circles among {len(units)} units in {len(folders)} folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
