#!/usr/bin/python3
"""Checks that every system file a Ninja build of ORBEK read comes from a Debian package that
install-deps.sh installs.

Usage: check-build-packages.py BUILD_DIR

A machine can hold packages that were installed by hand or pulled in as recommendations; a build that
reads one of their files passes here and fails on a fresh machine. The files a build reads are the CMake
files its configure step loaded, the headers in its dependency lists, the files its commands name
(compiler, archiver, cmake, libraries given by path) and the libraries that its -l flags and the
compiler's implicit libraries resolve to, linker scripts followed. What CMake merely found and the build
does not use (an optional library of a find module) is not read and not checked. Files inside
the source and build trees are the project's own. Each other file must belong, by dpkg's file lists, to a
package of debian-packages.txt (beside this script), to one reached from them through Depends or
Pre-Depends, or to an Essential package.
"""

import os
import re
import shlex
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PACKAGE_LIST = os.path.join(HERE, 'debian-packages.txt')
SHOWN_PER_PACKAGE = 5


def run(args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def read_package_list(path):
    """Every name of the list, the program's and the tests' ([tests] divides them)."""
    with open(path) as f:
        return [name for line in f for name in line.split('#', 1)[0].split() if name != '[tests]']


def source_dir(build):
    with open(os.path.join(build, 'CMakeCache.txt')) as f:
        for line in f:
            if line.startswith('CMAKE_HOME_DIRECTORY:'):
                return os.path.realpath(line.split('=', 1)[1].rstrip('\n'))
    sys.exit('check-build-packages: %s/CMakeCache.txt names no source folder' % build)


def cmake_compiler_list(build, variable):
    """A list variable that CMake recorded about the C++ compiler, e.g. its implicit link libraries."""
    files_dir = os.path.join(build, 'CMakeFiles')
    for version in sorted(os.listdir(files_dir)):
        path = os.path.join(files_dir, version, 'CMakeCXXCompiler.cmake')
        if os.path.isfile(path):
            with open(path) as f:
                m = re.search(r'set\(%s "([^"]*)"\)' % variable, f.read())
            if m:
                return [item for item in m.group(1).split(';') if item]
    return []


def configure_inputs(build):
    """The files CMake read while configuring: Ninja reruns CMake when any of them changes."""
    out = run(['ninja', '-C', build, '-t', 'query', 'build.ninja'])
    files, in_inputs = [], False
    for line in out.splitlines():
        stripped = line.strip()
        if stripped.startswith('input:'):
            in_inputs = True
        elif stripped == 'outputs:':
            in_inputs = False
        elif in_inputs and stripped:
            files.append(os.path.join(build, stripped.lstrip('|').strip()))
    return files


def header_deps(build):
    out = run(['ninja', '-C', build, '-t', 'deps'])
    return [line.strip() for line in out.splitlines() if line.startswith(' ') and line.strip()]


def is_linker_script(path):
    with open(path, 'rb') as f:
        head = f.read(4)
    return head != b'\x7fELF' and not head.startswith(b'!<ar')


def find_library(name, dirs, static_only):
    """The file the linker takes for -l<name>: in each directory in turn, the shared form before the
    archive (only the archive after -Bstatic); -l:<file> names the file itself."""
    if name.startswith(':'):
        candidates = [name[1:]]
    else:
        candidates = ([] if static_only else ['lib%s.so' % name]) + ['lib%s.a' % name]
    for d in dirs:
        for c in candidates:
            path = os.path.join(d, c)
            if os.path.isfile(path):
                return path
    return None


def linker_script_inputs(path, dirs, seen, found, unresolved):
    """Follows GROUP/INPUT/AS_NEEDED of a linker script such as libc.so to the files it names."""
    if path in seen:
        return
    seen.add(path)
    found.append(path)
    if not is_linker_script(path):
        return
    with open(path, errors='replace') as f:
        text = re.sub(r'/\*.*?\*/', ' ', f.read(), flags=re.S)
    for group in re.findall(r'\b(?:GROUP|INPUT)\s*\((.*?)\)\s*(?:\)|$)', text, flags=re.S | re.M):
        for token in re.sub(r'AS_NEEDED\s*\(|[(),]', ' ', group).split():
            if token.startswith('-l'):
                target = find_library(token[2:], dirs, False)
            elif token.startswith('/'):
                target = token if os.path.isfile(token) else None
            else:
                target = find_library(':' + token, [os.path.dirname(path)] + dirs, False)
            if target:
                linker_script_inputs(target, dirs, seen, found, unresolved)
            else:
                unresolved.append('%s (named in %s)' % (token, path))


def command_files(build, implicit_dirs, implicit_libs):
    """Files the build commands name by absolute path, and the libraries their -l flags (and the
    compiler's implicit ones, on each link) resolve to."""
    out = run(['ninja', '-C', build, '-t', 'commands'])
    files, libraries, unresolved, seen = [], [], [], set()
    for line in out.splitlines():
        try:
            tokens = shlex.split(line)
        except ValueError:
            tokens = line.split()
        files += [t for t in tokens if t.startswith('/') and os.path.isfile(t)]
        lib_dirs = [t[2:] for t in tokens if t.startswith('-L') and len(t) > 2] + implicit_dirs
        names, static_only, links = [], False, False
        for t in tokens:
            for part in (t.split(',')[1:] if t.startswith('-Wl,') else [t]):
                if part in ('-Bstatic', '-static'):
                    static_only = True
                elif part == '-Bdynamic':
                    static_only = False
                elif part.startswith('-l') and len(part) > 2:
                    names.append((part[2:], static_only))
            if t == '-o':
                links = True
        if links and '-c' not in tokens:
            names += [(lib, False) for lib in implicit_libs]
        for name, static in names:
            path = find_library(name, lib_dirs, static)
            if path:
                linker_script_inputs(path, lib_dirs, seen, libraries, unresolved)
            else:
                unresolved.append('-l' + name)
    return files + libraries, unresolved


def usr_variants(path):
    """The same file under usrmerge: /usr/lib/x and /lib/x are one file, listed by dpkg under either."""
    for top in ('/bin/', '/sbin/', '/lib/', '/lib32/', '/lib64/', '/libx32/'):
        if path.startswith('/usr' + top):
            return [path, path[4:]]
        if path.startswith(top):
            return [path, '/usr' + path]
    return [path]


def link_names(path):
    """The names under which dpkg may list a file: as given, with its folders resolved, each with its
    usrmerge twin."""
    given = os.path.normpath(path)
    in_real_folder = os.path.join(os.path.realpath(os.path.dirname(path)), os.path.basename(path))
    names = []
    for n in usr_variants(given) + usr_variants(in_real_folder):
        if n not in names:
            names.append(n)
    return names


def query_owners(paths):
    """dpkg's owners of each path, in batches; diversion lines are not ownership."""
    owners = {}
    paths = sorted(set(paths))
    for start in range(0, len(paths), 2000):
        done = subprocess.run(['dpkg-query', '-S'] + paths[start:start + 2000],
                              capture_output=True, text=True)
        for line in done.stdout.splitlines():
            if line.startswith('diversion by '):
                continue
            packages, sep, path = line.partition(': ')
            if sep:
                owners.setdefault(path, set()).update(
                    p.strip().split(':')[0] for p in packages.split(','))
    return owners


def passes_through_alternatives(path):
    """True when the symbolic-link chain of path runs through /etc/alternatives: update-alternatives
    makes those links, so dpkg lists only the file at the end of the chain."""
    for _ in range(40):
        if not os.path.islink(path):
            return False
        path = os.path.join(os.path.dirname(path), os.readlink(path))
        if os.path.normpath(path).startswith('/etc/alternatives/'):
            return True
    return False


def installed_and_essential():
    out = run(['dpkg-query', '-W', '-f=${Package}\t${db:Status-Status}\t${Essential}\n'])
    installed, essential = set(), set()
    for line in out.splitlines():
        name, status, ess = (line.split('\t') + ['', ''])[:3]
        if status == 'installed':
            installed.add(name)
            if ess == 'yes':
                essential.add(name)
    return installed, essential


def bare(name):
    return name.strip('<>').split(':')[0]


def dependency_graph(roots):
    """Depends and Pre-Depends of every package reached from roots, as apt sees them: for each package a
    list of groups of alternatives, each alternative a name and the packages that provide it."""
    out = run(['apt-cache', 'depends', '--recurse', '--no-recommends', '--no-suggests',
               '--no-conflicts', '--no-breaks', '--no-replaces', '--no-enhances'] + sorted(roots))
    graph, groups, alternative, open_group = {}, None, None, False
    for line in out.splitlines():
        if not line.startswith(' '):
            groups = graph.setdefault(bare(line), [])
            open_group = False
            continue
        m = re.match(r'\s*(\|?)(?:Pre)?Depends:\s*(\S+)', line)
        if m:
            alternative = (bare(m.group(2)), m.group(2).startswith('<'), [])
            if open_group:
                groups[-1].append(alternative)
            else:
                groups.append([alternative])
            open_group = m.group(1) == '|'
        elif alternative is not None and line.startswith('    '):
            alternative[2].append(bare(line.strip()))
    return graph


def allowed_packages(roots, installed):
    """The packages an install of roots brings: each dependency's first alternative (what apt takes on a
    fresh machine) and whichever alternatives or providers already satisfy it here."""
    graph = dependency_graph(roots)
    allowed, todo = set(), list(roots)
    while todo:
        package = todo.pop()
        if package in allowed:
            continue
        allowed.add(package)
        for group in graph.get(package, []):
            chosen = [p for name, virtual, providers in group
                      for p in ([] if virtual else [name]) + providers if p in installed]
            first, virtual, providers = group[0]
            if not virtual:
                chosen.append(first)
            elif not chosen:
                chosen += providers
            todo += chosen
    return allowed


def outside(path, trees):
    real = os.path.realpath(path)
    return not any(real == t or real.startswith(t + os.sep) for t in trees)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.split('\n\n')[1])
    build = os.path.realpath(sys.argv[1])
    if not os.path.isfile(os.path.join(build, 'build.ninja')):
        sys.exit('check-build-packages: %s is not a configured Ninja build' % build)
    source = source_dir(build)

    implicit_dirs = cmake_compiler_list(build, 'CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES')
    implicit_libs = cmake_compiler_list(build, 'CMAKE_CXX_IMPLICIT_LINK_LIBRARIES')
    named, unresolved = command_files(build, implicit_dirs, implicit_libs)
    read = configure_inputs(build) + header_deps(build) + named
    files = sorted(f for f in {os.path.normpath(f) for f in read}
                   if os.path.exists(f) and outside(f, (source, build)))

    targets = {f: os.path.realpath(f) for f in files}
    owners = query_owners([n for f in files for n in link_names(f) + usr_variants(targets[f])])

    def owner_of(names):
        return set().union(*(owners.get(n, set()) for n in names))

    package_list = read_package_list(PACKAGE_LIST)
    installed, essential = installed_and_essential()
    allowed = allowed_packages(set(package_list) | essential, installed)

    outsiders, unowned, used = {}, [], set()
    for f in files:
        checks = [(f, owner_of(link_names(f)))]
        target_owners = owner_of(usr_variants(targets[f]))
        if targets[f] != f:
            checks.append((targets[f], target_owners))
        if not checks[0][1] and target_owners and passes_through_alternatives(f):
            checks = checks[1:]
        for path, packages in checks:
            if not packages:
                unowned.append(path)
            elif packages & allowed:
                used |= packages & allowed
            else:
                for p in packages:
                    outsiders.setdefault(p, []).append(path)

    list_name = os.path.relpath(PACKAGE_LIST) if HERE.startswith(os.getcwd() + os.sep) else PACKAGE_LIST
    if not outsiders and not unowned and not unresolved:
        print('check-build-packages: the %d system files the build reads come from %d packages that %s '
              'brings in' % (len(files), len(used), list_name))
        return
    for package in sorted(outsiders):
        paths = sorted(set(outsiders[package]))
        print('check-build-packages: package %s owns %d file(s) that the build reads, but %s neither names '
              'it nor brings it in through Depends: add %s there' %
              (package, len(paths), list_name, package), file=sys.stderr)
        for p in paths[:SHOWN_PER_PACKAGE]:
            print('  %s (%s)' % (p, package), file=sys.stderr)
        if len(paths) > SHOWN_PER_PACKAGE:
            print('  ... and %d more' % (len(paths) - SHOWN_PER_PACKAGE), file=sys.stderr)
    if unowned:
        paths = sorted(set(unowned))
        print('check-build-packages: %d file(s) the build reads belong to no Debian package (a fresh '
              'machine lacks them; install them through a package of %s instead):' %
              (len(paths), list_name), file=sys.stderr)
        for p in paths:
            print('  ' + p, file=sys.stderr)
    if unresolved:
        print('check-build-packages: the build links libraries that are not found in its library folders, '
              'so their packages are unknown:', file=sys.stderr)
        for name in sorted(set(unresolved)):
            print('  ' + name, file=sys.stderr)
    sys.exit(1)


if __name__ == '__main__':
    main()
