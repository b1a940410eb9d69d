# Shared part of the end-to-end tests (sourced).  They run the real program
# inside the test machine (tests/bench) and boot what it made in a second qemu.
e2e_src=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$e2e_src/../bench/bench-common.sh"
bench_tools=$e2e_src/../bench
[ -n "${KVL_PROGRAM:-}" ] && [ -x "$KVL_PROGRAM" ] || die "KVL_PROGRAM must name the built korvalinth"
command -v sfdisk >/dev/null || impossible "no sfdisk"
ensure_bench

mkdir -p "$bench_cache/runs"
work=$(mktemp -d "$bench_cache/runs/e2e.XXXXXX") || die "cannot make a work directory"
trap 'rm -rf "$work"' EXIT

failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAIL: $what" >&2
    failures=$((failures + 1))
  fi
}

guest() {  # guest ARGS...: guest-run with the program, kernel and initrd
  "$bench_tools/guest-run" --env "KVL_PROGRAM=$KVL_PROGRAM" --env "KVL_KERNEL=$KVL_BENCH_VMLINUZ" \
    --env "KVL_INITRD=$KVL_BENCH_MARKER_INITRD" "$@"
}

# new_disk IMG MIB [SFDISK-SCRIPT]: a zeroed disk image, partitioned when a
# script is given
new_disk() {
  rm -f "$1"
  truncate -s "$2M" "$1" || die "cannot make $1"
  if [ -n "${3:-}" ]; then
    printf '%b' "$3" | sfdisk -q "$1" >/dev/null || die "sfdisk cannot partition $1"
  fi
}

# The text between "---- NAME" and "---- end" in a guest's output.
section() {
  sed -n "/^---- $2\$/,/^---- end\$/p" "$1" | sed '1d;$d'
}

finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  exit 0
}
