#!/usr/bin/env bash
# Ends the program with SIGKILL at random moments of its start, starts it once
# more and checks that the database came out whole. The check is the project's
# own zerin_dbcheck, built beside the program: it opens the database as the
# program does (file and password from Zerin.ini, the program's text collation
# registered) and checks its integrity, schema version 10, both seeds, that no
# term or slot row lacks its object and that every picture object has its 12
# slots. Run by hand against a built program:
#
#   tests/scripts/start_kill_trials.sh [trials] [program] [first|existing|both]
#
# "first" kills the very first start in an empty data folder; "existing" kills
# a start on a folder that a whole start has prepared before.
set -u

trials="${1:-200}"
program="${2:-build/release/bin/zerin}"
modes="${3:-both}"
[ "$modes" = both ] && modes="first existing"
checker="$(dirname "$program")/zerin_dbcheck"
window_ms=600   # kill moments are spread over the first 600 ms of a start

[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
[ -x "$checker" ] || { echo "no database checker at $checker (built with the program)" >&2; exit 2; }

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# The checker's verdict on a folder's database, in one line; its exit code
# says whether the database is healthy.
state() {
    local out rc
    out="$("$checker" "$1" 2>&1)"
    rc=$?
    echo "$out" | tr '\n' ' ' | sed 's/ *$//'
    return $rc
}

# Starts the program on a folder and ends it once its start-up has left a
# healthy database (or after 20 s).
whole_start() {
    ZERIN_HOME="$1" "$program" >/dev/null 2>&1 &
    local pid=$! i
    for i in $(seq 1 100); do
        sleep 0.2
        state "$1" >/dev/null && break
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

total=0
failed=0
for mode in $modes; do
    bad=0
    for n in $(seq 1 "$trials"); do
        dir="$(mktemp -d)"
        [ "$mode" = existing ] && whole_start "$dir"
        delay_ms=$((RANDOM % window_ms))
        ZERIN_HOME="$dir" "$program" >/dev/null 2>&1 &
        pid=$!
        sleep "$(printf '0.%03d' "$delay_ms")"
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        whole_start "$dir"
        if got="$(state "$dir")"; then
            rm -rf "$dir"
        else
            bad=$((bad + 1))
            echo "$mode trial $n (killed after ${delay_ms} ms): $got  [$dir kept]"
        fi
    done
    echo "$mode start: $((trials - bad)) of $trials trials whole"
    total=$((total + trials))
    failed=$((failed + bad))
done
echo "$((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
