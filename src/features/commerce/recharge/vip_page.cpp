#include "features/commerce/recharge/vip_page.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "base/timers.h"
#include "features/commerce/recharge/recharge_data.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/vip/vip_ctrl.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDown = "vipcard_end_countdown";
constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kHourSeconds = 3600;
constexpr double kFullBar = 100;
// The progress fills from empty in two seconds, a spark riding its end.
constexpr double kBarSeconds = 2;
constexpr int kBarTailEffect = 3047;
constexpr std::string_view kBadgeDigits = "res/xui/vip/num_101_";
constexpr std::string_view kTitleDigits = "res/xui/vip/num_102_";
// The higher ranks' heading picture is wider, so it and its number stand this far right.
constexpr float kRankTitleShift = 12;
constexpr std::string_view kCapabilityDigits = "res/xui/common/num_107_";
constexpr std::string_view kCardLevelDigits = "res/xui/vip/num_103_";
constexpr float kCardLevelScale = 1.2F;
constexpr std::string_view kCardGrantsDigits = "res/xui/vip/num_104_";
constexpr std::string_view kCardChosen = "img9_123";
constexpr std::string_view kCardPlain = "img9_122";
constexpr float kPrivilegeFont = 22;
constexpr float kCardDescFont = 21;
// A card's pictures, each its prefix and the card's type.
constexpr std::pair<std::string_view, const char*> kCardPictures[] = {
    {"img_vip_time", "vip_time_"}, {"img_vip_icon", "vip_icon_"}, {"img_vip_word", "vip_word_"}};

const VipData& Data() { return VipData::Instance(); }

// The strip's glow over a level whose gift bag may be bought, stretched to the button's width.
constexpr int kStripEffect = 99;
constexpr double kStripEffectFrameSeconds = 0.05;
constexpr float kStripEffectWidthScale = 1.2F;
constexpr float kNamedFont = 16;
constexpr float kNamedFontSelected = 18;
constexpr float kFont = 20;
constexpr float kFontSelected = 24;

std::string LevelName(int level) {
  const std::optional<std::string> name =
      Language::Instance().Find("Vip", Format("VipNameList.%d", level));
  return name ? *name : Lang("Vip", "NameList", level);
}

// A named rank's privileges carry its name; a numbered level's read "VIP" and the level.
std::string PrivilegeName(int level) {
  const std::optional<std::string> name =
      Language::Instance().Find("Vip", Format("VipNameList.%d", level));
  return name ? Lang("Vip", "VipTeQuan", *name) : "VIP" + Lang("Vip", "VipTeQuan", level);
}

std::string AsMarkup(std::string_view text) { return ReplaceAll(text, "\n", "<br>"); }

// A recharge that needs nothing (a top level, or a table without amounts) fills the bar.
double ProgressPercent(const VipProgress& progress) {
  if (progress.needed <= 0) return kFullBar;
  return std::clamp(
      static_cast<double>(progress.current) * kFullBar / static_cast<double>(progress.needed), 0.0,
      kFullBar);
}

}  // namespace

void VipCardItemRender::CreateChild() { cell_ = &Place<BaseCell>("ph_cell"); }

void VipCardItemRender::OnFlush() {
  const VipCardRow& card = GetData();
  Text("lbl_item_name").Set(card.name);
  Text("lbl_vip_gold").Set(std::to_string(card.price));
  // The plain rule takes the item by the row's place (row r the id at place 4 - r); that ties a
  // card to another card's item as soon as the card rows stand in another order than their types.
  // The item is taken by the card's type instead, which is the same place for the rows as shipped.
  cell_->SetData({.item_id = Data().CardItemOf(card.card_type), .num = 1});
  OnSelectChange(IsSelect());
}

void VipCardItemRender::OnSelectChange(bool selected) {
  Image("img9_card_bg").SetPicture(ResPath::GetCommon(selected ? kCardChosen : kCardPlain));
  Text("lbl_item_name").SetColor(selected ? COLOR3B::WHITE : COLOR3B::DEEP_BROWN);
}

void VipTypeItemRender::CreateChild() {
  auto& effect = Place<ModelAnimate>("ph_vip_effect", ResPath::GetEffectAnimPath);
  effect.SetFrameInterval(kStripEffectFrameSeconds);
  effect.SetScale(Vec2{kStripEffectWidthScale, 1});
  effect.Show(kStripEffect);
}

// A level whose gift bag may be bought glows; without the server's flags it stays as it was.
void VipTypeItemRender::OnFlush() {
  // The glow is wider than its button: an earlier level lies over the next one.
  SetZOrder(-GetData());
  DrawButton(IsSelect());
  if (Data().GetFetchFlag()) Show("ph_vip_effect", Data().CanBuyLevelGift(GetData()));
}

// The named high ranks take smaller words than the numbered levels.
void VipTypeItemRender::DrawButton(bool selected) {
  const int level = GetData();
  const bool named = Language::Instance().Find("Vip", Format("VipNameList.%d", level)).has_value();
  Image("img_vip_btn")
      .SetPicture(ResPath::GetVipResPath(selected ? "btn_vip_1_selected" : "btn_vip_1_normal"));
  Label& title = Text("lbl_level");
  title.Set(LevelName(level));
  TextStyle style = title.Style();
  style.size =
      named ? (selected ? kNamedFontSelected : kNamedFont) : (selected ? kFontSelected : kFont);
  title.SetStyle(style);
}

void VipPage::LoadCallBack() {
  progress_ = Place<ProgressBar>("prog_vip_progress", "progress_gold");
  progress_->SetTotalTime(kBarSeconds);
  progress_->SetTailEffect(kBarTailEffect);
  badge_now_ = Place<NumberBar>("ph_num_now", kBadgeDigits, NumberBarGravity::Center);
  badge_next_ = Place<NumberBar>("ph_num_next", kBadgeDigits, NumberBarGravity::Center);
  title_number_ = Place<NumberBar>("ph_title_num", kTitleDigits, NumberBarGravity::Left);
  title_x_ = GetNode("img_privilege_title").Position().x;
  title_number_x_ = title_number_->Position().x;
  capability_ = Place<NumberBar>("ph_capability", kCapabilityDigits, NumberBarGravity::Left);
  card_level_ = Place<NumberBar>("ph_card_level", kCardLevelDigits, NumberBarGravity::Center);
  card_level_->SetScale(kCardLevelScale);
  card_grants_ = Place<NumberBar>("ph_card_grants", kCardGrantsDigits, NumberBarGravity::Left);
  showcase_.Build(*this);
  for (int cell = 0; cell < kGiftCells; ++cell) {
    gift_cells_[cell] = &Place<BaseCell>(Format("ph_gift_%d", cell + 1));
  }
  cards_ = Place<ListView<VipCardItemRender>>("ph_vip_card_list");
  cards_->SetSelectCallBack([this](const VipCardRow& card, int) { OnClickVipCard(card); });
  cards_->SetDataList(data_.GetVipCardCfg());
  cards_->SelectIndex(1);
  std::vector<int> levels;
  for (int level = 1; level <= data_.StripLevels(); ++level) levels.push_back(level);
  strip_ = Place<ListView<VipTypeItemRender>>("ph_vip_strip");
  strip_->SetSelectCallBack([this](const int& level, int) { OnClickVipType(level); });
  strip_->SetDataList(levels);
  strip_->SelectIndex(1);
  OnClick("btn_dredge", [this] { OnClickOpenVip(); });
  OnClick("btn_return", [this] { OnClickReturnVip(); });
  OnClick("btn_gift_bag", [this] { OnClickBugGiftBag(); });
  UntilRelease() += GlobalEventSystem::Bind(VipEventType::VIP_INFO_CHANGE, [this] { Flush(); });
}

void VipPage::OnFlush(const FlushRequests&) {
  if (!strip_) return;
  const bool is_vip = VipData::IsVip();
  Show("layout_vip_view1", !is_vip);
  Show("layout_vip_view2", is_vip);
  Show("btn_return", is_vip);
  StartCountDown();
  strip_->SetDataList(strip_->GetDataList());
  FlushProgress();
}

void VipPage::StartCountDown() {
  const double left = static_cast<double>(data_.GetVipEndTime()) - TimeCtrl::GetServerTime();
  if (left <= 0) return;
  const auto write = [this](double seconds) {
    const int64_t whole = static_cast<int64_t>(seconds);
    Rich("rich_vip_condition")
        .Set(Lang("Vip", "RechargeTo", whole / kDaySeconds, whole % kDaySeconds / kHourSeconds));
  };
  write(left);
  count_down_ = CountDownManager::AddCountDown(
      kCountDown, {.total_time = left,
                   .interval = 1,
                   .on_update = [write](double elapsed, double total) { write(total - elapsed); },
                   .on_complete = [this] { Rich("rich_vip_condition").Set(""); }});
}

void VipPage::FlushProgress() {
  const std::optional<VipProgress> progress = data_.GetRechargeCondition();
  if (!progress) return;
  const int level = VipData::GetRoleVipLevel();
  const int top = VipData::GetMaxVIPLevel();
  progress_->SetPercent(ProgressPercent(*progress), true);
  Text("lbl_vip_progress").Set(Format("%d/%d", progress->current, progress->needed));
  DrawBadge("now", level);
  DrawBadge("next", level < top ? level + 1 : level);
  Rich("rich_vip_tips").Set(level < top ? Lang("Vip", "VipUpTips") : Lang("Vip", "MaxLevel"));
  SetVipBottomData();
}

void VipPage::OnClickVipType(int level) {
  vip_index_ = level;
  SetVipBottomData();
}

void VipPage::DrawBadge(std::string_view side, int level) {
  const std::optional<std::string> picture = RechargeData::GetVipLevelRes(level);
  Show(Format("img_badge_%s", side), picture.has_value());
  Show(Format("layout_digits_%s", side), !picture);
  if (picture) return Image(Format("img_badge_%s", side)).SetPicture(*picture);
  (side == "now" ? badge_now_ : badge_next_)->SetNumber(level);
}

void VipPage::SetVipBottomData() {
  const int level = vip_index_;
  DrawTitle(level);
  DrawScrolledText("scroll_desc_1", "rich_vip_desc",
                   AsMarkup(RechargeData::Instance().GetRechargeVipLevelDesc(level)),
                   kPrivilegeFont, COLOR3B::LIGHT_BROWN);
  const VipLevelRewardRow* bag = data_.GetRewardItemData(level);
  if (!bag) return DebugLog("pkg_data, got nil");
  const std::vector<ItemDataWrapper> items = bag->Items();
  for (int cell = 0; cell < kGiftCells; ++cell) {
    gift_cells_[cell]->SetData(cell < std::ssize(items) ? items[cell] : ItemDataWrapper{});
  }
  Text("lbl_vip_name").Set(PrivilegeName(level));
  const VipLevelRewardRow* show = data_.GetImgData(level);
  if (!show) return;
  showcase_.Show(*show);
  DrawCapability(*show);
  Text("lbl_former_cost").Set(std::to_string(show->former_cost));
  Text("lbl_cost").Set(std::to_string(show->cost));
  SetBtnEnabled(level);
}

// The heading over the showcase: the higher ranks count again from 1 under a picture of their own.
void VipPage::DrawTitle(int level) {
  const std::optional<VipRankTitle> rank = RechargeData::GetImgVipPrivilegeTitleRes(level);
  Node& picture = GetNode("img_privilege_title");
  Image("img_privilege_title")
      .SetPicture(rank ? rank->picture : ResPath::GetVipResPath("vip_privilege_title"));
  title_number_->SetNumber(rank ? rank->number : level);
  const float shift = rank ? kRankTitleShift : 0;
  picture.SetPosition({title_x_ + shift, picture.Position().y});
  title_number_->SetPosition({title_number_x_ + shift, title_number_->Position().y});
}

void VipPage::DrawCapability(const VipLevelRewardRow& row) {
  const bool has_capability = row.fighting_capacity > 0;
  Show("layout_tips_1", has_capability);
  Show("img_vip_tips", !has_capability);
  if (has_capability) return capability_->SetNumber(row.fighting_capacity);
  if (!row.show_dec2.empty())
    Image("img_vip_tips").SetPicture(ResPath::GetVipResPath(row.show_dec2));
}

void VipPage::SetBtnEnabled(int level) {
  if (!data_.GetFetchFlag()) return;
  const bool bought = data_.IsLevelGiftBought(level);
  Show("img_vip_remind", data_.CanBuyLevelGift(level));
  PushButton& button = Button("btn_gift_bag");
  button.SetEnabled(data_.CanBuyLevelGift(level));
  const bool reached = level <= VipData::GetRoleVipLevel();
  if (!bought) return button.SetCaption(Lang("Common", "CanPurchase"));
  if (reached) button.SetCaption(Lang("Common", "AlreadyPurchase"));
}

// The gift bag is bought at the tap, without a question: its price stands on the page beside the
// button, and the server's answer redraws the page.
void VipPage::OnClickBugGiftBag() { VipCtrl::SendFetchVipLevelRewardReq(vip_index_); }

// A privilege list may run longer than its panel: it scrolls, and a new one starts at its top.
void VipPage::DrawScrolledText(std::string_view scroll, std::string_view rich,
                               std::string_view markup, float size, Color color) {
  RichTextUtil::ParseRichText(Rich(rich), markup, size, color);
  Arrange(scroll);
  Scroll(scroll).JumpToTop();
}

void VipPage::OnClickVipCard(const VipCardRow& card) {
  card_ = card;
  DrawScrolledText("scroll_desc_2", "rich_card_desc",
                   AsMarkup(data_.GetVipLevelDesribe(card.min_vip_level).value_or("")),
                   kCardDescFont, COLOR3B::DARK_BROWN);
  card_level_->SetNumber(card.min_vip_level);
  card_grants_->SetNumber(card.min_vip_level);
  for (const auto& [node, picture] : kCardPictures) {
    Image(node).SetPicture(ResPath::GetVipResPath(Format("%s%d", picture, card.card_type)));
  }
}

void VipPage::OnClickOpenVip() {
  if (!card_) return;
  const int card_type = card_->card_type;
  const auto buy = [card_type] { VipCtrl::SendBuyVipTimeCard(card_type); };
  if (RoleData::Instance().GetRoleInfo().gold < card_->price) return buy();
  UntilClose() +=
      Alert::Ask({.text = Lang("Vip", "VipOpenTips", card_->price, card_->name), .on_ok = buy});
}

void VipPage::OnClickReturnVip() {
  Show("layout_vip_view1", false);
  Show("layout_vip_view2", true);
}

}  // namespace corvanth
