# Sourced first by every script: stop at the first command that fails, and say where on stderr.
# Without the report, errexit ends a script in silence, and a failed pipeline inside a command
# substitution leaves no trace at all of which command it was.
set -o errexit -o nounset -o pipefail -o errtrace

# Called by the ERR trap with the failed command's status, line and text, and the statuses of its
# pipeline's commands.
report_failure() {
  local status=$1 line=$2 command=$3 statuses=$4 script=${0##*/} i
  # A script that turned errexit off for a command goes on, and reports that command's status its
  # own way.
  [[ $- == *e* ]] || return 0
  # A function that fails by returning leaves its own 'return' as the command; the line is its call.
  [[ $command == return* ]] && command="the function called there (it returned $status)"
  if [ "$BASH_SUBSHELL" -gt 0 ]; then
    # Of a pipeline only the last command is known here; the subshell's caller reports the whole.
    echo "$script: line $line: in a subshell, '$command' failed (statuses: $statuses)" >&2
  else
    echo "$script: stopped at line $line of ${BASH_SOURCE[1]}: '$command' failed with status" \
      "$status" >&2
  fi
  for ((i = 1; i < ${#FUNCNAME[@]} - 1; i++)); do
    echo "$script:   in ${FUNCNAME[i]}, called at line ${BASH_LINENO[i]}" >&2
  done
}
trap 'report_failure "$?" "$LINENO" "$BASH_COMMAND" "${PIPESTATUS[*]}"' ERR
