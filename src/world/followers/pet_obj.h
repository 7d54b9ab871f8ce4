#pragma once

#include "world/followers/follower.h"

namespace corvanth {

// A pet, with its halo, formation, cloud and title.
class PetObj : public Follower {
 public:
  explicit PetObj(std::shared_ptr<PetObjVo> vo);

  PetObjVo& GetVo() const { return static_cast<PetObjVo&>(SceneObj::GetVo()); }
  void SetPetInfo(PetObjVo info);
  void SetPetTitle(int title_id);
  // Empty for an unknown pet.
  static std::string GetPetNameById(int pet_id);

 protected:
  void InitResId() override;
  void CreateBoard() override;
};

}  // namespace corvanth
