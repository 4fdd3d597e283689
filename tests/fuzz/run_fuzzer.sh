#!/usr/bin/env bash
# Runs one fuzzer for a bounded time over its seed corpus; new inputs go to a scratch
# folder, never into the repository. A crash leaves its input in the build folder.
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=${3:-30} artifacts=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$artifacts"
corpora=("$scratch")
[ -d "$seeds" ] && corpora+=("$seeds")
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "${corpora[@]}"
