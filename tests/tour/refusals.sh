#!/usr/bin/env bash
# The tour refuses a size that is not a width and a height, and a data folder that is not there, rather than walk a
# new life in a window of no size and pass.
set -uo pipefail
tour=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

# The words of the refusal, then the tour's arguments.
refused() {
    local words=$1 output
    shift
    if output=$("$tour" --out "$out" "$@" 2>&1); then
        echo "The tour passed: $*" >&2
        failures=$((failures + 1))
    elif [[ $output != *"$words"* ]]; then
        echo "The tour said, to $*: $output" >&2
        failures=$((failures + 1))
    fi
}
refused "--size takes a width and a height" --size 540 --only speed
refused "is no folder" --data /nonexistent/liunian --only saved-life

exit $((failures > 0))
