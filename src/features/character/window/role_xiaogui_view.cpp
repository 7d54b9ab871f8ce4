/*
 * Shows one imp guard with its renewal prices and sends the renewal request. SetData stores the
 * imp and its kind before opening, since the flush draws from those fields. The flush also records
 * whether the kind takes bound gold, and the click handler relies on that when it chooses the
 * currency.
 */
#include "features/character/window/role_xiaogui_view.h"

#include <algorithm>

#include "features/common/items/base_cell.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "player/items/equip_data.h"
#include "player/role/role_ctrl.h"
#include "player/role/role_data.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

constexpr std::string_view kDigits = "res/xui/common/num_107_";
constexpr float kDigitSpace = -2;
constexpr int kBarZOrder = 999;
constexpr int kCellZOrder = 300;

}  // namespace

RoleXiaoguiView::RoleXiaoguiView()
    : XuiBaseView({.config_tab = {{"role_ui_cfg", "layout_xiaogui_renew"}},
                   .texture_path_list = {"res/xui/xiaogui.png", "res/xui/guide.png"},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void RoleXiaoguiView::SetData(const HeldImp& imp, int imp_type) {
  data_ = imp;
  used_imp_type_ = imp_type;
  Open();
  Flush();
}

void RoleXiaoguiView::LoadCallBack(int, int) {
  OnClick("layout_xufei", [this] { OnClickXuFei(); });
  cell_ = &Place<BaseCell>("ph_xiaogui");
  cell_->SetZOrder(kCellZOrder);
  const auto make_bar = [this](std::string_view name) {
    NumberBar* bar = &Place<NumberBar>(name, kDigits, NumberBarGravity::Left);
    bar->SetSpace(kDigitSpace);
    bar->SetZOrder(kBarZOrder);
    return bar;
  };
  gold_bar_ = make_bar("ph_gold_price");
  bind_gold_bar_ = make_bar("ph_bind_gold_price");
}

void RoleXiaoguiView::OnFlush(const FlushRequests&, int) {
  cell_->SetData(data_.item);
  const ImpRow* imp = EquipData::GetXiaoGuiCfgType(used_imp_type_);
  if (!imp) return;
  is_bind_gold_ = imp->is_bind_gold;
  gold_bar_->SetNumber(imp->gold_price);
  if (is_bind_gold_) bind_gold_bar_->SetNumber(imp->bind_gold_price);
  for (const std::string_view name :
       {"img_bind_gold", "lbl_huo", "img_tips", "lbl_tips_desc", "ph_bind_gold_price"}) {
    Show(name, is_bind_gold_);
  }
  // The gold price stands alone in the middle, or beside the bound-gold one.
  Arrange("layout_prices");
  // Time past the expiry is clamped to zero: an expiry of 1000 at server time 1300 gives 0 and
  // picks img_guoqi_2, while at time 900 the 100 left pick img_guoqi_1.
  const double remaining =
      std::max(static_cast<double>(data_.item.invalid_time) - TimeCtrl::GetServerTime(), 0.0);
  Image("img_guoqi")
      .SetPicture(ResPath::GetXiaoGui(remaining <= 0 ? "img_guoqi_2" : "img_guoqi_1"));
}

// Bound gold pays when the kind allows it and there is enough; the server judges the gold.
void RoleXiaoguiView::OnClickXuFei() {
  const bool in_bag = data_.is_inbag == IMP_GUARD_REQ_TYPE::IMP_GUARD_REQ_TYPE_RENEW_KNAPSACK;
  // The item's index is sent only for an imp in the bag; otherwise the parameter is 0.
  const int param1 = in_bag ? data_.item.index : 0;
  const ImpRow* imp = EquipData::GetXiaoGuiCfgType(used_imp_type_);
  // A balance equal to the price is enough: 50 bound gold pays a price of 50. The request carries
  // 1 for bound gold and 0 for gold.
  const bool pays_bound =
      is_bind_gold_ && imp && RoleData::Instance().GetRoleInfo().bind_gold >= imp->bind_gold_price;
  RoleCtrl::SendImpGuardOperaReq(data_.is_inbag, param1, pays_bound ? 1 : 0);
  // Closes at once, without waiting for the server's answer.
  Close();
}

}  // namespace corvanth
