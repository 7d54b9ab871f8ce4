/*
 * Turns a small pet's record into a figure, scale and coloured name for Follower to draw,
 * following its owner by the shared kCompanionRule.
 */
#include "world/followers/small_pet_obj.h"

#include "base/log.h"
#include "base/maths.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "world/followers/follower_tables.h"

namespace corvanth {

SmallPetObj::SmallPetObj(std::shared_ptr<SmallPetObjVo> vo)
    : Follower(SceneObjType::SmallPetObj, std::move(vo), kCompanionRule) {}

void SmallPetObj::InitResId() {
  const SmallPetObjVo& vo = GetVo();
  name_ = vo.smallpet_name;
  const auto table = ConfigManager::GetAutoConfig<SmallPetTable>();
  const SmallPetRow* row = Find(table->figures, vo.smallpet_using_id);
  // The name has changed by now, but an unknown figure leaves all of look_ as it was.
  if (!row) {
    WarningLog("Error: smallpet_info not find pet_id:%d", vo.smallpet_using_id);
    return;
  }
  look_.sheets = &ResPath::GetSamllPetAnimPath;
  look_.res_id = row->res_id;
  look_.scale = row->scale;
  // Quality 0 takes PET_COLOR3B[1], and -1 gives white.
  look_.name_color = row->quality_type != -1 ? PET_COLOR3B[row->quality_type + 1] : kWhite;
}

}  // namespace corvanth
