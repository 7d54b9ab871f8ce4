/*
 * Draws the root-bone page from the meridian model and the bag, and sends the request that raises
 * the selected kind. Loading binds the buttons and subscribes to both sources, so a change in
 * either leads to OnFlush, which redraws the page from current data. The selected kind lives in
 * the page state passed to the constructor, while the charm choice is remembered per kind in this
 * class. A click on upgrade only sends a request; success is recognised later, when a redraw finds
 * the level one higher than the redraw before it.
 */
#include "features/growth/meridian/meridian_gengu_page.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "features/growth/meridian/meridian_tips_view.h"
#include "features/growth/meridian/meridian_train_page.h"
#include "features/growth/meridian/meridian_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "player/shop/operate_results.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Meridian";
constexpr Color kAttrColor = Color::Rgb(0x21ff21);
constexpr int kSuccessEffect = 3006;
constexpr double kSuccessFrame = 0.17;
constexpr float kSuccessLift = 40;

std::string Count(int64_t held, int64_t needed) { return Format("%d/%d", held, needed); }

}  // namespace

void MeridianGenguPage::LoadCallBack() {
  // Every kind starts without the charm after a load.
  bhf_select_list_.clear();
  stuff_cell_ = Place<BaseCell>("ph_gengu_stuff");
  luck_cell_ = Place<BaseCell>("ph_gengu_xingyunfu");
  // A click on this cell puts the charm in or takes it out.
  luck_cell_->SetIsShowTips(false);
  luck_cell_->SetHint(Lang(kModule, "BaoHuFu"));
  OnClick("ph_gengu_xingyunfu", [this] { OnClickProtectedItem(); });
  OnClick("btn_jia_gengu", [this] { OnClickProtectedItem(); });
  OnClick("btn_gengu_up", [this] { OnClickUpGengu(); });
  OnClick("btn_gengu_tips",
          [] { DescTip::SetContent(Lang(kModule, "GenguAfterTips"), Lang(kModule, "GenguTips")); });
  OnClick("layout_btn_jingjie", [this] { OnClickJingjie(); });
  // The kind is captured by value because the handlers run long after the loop variable is gone.
  for (int kind = 1; kind <= MentalityType::TYPE_COUNT; ++kind) {
    OnClick(Format("layout_gengu_%d", kind), [this, kind] { SelectKind(kind); });
  }
  for (int light = 1; light <= kLights; ++light) {
    longtime_effect_t_[light - 1] = GlowAtMarker(GetNode(Format("img_gengu_light_%d", light)));
  }
  UntilRelease() += data_.jingmai.Follow(*this);
  // The held counts of material and charm come from the bag, so they go stale unless its changes
  // redraw the page as well.
  UntilRelease() +=
      ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange&) { Flush(); });
}

void MeridianGenguPage::ReleaseCallBack() {
  stuff_cell_ = {};
  luck_cell_ = {};
  longtime_effect_t_ = {};
  success_effect_ = {};
}

void MeridianGenguPage::SelectKind(int kind) {
  state_.select_type = kind;
  // Forgetting the old level keeps a switch from looking like a success: going from a kind at
  // level 4 to one at level 5 would otherwise play the effect.
  old_level_.reset();
  Flush();
}

void MeridianGenguPage::OnFlush(const FlushRequests&) {
  // Cleared before the early return below, so a redraw that finds no row reports no success
  // either.
  played_success_ = false;
  // The kinds are drawn before the selected kind's row is looked up, not only when it has one:
  // a kind without a row would otherwise leave the previous kind's buttons marked as chosen.
  FlushKinds();
  const int kind = state_.select_type;
  const std::optional<GenguProperty> property = data_.GetGenguProperty(kind);
  if (!property) return;
  // Restores the choice remembered for this kind. A kind never toggled has no entry yet and gets
  // false, and level 0 never uses the charm.
  SetBaoHuFuVisible(property->cur_level > 0 && bhf_select_list_[kind]);
  Text("lbl_gengu_lv").Set(Format("%d", property->cur_level));
  Text("lbl_gengu_max_lv").Set(Format("%d", property->max_level));
  // The value belongs to the highest level ever reached, so losing a level does not lower the
  // number shown.
  Rich("rich_cur_prop")
      .Set(Colored(Format("%s : +%d", LangAt(kModule, "NameList", kind), property->max_value),
                   kAttrColor));
  // Must follow the restored choice above, because it switches the charm off again when the
  // current level calls for none.
  FlushCounts(*property);
  Rich("rich_suc_per")
      .Set(Colored(Lang(kModule, "SuccRate", property->show_succ_rate) + "%", COLOR3B::YELLOW));
  Rich("rich_gengu_tips").Set(Colored(Lang(kModule, "PromoteTips"), COLOR3B::YELLOW));
  // Only a rise of exactly one counts: 4 to 5 plays the effect, while 5 to 4, 4 to 6 or the first
  // redraw after a selection does not. The sum is done in 64 bits so that it cannot overflow.
  if (old_level_ && property->cur_level == int64_t{*old_level_} + 1) SetSuccessEffect();
  old_level_ = property->cur_level;
  FlushLights(property->cur_level);
}

void MeridianGenguPage::FlushCounts(const GenguProperty& property) {
  const ItemData& items = ItemData::Instance();
  Label& charm = Text("lbl_gengu_xinyunfu");
  if (property.protect_item_num > 0) {
    const int64_t held = items.GetItemNumInBagById(property.protect_item_id);
    charm.Set(Count(held, property.protect_item_num));
    charm.SetColor(held >= property.protect_item_num ? COLOR3B::GREEN : COLOR3B::RED);
    Show("ph_gengu_xingyunfu", true);
  } else {
    charm.Set("");
    Show("ph_gengu_xingyunfu", false);
    // Stops the next request from asking for a charm. The remembered choice is left alone, so it
    // comes back at a level that needs one.
    SetBaoHuFuVisible(false);
  }
  stuff_cell_->SetData({.item_id = property.item_id, .num = 1, .is_bind = 0});
  // The material is counted against a fixed need of one, so holding three reads "3/1".
  const int64_t held = items.GetItemNumInBagById(property.item_id);
  Label& stuff = Text("lbl_gengu_stuff");
  stuff.Set(Count(held, 1));
  stuff.SetColor(held >= 1 ? COLOR3B::GREEN : COLOR3B::RED);
}

void MeridianGenguPage::FlushKinds() {
  for (int kind = 1; kind <= MentalityType::TYPE_COUNT; ++kind) {
    const bool selected = kind == state_.select_type;
    // The prefix picks both pictures: kind 3 uses img_gengu_select_3.png when chosen and
    // img_gengu_3.png otherwise.
    const std::string_view prefix = selected ? "img_gengu_select" : "img_gengu";
    Image(Format("img_gengu_bg_%d", kind)).SetPicture(Format("res/xui/meridian/%s_bg.png", prefix));
    Image(Format("img_gengu_%d", kind))
        .SetPicture(Format("res/xui/meridian/%s_%d.png", prefix, kind));
    // The level labels count the kinds from 0.
    Text(Format("lbl_lv_%d", kind - 1)).Set(Format("lv.%d", data_.GetGenGuLevel(kind)));
  }
}

// Lights 1 to the level's last digit show; a whole tier of 50 or more lights all ten.
void MeridianGenguPage::FlushLights(int level) {
  const std::optional<int> tier = GenguTier(level);
  // Level 47 lights seven, level 40 none, and levels 50 and 60 all ten.
  const int lit = level >= 50 && level % 10 == 0 ? kLights : level % 10;
  // Goes through all the lights, not just the lit ones, since a lost level or another kind may
  // need fewer than the last redraw did.
  for (int light = 1; light <= kLights; ++light) {
    AnimateSprite* glow = longtime_effect_t_[light - 1].Get();
    if (glow) ShowTierGlow(*glow, light <= lit ? tier : std::nullopt);
  }
}

// The sprite is created at the first success after a load, a little off the page's centre, and
// reused for later ones until release drops it.
void MeridianGenguPage::SetSuccessEffect() {
  played_success_ = true;
  if (!success_effect_) {
    const Size size = Root().ContentSize();
    success_effect_ = RenderUnit::CreateEffect(
        std::nullopt, Root(),
        {.position = Vec2{size.width / 2, size.height / 2 + kSuccessLift}, .z_order = 200});
  }
  success_effect_->Play(ResPath::GetEffectAnimPath(kSuccessEffect),
                        {.frame_interval = kSuccessFrame, .loops = 1});
}

void MeridianGenguPage::SetBaoHuFuVisible(bool on) {
  // Set before the row is looked up, so the state that the upgrade request reads is right even
  // when there is nothing to draw. The per-kind memory is not touched here; the click handler
  // writes it.
  is_protected_ = on;
  const std::optional<GenguProperty> property = data_.GetGenguProperty(state_.select_type);
  if (!property) return;
  if (on) {
    luck_cell_->SetData(
        {.item_id = property->protect_item_id, .num = property->protect_item_num, .is_bind = 0});
  } else {
    luck_cell_->ClearData();
  }
  // The plus button invites adding a charm, so it shows only while none is in and the level needs
  // one.
  Show("btn_jia_gengu", !on && property->protect_item_num > 0);
}

void MeridianGenguPage::OnClickProtectedItem() {
  const int kind = state_.select_type;
  const std::optional<GenguProperty> property = data_.GetGenguProperty(kind);
  if (!property || property->cur_level >= data_.GetGenguMaxLevel()) return;
  if (property->cur_level < 1) return SysMsgCtrl::ErrorRemind(Lang(kModule, "DontNeedBHF"));
  SetBaoHuFuVisible(!is_protected_);
  // Without the charm, a quick-buy flag left on could still go out with the next request as leave
  // to buy charms.
  if (!is_protected_) QuickBuy::SetAutoBuyFlag(false);
  // OnFlush reads this back, so the choice survives redraws and switches to other kinds.
  bhf_select_list_[kind] = is_protected_;
}

// The first purchase that the quick-buy allows after a tab is shown pays for the material, a
// later one for the charm.
void MeridianGenguPage::OnClickUpGengu() {
  const int kind = state_.select_type;
  if (data_.GetGenGuLevel(kind) == data_.GetGenguMaxLevel()) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "MaxGenguLevel"));
  }
  if (!data_.GetGenguProperty(kind)) return;
  // With the flag on and auto_stuff at 0, this click sends is_auto_buy 1 and is_auto_buy_protect
  // 0. If the flag is on again at a later click, auto_stuff is already 1, the flag is left
  // standing and both go out as 1.
  if (state_.auto_stuff == 0 && QuickBuy::GetAutoBuyFlag()) {
    state_.auto_stuff = 1;
    QuickBuy::SetAutoBuyFlag(false);
  }
  // The request counts kinds from 0, so kind 5 is sent as 4.
  MeridianCtrl::SendUpgradeMentalityGenguReq(
      {.type = kind - 1,
       .is_auto_buy = state_.auto_stuff,
       .use_protect_item = is_protected_ ? 1 : 0,
       .is_auto_buy_protect = QuickBuy::GetAutoBuyFlag() ? 1 : 0});
}

void MeridianGenguPage::OnClickJingjie() {
  MeridianCtrl::Instance().GetTipsView().OpenFor(MeridianTipsView::GENGU);
}

}  // namespace corvanth
