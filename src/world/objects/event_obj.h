#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/scene_vo.h"
#include "world/actors/character.h"

namespace corvanth {

struct NpcBubbleRow {
  int scene_id = 0;
  int npc_idx = 0;
  int res_id = 1;
  std::string name;
  float scale = 1;
  std::vector<std::string> bubbles;  // An empty line is a turn of silence.
  FIELDS(scene_id, npc_idx, res_id, name, scale, bubbles)
  static constexpr ColumnName kColumns[] = {{"bubbles", "bubble_%d", 1}};
};

struct DynamicNpcTable {
  static constexpr TableName kTable{.name = "dynamic_npc_auto", .partial = true};
  std::vector<NpcBubbleRow> npc_bubble;
  FIELDS(npc_bubble)
};

// A figure of a world event, which the server moves and which now and then says a line.
class EventObj : public Character {
 public:
  explicit EventObj(std::shared_ptr<EventVo> vo);

  EventVo& GetVo() const { return static_cast<EventVo&>(SceneObj::GetVo()); }
  void Update(double now, double elapsed) override;
  void RefreshAnimation() override;
  bool CanClick() const override { return false; }
  void CheckEventObjChatText();

 protected:
  void LoadInfoFromVo() override;
  void InitAnimation() override;

 private:
  std::optional<NpcBubbleRow> figure_;  // Without one, nothing is drawn.
  std::optional<double> next_bubble_time_;
  Token hide_bubble_;
};

}  // namespace corvanth
