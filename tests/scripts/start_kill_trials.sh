#!/usr/bin/env bash
# Ends the program with SIGKILL at random moments of its start, starts it once
# more and checks that the database came out whole: schema version 10, both
# seeds complete, PRAGMA integrity_check ok. Run by hand against a built
# program:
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
password="Wolkenbe"
window_ms=600   # kill moments are spread over the first 600 ms of a start

command -v sqlcipher >/dev/null || { echo "needs the sqlcipher tool" >&2; exit 2; }
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

query() { # folder, sql -> the tool's output
    printf ".timeout 5000\nPRAGMA key = '%s';\n%s\n" "$password" "$2" | sqlcipher "$1/Zerin8.mdb" 2>&1
}

# The database of a finished start, in one line.
state() {
    # The tool would make an empty file where none is.
    [ -f "$1/Zerin8.mdb" ] || { echo "no database"; return; }
    query "$1" "SELECT (SELECT value FROM ini WHERE item = 'VERSION' COLLATE BINARY)
        || '|' || (SELECT count(*) FROM Datei WHERE BE = 5)
        || '|' || (SELECT count(*) FROM Dateibegriff b JOIN Datei d ON b.DateiNr = d.DateiNr WHERE d.BE = 5)
        || '|' || (SELECT count(*) FROM Bild)
        || '|' || (SELECT count(*) FROM BildBegriff);
        PRAGMA integrity_check;" | tr '\n' ' ' | sed 's/ *$//'
}
expected="10|1|3|1|12 ok"

# Starts the program on a folder and ends it once its start-up has written the
# seeds (or after 20 s).
whole_start() {
    ZERIN_HOME="$1" "$program" >/dev/null 2>&1 &
    local pid=$! i
    for i in $(seq 1 100); do
        sleep 0.2
        [ "$(state "$1")" = "$expected" ] && break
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
        got="$(state "$dir")"
        if [ "$got" != "$expected" ]; then
            bad=$((bad + 1))
            echo "$mode trial $n (killed after ${delay_ms} ms): $got  [$dir kept]"
        else
            rm -rf "$dir"
        fi
    done
    echo "$mode start: $((trials - bad)) of $trials trials whole"
    total=$((total + trials))
    failed=$((failed + bad))
done
echo "$((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
