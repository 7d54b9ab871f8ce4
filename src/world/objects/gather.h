#pragma once

#include <optional>

#include "framework/tables/scene_object_tables.h"
#include "protocol/scene_vo.h"
#include "world/actors/character.h"

namespace corvanth {

class Label;

// Something that a player harvests by standing at it: a herb, a crystal, a chest, a bonfire.
class Gather : public Character {
 public:
  explicit Gather(std::shared_ptr<GatherVo> vo);

  GatherVo& GetVo() const { return static_cast<GatherVo&>(SceneObj::GetVo()); }
  void Update(double /*now*/, double /*elapsed*/) override {}
  bool IsCanGather() const { return true; }
  bool IsClick(Vec2 world) const override;
  void OnClick() override;

  // ---- After a change of its record, or of what the scene's logic says about it ----

  void UpdateNameBoard();
  void UpdateNameBoardColor();
  void SetNameBoardColor(Color color);
  void UpdateSpriteFrame();
  void RefreshAnimation() override;
  void SetHeight(float height) override;

  void SetGatherTopTip(std::string_view text);
  void RemoveGatherTopTip();

  // It fades while the main role gathers it, and is made whole when that stops.
  void SetGatherBodySprite(double gather_seconds);
  void InitGatherBodySprite();
  // Its picture or its effect; null until drawn.
  const Node* GetGatherBodySprite() const { return gather_body_sprite_.Get(); }

 protected:
  void LoadInfoFromVo() override;
  void InitAnimation() override;

  float width_half_ = 0;

 private:
  std::optional<Size> DrawEffect();
  std::optional<Size> DrawPicture();
  void DrawBonfire(int reward_range);
  void UpdateSpecialGather();

  std::optional<GatherRow> row_;
  int res_id_ = 1;  // The row's picture or effect.
  Handle<Node> gather_body_sprite_;
  Handle<Sprite> picture_;
  Handle<Node> fire_;
  Handle<Label> top_tip_text_;
};

}  // namespace corvanth
