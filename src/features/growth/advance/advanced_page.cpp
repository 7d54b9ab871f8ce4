/*
 * Runs the tab of one upgrade line: it draws the line's level, attributes, skills, pills and
 * upgrade items, and feeds those items to the server one request at a time. LoadCallBack places
 * the nodes and connects the signals, each showing resets the tab for `type_`, and redraws go
 * through Flush to FlushAdvancedView, which reads everything afresh from `data_`. The one-key loop
 * is a chain of delay timers that shares its noted level and timer handle with the start and stop
 * methods. Requests change nothing here by themselves; a new level or worn image shows once
 * `data_` holds it.
 */
#include "features/growth/advance/advanced_page.h"

#include <cmath>

#include "base/format.h"
#include "base/text.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/common/attr_list.h"
#include "features/common/items/select_base_cell.h"
#include "features/common/model_animate.h"
#include "features/growth/advance/advanced_ctrl.h"
#include "features/growth/mount_lines/mount_ling_chong_data.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/item_config.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

namespace Upgrade = ADVANCED_UPGRADE_TYPE;

constexpr std::string_view kModule = "Advanced";
constexpr double kFrameInterval = 0.15;
constexpr double kBarFillSeconds = 2;
constexpr int kBarTailEffect = 3047;
constexpr int kLevelUpEffect = 10515;
constexpr Vec2 kLevelUpOffset{60, 0};
// The bar counts in percent, so this is a full bar.
constexpr double kFull = 100;
constexpr double kBobSeconds = 1.5;
constexpr float kBobHeight = 8;
constexpr Vec2 kFloatOffset{220, 20};
constexpr double kFloatSeconds = 0.8;

// Help texts and the looks window's tab, by ADVANCED_UPGRADE_TYPE.
struct LineWords {
  std::string_view tip_body;
  std::string_view tip_top;
  int appearance_tab;
};
// Looked up by `type_` through At, so the rows must keep the order of the ADVANCED_UPGRADE_TYPE
// values. A type without a row makes the help and looks buttons do nothing.
constexpr LineWords kLineWords[] = {
    {"WingTipBody", "WingTipTop", TabIndex::appearance_wing},
    {"FaBaoTipBody", "FaBaoTipTop", TabIndex::appearance_fabao},
    {"ShengBingTipBody", "ShengBingTipTop", TabIndex::appearance_shenbing},
    {"LingGongTipBody", "LingGongTipTop", TabIndex::appearance_linggong},
};

// Callers also pass 0, the id CellItem gives for a cell without an item. That must count as none
// in stock, because the loop takes a count above zero as proof that the cell has a row in
// `items_`.
int64_t BagCount(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

// An id without a configuration gives an empty name, so the label shows its prompt alone.
std::string ItemName(int item_id) {
  const ItemConfig* config = ItemCatalogue::GetItemConfig(item_id);
  return config ? config->name : std::string();
}

// The x and y offsets of "scale|x|y"; 0 where absent.
Vec2 OffsetOf(const UpgradeImageRow* row) {
  const std::vector<std::string> parts =
      row ? Split(row->scale_x_y, "|") : std::vector<std::string>{};
  // "1|10|-5" gives (10, -5) and "1|10" gives (10, 0). A missing row or a part that is no number
  // reads as 0 too, and the scale in front is not used.
  const auto part = [&](size_t index) {
    return index < parts.size() ? static_cast<float>(ParseNumber(parts[index]).value_or(0)) : 0.0F;
  };
  return {part(1), part(2)};
}

}  // namespace

// ---- Building ----

void RoleAdvancedPage::LoadCallBack() {
  // This path only serves until ShowAdvancedCallBack sets the one of the line being shown.
  advanced_display_ = Place<ModelAnimate>("ph_eqeffect", ResPath::GetShowChibangAnimPath);
  advanced_display_->SetFrameInterval(kFrameInterval);
  // Layout names count from 1 while the arrays count from 0: index 0 is ph_advanced_skill_item_1.
  // The pill and item places follow the same rule.
  for (size_t place = 0; place < skill_items_.size(); ++place) {
    skill_items_[place] =
        Place<RoleAdvancedSkillItem>(Format("ph_advanced_skill_item_%d", place + 1));
  }
  for (size_t place = 0; place < sx_dan_items_.size(); ++place) {
    sx_dan_items_[place] = Place<RoleAdvancedSXDanItem>(Format("ph_shuxingdan_pos_%d", place + 1));
  }
  // The callback keeps the cell's index and not an item, so it stays right when a later showing
  // fills `items_` anew.
  for (int cell = 0; cell < AdvancedData::kItemPlaces; ++cell) {
    Handle<SelectBaseCell>& slot = consume_items_[static_cast<size_t>(cell)];
    slot = Place<SelectBaseCell>(Format("ph_consume_item_pos_%d", cell + 1));
    // A tap on the picked cell shows its item instead.
    slot->SetClickCallBack([this, cell](SelectBaseCell&) { SetConsumeItemSelect(cell); });
  }
  role_advanced_zl_num_ = Place<NumberBar>("ph_zhandouli_num", ResPath::GetCommon("num_107_"));
  attributes_ = Place<AttrList>("layout_role_advanced_attri");
  prog_upstar_progress_ = Place<ProgressBar>("prog_upstar_progress");
  prog_upstar_progress_->SetTotalTime(kBarFillSeconds);
  prog_upstar_progress_->SetTailEffect(kBarTailEffect);
  OnClick("btn_role_advanced_upstar", [this] { OnRoleAdvancedUpstar(); });
  OnClick("btm_open_image_view", [this] { OnOpenImageView(); });
  OnClick("btn_role_advanced_tips", [this] { OnClickBtnRoleAdvancedTip(); });
  OnClick("btn_use_image", [this] { OnClickRoleAdvancedUseImage(); });
  ShowLoopTitle(false);
  UntilRelease() += data_.info.Follow(*this);
  UntilRelease() += ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange& change) {
    OnItemDataChange(change.item_id, change.old_num, change.new_num);
  });
  // Showing another line's tab stops this one's loop.
  UntilRelease() += AdvancedCtrl::Instance().line_shown.Connect([this](int shown) {
    // This page's own signal from ShowIndexCallBack arrives here as well; the comparison lets it
    // pass, and ShowAdvancedCallBack does its own stop.
    if (shown != type_) StopRoleAdvancedUpstar();
  });
}

// The signal goes out before the reset, so a loop on another line's tab has ended by the time this
// one is set up.
void RoleAdvancedPage::ShowIndexCallBack() {
  AdvancedCtrl::Instance().line_shown.Emit(type_);
  ShowAdvancedCallBack();
}

// Sets what depends on the line alone: picture, name, item cells and pick. Whatever depends on
// level or stock is left to the redraw that it asks for at the end.
void RoleAdvancedPage::ShowAdvancedCallBack() {
  // Forgetting the level makes the next redraw only note it, so a rise since the last showing
  // plays no effect.
  old_upgrade_level_.reset();
  const UpgradeImageRow* image = data_.GetAdvancedImageListByType(type_);
  if (const AdvancedUpgradeParam* param = AdvancedData::GetAdvancedParamByType(type_)) {
    advanced_display_->SetPathFunc(param->path);
  }
  advanced_display_->SetAnimPosition(OffsetOf(image));
  // Without this, showing the tab again would stack another endless bob on the same node.
  advanced_display_->StopAllActions();
  if (type_ == Upgrade::UPGRADE_TYPE_LINGGONG) {
    // A jump with no displacement ends where it began, so repeating it forever does not drift.
    advanced_display_->RunAction(
        actions::RepeatForever(actions::JumpBy(kBobSeconds, {}, kBobHeight)));
  }
  // The weapon line shows one fixed weapon in the main role's form; the others show their table
  // image, or 0 when the line has no image row.
  const int shown = type_ == Upgrade::UPGRADE_TYPE_SHENBING
                        ? AdvancedData::GetFashionWuqiResId(AdvancedData::kShownWeapon)
                        : (image ? image->appe_image_id : 0);
  advanced_display_->Show(shown);
  Image("img_advanced_name")
      .SetPicture(ResPath::GetAdvancedResPath(Format("advanced_name_%d", type_ + 1)));

  // From the last cell to the first, so that the lowest one in stock ends up picked.
  items_ = data_.GetBaseImageUpgradeItem(type_);
  std::optional<int> stocked;
  for (int cell = AdvancedData::kItemPlaces - 1; cell >= 0; --cell) {
    // A line with fewer items than cells gives the remaining cells no new data.
    if (static_cast<size_t>(cell) >= items_.size()) continue;
    consume_items_[static_cast<size_t>(cell)]->SetData(
        {.item_id = items_[static_cast<size_t>(cell)].item_id, .num = 1, .is_bind = 0});
    if (BagCount(CellItem(cell)) > 0) stocked = cell;
  }
  // With nothing in stock the first cell is picked, so after a showing there is always a pick for
  // the one-key button to work on.
  SetConsumeItemSelect(stocked.value_or(0));
  prog_upstar_progress_->SetPercent(0);
  StopRoleAdvancedUpstar();
  // On the next frame, once the tab's nodes stand where the layout puts them: the pill badges'
  // jumps start from there.
  Flush();
}

// Gives 0 for a cell past the end of the line's item list, which lets callers walk all the cells
// without checking the list's length.
int RoleAdvancedPage::CellItem(int cell) const {
  return cell >= 0 && static_cast<size_t>(cell) < items_.size()
             ? items_[static_cast<size_t>(cell)].item_id
             : 0;
}

// ---- Drawing ----

void RoleAdvancedPage::OnFlush(const FlushRequests& requests) {
  if (requests.All()) FlushAdvancedView();
}

// A line without a record shows as level 0 with no experience and nothing worn.
void RoleAdvancedPage::FlushAdvancedView() {
  const std::map<int, AdvancedSkill> skills = data_.GetAdvancedImageSkill(type_);
  // Skill ids and pill slots are taken as place numbers from 0. A place that the line has no entry
  // for keeps what it was last given.
  for (size_t place = 0; place < skill_items_.size(); ++place) {
    if (const auto found = skills.find(static_cast<int>(place)); found != skills.end()) {
      skill_items_[place]->SetData(found->second);
    }
  }
  const std::map<int, AdvancedPill> pills = data_.GetAdvancedSXDan(type_);
  for (size_t place = 0; place < sx_dan_items_.size(); ++place) {
    if (const auto found = pills.find(static_cast<int>(place)); found != pills.end()) {
      sx_dan_items_[place]->SetData(found->second);
    }
  }

  const int level = data_.GetImageLevel(type_);
  const UpgradeLevelRow* now = data_.GetAdvancedUplevelCfg(type_, level);
  const UpgradeLevelRow* next = data_.GetAdvancedUplevelCfg(type_, level + 1);
  // The table itself marks the end: were its last row level 10, level 10 would find no row 11 and
  // count as the last.
  const bool at_last = next == nullptr;
  FlushAttributes(now, next);

  const UpgradeImageRow* image = data_.GetAdvancedImageListByType(type_);
  const bool worn = image && data_.GetUseImageId(type_) == image->appe_image_id;
  Show("img_use_image_ing", worn);
  // At level 0 there is no image to put on yet, and a worn one shows its mark instead of the
  // button.
  Show("btn_use_image", level > 0 && !worn);
  for (int cell = 0; cell < AdvancedData::kItemPlaces; ++cell) {
    consume_items_[static_cast<size_t>(cell)]->SetRightBottomText(
        Format("%d", BagCount(CellItem(cell))));
  }
  Text("lbl_advanced_now_level").Set(Format("LV.%d", level));
  PlayLevelUpEffect(level);
  FlushProgress(now, at_last);
  Show("img_image_max_level", at_last);
  Button("btn_role_advanced_upstar").SetEnabled(!at_last);
  const UpgradeRecord* record = data_.GetUpgradeInfo(type_);
  // What is still to be earned for the next level: with 100 needed and 30 held, 70 is missing, and
  // the mark lights once the bag's items add up to 70 or more.
  const int64_t missing = now ? now->need_exp - (record ? record->uplevel_exp_val : 0) : 0;
  Show("img_advanced_upstar_remind", !at_last && data_.GetBagExp(type_) >= missing);
}

// Shown: this level's attributes plus the pills', times the pills' multiplier, floored.
void RoleAdvancedPage::FlushAttributes(const UpgradeLevelRow* now, const UpgradeLevelRow* next) {
  const Attribute current = CommonDataManager::GetAttributteByClass(now);
  const AdvancedExtraAttributes extra = data_.GetBaseFujiaAttriList(type_);
  // An attribute of 101 from the level and 4 from pills, at a multiplier of 1.5, comes to 157.5
  // and shows as 157.
  const Attribute shown = CommonDataManager::MulAttribute(
      CommonDataManager::AddAttributeAttr(current, extra.attributes), extra.multiplier);
  // The gain is taken between the bare level rows, without pills. At the last level the row is
  // compared with itself, which leaves no gain to show.
  const Attribute gain = CommonDataManager::LerpAttributeAttr(
      current, next ? CommonDataManager::GetAttributteByClass(next) : current);
  role_advanced_zl_num_->SetNumber(CommonDataManager::GetCapability(shown));
  attributes_->FlushAttrView(shown, CommonDataManager::AddAttributeAttr(shown, gain));
}

void RoleAdvancedPage::FlushProgress(const UpgradeLevelRow* now, bool at_last) {
  // A level without a row has no experience target either, so it gets the same full bar and dashes
  // as the last level.
  if (at_last || !now) {
    prog_upstar_progress_->SetPercent(kFull, true);
    Text("lbl_upstar_progress_num").Set("-- / --");
    // The loop's steps do not test for the last level themselves; this redraw is what ends the
    // loop there.
    if (at_last) StopRoleAdvancedUpstar();
    return;
  }
  const UpgradeRecord* record = data_.GetUpgradeInfo(type_);
  const int64_t have = record ? record->uplevel_exp_val : 0;
  Text("lbl_upstar_progress_num").Set(Format("%d/%d", have, now->need_exp));
  prog_upstar_progress_->SetPercent(MountLingChongData::GetProgressPercent(have, now->need_exp),
                                    true);
}

// The first redraw of a line only notes its level; a later higher one celebrates it.
void RoleAdvancedPage::PlayLevelUpEffect(int level) {
  // The new level is stored even when the method returns early. After 5 is noted, a redraw at 6
  // plays the effect, a second one at 6 does not, and a drop to 4 is noted silently.
  const std::optional<int> noted = std::exchange(old_upgrade_level_, level);
  if (!noted || level <= *noted) return;
  // One sprite beside the experience text, made on the first rise and played again on the next.
  if (!level_up_effect_) {
    // The sprite hangs on the text's parent because the text's position is given in that parent's
    // space.
    Node& text = GetNode("lbl_upstar_progress_num");
    AnimateSprite& effect = RenderUnit::CreateEffect(
        std::nullopt, *text.Parent(), {.position = text.Position() + kLevelUpOffset});
    effect.SetName("img_level_up_effect");
    level_up_effect_ = effect;
  }
  level_up_effect_->Play(ResPath::GetEffectAnimPath(kLevelUpEffect),
                         {.frame_interval = FrameTime::FbAddEff, .loops = 1});
}

// A new stack of an upgrade item, while this tab shows, is worth a redraw at once.
void RoleAdvancedPage::OnItemDataChange(int item_id, int64_t old_num, int64_t new_num) {
  // A stack going from 0 to 5 passes; 3 to 8, or 5 to 0, leaves the shown counts to the next
  // redraw.
  if (old_num != 0 || new_num <= 0 || item_id <= 0) return;
  // A hidden tab can skip this, since showing it again redraws it in full.
  if (Window().GetShowIndex() != Index()) return;
  const bool ours = std::ranges::any_of(
      items_, [item_id](const UpgradeItemRow& row) { return row.item_id == item_id; });
  if (ours) Flush();
}

// ---- Taps ----

void RoleAdvancedPage::MarkPicked(int cell) {
  picked_cell_ = cell;
  for (int other = 0; other < AdvancedData::kItemPlaces; ++other) {
    consume_items_[static_cast<size_t>(other)]->SetSelect(other == cell);
  }
}

// A running loop carries its cell inside the pending timer and would not notice a new pick, so
// picking stops it.
void RoleAdvancedPage::SetConsumeItemSelect(int cell) {
  MarkPicked(cell);
  Text("lbl_consume_item_text").Set(Lang(kModule, "UseConsumeItem") + ItemName(CellItem(cell)));
  StopRoleAdvancedUpstar();
}

void RoleAdvancedPage::OnOpenImageView() const {
  const LineWords* words = At(kLineWords, type_);
  if (words) FunOpen::Instance().OpenViewByName(GuideModuleName::Appearance, words->appearance_tab);
}

void RoleAdvancedPage::OnClickBtnRoleAdvancedTip() const {
  const LineWords* words = At(kLineWords, type_);
  if (words) DescTip::SetContent(Lang(kModule, words->tip_body), Lang(kModule, words->tip_top));
}

void RoleAdvancedPage::OnClickRoleAdvancedUseImage() const {
  const UpgradeImageRow* image = data_.GetAdvancedImageListByType(type_);
  if (!image) return;
  AdvancedCtrl::SendUpgradeReq(UPGRADE_REQ_TYPE::UPGRADE_REQ_TYPE_USE_IMAGE, type_,
                               image->appe_image_id);
}

// ---- The one-key loop ----

void RoleAdvancedPage::OnRoleAdvancedUpstar() {
  // One button both starts and stops the loop.
  if (picked_cell_ && !IsUpstarRunning()) return StartRoleAdvancedUpstar();
  StopRoleAdvancedUpstar();
}

void RoleAdvancedPage::StartRoleAdvancedUpstar() {
  if (!picked_cell_) return;
  // Only the picked cell counts at the start: if it is empty the player gets the notice, even with
  // other cells in stock. Moving on to another cell happens only inside a running loop.
  if (BagCount(CellItem(*picked_cell_)) <= 0) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "OneKeyNotItem"));
  }
  const int level = data_.GetImageLevel(type_);
  const UpgradeLevelRow* row = data_.GetAdvancedUplevelCfg(type_, level);
  // Without a level row there is no pace to run at, so the loop does not start.
  if (!row) return;
  const double interval = MountLingChongData::GetOneKeyInterval(row->howlong_per);
  // Must be noted before the first step, which would otherwise see a changed level and pause
  // instead of sending.
  advanced_one_key_upstar_level_ = level;
  ShowLoopTitle(true);
  // The first step runs at once; the interval only separates the ones after it.
  OneKeyRoleAdvancedUpstar(*picked_cell_, interval);
}

// Each step re-arms the one timer and never waits for the server. A level rise holds the loop
// for a second; an item that runs out hands over to the first cell still in stock.
void RoleAdvancedPage::OneKeyRoleAdvancedUpstar(int cell, double interval) {
  advanced_one_key_upstar_.Reset();
  // `seconds` is the wait for the next step alone, while `interval` is handed on unchanged, so a
  // pause after a level rise does not slow the later steps.
  const auto again = [this, interval](int next_cell, double seconds) {
    advanced_one_key_upstar_ = GlobalTimerQuest::AddDelayTimer(
        [this, next_cell, interval] { OneKeyRoleAdvancedUpstar(next_cell, interval); }, seconds);
  };
  const int level = data_.GetImageLevel(type_);
  // If 4 was noted and the level is now 5, this step sends nothing and notes 5; the next step
  // finds them equal and goes on.
  if (level != advanced_one_key_upstar_level_) {
    advanced_one_key_upstar_level_ = level;
    return again(cell, kLevelUpPause);
  }
  if (BagCount(CellItem(cell)) <= 0) {
    std::optional<int> stocked;
    for (int other = 0; other < AdvancedData::kItemPlaces && !stocked; ++other) {
      if (BagCount(CellItem(other)) > 0) stocked = other;
    }
    if (!stocked) return StopRoleAdvancedUpstar();
    // Moving the pick here must not stop the loop that moves it; the text stays as it was.
    cell = *stocked;
    MarkPicked(cell);
  }
  // Refers to the row of the cell as it stands after a possible switch, so the floating number and
  // the request name the same item.
  const UpgradeItemRow& item = items_[static_cast<size_t>(cell)];
  SysMsgCtrl::FloatingText(GetNode("prog_upstar_progress"), Format("%d", item.add_exp),
                           kFloatOffset, kFloatSeconds);
  AdvancedCtrl::SendUpgradeReq(UPGRADE_REQ_TYPE::UPGRADE_REQ_TYPE_UPLEVEL, type_, item.item_id);
  again(cell, interval);
}

// May be called whether or not the loop runs; callers use it as a plain reset.
void RoleAdvancedPage::StopRoleAdvancedUpstar() {
  advanced_one_key_upstar_.Reset();
  advanced_one_key_upstar_level_ = kLoopStopped;
  // `attributes_` is placed in LoadCallBack, so it stands for a built tab; before that the
  // button's caption is left alone.
  if (attributes_) ShowLoopTitle(false);
}

void RoleAdvancedPage::ShowLoopTitle(bool running) {
  // Entry 1 of the text list is the caption at rest, entry 2 the one while the loop runs.
  Button("btn_role_advanced_upstar").SetCaption(LangAt(kModule, "OneKeyBtnText", running ? 2 : 1));
}

}  // namespace corvanth
