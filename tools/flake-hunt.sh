#!/usr/bin/env bash
# Runs chosen tests of a build many times at once and counts, per test, the runs that failed and those that hung:
#   tools/flake-hunt.sh [-b BUILD] [-n RUNS] [-j JOBS] [-t SECONDS] [-o FOLDER] [-x EXCLUDE] [--confirm] PATTERN...
# PATTERN is a ctest name or regular expression (as ctest -R takes it; -x one the tests must not match, as -E), for instance 'gui_' 'window_tests' '^e2e\.'
# or, in the web build, '^web\.'. Each test runs RUNS times (50 unless given), JOBS runs at once (3 x the cores
# unless given), each run with the command and environment ctest would give it. A run still going after SECONDS
# (the test's own ctest limit, else 120) has hung: the stacks of its processes go into its log and it is stopped.
# The logs of the runs that failed or hung are kept in FOLDER (flake-hunt/ in the build unless given), with the
# artifacts of each run (the e2e scenarios' screenshots and program logs).
#
# --confirm (the test command's short run): each test that failed under load runs again alone, once. The hunt then
# fails when a run hung, or when the run alone failed too; a test that failed only under load is printed as FLAKY,
# with its log, and does not fail the hunt.
#
# Exit status: 0 when nothing failed (with --confirm: nothing hung and nothing failed alone), 1 otherwise, 2 on a
# wrong call.
set -euo pipefail
shopt -s inherit_errexit
root=$(cd "$(dirname "$0")/.." && pwd)

# One run, called by this script itself through xargs: --run FOLDER INDEX TEST-NUMBER.
if [[ "${1:-}" == --run ]]; then
    folder=$2 index=$3
    entry="$folder/tests/$4"
    limit=$(<"$entry.limit")
    workdir=$(<"$entry.dir")
    mapfile -t command <"$entry.command"
    mapfile -t environment <"$entry.env"
    name=$(<"$entry.name")
    run="$folder/runs/$name/$index"
    mkdir -p "$run"
    environment+=("ZELTA_E2E_ARTIFACTS=$run/artifacts")
    start=$(date +%s.%N)
    # Its own session, so that the whole of it (X server, window manager, the program) can be stopped at once.
    (cd "$workdir" && exec setsid env "${environment[@]}" "${command[@]}") >"$run/log" 2>&1 </dev/null &
    pid=$!
    deadline=$(awk -v a="$start" -v b="$limit" 'BEGIN { printf "%.3f", a + b }')
    outcome=
    while kill -0 "$pid" 2>/dev/null; do
        if ! awk -v a="$(date +%s.%N)" -v b="$deadline" 'BEGIN { exit !(a < b) }'; then
            outcome=hung
            {
                echo "=== flake-hunt: still running after ${limit}s; the stacks of its processes:"
                for process in $(pgrep -s "$pid" 2>/dev/null || true); do
                    echo "--- $process: $(tr '\0' ' ' <"/proc/$process/cmdline" 2>/dev/null || true)"
                    if command -v gdb >/dev/null; then
                        timeout 20 gdb -p "$process" -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^(#|Thread)' | head -40 || true
                    fi
                done
            } >>"$run/log" 2>&1
            kill -TERM -- "-$pid" 2>/dev/null || true
            for _ in $(seq 50); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -KILL -- "-$pid" 2>/dev/null || true
            break
        fi
        sleep 0.2
    done
    status=0
    wait "$pid" || status=$?
    # What is left of the session (a server whose parent was stopped first).
    pkill -KILL -s "$pid" 2>/dev/null || true
    seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
    if [[ -z "$outcome" ]]; then
        outcome=passed
        [[ $status -eq 0 ]] || outcome=failed
    fi
    echo "$outcome $status $seconds" >"$run/outcome"
    # One short line at a time: appends of that size from many runs do not mix.
    echo "$name $index $outcome $status $seconds" >>"$folder/results"
    [[ $outcome == passed ]] && rm -rf "$run"
    exit 0
fi

usage() {
    sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
}

build="$root/build-test"
runs=50
jobs=$((3 * $(nproc)))
limit_given=
folder=
confirm=0
exclude=
patterns=()
while [[ $# -gt 0 ]]; do
    case $1 in
    -b) build=$(cd "$2" && pwd); shift ;;
    -n) runs=$2; shift ;;
    -j) jobs=$2; shift ;;
    -t) limit_given=$2; shift ;;
    -o) folder=$2; shift ;;
    -x) exclude=$2; shift ;;
    --confirm) confirm=1 ;;
    -h | --help) usage ;;
    -*) echo "flake-hunt.sh: unknown option $1" >&2; usage ;;
    *) patterns+=("$1") ;;
    esac
    shift
done
[[ ${#patterns[@]} -gt 0 ]] || usage
[[ "$runs" =~ ^[1-9][0-9]*$ && "$jobs" =~ ^[1-9][0-9]*$ ]] || {
    echo "flake-hunt.sh: -n and -j take positive whole numbers" >&2
    exit 2
}
folder=${folder:-$build/flake-hunt}
rm -rf "$folder"
mkdir -p "$folder/tests" "$folder/runs"
: >"$folder/results"
folder=$(cd "$folder" && pwd)

# The tests the patterns name, each with its command, environment, folder and limit, as ctest has them.
regex=$(IFS='|'; echo "${patterns[*]}")
ctest --test-dir "$build" --show-only=json-v1 -R "$regex" ${exclude:+-E "$exclude"} >"$folder/tests.json"
count=$(python3 - "$folder" "${limit_given:-0}" <<'EOF'
import json, sys
folder, given = sys.argv[1], float(sys.argv[2])
tests = json.load(open(folder + "/tests.json"))["tests"]
n = 0
for test in tests:
    if "command" not in test:
        continue
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    if props.get("DISABLED"):
        continue
    n += 1
    base = "%s/tests/%d" % (folder, n)
    open(base + ".name", "w").write(test["name"])
    open(base + ".command", "w").write("\n".join(test["command"]) + "\n")
    open(base + ".env", "w").write("".join(e + "\n" for e in props.get("ENVIRONMENT", [])))
    open(base + ".dir", "w").write(props.get("WORKING_DIRECTORY", "."))
    limit = given or min(float(props.get("TIMEOUT", 120)) or 120, 300)
    open(base + ".limit", "w").write("%g" % limit)
print(n)
EOF
)
[[ $count -gt 0 ]] || {
    echo "flake-hunt.sh: no test of $build matches: ${patterns[*]}" >&2
    exit 2
}

printf 'flake-hunt: %d test(s) x %d run(s), %d at once, logs of failed runs in %s\n' "$count" "$runs" "$jobs" "$folder"
start=$(date +%s)
# The runs of all the tests interleaved, so that each test meets the others' load.
for index in $(seq "$runs"); do
    for test in $(seq "$count"); do
        echo "$folder $index $test"
    done
done | xargs -P "$jobs" -L 1 "$0" --run
elapsed=$(($(date +%s) - start))

failures=0
hangs=0
flaky=()
printf '\n%-40s %5s %7s %5s %8s\n' test runs failed hung slowest
for test in $(seq "$count"); do
    name=$(<"$folder/tests/$test.name")
    read -r failed hung slowest < <(awk -v name="$name" '$1 == name && $2 != "alone" {
        if ($3 == "failed") f++; if ($3 == "hung") h++; if ($5 > s) s = $5 }
        END { printf "%d %d %.1f\n", f, h, s }' "$folder/results")
    printf '%-40s %5d %7d %5d %7ss\n' "$name" "$runs" "$failed" "$hung" "$slowest"
    hangs=$((hangs + hung))
    if [[ $failed -gt 0 && $confirm -eq 1 && $hung -eq 0 ]]; then
        # Alone this time: a failure that comes back is the test's or the program's, not the machine's.
        "$0" --run "$folder" alone "$test"
        outcome=passed
        [[ -e "$folder/runs/$name/alone/outcome" ]] && read -r outcome _ _ <"$folder/runs/$name/alone/outcome"
        if [[ $outcome == passed ]]; then
            flaky+=("$name")
        else
            echo "    $name failed alone too ($outcome): $folder/runs/$name/alone/log"
            failures=$((failures + 1))
        fi
    elif [[ $failed -gt 0 ]]; then
        failures=$((failures + 1))
    fi
done
printf 'flake-hunt: %d s\n' "$elapsed"

for name in "${flaky[@]}"; do
    cat <<EOF

################################################################################################################
FLAKY: $name failed under load and passed alone. Its failed run(s):
################################################################################################################
EOF
    for log in "$folder/runs/$name"/[0-9]*/log; do
        echo "--- $log"
        tail -n 40 "$log"
    done
done

if [[ $hangs -gt 0 || $failures -gt 0 ]]; then
    echo "flake-hunt: $hangs hung run(s), $failures test(s) failing; logs in $folder/runs" >&2
    exit 1
fi
exit 0
