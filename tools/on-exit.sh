# Sourced by the scripts that clean up after themselves. on_exit COMMAND
# adds a command to run when the script exits, however it exits: the
# cleanups of a script and of what it sources all run, the latest first,
# each whatever the others did.
on_exit() {
  exit_actions="{ $1; } 2>/dev/null || true; ${exit_actions:-}"
  # shellcheck disable=SC2064  # the actions are fixed now, their variables later
  trap "$exit_actions" EXIT
}
