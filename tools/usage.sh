# shellcheck shell=bash
# The command line of the project's scripts, sourced by each of them: a script's opening comment is its usage.
#   zelta_help "$@"               -h or --help as the first argument prints the opening comment and ends with 0
#   zelta_no_arguments "$@"       the same, and any argument is refused
#   zelta_at_most N "$@"          the same, and more than N arguments are refused
#   zelta_whole_numbers NAME=VALUE...   each VALUE (when given) a whole number, else refused naming NAME
# A refused call prints one line naming what was wrong and the usage, on the standard error, and ends with 2.

zelta_usage() {
    sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"
}

zelta_refuse() {
    echo "$(basename "$0"): $*" >&2
    zelta_usage >&2
    exit 2
}

zelta_help() {
    if [[ "${1:-}" == -h || "${1:-}" == --help ]]; then
        zelta_usage
        exit 0
    fi
}

zelta_no_arguments() {
    zelta_help "$@"
    [[ $# -eq 0 ]] || zelta_refuse "takes no arguments: $1"
}

zelta_at_most() {
    local most=$1
    shift
    zelta_help "$@"
    [[ $# -le $most ]] || zelta_refuse "takes at most $most arguments: ${*:most+1:1} is one too many"
}

zelta_whole_numbers() {
    local pair
    for pair in "$@"; do
        [[ -z "${pair#*=}" || "${pair#*=}" =~ ^[0-9]+$ ]] || zelta_refuse "${pair%%=*} is not a whole number: ${pair#*=}"
    done
}
