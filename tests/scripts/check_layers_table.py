#!/usr/bin/env python3
"""scripts/check-layers --table prints, and exits 0 with, the table DESIGN.md embeds between its markers."""
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BEGIN, END = "<!-- layers: begin (scripts/check-layers --table) -->", "<!-- layers: end -->"

run = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "check-layers"), "--table"],
                     capture_output=True, text=True)
if run.returncode != 0:
    sys.exit(f"check-layers --table exited {run.returncode}: {run.stderr.strip()}")
design = open(os.path.join(ROOT, "DESIGN.md")).read()
if BEGIN not in design or END not in design:
    sys.exit("DESIGN.md: no layer table markers")
shown = design.split(BEGIN, 1)[1].split(END, 1)[0].strip()
if run.stdout.strip() != shown:
    sys.exit("check-layers --table printed a table other than DESIGN.md's:\n" + run.stdout)
if not run.stdout.startswith("| Target |") or run.stdout.count("\n| `") < 10:
    sys.exit("check-layers --table printed no table:\n" + run.stdout)
