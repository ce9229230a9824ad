#!/usr/bin/env python3
"""Writes the page's service worker into the build folder with the build's fingerprint
(a hash of its files) and their list. Usage: make_offline.py TEMPLATE BUILD_DIR FILE..."""
import hashlib
import json
import os
import sys


def main():
    template, build, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(build, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    text = open(template).read()
    text = text.replace("BUILD_FINGERPRINT", digest.hexdigest()[:16]).replace("BUILD_FILES", json.dumps(files))
    with open(os.path.join(build, "service-worker.js"), "w") as out:
        out.write(text)


if __name__ == "__main__":
    main()
