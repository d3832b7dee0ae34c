#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Self-play data in resumable chunks, one chunk a seed: a chunk is written
# under a temporary name and renamed when complete, so a rerun skips the
# finished seeds and redoes only the one that was interrupted.
#
#   selfplay_chunks.sh SELFPLAY OUT_DIR FIRST_SEED LAST_SEED [games] [threads] [nodes]
set -eu
[ $# -ge 4 ] || { echo "usage: $0 SELFPLAY OUT_DIR FIRST_SEED LAST_SEED [games] [threads] [nodes]" >&2; exit 2; }
selfplay=$1 out=$2 first=$3 last=$4
games=${5:-240} threads=${6:-6} nodes=${7:-6000}
mkdir -p "$out"
seed=$first
while [ "$seed" -le "$last" ]; do
  chunk="$out/chunk_$seed.txt"
  if [ ! -f "$chunk" ]; then
    "$selfplay" "$chunk.part" "$games" "$threads" "$nodes" "$seed" 1
    mv "$chunk.part" "$chunk"
    echo "seed $seed: $(wc -l < "$chunk") positions" >&2
  fi
  seed=$((seed + 1))
done
