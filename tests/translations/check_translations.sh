#!/usr/bin/env bash
# Fails when a translation is not finished: a text of the code that a .ts file
# lacks, or one that is there but unfinished or empty. The .ts files are
# brought up to date in a temporary folder, so the check also sees texts added
# to the code since the last update.
# Usage: check_translations.sh SOURCE_ROOT LUPDATE
set -euo pipefail
root=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
cp "$root"/translations/velmora_*.ts "$work"
VELMORA_TS_DIR=$work LUPDATE=$lupdate "$root/scripts/update-translations" >/dev/null 2>&1
for ts in "$root"/translations/velmora_*.ts; do
    name=$(basename "$ts")
    # An unfinished entry carries type="unfinished"; a finished one a text.
    unfinished=$(grep -c 'type="unfinished"' "$work/$name" || true)
    empty=$(grep -c '<translation></translation>' "$work/$name" || true)
    if ! cmp -s "$ts" "$work/$name"; then
        echo "$name: not up to date with the code; run scripts/update-translations"
        diff "$ts" "$work/$name" | head -20 || true
        status=1
    fi
    if [ "$unfinished" -ne 0 ] || [ "$empty" -ne 0 ]; then
        echo "$name: $unfinished unfinished and $empty empty translations"
        grep -B2 'type="unfinished"\|<translation></translation>' "$work/$name" | grep '<source>' |
            head -20
        status=1
    fi
done
exit $status
