#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses the installed programs as
# a player would: an empty home, no Data folder beside the programs.
#   installed_programs_test.sh BUILD_DIR SOURCE_DIR VERSION SAMPLE_DIR
# SAMPLE_DIR is the sample data as the build unpacked it.
set -euo pipefail
build=$1
source=$2
version=$3
sample=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# check lists each stock on a line of its own, then sums up.
summary() {
    [ "$(wc -l <<<"$1")" -eq $((stocks + 1)) ] || fail "not one line per stock: $1"
    tail -n 1 <<<"$1"
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
tool=$prefix/bin/velmora-data
mkdir "$work/home"
export HOME=$work/home
unset XDG_DATA_HOME VELMORA_DATA
data=$HOME/.local/share/velmora/Data
stocks=$(find "$sample" -name 'W*.dat' | wc -l)

echo "== help names the user's folder; neither it nor a bad call creates anything"
help=$("$tool" --help)
grep -qF "Data folder in use: $data (the user's data folder)" <<<"$help" || fail "$help"
[ ! -e "$HOME/.local" ] || fail "--help created $HOME/.local"
status=0
"$tool" import prices.csv --code A --market M --name N --date-order ymd 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "a bad import call exited with $status"
[ ! -e "$HOME/.local" ] || fail "a bad import call created $HOME/.local"

echo "== the first check fills the user's folder from the sample data"
out=$("$tool" check) || fail "$out"
[ "$(summary "$out")" = "No problems: $stocks stocks and $stocks weekly files in $data" ] ||
    fail "$out"
diff -r "$sample" "$data" || fail "the copy differs from the sample"

echo "== later runs leave the player's folder as it is"
master=$(cat "$data/MMst.dat")
marked="O${master:1}"
printf '%s' "$marked" >"$data/MMst.dat"
rm "$data/WGOOGNASDAQ.dat"
status=0
out=$("$tool" check) || status=$?
[ "$status" -eq 1 ] || fail "check after a removal exited with $status: $out"
grep -qF "$data/WGOOGNASDAQ.dat: Cannot open file" <<<"$out" || fail "$out"
[ "$(cat "$data/MMst.dat")" = "$marked" ] || fail "MMst.dat was overwritten"
[ ! -e "$data/WGOOGNASDAQ.dat" ] || fail "the sample was copied again"

echo "== VELMORA_DATA and --data-dir name other folders"
other=$work/other
cp -r "$sample" "$other"
out=$(VELMORA_DATA=$other "$tool" check) || fail "$out"
[ "$(summary "$out")" = "No problems: $stocks stocks and $stocks weekly files in $other" ] ||
    fail "$out"
out=$(VELMORA_DATA=$work/missing "$tool" check --data-dir "$other") || fail "$out"
grep -qF " in $other" <<<"$out" || fail "$out"
grep -qF "Data folder in use: $other (from VELMORA_DATA)" <<<"$(VELMORA_DATA=$other "$tool" --help)" ||
    fail "help ignores VELMORA_DATA"

echo "== a writable Data folder beside the programs makes them portable"
cp -r "$sample" "$prefix/bin/Data"
out=$("$tool" check) || fail "$out"
[ "$(summary "$out")" = "No problems: $stocks stocks and $stocks weekly files in $prefix/bin/Data" ] ||
    fail "$out"
rm -r "$prefix/bin/Data"

echo "== the desktop entry and the metainfo validate"
desktop-file-validate "$prefix/share/applications/io.github.velmora.Velmora.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.velmora.Velmora.metainfo.xml" \
    >/dev/null || fail "$(appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml)"
for side in 16 32 48 256; do
    [ -s "$prefix/share/icons/hicolor/${side}x$side/apps/io.github.velmora.Velmora.png" ] ||
        fail "no $side pixel icon"
done

echo "== everything that shows a version shows $version"
grep -qF "Velmora version $version" "$prefix/share/velmora/velmora.html" || fail "help page"
grep -qF "Velmora バージョン $version" "$prefix/share/velmora/velmora.ja.html" || fail "Japanese help page"
zcat "$prefix/share/man/man1/velmora-data.1.gz" | grep -qF "\"Velmora $version\"" || fail "man page"
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/io.github.velmora.Velmora.metainfo.xml" ||
    fail "metainfo has no release $version"
zcat "$prefix/share/doc/velmora/changelog.gz" | head -1 | grep -qF "velmora ($version)" ||
    fail "the changelog's first entry is not $version"
[ "$("$tool" --version)" = "velmora-data $version" ] || fail "velmora-data --version"
[ "$(QT_QPA_PLATFORM=offscreen "$prefix/bin/velmora" --version 2>/dev/null)" = "Velmora $version" ] ||
    fail "velmora --version"

echo "All checks passed"
