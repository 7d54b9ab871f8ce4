#pragma once

#include "protocol/scene_vo.h"
#include "world/actors/scene_obj.h"

namespace corvanth {

struct ItemConfig;

// An item on the ground. It flies from where its source stood, and then glows in its quality.
class FallItem : public SceneObj {
 public:
  explicit FallItem(std::shared_ptr<FallItemVo> vo);

  FallItemVo& GetVo() const { return static_cast<FallItemVo&>(SceneObj::GetVo()); }
  int GetItemID() const { return GetVo().item_id; }
  bool IsVirtualItem() const;
  bool IsEquip() const;
  int GetItemColor() const;

  bool IsClick(Vec2 world) const override;
  void OnClick() override;

 protected:
  void LoadInfoFromVo() override;
  void InitAnimation() override;

 private:
  const ItemConfig* Config() const;
  void DropGold();
  void ThrowIcon();
  void ShowGlowAndName();

  int icon_id_ = 100;
};

}  // namespace corvanth
