# Checks shared by the lumaro-diff test scripts, sourced by them. The
# script sets the array `tool` (the command that runs lumaro-diff, an
# emulator or another user first where needed) and works in a folder of
# its own; finish_checks ends it with the count of failures.

failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# put NAME CONTENT: CONTENT takes printf %b escapes (\n, \r, \t).
put() { printf '%b' "$2" >"$1"; }

# check NAME STATUS STDOUT STDERR ARGS...: runs the tool on ARGS and compares
# the exit status and both outputs exactly; standard error is compared
# without CRs, so that the Windows build passes too.
check() {
  local name=$1 want_status=$2 want_out=$3 want_err=$4 status
  shift 4
  "${tool[@]}" "$@" >out 2>err.raw
  status=$?
  tr -d '\r' <err.raw >err
  printf '%s' "$want_out" >want.out
  printf '%s' "$want_err" >want.err
  [ "$status" = "$want_status" ] || fail "$name: exit status $status, expected $want_status"
  cmp -s out want.out || fail "$name: standard output differs:$(printf '\n'; od -c out | head -20)"
  cmp -s err want.err || fail "$name: standard error differs:$(printf '\n'; cat err)"
}

finish_checks() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
