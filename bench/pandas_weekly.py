#!/usr/bin/env python3
"""The yardstick for one file's import speed: pandas reading a daily CSV and
resampling it to weeks, timed in process (best of five). Only for measuring;
nothing in the build needs pandas.

    python3 bench/pandas_weekly.py FILE.csv
"""
import sys
import time

import pandas as pd


def weekly(path):
    daily = pd.read_csv(path, parse_dates=["Date"], index_col="Date")
    return daily.resample("W-SUN").agg(
        {"Open": "first", "High": "max", "Low": "min", "Close": "last", "Volume": "sum"}
    ).dropna()


def main():
    path = sys.argv[1]
    best = min(_timed(path) for _ in range(5))
    rows = sum(1 for _ in open(path)) - 1
    print(f"pandas: {best * 1e3:.1f} ms for {rows} rows, {best / rows * 1e6:.2f} us a row")


def _timed(path):
    start = time.perf_counter()
    weekly(path)
    return time.perf_counter() - start


if __name__ == "__main__":
    main()
