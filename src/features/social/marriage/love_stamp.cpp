/*
 * Keeps the love stamp's state from the server and answers questions about it from the stamp
 * table. Level and star are folded into one running total, and the rows, needs, costs and
 * attributes are all found by that total. Messages about worn appearances take a separate path,
 * through OnWorn to the role concerned.
 */
#include "features/social/marriage/love_stamp.h"

#include <algorithm>

#include "base/counts.h"
#include "base/maths.h"
#include "framework/game_net.h"
#include "framework/util/common_data_manager.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {

LoveStamp::LoveStamp() {
  scope_ += info.Register({RemindId::marry_lovemark});
  scope_ += worn.Register();
  scope_ += worn.Connect([this](const SCLoveStampImgInfo& message) { OnWorn(message); });
}

// The main role's change goes to RoleData, whose listeners then hear it; another role's goes to
// its object in the scene. With no scene, or no such role in it, the message is dropped.
void LoveStamp::OnWorn(const SCLoveStampImgInfo& message) const {
  if (message.obj_id == RoleData::Vo().obj_id) {
    return RoleData::Instance().SetMainRoleVoValue(&RoleVo::love_stamp_img_id, message.img_id);
  }
  if (Scene* scene = Scene::TryInstance()) {
    if (Role* role = scene->GetRoleByObjId(message.obj_id)) {
      role->SetRoleVoValue(&RoleVo::love_stamp_img_id, message.img_id);
    }
  }
}

// The plain rule is (level - 1) * 10 + star as the server sent them. The page walks every star
// from the last one it drew up to this one, so a level or star far past the table would hang it;
// the total is kept within the table's stars.
int LoveStamp::GetLoveMarkCurrentTotalStar() const {
  // Level 3 with star 4 gives (3 - 1) * 10 + 4 = 24. The level is widened before the subtraction,
  // so an extreme value from the server cannot overflow before the total is bounded.
  const int64_t total = (int64_t{Level()} - 1) * kStarsPerLevel + Star();
  return CountWithin(total, GetMaxLoveMarkTotalStar());
}

const LoveStampRow* LoveStamp::GetRowByTotalStar(int total_star) const {
  // Turns each row's level and star into a total by the same formula as the current total; the two
  // must change together.
  return FindIf(table_->stamp, [&](const LoveStampRow& row) {
    return (row.level - 1) * kStarsPerLevel + row.star == total_star;
  });
}

Attribute LoveStamp::GetAttrByTotalStar(int total_star) const {
  return CommonDataManager::GetAttributteByClass(GetRowByTotalStar(total_star));
}

int64_t LoveStamp::GetNeedByTotalStar(int total_star) const {
  const LoveStampRow* row = GetRowByTotalStar(total_star);
  return row ? row->up_star_need_score : 0;
}

int64_t LoveStamp::GetCostByTotalStar(int total_star) const {
  const LoveStampRow* row = GetRowByTotalStar(total_star);
  return row ? row->cost_score : 0;
}

int LoveStamp::GetLoveMarkRemind() const {
  const int total = GetLoveMarkCurrentTotalStar();
  if (total >= GetMaxLoveMarkTotalStar()) return 0;
  // The cost is read at the star already reached, not at the one after it.
  return GetCostByTotalStar(total) <= info->own_love_stamp_score ? 1 : 0;
}

// Counts rows instead of reading the last total, which holds while the table has one row per star,
// numbered from 1 without gaps.
int LoveStamp::GetMaxLoveMarkTotalStar() const { return static_cast<int>(table_->stamp.size()); }

int LoveStamp::GetMaxLoveMarkLevel() const {
  int top = 0;
  for (const LoveStampRow& row : table_->stamp) top = std::max(top, row.level);
  return top;
}

int LoveStamp::GetLoveMarkImgIDByLevel(int level) const {
  const LoveStampImgRow* row = FindBy(table_->img, &LoveStampImgRow::img_active_level, level);
  return row ? row->img_id : 0;
}

double LoveStamp::ProgressPercent(int64_t progress, int64_t need) {
  if (need <= 0) return 0;
  // Multiplying as double keeps a large progress from overflowing. 150 of 200 gives 75, and 300 of
  // 200 is held at 100.
  return std::clamp(static_cast<double>(progress) * 100.0 / static_cast<double>(need), 0.0, 100.0);
}

void LoveStamp::SendLoveStampUpStarReq(int type, int param1) {
  GameNet::Send(CSLoveStampUpStarReq{.type = type, .param1 = param1});
}

}  // namespace corvanth
