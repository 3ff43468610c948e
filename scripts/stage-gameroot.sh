#!/usr/bin/env bash
# Lays out a game root the game can run in:
#
#   <game-root>/                 assets (originals where present, stand-ins for the rest)
#   <game-root>/Bin/Game/        the working folder: Marquell, plugins.cfg, resources.cfg
#                                (two levels below the root, so the game's "../../X" is X in the root)
#
# usage: scripts/stage-gameroot.sh <build-dir> <game-root>
#
# The game program is copied from <build-dir>/Marquell (a copy, not a link: OGRE looks for its
# configuration beside the program too). Missing assets are made by
# <build-dir>/tools/make_standin_assets from the "*.assets" manifests in the source tree, on every
# core; files already in the root are never replaced, so original assets dropped into it take
# precedence, except a stand-in the generator made itself from a manifest line that has changed
# since (the root's ".standin-stamps" notes what it made): that one is made again. A second run
# with nothing changed takes about a second.
#
# resources.cfg layout (checked with OGRE 1.12.10 under xvfb-run): one FileSystem location for
# the root and one for every folder that holds OGRE-loadable files, all in the group General,
# as paths relative to the working folder. Each location must be added RECURSIVELY
# (addResourceLocation(path, "FileSystem", "General", true)):
#   - a name with a sub-folder path ("SinglePlayerUlmarch/QuessalySplashScreens/Splash1.jpg") is
#     found only through the root added recursively (OGRE 1.12 indexes a recursive location under
#     the files' paths relative to it, a plain one under bare file names only);
#   - a bare name is found through the location of the folder holding it ("Cursor.png" through
#     the root, "Splash1.jpg" through .../QuessalySplashScreens). When two folders hold the same
#     bare name, the folder listed first wins.
#
# Running it again is safe: it only adds what is missing (or was made from a changed line) and
# rewrites the two .cfg files when their content changes.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <build-dir> <game-root>" >&2
  exit 2
fi
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(realpath -m "$1")
ROOT=$(realpath -m "$2")
WORK="$ROOT/Bin/Game"
mkdir -p "$WORK"

# Writes stdin to a file only when the content changed (keeps the file's time otherwise).
write_if_changed() {
  local target=$1 temp
  temp=$(mktemp "$target.XXXXXX")
  cat >"$temp"
  if [ -f "$target" ] && cmp -s "$temp" "$target"; then
    rm -f "$temp"
  else
    chmod 644 "$temp"
    mv -f "$temp" "$target"
  fi
}

# --- the game program
if [ -x "$BUILD_DIR/Marquell" ]; then
  if ! cmp -s "$BUILD_DIR/Marquell" "$WORK/Marquell"; then
    cp -f "$BUILD_DIR/Marquell" "$WORK/Marquell.part"
    mv -f "$WORK/Marquell.part" "$WORK/Marquell"
  fi
else
  echo "stage-gameroot: $BUILD_DIR/Marquell is not built yet; staging everything else" >&2
fi

# --- plugins.cfg: the fixed-function GL render system, particles, the octree scene manager and
# the STBI image codec (PNG/JPEG/TGA, decoded by content).
PLUGIN_DIR=$(pkg-config --variable=plugindir OGRE 2>/dev/null || true)
[ -n "$PLUGIN_DIR" ] || PLUGIN_DIR=/usr/lib/x86_64-linux-gnu/OGRE
write_if_changed "$WORK/plugins.cfg" <<CFG
# Written by scripts/stage-gameroot.sh.
PluginFolder=$PLUGIN_DIR
Plugin=RenderSystem_GL
Plugin=Plugin_ParticleFX
Plugin=Plugin_OctreeSceneManager
Plugin=Codec_STBI
CFG

# --- stand-in assets for whatever the root lacks
GENERATOR="$BUILD_DIR/tools/make_standin_assets"
if [ ! -x "$GENERATOR" ]; then
  echo "stage-gameroot: $GENERATOR is missing; build the target make_standin_assets first" >&2
  exit 1
fi
"$GENERATOR" "$SOURCE_DIR" "$ROOT"

# --- the 3D avatar's stand-ins (meshes, skeleton, materials, name-tag font), written with OGRE's
# serializers into Avatar/, 16BIT/ and AvatarScripts/; like the others they never replace a file.
AVATARS="$BUILD_DIR/tools/make_standin_avatars"
if [ -x "$AVATARS" ]; then
  "$AVATARS" "$ROOT"
else
  echo "stage-gameroot: $AVATARS is missing; the 3D avatars have no stand-in meshes" >&2
fi

# --- the game's own small script assets (particle templates, materials), laid out as in the root;
# like the stand-ins they never replace a file already there.
if [ -d "$SOURCE_DIR/assets/effects" ]; then
  cp -R -n "$SOURCE_DIR/assets/effects/." "$ROOT/"
fi

# --- resources.cfg: the root, then every folder with files OGRE loads, in a fixed order.
# The working folders (Bin/) and hidden folders are left out.
# Script files (.material, .particle, ...) do not list their folder: OGRE parses the scripts of
# every location, and the recursive root already reaches them, so a second location would parse
# them twice (a duplicate definition stops the start-up). A folder listed for its images must
# therefore not hold scripts.
asset_folders() {
  (cd "$ROOT" && find . \( -path ./Bin -o -name '.?*' \) -prune -o -type f -print) |
    { grep -iE '\.(png|jpe?g|tga|dds|bmp|gif|psd|hdr|mesh|skeleton|ttf)$' || true; } |
    sed -e 's|^\./||' | { grep / || true; } | sed -e 's|/[^/]*$||' |
    LC_ALL=C sort -u
}
{
  echo "# Written by scripts/stage-gameroot.sh; run it again after adding asset folders."
  echo "# Every location is added recursively: names with a sub-folder path are found through"
  echo "# the root (../..), bare file names through the folder that holds them."
  echo "[General]"
  echo "FileSystem=../.."
  asset_folders | while IFS= read -r folder; do
    echo "FileSystem=../../$folder"
  done
} | write_if_changed "$WORK/resources.cfg"

echo "stage-gameroot: game root ready at $ROOT (working folder Bin/Game)"
