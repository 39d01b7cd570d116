#!/usr/bin/env bash
# Soak every mission, add-on and the plain start under sanitizers with seeded
# random input: tools/soak.sh [BUILD [FRAMES [SEED]]] [--jobs N] [--only NAME]
# (defaults build-san 20000 1; see tools/soak/soak.py).
exec python3 -B "$(dirname "$0")/soak/soak.py" "$@"
