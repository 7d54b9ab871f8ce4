#pragma once

#include <map>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/token.h"
#include "protocol/scene_obj_type.h"

namespace corvanth {

class Scene;
class SceneObj;

// Keeps the NPCs and decorations of the scene's table alive while they are in view and unlocked.
class PlacedObjects {
 public:
  static constexpr int kMerchantSceneIndex = 3'199'999;

  explicit PlacedObjects(Scene& scene) : scene_(scene) {}

  // `position` counts the table's list from 1.
  static int CalcSceneIndex(SceneObjType type, int position);

  void CheckClientObj();
  void CheckClientMysteriousShopNpc();
  // While this is off, decorations are made whether they are in view or not.
  void SetIsDynamicCreateDecoration(bool dynamic) { is_dynamic_create_decoration_ = dynamic; }
  // Shows the gather, or else every gather, exactly if it is unlocked.
  void CheckGatherObj(SceneObj* gather = nullptr);

  // Every NPC or decoration of that id.
  void DeleteClientObjById(SceneObjType type, int config_id);
  void DeleteClientObjBySceneIndex(int scene_index);
  void Clear() { client_cfg_obj_list_.clear(); }

 private:
  void CheckNpcs();
  void CheckDecorations();
  void CheckSpecialDecoration(SceneObj& decoration, int decoration_id) const;
  void PlaceNpc(int scene_index, int npc_id, const std::string& name, TilePos tile);
  bool Has(int scene_index) const;

  Scene& scene_;
  std::map<int, Handle<SceneObj>> client_cfg_obj_list_;
  bool is_dynamic_create_decoration_ = true;
};

}  // namespace corvanth
