/*
 * Turns a general's record into the look that Follower draws, with InitResId run by TakeInfo
 * whenever SetShenJiangInfo brings a new record. Movement comes wholly from the shared
 * kCompanionRule.
 */
#include "world/followers/shen_jiang_obj.h"

#include "base/log.h"
#include "base/maths.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "world/followers/follower_tables.h"

namespace corvanth {

ShenJiangObj::ShenJiangObj(std::shared_ptr<ShenJiangObjVo> vo)
    : Follower(SceneObjType::ShenJiangObj, std::move(vo), kCompanionRule) {}

void ShenJiangObj::InitResId() {
  const ShenJiangObjVo& vo = GetVo();
  const auto table = ConfigManager::GetAutoConfig<ShenJiangTable>();
  name_ = vo.shenjiang_name;
  look_.sheets = &ResPath::GetShenJiangAnimPath;
  look_.halo_id = ShenJiangTable::EffectIn(table->halos, vo.use_halo_id);

  const FollowerFigureRow* row = Find(table->figures, vo.shenjiang_id);
  // An unknown general takes the new name and halo but keeps the rest of its last look.
  if (!row) {
    WarningLog("Error: shenjiang_config not find shenjiang_id:%d", vo.shenjiang_id);
    return;
  }
  // A special image replaces the figure alone; scale and name colour still come from the general's
  // own row.
  const FollowerFigureRow* special = Find(table->phantom_image, vo.shenjiang_special_img);
  look_.res_id = special ? special->res_id : row->res_id;
  look_.scale = row->scale;
  look_.name_color = PET_COLOR3B[row->color];
  look_.cloud_id = ShenJiangTable::EffectIn(table->clouds, vo.use_shenjiang_fly_id);
  look_.hover = look_.cloud_id > 0 ? kCloudHover : 0;
}

}  // namespace corvanth
