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
# resources.cfg: one location, the root, of the game's own kind "CachedFileSystem" (OGRE's
# FileSystem read once at start-up), added recursively in the group General as a path relative
# to the working folder. A texture is found by its path from the root
# ("SinglePlayerUlmarch/QuessalySplashScreens/Splash1.jpg") or by its name below the folder that
# holds it ("Splash1.jpg"); when several folders hold that name, the first folder in sorted order
# wins. The start does not grow with the number of asset folders.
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

# --- resources.cfg: the root. OGRE parses the script files (.material, .particle, ...) found
# anywhere below it, once each.
write_if_changed "$WORK/resources.cfg" <<'CFG'
# Written by scripts/stage-gameroot.sh. The game root, with every folder below it: a file is
# found by its path from the root or by its name below the folder that holds it.
[General]
CachedFileSystem=../..
CFG

echo "stage-gameroot: game root ready at $ROOT (working folder Bin/Game)"
