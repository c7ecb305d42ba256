#!/usr/bin/env bash
# Holds a Debian package's relations to the libraries its programs open at run
# time with dlopen, which dpkg-shlibdeps cannot see: every library name written
# into a program of the package (libNAME.so.N) that the program does not link
# must come from a package that the .deb Depends on, Pre-Depends on or
# Recommends. Prints what it found; ends with status 1 when a library's package
# is missing from the relations (or cannot be told), 2 on wrong use.
#   tools/package/check_runtime_libraries.sh build/slot-zibor_*.deb
set -euo pipefail
export LC_ALL=C  # sort and comm agree on one order

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 PACKAGE.deb" >&2
  exit 2
fi
deb="$1"
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

# The names of the packages in the relations, without versions, architectures or alternatives' bars.
relations="$(dpkg-deb --field "$deb" Pre-Depends Depends Recommends |
  sed -e 's/^[A-Za-z-]*://' | tr ',|' '\n' | sed -e 's/[(\[].*//' -e 's/:.*//' -e 's/[[:space:]]//g' |
  grep -v '^$' | sort -u)"

status=0
checked=0
while IFS= read -r -d '' file; do
  readelf -h "$file" >/dev/null 2>&1 || continue
  linked="$(readelf -d "$file" 2>/dev/null | sed -n 's/.*(\(NEEDED\|SONAME\)).*\[\(.*\)\]/\2/p' | sort -u)"
  opened="$(strings -a "$file" | grep -E '^lib[A-Za-z0-9_+.-]+\.so(\.[0-9]+)+$' | sort -u |
    comm -23 - <(printf '%s\n' "$linked") || true)"
  for library in $opened; do
    checked=$((checked + 1))
    program="${file#"$unpacked"}"
    # "package:arch, other:arch: /path/to/library", one line per file found.
    holders="$(dpkg -S "*/$library" 2>/dev/null | sed -n 's/: \/.*//p' | tr ',' '\n' |
      sed -e 's/:.*//' -e 's/[[:space:]]//g' | grep -v '^$' | sort -u || true)"
    if [ -z "$holders" ]; then
      echo "$program opens $library, which no installed package holds: its package cannot be told" >&2
      status=1
      continue
    fi
    if found="$(comm -12 <(printf '%s\n' "$holders") <(printf '%s\n' "$relations") | head -n1)" && [ -n "$found" ]; then
      echo "$program opens $library: package $found is in the relations"
    else
      echo "$program opens $library, but no relation names its package ($(printf '%s\n' "$holders" | paste -sd, -))" >&2
      status=1
    fi
  done
done < <(find "$unpacked" -type f -print0)

echo "$checked library name(s) opened at run time checked in $(basename "$deb")"
exit "$status"
