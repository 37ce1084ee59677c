#!/usr/bin/env bash
# Rebuilds the sample data, every file through `velmora-data import` as a
# player's own data would be, checked with `velmora-data check`; every run
# writes the same bytes.
#
# data/sample/sample-data.tar.xz, the default market the build unpacks into
# Data beside the programs and the package installs: the real daily prices of
# 408 US stocks and ETFs in ../shared/data/us-market, grouped into weeks, with
# names and sectors from its stocks.csv, and the real GOOG and MSFT prices of
# ../shared/data. Files, owners, times and order in the archive are fixed.
#
# tests/data/sample, the tests' fixture: GOOG and MSFT, and simulated prices
# of fictional companies from velmora-sample-prices (seeded).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${VELMORA_BUILD_DIR:-build/dev}
shared=${VELMORA_SHARED_DATA:-../shared/data}
# Every simulated stock ends in the same week.
last_day=2025-06-27

if [ ! -f "$build/build.ninja" ]; then
    cmake --preset dev >/dev/null
fi
cmake --build "$build" --target velmora-data velmora-sample-prices >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
market="$work/Market"
data="$work/Data"
mkdir "$market" "$data"

import() {
    "$build/bin/velmora-data" import "$@" --data-dir "$folder" >/dev/null
}

# Real prices: both are daily downloads, the second newest first.
real_goog_msft() {
    import "$shared/goog-daily-2004-2008.csv" --code GOOG --market NASDAQ --name グーグル \
        --reading グーグル --sector 情報・通信業 --memo 実データ --market-name ナスダック
    import "$shared/msft-daily-2003.csv" --code MSFT --market NASDAQ --name マイクロソフト \
        --reading マイクロソフト --sector 情報・通信業 --memo 実データ --market-name ナスダック
}

# The default market. Rows that cannot be prices are skipped and named by
# the import; names Shift-JIS cannot hold are listed with the form they got.
folder=$market
real_goog_msft
"$build/bin/velmora-data" import "$shared/us-market/daily" --names "$shared/us-market/stocks.csv" \
    --memo 実データ --data-dir "$market" 2>"$work/import.log" | tail -n 2
grep -v ', skipping rows: ' "$work/import.log" >&2 || true
"$build/bin/velmora-data" check "$market" | tail -n 1
pairs=("$shared/goog-daily-2004-2008.csv" "$market/WGOOGNASDAQ.dat")
for t in aapl ge ko spy gld tlt vxx el bf-b brk-b aiv_a avb pcg dds; do
    pairs+=("$shared/us-market/daily/$t.us.txt" "$market/W${t^^}US.dat")
done
python3 scripts/check-weekly-grouping.py "${pairs[@]}"

folder=$data
real_goog_msft

# Simulated prices of fictional companies.
# code|name|reading|sector|market name|seed|weeks|start price|volatility|trend|volume|csv style
# The last two have fewer weeks than a chart holds: they show how a short file looks.
while IFS='|' read -r code name reading sector market_name seed weeks price volatility trend volume style; do
    csv="$work/$code.csv"
    "$build/bin/velmora-sample-prices" --seed "$seed" --end "$last_day" --weeks "$weeks" \
        --price "$price" --volatility "$volatility" --trend "$trend" --volume "$volume" \
        --style "$style" >"$csv"
    import "$csv" --code "$code" --market TSE --name "$name" --reading "$reading" \
        --sector "$sector" --memo 模擬データ --market-name "$market_name"
done <<'STOCKS'
1873|月影建設|ツキカゲケンセツ|建設業|東証プライム|101|260|620|0.018|0.0015|400000|en
2298|星見食品|ホシミショクヒン|食料品|東証スタンダード|102|200|1850|0.012|0.001|60000|ja
3572|七彩化学|ナナイロカガク|化学|東証プライム|103|240|2480|0.017|0.002|300000|en
4529|鈴蘭製薬|スズランセイヤク|医薬品|東証プライム|104|180|3900|0.02|0.002|500000|ja
5419|銀河鉄鋼|ギンガテッコウ|鉄鋼|東証プライム|105|220|780|0.022|0.0025|1500000|en
5386|千鳥硝子|チドリガラス|ガラス・土石製品|東証スタンダード|106|160|1320|0.016|0.0015|80000|ja
6268|朝凪精機|アサナギセイキ|機械|東証プライム|107|210|5400|0.021|0.002|200000|en
6757|風車電機|カザグルマデンキ|電気機器|東証プライム|108|250|12800|0.023|0.0025|900000|ja
7258|紅葉自動車|モミジジドウシャ|輸送用機器|東証プライム|109|190|2150|0.015|0.0015|2500000|en
7761|蛍火ゲームス|ホタルビゲームス|その他製品|東証スタンダード|110|170|980|0.03|0.003|700000|ja
8194|雪柳百貨店|ユキヤナギヒャッカテン|小売業|東証プライム|111|200|1640|0.014|0.0012|250000|en
8368|琥珀銀行|コハクギンコウ|銀行業|東証プライム|112|230|540|0.016|0.0015|3000000|ja
8627|桔梗証券|キキョウショウケン|証券業|東証スタンダード|113|150|410|0.024|0.002|600000|en
8863|苔清水不動産|コケシミズフドウサン|不動産業|東証プライム|114|200|2890|0.018|0.0018|350000|ja
9138|浮雲海運|ウキグモカイウン|海運業|東証プライム|115|240|3350|0.028|0.003|1200000|en
9219|蒼穹航空|ソウキュウコウクウ|空運業|東証プライム|116|180|2760|0.017|0.0015|800000|ja
9538|海鳴電力|ウミナリデンリョク|電気・ガス業|東証プライム|117|220|1180|0.011|0.001|1000000|en
3932|翠嵐ソフト|スイランソフト|情報・通信業|東証グロース|118|160|2230|0.032|0.003|400000|ja
8072|陽炎商事|カゲロウショウジ|卸売業|東証プライム|119|200|3080|0.016|0.0015|450000|en
6391|夕凪ロボティクス|ユウナギロボティクス|機械|東証グロース|120|24|1800|0.035|0.004|900000|ja
4598|木漏れ日バイオ|コモレビバイオ|医薬品|東証グロース|121|52|650|0.04|0.004|1500000|en
STOCKS

"$build/bin/velmora-data" check "$data" | tail -n 1
rm -rf tests/data/sample
mkdir -p tests/data/sample
cp "$data"/* tests/data/sample/
echo "tests/data/sample: $(ls tests/data/sample | wc -l) files"

# One archive, the same bytes on every run: names sorted, one owner, one time
# (the market's last day), fixed permissions, xz on one thread.
mkdir -p data/sample
(cd "$market" && find . -maxdepth 1 -name '*.dat' -printf '%P\n' | LC_ALL=C sort |
    tar --format=ustar --owner=0 --group=0 --numeric-owner --mode=0644 \
        --mtime='2017-11-10 00:00:00Z' --no-recursion -cf - -T -) |
    xz -9e -T1 -c >data/sample/sample-data.tar.xz
echo "data/sample/sample-data.tar.xz: $(ls "$market" | wc -l) files, $(stat -c %s data/sample/sample-data.tar.xz) bytes"
