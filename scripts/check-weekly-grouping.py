#!/usr/bin/env python3
"""Checks weekly price files against the daily files they were made from.

    check-weekly-grouping.py DAILY_FILE WEEKLY_FILE [DAILY_FILE WEEKLY_FILE]...

Each daily file (Date,Open,High,Low,Close,Volume,..., ISO dates, oldest first)
is grouped into calendar weeks here, independently of the importer: Monday to
Sunday, dated by the first trading day, first open, highest high, lowest low,
last close, summed volume, rows that cannot be a candle left out. Each week
must equal the line of the weekly file at that file's precision (the most
decimals any of its prices shows). Exits 1 on the first difference.
"""
import csv
import datetime
import decimal
import pathlib
import sys


def daily_weeks(path):
    weeks = []
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            day = datetime.date.fromisoformat(row["Date"])
            o, h, l, c = (decimal.Decimal(row[k]) for k in ("Open", "High", "Low", "Close"))
            if min(o, h, l, c) <= 0 or l > min(o, c) or h < max(o, c):
                continue  # the importer skips it and says so
            monday = day - datetime.timedelta(days=day.weekday())
            volume = int(row["Volume"])
            if weeks and weeks[-1]["monday"] == monday:
                w = weeks[-1]
                w["high"] = max(w["high"], h)
                w["low"] = min(w["low"], l)
                w["close"] = c
                w["volume"] += volume
            else:
                weeks.append({"monday": monday, "date": day, "open": o, "high": h,
                              "low": l, "close": c, "volume": volume})
    return weeks


def decimals(text):
    return len(text.split(".")[1].rstrip("0")) if "." in text else 0


def main():
    args = sys.argv[1:]
    if not args or len(args) % 2:
        sys.exit(__doc__)
    for daily, weekly in zip(args[0::2], args[1::2]):
        name = pathlib.Path(weekly).name
        lines = pathlib.Path(weekly).read_bytes().decode("ascii").splitlines()
        fields = [line.split(",") for line in lines]
        places = max(decimals(f[i]) for f in fields for i in range(3, 7))
        step = decimal.Decimal(1).scaleb(-places)
        expected = daily_weeks(daily)
        if len(expected) != len(fields):
            sys.exit(f"{name}: {len(fields)} weeks, but the daily file makes {len(expected)}")
        for number, (f, w) in enumerate(zip(fields, expected), start=1):
            want = fields[0][:2] + [w["date"].strftime("%Y/%m/%d")] + [
                w[k].quantize(step, decimal.ROUND_HALF_EVEN) for k in ("open", "high", "low", "close")
            ] + [w["volume"]]
            got = f[:3] + [decimal.Decimal(x) for x in f[3:7]] + [int(f[7])]
            if got != want:
                sys.exit(f"{name}:{number}: {lines[number - 1]} but the daily file gives {want}")
        print(f"{name}: {len(fields)} weeks equal the weekly grouping of its daily file "
              f"({places} decimals)")


if __name__ == "__main__":
    main()
