#!/usr/bin/env bash
# liunian-content print shows the columns asked for, and refuses a table or a column that does not exist rather than
# print less than was asked.
set -uo pipefail
tool=$1
failures=0

fail() {
    echo "$*" >&2
    failures=$((failures + 1))
}

header=$("$tool" print M_Npc name gongli | head -n 1)
[[ $header == $'name\tgongli' ]] || fail "the header of two columns reads: $header"

# What is asked for, then the words the refusal must hold.
refused() {
    local words=$1 output
    shift
    if output=$("$tool" print "$@" 2>&1); then
        fail "printed without a fault: print $*"
    elif [[ $output != *"$words"* ]]; then
        fail "print $* said: $output"
    fi
}
refused "no column gongl in M_Npc" M_Npc name gongl
refused "no column Name in M_Npc" M_Npc Name
refused "no table M_Nobody" M_Nobody name

exit $((failures > 0))
