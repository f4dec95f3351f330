#!/usr/bin/env python3
"""Lighthouse's scores of the page, desktop and mobile, against Debian's chromium, with the
page served from 127.0.0.1 as the browser tests serve it, the build's Brotli copies in place of
the files unless --plain. Lighthouse itself comes from the npm registry and is not needed by
the build or the tests:

    npm install --prefix build-lh lighthouse@12.2.3
    tools/web/lighthouse.py build-web build-lh [--runs 3] [--keep DIR]

Prints each run's scores and the figures the page is judged by; with --keep, the JSON reports
stay in DIR.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import CHROMIUM, Server  # noqa: E402

CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
METRICS = (("first-contentful-paint", "FCP"), ("largest-contentful-paint", "LCP"),
           ("total-blocking-time", "TBT"), ("cumulative-layout-shift", "CLS"),
           ("speed-index", "SI"))


def run(lh_dir, url, form, out):
    cli = os.path.join(lh_dir, "node_modules", "lighthouse", "cli", "index.js")
    args = ["node", cli, url, "--quiet", "--output=json", "--output-path=" + out,
            "--only-categories=" + ",".join(CATEGORIES),
            "--chrome-flags=--headless=new --no-sandbox"]
    if form == "desktop":
        args.append("--preset=desktop")
    env = dict(os.environ, CHROME_PATH=CHROMIUM)
    subprocess.run(args, env=env, check=True)
    with open(out) as f:
        return json.load(f)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("lighthouse", help="the folder npm installed lighthouse into")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--keep")
    ap.add_argument("--plain", action="store_true",
                    help="serve the plain files, not their Brotli copies")
    args = ap.parse_args()
    keep = args.keep or tempfile.mkdtemp(prefix="tassik-lh-")
    os.makedirs(keep, exist_ok=True)
    # As a host that serves the build's .br copies (README.md) serves the page.
    server = Server(os.path.abspath(args.folder), precompressed=not args.plain)
    try:
        for form in ("desktop", "mobile"):
            scores = {c: [] for c in CATEGORIES}
            for i in range(args.runs):
                report = run(args.lighthouse, server.url, form,
                             os.path.join(keep, f"{form}-{i}.json"))
                cats = report["categories"]
                for c in CATEGORIES:
                    scores[c].append(round(100 * cats[c]["score"]))
                audits = report["audits"]
                figures = ", ".join(f"{short} {audits[key]['displayValue']}"
                                    for key, short in METRICS)
                weight = audits["total-byte-weight"]["numericValue"]
                failed = sorted(k for k, a in audits.items()
                                if a.get("score") is not None and a["score"] < 0.9
                                and a.get("scoreDisplayMode") in ("binary", "numeric",
                                                                  "metricSavings"))
                print(f"{form} run {i + 1}: " +
                      ", ".join(f"{c} {scores[c][-1]}" for c in CATEGORIES) +
                      f"; {figures}; {weight / 1000:.0f} kB transferred"
                      f"; below 90: {', '.join(failed) or 'none'}")
            print(f"{form} median: " +
                  ", ".join(f"{c} {statistics.median(scores[c]):.0f}" for c in CATEGORIES))
    finally:
        server.close()
    print("reports in", keep)


if __name__ == "__main__":
    main()
