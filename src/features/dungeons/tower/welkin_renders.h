#pragma once

#include <optional>
#include <string>

#include "base/handle.h"
#include "features/dungeons/tower/welkin_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class ModelAnimate;
class NumberBar;

// What a terrace shows of one floor.
struct TerraceRecord {
  bool is_show_eff = false;     // The guardian stands on it.
  bool is_show_zhanqi = false;  // The floor is passed.
  std::string name;
  int64_t force = 0;  // Combat power the floor asks for.
  // 1 for a floor the tables lack, which hides the guardian and the power; absent shows no
  // guardian.
  std::optional<int> boss_id;
  float scale = 1;
};

// One terrace of the tower: the floor's title, its guardian and the power it asks for.
class TerraceItemRender : public BaseRender<TerraceRecord> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Handle<NumberBar> power_;
  Handle<ModelAnimate> monster_;
};

// One line of the tower's ranking.
class FuWenRankItemRender : public UnmarkedRender<PersonRankEntry> {
 protected:
  void OnFlush() override;

 private:
  Handle<NumberBar> vip_;
};

}  // namespace corvanth
