# Shared helpers of the test machine scripts (sourced, not run).
#
# The cache directory holds the downloaded kernel package, the unpacked kernel
# and the initrds.  It is taken from --cache DIR (handled by each script),
# else from $KVL_BENCH_DIR, else <source>/build/bench.

bench_src=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bench_repo=$(cd "$bench_src/../.." && pwd)
bench_cache=${KVL_BENCH_DIR:-$bench_repo/build/bench}

bench_name=$(basename "$0")

die() {
  echo "$bench_name: $*" >&2
  exit 125
}

# Fails when the bench cannot run here: exit 77 (a skip for CTest) outside CI,
# a hard failure when CI is set.
impossible() {
  echo "$bench_name: the test machine cannot run here: $*" >&2
  if [ -n "${CI:-}" ]; then
    exit 1
  fi
  exit 77
}

# True while process $1 runs (a zombie counts as ended).
alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# Ends process $1 (one we started) and reaps it.
end_process() {
  local pid=$1 i
  alive "$pid" || { wait "$pid" 2>/dev/null; return 0; }
  kill -TERM "$pid" 2>/dev/null
  for i in $(seq 50); do
    alive "$pid" || break
    sleep 0.1
  done
  alive "$pid" && kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

# qemu's -drive/-virtfs values separate options with commas: double them.
qemu_escape() {
  printf '%s' "${1//,/,,}"
}

# Drops terminal control sequences and NULs from a serial log for printing.
clean_log() {
  sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\x1b[()][A-Z0-9]//g' -e 's/\r//g' | tr -d '\000'
}

# Makes sure the cache is complete (fast when it is); exits like bench-setup.
ensure_bench() {
  "$bench_src/bench-setup" --quiet --cache "$bench_cache" || exit $?
  # shellcheck disable=SC1091
  . "$bench_cache/bench.env"
}
