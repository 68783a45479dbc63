# Sourced by run_all.sh: the rows of the benchmark table. A figure that could
# not be taken (missing, "-", not a number, or 0 where a positive one is due)
# fails its row; table_end then names every such row and returns 1. A target
# missed prints NO, and table_end says which.
table_failed=()
table_missed=()

table_line() { printf "| %-52s | %12s | %12s | %6s | %6s | %-4s |\n" "$@"; }

table_head() {
    table_line "measure" "game" "baseline" "ratio" "target" "met?"
    table_line "----------------------------------------------------" "------------" "------------" "------" "------" "----"
}

# A number as the benchmarks print them: digits, a decimal point maybe, a
# minus sign maybe (a frame can show a millisecond before it was due, in the X
# server's whole milliseconds); "-" alone is a figure not taken.
table_is_number() { [[ $1 =~ ^-?[0-9]+(\.[0-9]+)?$ ]]; }
table_is_positive() { table_is_number "$1" && awk -v v="$1" 'BEGIN { exit !(v > 0) }'; }

# A row whose figures could not be taken: shown as such, remembered.
table_fail() {
    table_line "$1" "${2:-(none)}" "${3:-(none)}" "-" "${4:--}" "FAIL"
    table_failed+=("$1")
}

# row <measure> <game> <baseline> <most ratio allowed>: both figures positive.
row() {
    if ! table_is_positive "$2" || ! table_is_positive "$3"; then
        table_fail "$1" "$2" "$3" "<= $4"
        return 0
    fi
    local ratio met
    ratio=$(awk -v g="$2" -v b="$3" 'BEGIN { printf "%.2f", g / b }')
    met=$(awk -v g="$2" -v b="$3" -v t="$4" 'BEGIN { print (g / b <= t) ? "yes" : "NO" }')
    table_line "$1" "$2" "$3" "$ratio" "<= $4" "$met"
    [[ $met == yes ]] || table_missed+=("$1")
}

# at_most <measure> <game> <baseline>: counts that may well be 0 (an idle
# program), met when the game's is no more than the baseline's.
at_most() {
    if ! [[ $2 =~ ^[0-9]+$ && $3 =~ ^[0-9]+$ ]]; then
        table_fail "$1" "$2" "$3" "<= base"
        return 0
    fi
    local ratio met=yes
    ratio=$( (($3 > 0)) && awk -v g="$2" -v b="$3" 'BEGIN { printf "%.2f", g / b }' || echo "$2/$3")
    (($2 <= $3)) || met=NO
    table_line "$1" "$2" "$3" "$ratio" "<= base" "$met"
    [[ $met == yes ]] || table_missed+=("$1")
}

# within <measure> <game> <baseline> <limit>: the game's figure held to a limit
# of its own (one screen refresh, say), the baseline's beside it; both numbers.
within() {
    if ! table_is_number "$2" || ! table_is_number "$3"; then
        table_fail "$1" "$2" "$3" "<= $4"
        return 0
    fi
    local ratio=- met
    table_is_positive "$3" && ratio=$(awk -v g="$2" -v b="$3" 'BEGIN { printf "%.2f", g / b }')
    met=$(awk -v g="$2" -v t="$4" 'BEGIN { print (g <= t) ? "yes" : "NO" }')
    table_line "$1" "$2" "$3" "$ratio" "<= $4" "$met"
    [[ $met == yes ]] || table_missed+=("$1")
}

# info <measure> <game> <baseline>: figures shown for information, no target;
# still every one a number.
info() {
    if ! table_is_number "$2" || ! table_is_number "$3"; then
        table_fail "$1" "$2" "$3"
        return 0
    fi
    local ratio=-
    table_is_positive "$3" && ratio=$(awk -v g="$2" -v b="$3" 'BEGIN { printf "%.2f", g / b }')
    table_line "$1" "$2" "$3" "$ratio" "-" "-"
}

# The table's last line; 1 when any figure is missing, naming the rows.
table_end() {
    echo
    if ((${#table_missed[@]})); then
        echo "Targets missed (NO): $(printf '"%s"; ' "${table_missed[@]}")"
    else
        echo "Every target met."
    fi
    if ((${#table_failed[@]})); then
        echo "run_all.sh: no figure for $(printf '"%s"; ' "${table_failed[@]}")" >&2
        return 1
    fi
}

# The table's place in docs/benchmarks.md: between these two lines.
table_mark_begin='<!-- the table, as bench/run_all.sh last wrote it -->'
table_mark_end='<!-- the end of the table -->'

# table_write_into <file>: the table read from standard input in place of the
# one between the file's two marks, the text around them kept; 1 (the file
# untouched) when the marks are not there.
table_write_into() {
    local file=$1 table
    table=$(mktemp)
    cat >"$table"
    if ! grep -qxF "$table_mark_begin" "$file" || ! grep -qxF "$table_mark_end" "$file"; then
        echo "table.sh: $file has no place for the table" >&2
        rm -f "$table"
        return 1
    fi
    awk -v begin="$table_mark_begin" -v end="$table_mark_end" '
        FNR == NR { lines = lines $0 "\n"; next }
        $0 == begin { print; printf "%s", lines; skip = 1; next }
        $0 == end { skip = 0 }
        !skip' "$table" "$file" >"$file.new" && mv "$file.new" "$file"
    rm -f "$table"
}
