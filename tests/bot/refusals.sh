#!/usr/bin/env bash
# The bot stops with a fault, rather than living on as if its life were kept, when the disk refuses a save and when
# another run holds its data folder; and a run asked for the saved tables fails when it cannot write them.
set -uo pipefail
bot=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# What the fault must begin with, then the command that runs the bot.
faults() {
    local fault=$1 output
    shift
    if output=$("$@" 2>&1); then
        echo "The bot went on: $*" >&2
        return 1
    fi
    grep -q "^FAULT: $fault" <<<"$output" || {
        tail -n 3 <<<"$output" >&2
        return 1
    }
}

# The file that must not have been written, the words of the failure, then the command that runs the bot.
fails_without() {
    local file=$1 words=$2 output
    shift 2
    if output=$("$@" 2>&1); then
        echo "The bot succeeded: $*" >&2
        return 1
    fi
    if [[ -e $file || $output != *"$words"* ]]; then
        tail -n 3 <<<"$output" >&2
        return 1
    fi
}

# Every save of a life is larger than the limit, and the signal is ignored, so that each write fails as on a full disk.
faults 保存失败 bash -c "trap '' XFSZ; ulimit -f 16; exec \"\$0\" --data \"\$1/full\" --until 11" "$bot" "$folder" &&
    mkdir "$folder/held" &&
    faults "Another run holds" flock -o "$folder/held/running.lock" "$bot" --data "$folder/held" --until 11 &&
    fails_without "$folder/tables" "takes a file, with --until" "$bot" --tables "$folder/tables" &&
    fails_without "$folder/tables" "No life reached 200" \
        "$bot" --style random --hero any --until 200 --tables "$folder/tables"
