#include "features/social/cosmetics/cosmetic_page.h"

#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/common/items/held_items.h"
#include "features/social/cosmetics/chat_attr_tip_view.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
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

void CosmeticPage::LoadRaisePanel(std::string short_tip, TextKey level_text, CountColors colors,
                                  std::function<void()> send_raise) {
  cost_ = Place<BaseCell>("ph_cost");
  level_text_ = level_text;
  count_colors_ = colors;
  UntilRelease() += HeldItems::Watch([this] { ShowCount(); });
  power_ = Place<NumberBar>("ph_power", kPowerDigits, NumberBarGravity::Left);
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
  Text("lbl_level").Set(Lang(level_text_.module, level_text_.key, standing.level));
  // The raise button stays at the top level too: the server answers a raise past it.
  Show("layout_cost", standing.current.has_value());
  if (!standing.current) return;
  cost_->SetCost(standing.current->prof_item);
  ShowCount();
  Text("lbl_cost_name").Set(ItemData::GetItemName(standing.current->prof_item.item_id));
  ShowPower(CapabilityOf(standing.current->attr));
}

// Each tab colours the count its own way, and it follows the bag as the cell's own would. A count
// kept from the tab's last redraw would go stale when items arrive with the window open: it would
// show too few and the raise button, which asks the bag afresh, would disagree with it.
void CosmeticPage::ShowCount() {
  if (!cost_ || !standing_.current) return;
  const ItemDataWrapper& cost = standing_.current->prof_item;
  const int64_t held = HeldItems::Count(cost.item_id);
  // Both counts in plain digits, as the bag counts them: no shortened units.
  cost_->SetRightBottomText(std::to_string(held) + "/" + std::to_string(cost.num),
                            held < cost.num ? count_colors_.short_of : count_colors_.enough);
}

void CosmeticPage::ShowPower(int64_t power) { power_->SetNumber(power); }

void CosmeticPage::HidePower() {
  Show("lbl_power", false);
  Show("ph_power", false);
  power_->SetVisible(false);
}

void CosmeticPage::OpenAttrTip(std::string_view title_key) const {
  ChatAttrTip::Instance().OpenFor(Lang("Chat", title_key), standing_.current, standing_.next);
}

void ShowCosmeticPreview(Sprite& preview, std::string_view path) {
  preview.SetPicture(path);
  // A hop that is cut short would leave the picture in the air.
  if (!preview.HasActions()) preview.RunAction(actions::JumpBy(kHopSeconds, {}, kHopHeight));
}

}  // namespace corvanth
