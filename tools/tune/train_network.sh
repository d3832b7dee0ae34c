#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# From an empty folder to a network file: self-play chunks (resumable, see
# selfplay_chunks.sh), then the trainer over all of them.
#
#   train_network.sh BUILD_DIR WORK_DIR [last_seed=181] [epochs=14] [threads=6]
#
# Writes WORK_DIR/network.bin; copy it to engine/nnue/default_network.bin
# to build it into the library.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR WORK_DIR [last_seed] [epochs] [threads]" >&2; exit 2; }
build=$1 work=$2 last=${3:-181} epochs=${4:-14} threads=${5:-6}
here=$(dirname "$0")
"$here/selfplay_chunks.sh" "$build/bin/corvane_selfplay" "$work/selfplay" 1 "$last" 240 "$threads" 6000
seed=1 chunks=
while [ "$seed" -le "$last" ]; do
  chunks="$chunks $work/selfplay/chunk_$seed.txt"
  seed=$((seed + 1))
done
# shellcheck disable=SC2086  # the chunk names hold no blanks
"$build/bin/corvane_train_network" "$work/network.bin" "$epochs" "$threads" 0.2 $chunks
