#!/usr/bin/env python3
"""Adds English texts to resources/l10n/en.json, keeping its keys sorted.

Usage: tools/add-l10n.py key=text [key=text ...]
"""
import json
import sys
from pathlib import Path

path = Path(__file__).resolve().parent.parent / "resources/l10n/en.json"
texts = json.loads(path.read_text(encoding="utf-8"))
for argument in sys.argv[1:]:
    key, text = argument.split("=", 1)
    texts[key] = text
path.write_text(json.dumps(dict(sorted(texts.items())), ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
