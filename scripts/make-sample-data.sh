#!/usr/bin/env bash
# Rebuilds data/sample, the data set the build puts in Data beside the programs:
# the real GOOG and MSFT prices of ../shared/data, and simulated prices of
# fictional companies from velmora-sample-prices (seeded, so every run writes
# the same bytes). Everything goes through `velmora-data import`, as a
# player's own data would, and `velmora-data check` must pass at the end.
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
data="$work/Data"
mkdir "$data"

import() {
    "$build/bin/velmora-data" import "$@" --data-dir "$data" >/dev/null
}

# Real prices: both are daily downloads, the second newest first.
import "$shared/goog-daily-2004-2008.csv" --code GOOG --market NASDAQ --name グーグル \
    --reading グーグル --sector 情報・通信業 --memo 実データ --market-name ナスダック
import "$shared/msft-daily-2003.csv" --code MSFT --market NASDAQ --name マイクロソフト \
    --reading マイクロソフト --sector 情報・通信業 --memo 実データ --market-name ナスダック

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

"$build/bin/velmora-data" check "$data"
rm -rf data/sample
mkdir -p data/sample
cp "$data"/* data/sample/
echo "data/sample: $(ls data/sample | wc -l) files"
