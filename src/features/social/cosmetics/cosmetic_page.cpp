#include "features/social/cosmetics/cosmetic_page.h"

#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/social/cosmetics/chat_attr_tip_view.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr std::string_view kPowerDigits = "res/xui/common/num_107_";
constexpr float kPowerDigitSpace = -2;
constexpr double kHopSeconds = 0.3;
constexpr float kHopHeight = 10;

}  // namespace

void CosmeticPage::LoadRaisePanel(std::string short_tip, std::function<void()> send_raise) {
  cost_ = Place<BaseCell>("ph_cost");
  power_ = Place<NumberBar>("ph_power", kPowerDigits, NumberBarGravity::Center);
  power_->SetSpace(kPowerDigitSpace);
  OnClick("btn_raise", [this, short_tip, send_raise] {
    if (!standing_.current) return;
    if (ChatWinData::CanPay(standing_.current)) return send_raise();
    const std::string item = ItemData::GetItemName(standing_.current->prof_item.item_id);
    SysMsgCtrl::ErrorRemind(Lang("ChatWin", short_tip, item));
  });
}

void CosmeticPage::FlushRaisePanel(const Standing& standing) {
  standing_ = standing;
  const bool is_at_top = standing.current && !standing.next;
  Text("lbl_level").Set(Lang("ChatWin", "CurLevel", standing.level));
  Show("lbl_top_level", is_at_top);
  Show("btn_raise", !is_at_top);
  Show("layout_cost", standing.current && !is_at_top);
  if (!standing.current) return;
  cost_->SetCost(standing.current->prof_item);
  Text("lbl_cost_name").Set(ItemData::GetItemName(standing.current->prof_item.item_id));
  ShowPower(CapabilityOf(standing.current->attr));
}

void CosmeticPage::ShowPower(int64_t power) { power_->SetNumber(power); }

void CosmeticPage::HidePower() {
  Show("lbl_power", false);
  Show("ph_power", false);
  power_->SetVisible(false);
}

void CosmeticPage::OpenAttrTip(std::string_view title_key) const {
  ChatAttrTip::Instance().OpenFor(Lang("ChatWin", title_key), standing_.current, standing_.next);
}

void ShowCosmeticPreview(Sprite& preview, std::string_view path) {
  preview.SetPicture(path);
  // A hop that is cut short would leave the picture in the air.
  if (!preview.HasActions()) preview.RunAction(actions::JumpBy(kHopSeconds, {}, kHopHeight));
}

}  // namespace corvanth
