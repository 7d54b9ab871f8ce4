/*
 * Draws the baby tab and turns its taps into requests to the server. The selection, baby_type_ and
 * baby_id_, steers the drawing and the requests alike, while the figures are read afresh from
 * MarryBabyData at each redraw. LoadCallBack builds the controls before anything is drawn. The
 * automatic level-up is a loop through the server: a press sends one upgrade and notes a delay, a
 * successful result starts a timer, and the timer sends the next upgrade while baby_auto_up_ is
 * still set. A second press, a refusal, a new showing or the release clears that flag.
 */
#include "features/social/marriage/marry_baby_page.h"

#include <array>

#include "base/event_bus.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/growth/mount_lines/mount_lines_api.h"
#include "features/social/marriage/marry_baby_data.h"
#include "features/social/marriage/marry_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr int kFirstActivation = 1;  // The `condition` of a baby opened by levels or a card.
// A baby with this `condition` keeps the not-activated panel hidden.
constexpr int kNoPanelCondition = 2;
constexpr int kTypeGlowEffect = 97;
constexpr int kLevelUpGlowEffect = 3042;
constexpr int kBarTailEffect = 3047;
constexpr double kBarSeconds = 2;
constexpr double kGlowFrame = 0.15;
constexpr double kDisplayFrame = 0.15;
constexpr float kItemGlowScale = 1.7F;
// A selection floats no gain on its first redraw.
constexpr int kFreshSelection = 99999999;
constexpr float kSkillShownAngle = 0;
constexpr float kSkillHiddenAngle = -180;
constexpr int kMale = 1;
constexpr std::string_view kSkillNameColor = "df22e7";
constexpr std::string_view kSkillBoxBackground = "bg_141";
constexpr double kSkillBoxScale = 0.7;
// The skill box stands at the same screen point whichever skill was pressed.
constexpr double kSkillBoxX = 700;
constexpr double kSkillBoxY = 354;

bool IsMale() { return RoleData::Vo().sex == kMale; }

int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

std::string LevelLabel(int level, int needed) { return Format("%d/%d", level, needed); }

// Pairs the middle part of a label's name with the attribute it shows: "hp" fills lbl_hp_value and
// lbl_hp_add from maxhp. The names must match the layout, and the three loops over this table
// depend on it.
const std::array<std::pair<std::string_view, int64_t BabyAttrs::*>, 5>& AttrColumns() {
  static const std::array<std::pair<std::string_view, int64_t BabyAttrs::*>, 5> kColumns{{
      {"gongji", &BabyAttrs::gongji},
      {"hp", &BabyAttrs::maxhp},
      {"pojia", &BabyAttrs::pojia},
      {"fangyu", &BabyAttrs::fangyu},
      {"fafang", &BabyAttrs::fa_fangyu},
  }};
  return kColumns;
}

}  // namespace

// ---- The list item ----

void BabyListItemRender::CreateChild() {
  grade_ = &Place<NumberBar>("ph_item_grade", ResPath::GetCommon("num_130_"));
  glow_ = RenderUnit::CreateEffect(kTypeGlowEffect, GetNode("layout_item_glow"),
                                   {.frame_interval = kGlowFrame});
  glow_->SetScale(kItemGlowScale);
  // Hidden until OnFlush has asked CanActivateNow, as no data is bound yet.
  glow_->SetVisible(false);
}

void BabyListItemRender::OnFlush() {
  const BabyActiveRow& row = GetData();
  const BabyGradeInfo* baby = babies_.GetBabyListInfoByType(row.type, row.id);
  grade_->SetNumber(baby ? baby->grade : 0);
  Sprite& portrait = Image("img_item_head");
  portrait.SetPicture(ResPath::GetBabay(Format("baby_%d_%d", row.type, row.id)));
  const bool active = babies_.IsActive(row.type, row.id);
  portrait.SetGray(!active);
  Image("img_item_name").SetPicture(ResPath::GetBabay(Format("name_%d_%d", row.type, row.id)));
  // CanActivateNow refuses active babies, so the glow appears on gray portraits alone.
  glow_->SetVisible(babies_.CanActivateNow(row.type, row.id));
}

Node* BabyListItemRender::CreateSelectEffect() {
  // The mark is a node of the item's own layout, so nothing is created here; a layout without it
  // gives null.
  if (Node* own = FindNode("img_select")) return own;
  DebugLog("BaseRender:CreateSelectEffect fail");
  return nullptr;
}

// ---- The skill item ----

void BabySkillItemRender::OnFlush() {
  const BabySkillRow& row = GetData();
  Sprite& icon = Image("img_skill_icon");
  icon.SetPicture(ResPath::GetBabay(row.skill_image));
  Text("lbl_skill_name").Set(row.skill_name);
  // A list reuses its rows, so an item without a record would keep the open grade and the icon
  // of the baby it showed before; it shows the skill closed instead, as that baby has grown none.
  const BabyGradeInfo* baby = babies_.GetBabyListInfoByType(baby_type_, baby_id_);
  // Kept for OnTap, which compares it with the grade the skill needs.
  open_grade_ = baby ? baby->grade : 0;
  // The item's index counts from 1 and the flag's bits from 0: the first skill reads bit 0. The
  // table's skill rows must therefore stand in bit order.
  icon.SetGray(!baby || !bit::Flag(baby->skill_act_flag, GetIndex() - 1));
}

void BabySkillItemRender::OnTap() {
  const BabySkillRow& row = GetData();
  std::string body = row.skill_describe;
  // The hint goes by the grade, while the icon's gray goes by the server's flag. A skill needing
  // grade 5 shows the extra line at grade 4 and drops it at 5.
  if (open_grade_ < row.act_need_grade) {
    body += "\n\n" + Lang(kModule, "BabySkillTips", row.act_need_grade);
  }
  // The name is escaped because it sits inside a wordcolor tag, where markup characters in it
  // would be read as part of the tag.
  mount_lines::OpenTipBox(
      {.icon = ResPath::GetBabay(row.skill_image),
       .icon_scale = kSkillBoxScale,
       .icon_bg = ResPath::GetCommon(kSkillBoxBackground),
       .icon_bg_scale = kSkillBoxScale,
       .top_text = Format("{wordcolor;%s;%s}", kSkillNameColor, EscapeMarkup(row.skill_name)),
       .body_text = std::move(body),
       .x = kSkillBoxX,
       .y = kSkillBoxY});
}

// ---- Building ----

void MarryBabyPage::LoadCallBack() {
  // Set before BuildLists, which reads the type to fill the list and replaces the id of -1, no
  // baby, with the first row's.
  baby_type_ = 0;
  baby_id_ = -1;
  grade_ = &Place<NumberBar>("ph_baby_grade", ResPath::GetCommon("num_138_"));
  power_ = &Place<NumberBar>("ph_baby_power", ResPath::GetCommon("num_107_"));
  power_->SetNumber(0);
  bless_cell_ = &Place<BaseCell>("ph_bless_item");
  bless_cell_->SetCountPlate("left_cell");
  card_cell_ = &Place<BaseCell>("ph_card_item");
  levelup_glow_ = RenderUnit::CreateEffect(kLevelUpGlowEffect, GetNode("btn_baby_levelup"),
                                           {.frame_interval = kGlowFrame});
  switch_glow_ = RenderUnit::CreateEffect(kTypeGlowEffect, GetNode("btn_baby_interface"),
                                          {.frame_interval = kGlowFrame});
  display_ = &Place<ModelAnimate>("ph_baby_model", ResPath::GetShowBabyAnimPath);
  display_->SetFrameInterval(kDisplayFrame);
  bar_ = &Place<ProgressBar>("prog_baby_exp");
  bar_->SetTotalTime(kBarSeconds);
  bar_->SetTailEffect(kBarTailEffect);
  bar_->SetPercent(0);
  // Comes after the cells, glows, model and bar, because selecting the first baby draws into all
  // of them at once.
  BuildLists();
  OnClick("btn_baby_interface", [this] { OnClickInterfaceBaby(); });
  OnClick("btn_baby_huanhua", [this] { BabyHuanHuaHandler(); });
  OnClick("btn_babay_tips", [] {
    DescTip::SetContent(Lang(kModule, "BabyViewTips"), Lang(kModule, "BabyViewTitle"));
  });
  OnClick("btn_baby_levelup", [this] { OnClickBabyLevelUp(); });
  OnClick("layout_btn_skill", [this] { ToggleSkillPanel(); });
  // A card or a blessing item changes what the buttons offer.
  UntilRelease() += ItemData::Instance().NotifyAnyChange([this] { Flush(); });
}

void MarryBabyPage::BuildLists() {
  list_ = &Place<ListView<BabyListItemRender>>("ph_baby_list");
  list_->SetRowFactory([this] { return std::make_unique<BabyListItemRender>(babies_); });
  list_->SetSelectCallBack([this](const BabyActiveRow& row, int) { SelectBabyListCallBack(row); });
  // The arrow depends on the scroll position, so scrolling has to refresh it as well as new data.
  UntilRelease() += list_->Scrolled().Connect([this] { FlushMoreArrow(); });
  skills_ = &Place<ListView<BabySkillItemRender>>("ph_skill_list");
  skills_->SetRowFactory(
      [this] { return std::make_unique<BabySkillItemRender>(babies_, baby_type_, baby_id_); });
  // The skill item answers a tap in its own OnTap, so selecting one has nothing to do here.
  skills_->SetSelectCallBack([](const BabySkillRow&, int) {});
  // The list needs its data first: SelectFirst reads the row from it.
  FlushBabyList();
  SelectFirst(1);
}

// As a tap on the item would, before the list has drawn its rows.
void MarryBabyPage::SelectFirst(int index) {
  // The index counts from 1. A baby whose predecessor is not active has no row in the list, so the
  // data of the first row stands in; an empty list selects nothing.
  const BabyActiveRow* row = list_->GetData(index);
  if (!row) row = list_->GetData(1);
  if (!row) return;
  list_->SetSelected(index);
  SelectBabyListCallBack(*row);
}

// Every showing stops the level-up loop and asks for the babies again.
void MarryBabyPage::ShowIndexCallBack() {
  baby_auto_up_ = false;
  // The flag, the panel and the arrow's angle are set together, since ToggleSkillPanel starts from
  // the flag and would otherwise turn the wrong way.
  skill_shown_ = true;
  Show("layout_baby_skill", true);
  Image("img_flag").SetRotation(kSkillShownAngle);
  MarryCtrl::SendBabyOperaReq(BABY_REQ_TYPE::BABY_REQ_TYPE_ALL_INFO);
}

void MarryBabyPage::ReleaseCallBack() {
  // The timer's callback captures this page, so it is let go before the rest.
  baby_level_up_.Reset();
  baby_auto_up_ = false;
  old_baby_exp_.reset();
  levelup_glow_ = {};
  switch_glow_ = {};
}

// ---- Drawing ----

void MarryBabyPage::OnFlush(const FlushRequests&) {
  // The list is filled again because an activation may have added the next baby to it. The model
  // is left alone: it depends on the selection and is drawn when that changes.
  FlushBabyList();
  FlushBabyAttr();
  FlushBabySkillList();
}

void MarryBabyPage::FlushBabyList() {
  list_->SetDataList(babies_.GetBabyNewListCfg(baby_type_));
  Image("img_baby_flag")
      .SetPicture(ResPath::GetBabay(baby_type_ == 0 ? "word_baby1" : "word_baby2"));
  FlushMoreArrow();
}

void MarryBabyPage::FlushMoreArrow() { Show("img_change_page", !list_->IsAtEnd()); }

void MarryBabyPage::SelectBabyListCallBack(const BabyActiveRow& row) {
  // A row of the other type is ignored, since its id would be combined with the wrong baby_type_.
  if (row.type != baby_type_) return;
  baby_id_ = row.id;
  // Has to come before FlushBabyAttr, which compares the bless with it and then stores the real
  // one. Without it, going from a baby with 20 to one with 80 would float "+60".
  old_baby_exp_ = kFreshSelection;
  bar_->SetPercent(0);
  FlushBabyAttr();
  FlushBabyDisPlay();
  FlushBabySkillList();
}

void MarryBabyPage::FlushBabyAttr() {
  // Goes first because FlushGrade may end in FlushTopGrade, which replaces the caption set here
  // and disables the button again.
  FlushActivation();
  if (babies_.GetBabyListInfoByType(baby_type_, baby_id_)) FlushGrade();
}

void MarryBabyPage::FlushActivation() {
  const BabyNameRow* name = babies_.GetBabyNameCfg(baby_type_, baby_id_);
  if (name) Text("lbl_baby_name").Set(name->baby_name);
  const std::optional<int> ready_type = babies_.GetBabyTypeFlag();
  // With type 0 shown, a ready type of 1 lights the switch button and a ready type of 0 does not.
  switch_glow_->SetVisible(ready_type && *ready_type != baby_type_);
  // Before the flags arrive just the name and the switch glow are drawn; the rest would present
  // unloaded babies as not activated.
  if (!babies_.GetBabyListFlag(baby_type_)) return;
  const bool active = babies_.IsActive(baby_type_, baby_id_);
  Show("activate_flag", !active);
  Show("layout_baby_noactivate", !active);
  Show("layout_baby_activate", active);
  // Gives the button its starting state. SetLevelUpReady(false) below does not disable it, and the
  // not-activated branch may enable it again later.
  Button("btn_baby_levelup").SetEnabled(active);
  Show("btn_baby_huanhua", !active);
  SetLevelUpReady(false);
  // The two branches fill different texts and leave some untouched, so all three are emptied
  // first; otherwise a tip of the previous baby would stay.
  tip_.clear();
  tip_2_.clear();
  desc_.clear();
  active ? FlushActivated() : FlushNotActivated();
  Rich("rich_baby_tips").Set(tip_);
  Rich("rich_baby_tips_2").Set(tip_2_);
  Rich("rich_baby_desc").Set(desc_);
}

void MarryBabyPage::FlushActivated() {
  const int item = babies_.GetBabyOtherCfg().add_bless_item_id;
  bless_cell_->SetData({.item_id = item, .num = Held(item)});
  tip_2_ = Lang(kModule, "BabyJiHuoTips2");
  Text("lbl_baby_title").Set(Lang(kModule, "BabyAttrTitle1"));
  // The caption is taken from the flag, so a redraw in the middle of the loop keeps "Stop".
  Button("btn_baby_levelup").SetCaption(Lang(kModule, baby_auto_up_ ? "Stop" : "QualityUp"));
  // Overrides the hiding done in FlushActivation. With use id 103 the button is hidden for type 1,
  // id 3, and shown for the other active babies.
  Show("btn_baby_huanhua", babies_.GetBabyUseTypeId() != BabyKey{baby_type_, baby_id_});
}

void MarryBabyPage::FlushNotActivated() {
  Text("lbl_baby_title").Set(Lang(kModule, "BabyAttrTitle2"));
  Button("btn_baby_levelup").SetCaption(Lang("Common", "Activate"));
  const BabyActiveRow* row = babies_.GetBabyDescCfg(baby_type_, baby_id_);
  if (!row) return;
  // Replaces the visibility FlushActivation gave the panel a moment earlier.
  Show("layout_baby_noactivate", row->condition != kNoPanelCondition);
  row->condition == kFirstActivation ? FlushFirstOfType(*row) : FlushLaterBaby();
}

void MarryBabyPage::FlushFirstOfType(const BabyActiveRow& row) {
  const BabyActiveCardRow* card = babies_.GetBabyActiveCard(baby_type_);
  bool has_card = false;
  if (card) {
    const int64_t cards = Held(card->active_card_id);
    has_card = cards >= 1;
    card_cell_->SetData({.item_id = card->active_card_id});
    // The text may exceed its target: no card reads "0/1" in dark red, three read "3/1" in white.
    card_cell_->SetRightBottomText(Format("%d/1", cards),
                                   has_card ? COLOR3B::WHITE : COLOR3B::DARK_RED);
    tip_ = Lang(kModule, "BabyJiHuoTips4", row.condition_value, card->use_min_role_level);
  }
  const auto [own, lover] = babies_.GetMarryEquipLevel();
  // The pair holds the player's own level first, the labels go by sex. For a female player with 7
  // and a lover with 9, the man's label shows 9 and the woman's 7.
  const int man = IsMale() ? own : lover;
  const int woman = IsMale() ? lover : own;
  const auto level_label = [&](std::string_view name, int level) {
    Label& label = Text(name);
    label.Set(LevelLabel(level, row.condition_value));
    label.SetColor(level >= row.condition_value ? COLOR3B::DARK_GREEN : COLOR3B::DARK_RED);
  };
  level_label("lbl_man_level", man);
  level_label("lbl_girl_level", woman);
  // Either way is enough, as in CanActivateNow. The levels can open the button even when the type
  // has no card row.
  SetLevelUpReady(babies_.LevelsReach(row) || has_card);
}

void MarryBabyPage::FlushLaterBaby() {
  const BabyNameRow* before = babies_.GetBabyNameCfg(baby_type_, baby_id_ - 1);
  if (before) {
    desc_ = Lang(kModule, "BabyJiHuoTips", before->baby_name);
    tip_2_ = Lang(kModule, "BabyJiHuoTips3", before->baby_name);
  }
  // Follows the rule of CanActivateNow for later babies. Without a record of the predecessor the
  // button keeps the disabled state from FlushActivation.
  if (const BabyGradeInfo* info = babies_.GetBabyListInfoByType(baby_type_, baby_id_ - 1)) {
    SetLevelUpReady(info->grade == kBabyTopGrade);
  }
}

void MarryBabyPage::SetLevelUpReady(bool ready) {
  levelup_glow_->SetVisible(ready);
  Show("img_baby_remind", ready);
  // Ready can only enable the button. Disabling it on false would lock the level-up of an active
  // baby, for which FlushActivation also passes false.
  if (ready) Button("btn_baby_levelup").SetEnabled(true);
}

void MarryBabyPage::FlushGrade() {
  // The pointer is not tested here: FlushBabyAttr calls this only after finding the record.
  const BabyGradeInfo& baby = *babies_.GetBabyListInfoByType(baby_type_, baby_id_);
  grade_->SetNumber(baby.grade);
  const BabyGradeAttr current = babies_.GetBabyAttrCfg(baby_type_, baby_id_, baby.grade);
  const BabyAttrs skills = babies_.GetBabySkillAttrList(baby_type_, baby_id_, baby.grade);
  // A grade without a row carries -1 in its values, so the attribute panel is hidden before any of
  // them can be printed.
  if (!current.Exists()) {
    power_->SetNumber(0);
    Show("layout_baby_shuxing", false);
    return;
  }
  Show("layout_baby_shuxing", true);
  // The skills are added to attributes already raised by the love bonus and are not raised
  // themselves. The gain further down is measured against this same sum.
  const BabyAttrs shown = current.attrs + skills;
  for (const auto& [name, column] : AttrColumns()) {
    Text(Format("lbl_%s_value", name)).Set(Format("%d", shown.*column));
  }
  // Rated on every redraw, also for a grade whose attributes are all 0: a rating kept back for
  // such a grade would go on showing the power of the baby selected before.
  power_->SetNumber(MarryBabyData::Capability(current.attrs) + MarryBabyData::Capability(skills));
  bar_->SetPercent(MarryBabyData::BarPercent(baby.bless_value, current.bless_value), true);
  Text("lbl_baby_exp").Set(Format("%d/%d", baby.bless_value, current.bless_value));
  // From 40 to 60 floats "+20". When a new grade starts with a lower bless nothing floats, and the
  // lower value becomes the base for the next comparison.
  if (old_baby_exp_ && baby.bless_value > *old_baby_exp_) {
    SysMsgCtrl::FloatingText(GetNode("layout_baby_activate"),
                             Format("+%d", int64_t{baby.bless_value} - *old_baby_exp_));
  }
  old_baby_exp_ = baby.bless_value;

  // The top is recognised by the next grade having no row, not by comparing with kBabyTopGrade.
  const BabyGradeAttr next = babies_.GetBabyAttrCfg(baby_type_, baby_id_, baby.grade + 1);
  if (!next.Exists()) return FlushTopGrade();
  Show("img_jihuo_flag", false);
  // Includes skills that open at the next grade: 100 plus 20 from skills now, 130 plus 50 then,
  // gives a gain of 60.
  const BabyAttrs gain =
      (next.attrs + babies_.GetBabySkillAttrList(baby_type_, baby_id_, baby.grade + 1)) - shown;
  for (const auto& [name, column] : AttrColumns()) {
    Text(Format("lbl_%s_add", name)).Set(Format("%d", gain.*column));
  }
}

// Runs last and overwrites the bar, the bless text, the caption and the enabled state that were
// set earlier in the same redraw.
void MarryBabyPage::FlushTopGrade() {
  for (const auto& [name, column] : AttrColumns()) Text(Format("lbl_%s_add", name)).Set("0");
  bar_->SetPercent(MarryBabyData::kFullBar);
  Text("lbl_baby_exp").Set("max");
  PushButton& button = Button("btn_baby_levelup");
  button.SetCaption(Lang("Medal", "AlreadyMaxGrade"));
  button.SetEnabled(false);
  Show("img_jihuo_flag", true);
}

void MarryBabyPage::FlushBabyDisPlay() {
  const BabyNameRow* row = babies_.GetBabyNameCfg(baby_type_, baby_id_);
  if (!row) return;
  const std::vector<std::string> parts = Split(row->scale_x_y, "|");
  // The text holds scale, x and y in that order: "0.8|10|-20" gives scale 0.8 at (10, -20). A
  // missing part, or one that is not a number, reads as 0.
  const auto part = [&parts](size_t place) {
    return place < parts.size() ? std::atof(parts[place].c_str()) : 0.0;
  };
  display_->SetAnimPosition({static_cast<float>(part(1)), static_cast<float>(part(2))});
  display_->SetScale(static_cast<float>(part(0)));
  display_->Show(row->appe_image_id);
}

void MarryBabyPage::FlushBabySkillList() {
  skills_->SetDataList(babies_.GetBabySkillCfg(baby_type_, baby_id_));
  // Redraws pass through here too, so they also bring the skill list back to its top.
  skills_->JumpToTop();
}

// ---- Taps ----

void MarryBabyPage::OnClickInterfaceBaby() {
  // The type must change before the list is filled and a row selected: FlushBabyList reads it, and
  // SelectBabyListCallBack drops rows of another type.
  baby_type_ = baby_type_ == 1 ? 0 : 1;
  FlushBabyList();
  const BabyKey in_use = babies_.GetBabyUseTypeId();
  // Ids count from 0 and list positions from 1, so a following baby with id 2 is at position 3. If
  // the follower is of the other type, or there is none, the first row is chosen.
  SelectFirst(in_use.type == baby_type_ && in_use.id >= 0 ? in_use.id + 1 : 1);
}

// The plain rule leaves the title alone when the press turns the loop on, so it would read
// "Stop" only at the tab's next redraw; with no blessing item in the bag no request goes out, no
// redraw comes, and a button reading QualityUp would stop the loop at its next press. The title
// follows the flag at once instead.
void MarryBabyPage::OnClickBabyLevelUp() {
  // The same button activates a baby that is not active yet, so this is decided before the loop
  // flag is touched.
  if (!babies_.IsActive(baby_type_, baby_id_)) return ActivateBaby();
  if (baby_auto_up_) {
    baby_auto_up_ = false;
    Button("btn_baby_levelup").SetCaption(Lang(kModule, "QualityUp"));
    return;
  }
  // Set before the request goes out, because the result handler and the timer both act on this
  // flag.
  baby_auto_up_ = true;
  Button("btn_baby_levelup").SetCaption(Lang(kModule, "Stop"));
  AutoLevelUpBaby();
}

// The first baby of a type opens by both levels first; else by a card. With no card in the bag
// the rule would send a use of cell -1, which names no cell and is refused without a word, so the
// press would seem to do nothing; the get-item window offers the card instead.
void MarryBabyPage::ActivateBaby() {
  const BabyActiveRow* row = babies_.GetBabyDescCfg(baby_type_, baby_id_);
  if (!row) return;
  const auto activate = [this] {
    MarryCtrl::SendBabyOperaReq(BABY_REQ_TYPE::BABY_REQ_TYPE_ACTIVE_BABY, baby_type_, baby_id_);
  };
  // Later babies, and a first one whose levels suffice, go by request and spend no card here. Only
  // a first baby short of the levels goes on to look for one.
  if (row->condition != kFirstActivation || babies_.LevelsReach(*row)) return activate();
  const BabyActiveCardRow* card = babies_.GetBabyActiveCard(baby_type_);
  if (!card) return;
  const int index = ItemData::Instance().GetItemIndex(card->active_card_id);
  if (index < 0) {
    GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, card->active_card_id, 1);
    return;
  }
  BagCtrl::Instance().SendUseItem(index, 1);
}

// One blessing item for the baby selected now. Without one the quick-buy opens and the loop
// waits, its title still "Stop", for the next press.
void MarryBabyPage::AutoLevelUpBaby() {
  const BabyGradeInfo* baby = babies_.GetBabyListInfoByType(baby_type_, baby_id_);
  if (!baby) return;
  const int item = babies_.GetBabyOtherCfg().add_bless_item_id;
  if (Held(item) <= 0) {
    GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, item, 1);
    return;
  }
  MarryCtrl::SendBabyOperaReq(BABY_REQ_TYPE::BABY_REQ_TYPE_UPGRADE, baby_type_, baby_id_);
  // The wait is worked out from the grade at the time of sending and used when the result arrives.
  // A howlong_per of 5 gives 0.2 seconds.
  baby_up_time_ = babies_.StepDelay(baby_type_, baby_id_, baby->grade);
}

void MarryBabyPage::AutoBabyGradeUpOnce() {
  // The wait begins at the server's result, not at the request, so a slow reply lengthens the
  // step.
  baby_level_up_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        // Stopping the loop does not cancel a waiting timer; the flag is checked when it fires,
        // and a stopped loop sends nothing more.
        if (baby_auto_up_) AutoLevelUpBaby();
      },
      baby_up_time_);
}

// Only a refusal (0) of a running upgrade ends it and redraws; other results change nothing.
void MarryBabyPage::OnBabyUpgradeResult(int result) {
  if (result == 1) return AutoBabyGradeUpOnce();
  if (result != 0 || !baby_auto_up_) return;
  baby_auto_up_ = false;
  // The flag is already cleared, so this redraw turns the caption from "Stop" back to "QualityUp".
  Flush();
}

void MarryBabyPage::BabyHuanHuaHandler() {
  // Changes nothing locally: the button disappears at a redraw once the stored use id names this
  // baby.
  MarryCtrl::SendBabyOperaReq(BABY_REQ_TYPE::BABY_REQ_TYPE_CHANGE_BABY, baby_type_, baby_id_);
}

void MarryBabyPage::ToggleSkillPanel() {
  skill_shown_ = !skill_shown_;
  Show("layout_baby_skill", skill_shown_);
  Image("img_flag").SetRotation(skill_shown_ ? kSkillShownAngle : kSkillHiddenAngle);
}

}  // namespace corvanth
