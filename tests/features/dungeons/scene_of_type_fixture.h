#pragma once

#include <map>
#include <string_view>

#include "base/format.h"
#include "support/scene_fixture.h"

namespace corvanth {

struct SceneOfTypeOptions {
  std::string_view map = {};  // Map XML; the spare id's own map when empty.
  std::string_view doors = "[]";
};

// A client whose role enters scenes of any type: listed scenes are made over into scenes of the
// types asked for, each type taking the next spare id, optionally on a map and with doors of the
// test's own.
class SceneOfTypeTest : public SceneTest {
 protected:
  void EnterSceneOfType(SceneType type, TilePos tile = kMeadow, SceneOfTypeOptions options = {}) {
    static constexpr int kSpareIds[] = {6129, 6130, 6131, 6132, 6133, 6134, 6135, 802, 803};
    auto [found, added] = ids_.try_emplace(type, 0);
    if (added) {
      found->second = kSpareIds[ids_.size() - 1];
      WriteContent(
          Format("scripts/config/scenes/scene_%d.json", found->second),
          Format(R"({"id": %d, "name": "Test", "scene_type": %d, "width": 3000,)"
                 R"( "height": 2400, "doors": %s})",
                 found->second, static_cast<int>(type), std::string(options.doors).c_str()));
      if (!options.map.empty()) {
        WriteContent(Format("config/map/%d.xml", found->second), options.map);
      }
    }
    EnterScene(found->second, tile);
  }

 private:
  std::map<SceneType, int> ids_;
};

}  // namespace corvanth
