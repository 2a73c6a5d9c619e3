#!/usr/bin/env python3
"""Writes every picture of the game into assets/Sprites and the manifest that indexes them.

Usage: tools/artgen/generate.py        (rerun after changing assets/Art/palette.json
                                        or the castle layouts)
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import manifest  # noqa: E402


if __name__ == "__main__":
    manifest.build()
