# Sourced by the scripts that run long steps: each step runs under a name and its wall time is
# kept, for a table at the end that shows where a run's time went.
step_times=()

# Runs a command as one step and records its wall time under NAME; returns the command's status.
#   timed NAME COMMAND...
# The command runs in a subshell with errexit on, so a function stops at its first failure. Call
# timed as a plain command, never as a condition ('timed ... || ...'): bash turns errexit off for
# everything a condition runs, and nothing inside can turn it on again.
timed() {
  local name=$1 start status tenths
  shift
  # Microseconds; EPOCHREALTIME is written with the locale's decimal separator, which goes.
  start=${EPOCHREALTIME//[!0-9]/}
  set +e
  (
    set -e
    "$@"
  )
  status=$?
  set -e
  tenths=$(((${EPOCHREALTIME//[!0-9]/} - start) / 100000))
  step_times+=("$(printf '%-28s %6d.%d s' "$name" $((tenths / 10)) $((tenths % 10)))")
  [ "$status" -eq 0 ] || step_times[-1]+="  (failed: $status)"
  echo "${0##*/}: ${step_times[-1]}"
  return "$status"
}

# Prints the steps' table, and the script's whole time, whatever ended it.
print_step_times() {
  [ ${#step_times[@]} -gt 0 ] || return 0
  echo "${0##*/}: wall time of each step"
  printf '  %s\n' "${step_times[@]}"
  printf '  %-28s %6d s\n' total "$SECONDS"
}
