/*
 * Lists the seal souls and sends the requests to use them, one from a row or all that are held at
 * once. The window hands the soul table to the list, and a row joins its table data with the
 * number held, from HeldItems, and the number used, from SealData. A tap changes no count here:
 * the request leaves through SealCtrl, and the rows redraw when the seal-soul message arrives.
 */
#include "features/inventory/seals/seal_soul_view.h"

#include <cmath>

#include "base/maths.h"
#include "features/common/items/held_items.h"
#include "features/common/items/item_facts.h"
#include "features/inventory/seals/seal_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr double kBarSeconds = 2;
constexpr int kBarTailEffect = 3047;

void UseOne(const SealSoulRow& soul) {
  SealCtrl::SendUseShengYin(SEAL_OPERA_TYPE_USE_SOUL, soul.soul_type, 1);
}

// Sends one request for each soul held, so 3 of a kind make 3 requests. The count is read once per
// kind, before its loop. A kind with none held raises a message, sends nothing and does not stop
// the kinds after it.
void UseAll() {
  for (const SealSoulRow& soul : SealData::Instance().Sheets().soul) {
    const int64_t held = HeldItems::Count(soul.soul_id);
    if (held == 0) {
      SysMsgCtrl::ErrorRemind(
          Lang("ShengYin", "Prop_No_Enough", ItemFacts::ColoredName(soul.soul_id)));
    }
    for (int64_t used = 0; used < held; ++used) UseOne(soul);
  }
}

std::string RateLine(const SealSoulRow& soul) {
  // The rates are stored in hundredths; dividing by 100.0 keeps the fraction, so 250 gives 2.5.
  const double strength = soul.per_strength_attr_jiacheng / 100.0;
  const double base = soul.per_base_attr_jiacheng / 100.0;
  if (soul.soul_type == 1) return Lang("ShengYin", "SealBaseAtrrAdd", strength);
  if (soul.soul_type == 2) return Lang("ShengYin", "SealStrengthAtrrAdd", base);
  return Lang("ShengYin", "BaseAndStrengthAtrrAdd", strength, base);
}

}  // namespace

void ShengHunItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell");
  uses_ = Place<ProgressBar>("ph_uses", "progress_green");
  uses_->SetTotalTime(kBarSeconds);
  uses_->SetTailEffect(kBarTailEffect);
  OnClick("btn_use", [this] { UseOne(GetData()); });
}

void ShengHunItemRender::OnFlush() {
  const SealSoulRow& soul = GetData();
  const SealData& data = SealData::Instance();
  const int64_t held = HeldItems::Count(soul.soul_id);
  cell_->SetData({.item_id = soul.soul_id});
  cell_->SetRightBottomText(Format("%d / 1", held),
                            held >= 1 ? COLOR3B::LIGHT_GREEN : COLOR3B::RED);
  Rich("rich_name").Set(ItemFacts::ColoredName(soul.soul_id));
  Text("lbl_rates").Set(RateLine(soul));
  Text("lbl_attrs")
      .Set(Lang("ShengYin", "AtrrTip", soul.gongji, soul.pojia, soul.maxhp, soul.fangyu));
  // Rows count from 1 and SoulUses from 0. The row's position stands for the soul's place in the
  // table, so the list must keep the table's order.
  const int used = data.SoulUses(GetIndex() - 1);
  const int limit = data.GetUseMaxCount();
  // Rounding down keeps an unfinished bar below full: 199 of 200 gives 99. The equal case needs no
  // ratio, not even for 0 of 0.
  uses_->SetPercent(used == limit ? 100 : std::floor(100 * Ratio(used, limit)), true);
  uses_->SetText(Format("%d/%d", used, limit));
  Button("btn_use").SetEnabled(held >= 1);
}

// It redraws on showing and on the seal-soul message, which follows every use of a soul.
ShengYinShengHun::ShengYinShengHun()
    : XuiBaseView({.title = Lang("ShengYin", "Souls"),
                   .config_tab = {{"shengyin_ui_cfg", "layout_seal_souls"}},
                   .texture_path_list = {"res/xui/shengyin.png"}}) {}

void ShengYinShengHun::LoadCallBack(int, int) {
  list_ = Place<ListView<ShengHunItemRender>>("ph_soul_list");
  OnClick("btn_one_key_use", UseAll);
  UntilRelease() += SealData::Instance().base.Connect([this] { Flush(); });
}

void ShengYinShengHun::OnFlush(const FlushRequests&, int) {
  list_->SetDataList(SealData::Instance().Sheets().soul);
}

}  // namespace corvanth
