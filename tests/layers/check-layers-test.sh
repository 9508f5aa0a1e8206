#!/usr/bin/env bash
# The layer check against small source trees: each case is one file with one include, and whether
# the check must let it through or name it.
#
#   tests/layers/check-layers-test.sh scripts/check-layers.sh
set -uo pipefail
check=$(realpath "${1:?usage: check-layers-test.sh CHECK}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file | include line | expected: ok, or a piece of the complaint | a file to put beside it
# (made-up file names, so no tool that renames engine files takes these for real references)
cases=(
  'engine/Stage.h|#include "engine/Journal.h"|ok|'
  'engine/Stage.h|#include <glm/glm.hpp>|ok|'
  'engine/Stage.h|#include "Helper.h"|ok|engine/Helper.h'
  'engine/Stage.h|#include "app/Game.h"|the engine includes app/|'
  'engine/Stage.h|#include "ui/UIController.h"|the engine includes ui/|'
  'engine/Stage.h|#include <render/Mesh.h>|the engine includes render/|'
  'engine/Stage.h|  #  include "platform/web/WebPage.h"|the engine includes platform/|'
  'engine/Stage.h|#include <GLES3/gl3.h>|window, GL, sound or browser header|'
  'engine/Stage.h|#include <emscripten.h>|window, GL, sound or browser header|'
  'engine/Stage.h|#include "BuildSettings.h"|from outside engine/|'
  'play/Level.cpp|#include "engine/Stage.h"|ok|'
  'ads/Ads.cpp|#include "sdk/MobileAds.h"|ok|'
  'ads/Ads.cpp|#include "BuildSettings.h"|ok|'
  'ui/Menu.cpp|#include "progression/GameManager.h"|ok|'
  'play/Level.cpp|#include "render/DrawList.h"|game code includes render/|'
  'box/Box.cpp|#include "platform/desktop/DesktopWindow.h"|game code includes platform/|'
  'ui/Menu.cpp|#include "app/Game.h"|game code includes app/|'
  'camera/Orbit.cpp|#include <GLFW/glfw3.h>|window, GL, sound or browser header|'
  'audio/Cues.cpp|#include <AL/al.h>|window, GL, sound or browser header|'
  'sdk/Ads.cpp|#include "engine/Journal.h"|ok|'
  'sdk/Ads.cpp|#include "ui/Popup.h"|sdk/ includes ui/|'
  'platform/web/WebPage.cpp|#include "platform/desktop/DesktopInput.h"|ok|'
  'platform/web/WebPage.cpp|#include "app/Game.h"|platform/ includes app/|'
  'render/Renderer.cpp|#include <GLES3/gl3.h>|ok|'
  'render/Renderer.cpp|#include "play/PillarLevel.h"|render/ includes play/|'
  'app/Game.cpp|#include "render/SceneRenderer.h"|ok|'
  'tests/app/GameTest.cpp|#include "platform/desktop/DesktopWindow.h"|ok|'
  'engine/scene/Scene.h|#include "engine/core/Log.h"|ok|'
  'engine/scene/Scene.h|#include "Transform.h"|ok|engine/scene/Transform.h'
  'engine/input/Input.cpp|#include "engine/graphics/Camera.h"|ok|'
  'engine/EngineServices.cpp|#include "engine/ui/UIEventSystem.h"|ok|'
  'engine/core/Log.cpp|#include "engine/scene/Scene.h"|engine/core/ includes engine/scene/, not below it|'
  'engine/graphics/Camera.cpp|#include "engine/input/Input.h"|engine/graphics/ includes engine/input/, not below it|'
  'engine/store/Json.cpp|#include "engine/Journal.h"|engine/store/ includes the engine top level|'
  'engine/extras/Thing.h|#include "engine/core/Log.h"|engine/extras/ is not a part|'
)

# Generated from the layers as the architecture gives them, not from the check's own table.
# The engine's parts in their order, each above the ones before it, and what each part's README
# says it may use besides itself (the clocks' runners reach up to scene/ objects).
ENGINE_ORDER=(core store time scene tween device graphics input ui audio)
declare -A MAY_USE=(
  [core]="" [store]="core" [time]="core scene" [scene]="core time" [tween]="core time scene"
  [device]="core scene" [graphics]="core time scene device" [input]="core scene device graphics"
  [ui]="core scene" [audio]="core time"
)
GAME=(levels play box camera progression ui ads audio)
DRIVERS=(app tools tests bench fuzz)   # they assemble, drive or measure the rest; nothing includes them
for ((i = 0; i < ${#ENGINE_ORDER[@]}; ++i)); do
  part=${ENGINE_ORDER[i]}
  cases+=("engine/$part/Thing.cpp|#include \"engine/$part/Other.h\"|ok|")
  for used in ${MAY_USE[$part]}; do cases+=("engine/$part/Thing.cpp|#include \"engine/$used/Other.h\"|ok|"); done
  # Every part above this one that its README does not name.
  for ((j = i + 1; j < ${#ENGINE_ORDER[@]}; ++j)); do
    above=${ENGINE_ORDER[j]}
    [[ " ${MAY_USE[$part]} " == *" $above "* ]] && continue
    cases+=("engine/$part/Thing.cpp|#include \"engine/$above/Other.h\"|engine/$part/ includes engine/$above/, not below it|")
  done
done
for folder in "${GAME[@]}"; do
  for other in "${DRIVERS[@]}" platform render; do
    cases+=("$folder/Thing.cpp|#include \"$other/Other.h\"|game code includes $other/|")
  done
done
for other in "${DRIVERS[@]}" platform render sdk "${GAME[@]}"; do
  cases+=("engine/Thing.cpp|#include \"$other/Other.h\"|the engine includes $other/|")
done
for other in "${DRIVERS[@]}" platform render "${GAME[@]}"; do
  cases+=("sdk/Thing.cpp|#include \"$other/Other.h\"|sdk/ includes $other/|")
done
for layer in platform render; do
  for other in "${DRIVERS[@]}" sdk "${GAME[@]}"; do
    cases+=("$layer/Thing.cpp|#include \"$other/Other.h\"|$layer/ includes $other/|")
  done
done

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r file line expect neighbour <<<"$entry"
    tree=$work/tree
    rm -rf "$tree"
    mkdir -p "$tree/$(dirname "$file")"
    printf '#pragma once\n%s\n' "$line" >"$tree/$file"
    if [[ -n $neighbour ]]; then
        mkdir -p "$tree/$(dirname "$neighbour")"
        echo '#pragma once' >"$tree/$neighbour"
    fi
    output=$("$check" "$tree" 2>&1)
    status=$?
    if [[ $expect == ok ]]; then
        [[ $status == 0 ]] || { echo "FAIL $file [$line]: refused ($status): $output"; ((++failures)); }
    elif [[ $status != 1 ]]; then
        echo "FAIL $file [$line]: passed or broke (status $status), expected: $expect"; ((++failures))
    elif [[ $output != *"$file:2: "*"$expect"* ]]; then
        echo "FAIL $file [$line]: complaint does not name $file:2 with \"$expect\": $output"; ((++failures))
    fi
done

# A tree without sources is a mistake in how the check was called, not a pass.
mkdir -p "$work/empty"
"$check" "$work/empty" >/dev/null 2>&1
[[ $? == 2 ]] || { echo "FAIL an empty tree does not stop the check with status 2"; ((++failures)); }

echo "check-layers-test: ${#cases[@]} cases, $failures failed"
((failures == 0))
