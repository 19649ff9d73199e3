#!/usr/bin/env bash
# Runs the text tests again on a machine whose fontconfig answers every family with another face,
# as a desktop full of other fonts may: the form's face must not move. The configuration sees
# Wine's folder too, so even fontconfig's own "MS Sans Serif" is not what it gives.
#   foreign_fonts_test.sh TEST_PROGRAM GTEST_FILTER
set -euo pipefail
program=$1
filter=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

foreign="DejaVu Serif"
cat > "$work/fonts.conf" <<EOF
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
EOF
export FONTCONFIG_FILE=$work/fonts.conf

# Proof that the configuration holds: otherwise the run below would show nothing.
answered=$(fc-match -f '%{family}' "MS Sans Serif")
if [ "$answered" != "$foreign" ]; then
  echo "foreign_fonts_test: fontconfig answered MS Sans Serif with '$answered', not '$foreign':" \
    "the configuration $FONTCONFIG_FILE did not take" >&2
  exit 1
fi
exec "$program" --gtest_filter="$filter"
