#!/usr/bin/env bash
# Runs a command (the text tests, a browser test) on a machine whose fontconfig answers every family
# with another face, as a desktop full of other fonts may: what the programs draw must not change.
# The configuration sees Wine's folder too, so even a face fontconfig could call "MS Sans Serif" is
# not what it gives.
#   foreign_fonts.sh COMMAND [ARGUMENT...]
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

foreign="DejaVu Serif"
cat > "$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/share/wine/fonts</dir>
  <cachedir>$work/cache</cachedir>
  <match target="pattern">
    <edit name="family" mode="assign_replace" binding="strong"><string>$foreign</string></edit>
  </match>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf

# Proof that the configuration holds: otherwise the run below would show nothing.
for family in "MS Sans Serif" sans-serif; do
  answered=$(fc-match -f '%{family}' "$family")
  if [ "$answered" != "$foreign" ]; then
    echo "foreign_fonts: fontconfig answered $family with '$answered', not '$foreign': the" \
      "configuration $FONTCONFIG_FILE did not take" >&2
    exit 1
  fi
done
# Not exec: the trap removes the configuration once the command is done.
"$@"
