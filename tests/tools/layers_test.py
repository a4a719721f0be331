#!/usr/bin/env python3
"""The layer lint refuses an include that runs up the order in either form, and lets a downward one and a system header
pass."""

import subprocess
import sys
import tempfile
from pathlib import Path

LINT = Path(__file__).resolve().parents[2] / "scripts/layers"


def run(files):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        files = {
            "docs/architecture.md": "```\nengine < life < quests < shell < screens\n```\n",
            "scripts/layer_exceptions.txt": "# none\n",
            "src/quests/quest.h": "#pragma once\n",
            "src/life/hero.h": "#pragma once\n",
            **files,
        }
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, LINT, "--root", root], capture_output=True, text=True)
        return done.returncode, done.stderr


failures = []
cases = [
    ("quoted upward", {"src/life/a.cpp": '#include "quests/quest.h"\n'}, "src/life/a.cpp:1: includes quests/quest.h"),
    ("angled upward", {"src/life/a.cpp": "#include <quests/quest.h>\n"}, "src/life/a.cpp:1: includes quests/quest.h"),
    ("downward", {"src/quests/a.cpp": '#include "life/hero.h"\n#include <QtCore/QString>\n'}, None),
    ("a rule into the screens", {"src/screens/quests/W.h": "", "src/life/a.cpp": '#include "screens/quests/W.h"\n'},
     "but life lies below screens"),
    ("a rule into its own feature's screens",
     {"src/screens/quests/W.h": "", "src/quests/a.cpp": '#include "screens/quests/W.h"\n'},
     "but quests lies below screens"),
    ("a screen into the rules", {"src/screens/quests/W.cpp": '#include "quests/quest.h"\n#include "screens/life/V.h"\n',
                                 "src/screens/life/V.h": ""}, None),
    ("a stale exception", {"scripts/layer_exceptions.txt": "life/a.cpp quests/quest.h\n", "src/life/a.cpp": ""},
     "no longer includes quests/quest.h"),
]
for name, files, complaint in cases:
    code, errors = run(files)
    if complaint is None and code != 0:
        failures.append(f"{name}: refused: {errors}")
    if complaint is not None and (code == 0 or complaint not in errors):
        failures.append(f"{name}: wanted «{complaint}», got {code}: {errors}")
print("\n".join(failures) or "all cases as expected")
print(f"{len(cases) - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
