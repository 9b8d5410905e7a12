#pragma once

#include <nlohmann/json.hpp>

namespace gv {

// The menu's state for `--dump`, null while no menu is loaded:
//   {"panelStack": [panel names, bottom first], "bar": highlighted bottom-bar entry (-1: none),
//    "mask": the camera's culling mask by its field name ("LevelsMask", "WeaponsLayerMask",
//            "CharacterLayerMask", "UILayerMask"; null for another),
//    "music": the object name of the music source playing (null: none), "listenerVolume": 0..1,
//    "wheel": {"angle": degrees, "isSpinning", "index": sector of the latest spin (-1: none),
//              "currentSpins": spins used in the cycle} (null: no wheel),
//    "profile": the profile page's entry shown, null until the page opened once: {"selected",
//               "equipped", "upgradeLevel", "health", "stamina", "speed", "accuracy"}}
nlohmann::ordered_json DumpMenu();

}  // namespace gv
