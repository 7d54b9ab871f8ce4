#include "features/growth/advance/advanced_data.h"

#include "base/maths.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

// A body look is numbered look * 10 + base profession.
constexpr int kLooksPerBody = 10;

}  // namespace

int AdvancedData::GetFashionBodyResId(int res_id, std::optional<int> prof) {
  const int base = prof ? RoleData::GetRoleBaseProf(*prof).base : RoleData::BaseProf();
  return res_id * kLooksPerBody + base;
}

const SpecialImageLevelRow* AdvancedData::GetImageLevelVo(int type, int image_id, int level) const {
  return FindIf(image_levels_->special_imp_upgrade, [&](const SpecialImageLevelRow& row) {
    return row.type == type && row.image_id == image_id && row.level == level;
  });
}

}  // namespace corvanth
