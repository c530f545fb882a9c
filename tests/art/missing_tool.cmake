# Stands in for a check whose tool is not installed: fails and says what to do.
message(FATAL_ERROR "${tool} is not installed, so this check cannot run. "
  "scripts/setup installs it.")
