#!/usr/bin/env bash
# The bot stops with a fault, rather than living on as if its life were kept, when the disk refuses a save and when
# another run holds its data folder.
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

# Every save of a life is larger than the limit, and the signal is ignored, so that each write fails as on a full disk.
faults 保存失败 bash -c "trap '' XFSZ; ulimit -f 16; exec \"\$0\" --data \"\$1/full\" --until 11" "$bot" "$folder" &&
    mkdir "$folder/held" &&
    faults "Another run holds" flock -o "$folder/held/running.lock" "$bot" --data "$folder/held" --until 11
