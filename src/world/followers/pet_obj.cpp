/*
 * Turns a pet's record into the name, colour, figure and effects that Follower draws. A new record
 * goes through SetPetInfo and TakeInfo to InitResId, while the title has its own path through
 * SetPetTitle and survives a change of record.
 */
#include "world/followers/pet_obj.h"

#include "base/log.h"
#include "base/maths.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "world/followers/follower_tables.h"

namespace corvanth {
namespace {

constexpr FollowRule kRule{.speed_factor = 1.1, .idle_delay = 3.8, .wander_reach = 5};
constexpr float kHaloY = -20;

Color GetPetNameColor(const PetTable& table, int aptitude_level) {
  int color = 0;
  // The last row reached wins, which is why the rows must rise: with rows from 0, 10 and 20, level
  // 15 takes the second. Below the first row the colour is 0.
  for (const PetAptitudeRow& row : table.aptitudes) {
    if (aptitude_level >= row.from_level) color = row.color;
  }
  return PET_COLOR3B[color];
}

}  // namespace

PetObj::PetObj(std::shared_ptr<PetObjVo> vo)
    : Follower(SceneObjType::PetObj, std::move(vo), kRule) {}

void PetObj::SetPetInfo(PetObjVo info) {
  // TakeInfo replaces the pet's whole record, so the current title must be copied in first.
  info.use_pet_titleid = GetVo().use_pet_titleid;
  TakeInfo(std::move(info));
}

void PetObj::SetPetTitle(int title_id) {
  GetVo().use_pet_titleid = title_id;
  SetTitle(title_id);
}

std::string PetObj::GetPetNameById(int pet_id) {
  const auto table = ConfigManager::GetAutoConfig<PetTable>();
  const FollowerFigureRow* row = Find(table->figures, pet_id);
  return row ? row->name : std::string();
}

void PetObj::InitResId() {
  const PetObjVo& vo = GetVo();
  const auto table = ConfigManager::GetAutoConfig<PetTable>();
  name_ = vo.pet_name.empty() ? GetPetNameById(vo.pet_id) : vo.pet_name;
  look_.sheets = &ResPath::GetPetAnimPath;
  look_.stand_frame_time = FrameTime::Stand / 2;
  look_.name_color = GetPetNameColor(*table, vo.pet_zizhi_level);
  look_.halo_id = PetTable::EffectIn(table->halos, vo.use_halo_img);
  look_.halo_y = kHaloY;
  look_.formation_id = PetTable::EffectIn(table->formations, vo.use_fazhen_grade);

  const FollowerFigureRow* row = Find(table->figures, vo.pet_id);
  // An unknown pet still gets its name, halo and formation, but keeps its last figure, scale,
  // cloud and hover.
  if (!row) {
    WarningLog("Error: pet_config not find pet_id:%d", vo.pet_id);
    return;
  }
  const FollowerFigureRow* special = Find(table->phantom_image, vo.pet_special_img);
  // A special image changes only the figure; the scale remains that of the pet's own row.
  look_.res_id = special ? special->res_id : row->res_id;
  look_.scale = row->scale;
  look_.cloud_id = PetTable::EffectIn(table->clouds, vo.use_fly_img);
  look_.hover = look_.cloud_id > 0 ? kCloudHover : 0;
}

void PetObj::CreateBoard() { SetTitle(GetVo().use_pet_titleid); }

}  // namespace corvanth
