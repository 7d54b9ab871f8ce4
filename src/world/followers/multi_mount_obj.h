#pragma once

#include "world/actors/character.h"
#include "world/followers/follower_vo.h"

namespace corvanth {

class Role;

// A mount for two. Its body and head are separate models, so that the riders sort between them.
class MultiMountObj : public Character {
 public:
  explicit MultiMountObj(std::shared_ptr<MultiMountObjVo> vo);

  MultiMountObjVo& GetVo() const { return static_cast<MultiMountObjVo&>(SceneObj::GetVo()); }
  bool CanClick() const override { return false; }
  bool IsCharacter() const override { return false; }
  void ChangeToCommonState() override { DoStand(); }
  // Turns the partner too.
  void RefreshAnimation() override;

 protected:
  void LoadInfoFromVo() override { SetMoveSpeed(GetVo().move_speed); }
  void InitAnimation() override;
  void UpdateModelPos() override;

 private:
  Role* Partner() const;

  DrawObj head_model_;
};

}  // namespace corvanth
