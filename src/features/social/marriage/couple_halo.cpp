#include "features/social/marriage/couple_halo.h"

#include <algorithm>

#include "base/counts.h"
#include "base/maths.h"
#include "framework/game_net.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "world/scene/look_seams.h"

namespace corvanth {

CoupleHalo::CoupleHalo() {
  scope_ += info.Register({RemindId::marry_guanghuan});
  scope_ += LookSeams::Instance().halo_effect_id.Provide(
      [this](int halo_type) { return GetHaloEffectResID(halo_type); });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::marry_guanghuan,
                                                 [this] { return CanLevelGuangHuanRemind(); });
}

// The server's count, but no more than the halos the table holds: a halo past the table has no
// row to draw or to activate, and would stand as an empty, never finished halo.
int CoupleHalo::GetHaloMaxNum() const {
  int known = 0;
  for (const CoupleHaloRow& row : table_->couple_halo) known = std::max(known, row.halo_type);
  return CountWithin(info->couple_halo_max_type, known);
}

const std::vector<int>* CoupleHalo::GetActiveStatusListByIndex(int halo_type) const {
  return At(info->couple_halo_activate_status_list, int64_t{halo_type} - 1);
}

bool CoupleHalo::IsComplete(int halo_type) const {
  const std::vector<int>* flags = GetActiveStatusListByIndex(halo_type);
  return flags && !Contains(*flags, 0);
}

bool CoupleHalo::IsIconActive(int halo_type, int icon_index) const {
  const std::vector<int>* flags = GetActiveStatusListByIndex(halo_type);
  const int* flag = flags ? At(*flags, icon_index) : nullptr;
  return flag && *flag == 1;
}

const CoupleHaloRow& CoupleHalo::GetHaloConsumeItemCfg(int halo_type, int icon_index) const {
  static const CoupleHaloRow kNone;
  const CoupleHaloRow* row = FindIf(table_->couple_halo, [&](const CoupleHaloRow& candidate) {
    return candidate.halo_type == halo_type && candidate.icon_index == icon_index;
  });
  return row ? *row : kNone;
}

std::optional<int> CoupleHalo::GetHaloEffectResID(int halo_type) const {
  const CoupleHaloRow* first = FindBy(table_->couple_halo, &CoupleHaloRow::halo_type, halo_type);
  if (!first || first->res_id == 0) return std::nullopt;
  return first->res_id;
}

Attribute CoupleHalo::GetTotalAttr() const {
  Attribute total;
  for (const CoupleHaloRow& row : table_->couple_halo) {
    if (!IsIconActive(row.halo_type, row.icon_index)) continue;
    total.max_hp += row.maxhp;
    total.gong_ji += row.gongji;
    total.fang_yu += row.fangyu;
  }
  return total;
}

int CoupleHalo::CanLevelGuangHuanRemind() const {
  const ItemData& items = ItemData::Instance();
  int count = 0;
  for (const CoupleHaloRow& row : table_->couple_halo) {
    // The plain count takes a row without a material whenever its count is 0 (the bag "holds"
    // 0 of item 0); such a row has nothing to spend, so it lights no dot.
    if (IsIconActive(row.halo_type, row.icon_index) || row.stuff_id == 0) continue;
    if (items.GetItemNumInBagById(row.stuff_id) >= row.stuff_count) ++count;
  }
  return count;
}

void CoupleHalo::SendQingyuanCoupleHaloOperaReq(const CSQingyuanCoupleHaloOperaReq& request) {
  GameNet::Send(request);
}

}  // namespace corvanth
