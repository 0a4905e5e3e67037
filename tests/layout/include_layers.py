#!/usr/bin/python3
"""Checks that the program's folders include one another only downwards.

Usage: include_layers.py SOURCE_DIR

Every #include of a source file in a program folder is resolved as the compiler resolves it (beside the
file, then from the project root, from which the project includes everything: "core/run/errors.h"). A
file may include the files of its own folder and those of the folders its folder builds on, directly or
through others (BUILDS_ON below); anything else, a folder missing from BUILDS_ON, or a file of the
tests, the benchmarks or the scripts is reported with the file, the line and the include. The tests,
the benchmarks and the scripts themselves may include anything.
"""

import os
import re
import sys

# Each program folder and the folders it builds on, lowest first. The library stands beside the
# built-in engine, not on it: it compiles its own instances of core and loads nothing of calc or
# formula. The window reaches the library only through Trivane.so, and the start screen is a program
# of its own on the platform layer.
BUILDS_ON = {
    'platform': [],
    'core/numerics': ['platform'],
    'core/physics': ['platform'],
    'core/run': ['core/physics'],
    'core/threads': ['platform'],
    'core/writers': ['core/numerics', 'core/run'],
    'formula': ['core/numerics', 'core/run'],
    'calc/stages': ['formula', 'core/run', 'core/threads'],
    'calc/output': ['calc/stages', 'core/writers'],
    'calc/run': ['calc/output'],
    'library/stages': ['core/numerics', 'core/run', 'core/threads'],
    'library/output': ['library/stages', 'core/writers'],
    'library/run': ['library/output'],
    'gui/logic': ['core/run'],
    'gui': ['gui/logic', 'calc/run'],
    'startscreen': ['platform'],
}

PROGRAM_ROOTS = sorted({folder.split('/')[0] for folder in BUILDS_ON})
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inc', '.ipp')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def reachable(graph):
    """Each folder's folders below it, following BUILDS_ON through; stops at a cycle in the graph."""
    below = {}

    def walk(folder, path):
        if folder in path:
            sys.exit('include_layers: BUILDS_ON goes round: %s' % ' -> '.join(path + [folder]))
        if folder not in below:
            found = set()
            for lower in graph[folder]:
                found |= {lower} | walk(lower, path + [folder])
            below[folder] = found
        return below[folder]

    for folder in graph:
        walk(folder, [])
    return below


def program_sources(root):
    for top in PROGRAM_ROOTS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, name), root)


def resolve(root, source, kind, name):
    """The included file relative to the root, or None when it is not a file of the tree."""
    candidates = [os.path.join(os.path.dirname(source), name)] if kind == '"' else []
    candidates.append(name)
    for candidate in candidates:
        path = os.path.normpath(candidate)
        if not path.startswith('..') and os.path.isfile(os.path.join(root, path)):
            return path
    return None


def faults_of(root, source, below):
    folder = os.path.dirname(source)
    if folder not in BUILDS_ON:
        return ['%s: its folder %s has no place in the layers (BUILDS_ON in %s)'
                % (source, folder, os.path.basename(__file__))], []
    faults, edges = [], []
    with open(os.path.join(root, source), errors='replace') as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = resolve(root, source, m.group(1), m.group(2))
            if target is None:
                continue
            where = '%s:%d: %s' % (source, number, line.strip())
            lower = os.path.dirname(target)
            if lower == folder:
                continue
            edges.append((folder, lower))
            if lower in below[folder]:
                continue
            if lower not in BUILDS_ON:
                faults.append('%s: %s is not program code' % (where, target))
            elif folder in below[lower]:
                faults.append('%s: %s sits above %s' % (where, lower, folder))
            else:
                faults.append('%s: %s does not build on %s' % (where, folder, lower))
    return faults, edges


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = os.path.realpath(sys.argv[1])
    below = reachable(BUILDS_ON)
    faults, edges = [], set()
    for source in program_sources(root):
        more_faults, more_edges = faults_of(root, source, below)
        faults += more_faults
        edges |= set(more_edges)
    for a, b in sorted(edges):
        if a < b and (b, a) in edges:
            faults.append('%s and %s include each other' % (a, b))
    if faults:
        print('\n'.join(faults))
        print('include_layers: the includes above go against the layers')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
