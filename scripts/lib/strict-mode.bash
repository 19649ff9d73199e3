# Sourced first by every script: stop at the first command that fails, and say where on stderr.
# Without the report, errexit ends a script in silence, and a failed pipeline inside a command
# substitution leaves no trace at all of which command it was.
set -o errexit -o nounset -o pipefail -o errtrace

# Called by the ERR trap with the failed command's status, line and text, and the statuses of its
# pipeline's commands.
report_failure() {
  local status=$1 line=$2 command=$3 statuses=$4 script=${0##*/} i
  if [ "$BASH_SUBSHELL" -gt 0 ]; then
    # Only the pipeline's last command is known here; its caller's report below names the whole.
    echo "$script: line $line: in a subshell, the pipeline ending in '$command' failed" \
      "(statuses: $statuses)" >&2
  else
    echo "$script: stopped at line $line of ${BASH_SOURCE[1]}: '$command' failed with status" \
      "$status" >&2
  fi
  for ((i = 1; i < ${#FUNCNAME[@]} - 1; i++)); do
    echo "$script:   in ${FUNCNAME[i]}, called at line ${BASH_LINENO[i]}" >&2
  done
}
trap 'report_failure "$?" "$LINENO" "$BASH_COMMAND" "${PIPESTATUS[*]}"' ERR
