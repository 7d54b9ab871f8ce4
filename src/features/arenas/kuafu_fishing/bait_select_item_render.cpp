/*
 * Draws one row of the bait list and answers its two buttons. Buying opens the shop's dialog for
 * the bait at the row's place, and ticking stores the choice in FishingData before FishingCtrl
 * passes the change to the pond's window. The row keeps its own copy of the tick, which every
 * flush with data reloads.
 */
#include "features/arenas/kuafu_fishing/bait_select_item_render.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/arenas/kuafu_fishing/fishing_ctrl.h"
#include "features/common/tips/shop_tip.h"
#include "features/common/tips/tips_api.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr int kBuyCount = 1;

}  // namespace

void BaitSelectItemRender::CreateChild() {
  Show("btn_buy_bait", GetIndex() != 1);
  OnClick("btn_buy_bait", [this] { OnClickBuyBait(); });
  OnClick("btn_check", [this] { OnClickCheck(); });
}

void BaitSelectItemRender::OnFlush() {
  if (!HasData()) return;
  const FishingBaitInfo& bait = GetData();
  hook_flag_ = bait.hook_flag;
  Show("btn_buy_bait", GetIndex() != 1);
  Show("img_hook", hook_flag_);
  Text("label_bait_type").Set(LangAt("Fishing", "BaitType", bait.bait_type));
  Text("label_bait_num").Set(Format("%d", bait.bait_num));
  // The empty mark needs both conditions: a bait with a count of 0 shows it only while it is
  // ticked.
  Show("img_yuer_bg", bait.bait_num <= 0 && hook_flag_);
}

void OpenBaitShop(int row) {
  // Rows count from 1 and the table from 0, so row 2 reads entry 1. Widening before the
  // subtraction keeps the smallest int from overflowing.
  const FishBaitRow* bait = At(FishingData::Instance().GetBaitCfg(), int64_t{row} - 1);
  if (bait == nullptr || ItemData::GetItemConfig(bait->item_id) == nullptr) return;
  tips::Shop().SetData(bait->item_id, 0, GameEnum::SHOP, kBuyCount);
}

// The row at this row's own place in the bait table.
void BaitSelectItemRender::OnClickBuyBait() const { OpenBaitShop(GetIndex()); }

// A tick on an empty bait selects it too: the tip then says that it is out.
void BaitSelectItemRender::OnClickCheck() {
  if (!HasData()) return;
  hook_flag_ = !hook_flag_;
  Show("img_hook", hook_flag_);
  // ChangeBait carries no bait with it, so the choice has to be stored before it is called.
  FishingData::Instance().SetBaitSelectFlag(GetData().bait_type, hook_flag_);
  FishingCtrl::Instance().ChangeBait();
}

}  // namespace corvanth
