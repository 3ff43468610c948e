#!/usr/bin/env bash
# Builds the game and starts it: installs what is missing (scripts/install-deps.sh), builds into
# build/ (the folder scripts/test.sh uses, with the same settings, so neither rebuilds the
# other's work), stages the game root in build/gameroot (scripts/stage-gameroot.sh: the program,
# plugins.cfg, resources.cfg and stand-in assets for whatever original assets are missing) and
# runs the game in its working folder build/gameroot/Bin/Game. Without a display it runs under
# xvfb-run. Arguments are passed on to the game. A second run with nothing changed builds nothing
# and makes nothing; what the stand-in maker has to say to the game's developers (two asset lists
# that disagree, and the like) is in build/gameroot/standin-warnings.txt, not on the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
BUILD="${VARNIX_BUILD_DIR:-build}" # another folder only for trying the script out
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNIX_WERROR=ON >/dev/null

# The stand-in makers: the pictures, sounds and movies, and the 3D avatars' meshes.
targets=(make_standin_assets make_standin_avatars)
if ninja -C "$BUILD" -t query Marquell >/dev/null 2>&1; then
  targets+=(Marquell)
fi
cmake --build "$BUILD" -j "$(nproc)" --target "${targets[@]}"

if [ ! -x "$BUILD/Marquell" ]; then
  echo "run: the game program is not built yet (there is no Marquell target in this source tree)." >&2
  exit 1
fi

bash scripts/stage-gameroot.sh "$BUILD" "$BUILD/gameroot"

cd "$BUILD/gameroot/Bin/Game"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" ./Marquell "$@"
fi
exec ./Marquell "$@"
