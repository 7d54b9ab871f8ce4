/*
 * Turns a spirit's record into the name, colour, figure and effects that Follower draws.
 * SetJingLingInfo hands a new record to TakeInfo, which stores it, calls InitResId to fill name_
 * and look_, and then redraws.
 */
#include "world/followers/jing_ling_obj.h"

#include "base/log.h"
#include "base/maths.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "player/items/item_data.h"
#include "world/followers/follower_tables.h"

namespace corvanth {
namespace {

// Follower keeps a reference to this rule, so it must stay a constant of static lifetime.
constexpr FollowRule kRule{.follow_beyond = 10,
                           .teleport_beyond = 30,
                           .pace = FollowRule::Pace::kSteady,
                           .speed_factor = 1.25,
                           .idle_delay = 3.1,
                           .wander_reach = 7,
                           .skips_zero_wander = true};

}  // namespace

JingLingObj::JingLingObj(std::shared_ptr<JingLingObjVo> vo)
    : Follower(SceneObjType::JingLingObj, std::move(vo), kRule) {}

void JingLingObj::InitResId() {
  const JingLingObjVo& vo = GetVo();
  const auto table = ConfigManager::GetAutoConfig<JingLingTable>();
  const ItemConfig* item = ItemData::GetItemConfig(vo.jingling_id);
  name_ = vo.jingling_name.empty() && item ? item->name : vo.jingling_name;
  look_.name_color = ITEM_COLOR[item ? item->color : 0];
  look_.sheets = &ResPath::GetJingLingAnimPath;
  look_.stand_frame_time = FrameTime::JingLingStand;
  look_.halo_id = JingLingTable::EffectIn(table->halos, vo.use_jingling_halo_img);
  look_.halo_frame_time = FrameTime::Effect;

  // The sign picks the sheet, and the other one is not tried: -1 with jingling_id 12 looks up row
  // 12 of figures.
  const bool is_special = vo.use_jingling_special_img >= 0;
  const int id = is_special ? vo.use_jingling_special_img : vo.jingling_id;
  const FollowerFigureRow* row = Find(is_special ? table->phantom_image : table->figures, id);
  // On an unknown id the name, colour and halo are already the new ones, while figure, scale and
  // cloud keep their last values.
  if (!row) {
    WarningLog("Error: jingling_config not find jingling_id:%d", id);
    return;
  }
  look_.res_id = row->res_id;
  look_.scale = row->scale;
  look_.cloud_id = JingLingTable::EffectIn(table->clouds, vo.use_jingling_imageid);
}

}  // namespace corvanth
