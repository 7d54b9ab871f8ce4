#!/usr/bin/env python3
"""Every table generator, run on the shipped content, writes back exactly what ships.

A table that is edited by hand and not through its generator drifts from it; the next run of the
generator then silently undoes the edit. Each tools/make_*.py runs here in a copy of the tree, one
after another, and the copy's content must still match the shipped files byte for byte.
"""
import filecmp
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GENERATORS = sorted((ROOT / "tools").glob("make_*.py"))


def drifted_files(shipped, written):
    """Paths under content that differ between the two trees, or are only in one of them."""
    found = []
    compare = filecmp.dircmp(shipped, written)
    stack = [(compare, Path())]
    while stack:
        node, prefix = stack.pop()
        found += [str(prefix / name) for name in node.left_only + node.right_only]
        _, mismatched, errors = filecmp.cmpfiles(node.left, node.right, node.common_files,
                                                 shallow=False)
        found += [str(prefix / name) for name in mismatched + errors]
        stack += [(child, prefix / name) for name, child in node.subdirs.items()]
    return sorted(found)


class GeneratorsReproduceTheShippedTables(unittest.TestCase):
    def test_each_generator_leaves_the_content_unchanged(self):
        self.assertTrue(GENERATORS, "no generators found")
        with tempfile.TemporaryDirectory() as folder:
            tree = Path(folder)
            shutil.copytree(ROOT / "tools", tree / "tools")
            for generator in GENERATORS:
                # Each generator starts from the shipped files, whatever the one before it wrote.
                shutil.rmtree(tree / "content", ignore_errors=True)
                shutil.copytree(ROOT / "content", tree / "content")
                with self.subTest(generator=generator.name):
                    run = subprocess.run([sys.executable, f"tools/{generator.name}"], cwd=tree,
                                         capture_output=True, text=True, check=False)
                    self.assertEqual(run.returncode, 0, run.stderr)
                    self.assertEqual(drifted_files(ROOT / "content", tree / "content"), [])


if __name__ == "__main__":
    unittest.main()
