/*
 * Draws the skill page, with thirteen skills for the chosen crystal, and the tip that shows one
 * skill and asks for its raise. A tap stores the skill in the shared page state, reads its level
 * and hands crystal, type and level to the tip. Neither view changes the model: the raise and the
 * save are requests, and the model's signal redraws the page, whose list in turn passes fresh
 * values to an open tip. Positions on the page count from 0, while skill types and the layout's
 * node names count from 1.
 */
#include "features/growth/meridian/lingshi/ling_shi_skill_page.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/meridian/lingshi/ling_shi_ctrl.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kPowerDigits = "res/xui/common/num_110_";
constexpr std::string_view kLevelDigits = "res/xui/common/num_110_";
constexpr float kLevelScale = 0.8F;

// The last position, 12, has a picture for each crystal, the others share theirs: position 12 of
// crystal 2 gives spc_skill_3, position 4 gives skill_4 for any crystal.
std::string SkillPicture(int position, int crystal) {
  return position == LingShiData::kSkillTypes - 1
             ? Format("res/xui/meridian/spc_skill_%d.png", crystal + 1)
             : Format("res/xui/meridian/skill_%d.png", position);
}

// The name written over the special skill of that crystal.
std::string SkillWordPicture(int crystal) {
  return Format("res/xui/meridian/skill_word_%d.png", crystal + 1);
}

}  // namespace

// ---- The tip ------------------------------------------------------------------------------------

MeridianLingShiSKillTipView::MeridianLingShiSKillTipView(const LingShiData& data)
    : XuiBaseView({.name = "MeridianLingShiSKillTipView",
                   .config_tab = {{"lingshi_ui_cfg", "layout_skill_tip"}},
                   .texture_path_list = {"res/xui/meridian.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

MeridianLingShiSKillTipView::~MeridianLingShiSKillTipView() = default;

void MeridianLingShiSKillTipView::SetData(int crystal_id, int skill_type, int skill_level) {
  crystal_id_ = crystal_id;
  skill_type_ = skill_type;
  skill_level_ = skill_level;
  // The values are stored first because both ways end in OnFlush, which reads them. A closed tip
  // is opened instead of flushed, as its cell is placed only on load, and ShowIndexCallBack then
  // draws it.
  if (IsOpen()) {
    Flush();
  } else {
    Open();
  }
}

void MeridianLingShiSKillTipView::LoadCallBack(int, int loaded_times) {
  // The cell and the click are set up on the first load only; a repeated load does not place them
  // again.
  if (loaded_times > 1) return;
  cell_ = Place<BaseCell>("ph_head_cell");
  OnClick("btn_skill_upgrade", [this] { OnClickUpgradeSkill(); });
}

void MeridianLingShiSKillTipView::ReleaseCallBack() { cell_ = {}; }

void MeridianLingShiSKillTipView::ShowIndexCallBack(int) { Flush(); }

void MeridianLingShiSKillTipView::OnFlush(const FlushRequests&, int) {
  // The current and the next level are two separate rows, and either may be missing. At level 10,
  // with no row for 11, the next description is blank.
  const ShuijingSkillRow* now =
      data_.GetSkillCfgByIdAndTypeAndLevel(crystal_id_, skill_type_, skill_level_);
  const ShuijingSkillRow* next =
      data_.GetSkillCfgByIdAndTypeAndLevel(crystal_id_, skill_type_, skill_level_ + 1);
  // Without a row no crystal level is asked for.
  const int need = now ? now->need_shuijing_level : 0;
  Text("label_cur_level").Set(Format("%d", skill_level_));
  Text("label_need_crystal_level").Set(Format("%d", need));
  Text("label_cur_attr").Set(now ? now->description : "");
  Text("label_next_attr").Set(next ? next->description : "");
  // Without a row there is no material to show: the previous skill's is cleared, not kept.
  cell_->SetData(now ? ItemDataWrapper{.item_id = now->stuff_id, .num = 1} : ItemDataWrapper{});
  Text("label_stuff_num")
      .Set(now ? Format("%d/%d", ItemData::Instance().GetItemNumInBagById(now->stuff_id),
                        now->stuff_num)
               : std::string());
  // A crystal that is not held counts as level 0. A need of 3 disables the button at crystal level
  // 2 and enables it at 3.
  Button("btn_skill_upgrade").SetEnabled(need <= data_.GetShuijingLevel(crystal_id_).value_or(0));
}

// Only the crystal and the type are sent, not the level. The tip keeps showing the old level until
// a page redraw calls SetData with the new one.
void MeridianLingShiSKillTipView::OnClickUpgradeSkill() {
  LingShiCtrl::SendModuleReq(ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_UPGRADE_SKILL,
                             crystal_id_, skill_type_);
}

// ---- The page -----------------------------------------------------------------------------------

void LingShiSkillPage::LoadCallBack() {
  // Set before the list is built, because that build already fills the list and passes this type
  // to an open tip.
  state_.skill_type = kSpecial;
  skill_level_ = 0;
  Button("btn_save_skill").SetEnabled(false);
  crystals_.Build(*this, Window());
  power_ = Place<NumberBar>("rich_crystal_skill_cap", kPowerDigits);
  // Crystal 0 matches the choice that a release resets to; the first redraw with a held crystal
  // puts its own word here.
  Image("img_skill_word").SetPicture(SkillWordPicture(0));
  for (int position = 0; position < LingShiData::kSkillTypes; ++position) {
    levels_[position] = Place<NumberBar>(Format("ph_skill_level_%d", position + 1), kLevelDigits,
                                         NumberBarGravity::Right);
    levels_[position]->SetScale(kLevelScale);
    // The position is captured by value, since the loop variable is gone by the time of a tap.
    OnClick(Format("layout_skill_%d", position + 1), [this, position] {
      // A cell has a record only once the server holds a level for the crystal; until then a tap
      // neither chooses it nor opens a tip on a crystal the role lacks.
      if (!data_.GetShuijingLevel(Crystal())) return;
      // Must run before the tip is shown: it sets skill_level_, which the next line passes on.
      OnsSelectSkillItemCallBack(position);
      tip_.SetData(Crystal(), position + 1, skill_level_);
    });
  }
  OnClick("btn_save_skill", [this] { OnSaveSkillBtn(); });
  OnClick("btn_tips_skill", [] {
    DescTip::SetContent(Lang("Meridian", "TipsTextSkill"), Lang("Meridian", "TipsTitleSkill"));
  });
  UntilRelease() += data_.changed.Connect([this] { Flush(); });
}

void LingShiSkillPage::ReleaseCallBack() {
  crystals_.Release();
  power_ = {};
  levels_ = {};
}

void LingShiSkillPage::OnFlush(const FlushRequests&) {
  // Comes first because it can change the chosen crystal that the skills are then drawn for.
  crystals_.FlushLingShiLeftView();
  FlushLingShiTab2View();
}

void LingShiSkillPage::OnsSelectSkillItemCallBack(int position) {
  // Position 12 is type 13. The stored type also decides which skill an open tip follows when
  // another crystal is chosen.
  state_.skill_type = position + 1;
  skill_level_ = data_.GetSkillLevelByIndexAndSkillType(Crystal(), state_.skill_type);
  // One pass over the thirteen frames shows the chosen one and hides the one chosen before, so the
  // old position need not be remembered.
  for (int other = 0; other < LingShiData::kSkillTypes; ++other) {
    Show(Format("img_skill_select_%d", other + 1), other == position);
  }
  Button("btn_save_skill")
      .SetEnabled(state_.skill_type == kSpecial && skill_level_ >= kLevelToSave);
}

bool LingShiSkillPage::SaveEnabled() const {
  const int special = data_.GetSkillLevelByIndexAndSkillType(Crystal(), kSpecial);
  // The row is looked up with the special skill's level but the chosen type. That is sound because
  // the result counts only when the chosen type is the special one.
  const ShuijingSkillRow* row =
      data_.GetSkillCfgByIdAndTypeAndLevel(Crystal(), state_.skill_type, special);
  return state_.skill_type == kSpecial && special > 0 && row && row->act_skill_id != 0;
}

// A skill is lit when its row exists and the skill it waits for stands at level 1 or more.
void LingShiSkillPage::FlushLingShiTab2View() {
  const int crystal = Crystal();
  // Until the server holds this crystal, the pictures and levels stay as they were.
  if (!data_.GetShuijingLevel(crystal)) return;
  for (const auto& [position, cell] : data_.GetCrystalSkillLevelByCrystalIndex(crystal)) {
    const ShuijingSkillRow* row =
        data_.GetSkillCfgByIdAndTypeAndLevel(crystal, cell.skill_type, cell.skill_level);
    // A need of 0 means the skill waits for no other. A row that names type 3 is lit once type 3
    // reaches level 1 on the same crystal.
    const bool lit =
        row && (row->need_act_skill_type == 0 ||
                data_.GetSkillLevelByIndexAndSkillType(crystal, row->need_act_skill_type) >= 1);
    auto& picture = Image(Format("img_skill_%d", position + 1));
    picture.SetPicture(SkillPicture(position, crystal));
    picture.SetGray(!lit);
    // The bar redraws only when the level differs from the one it shows.
    if (position >= 0 && position < LingShiData::kSkillTypes) {
      levels_[position]->SetNumber(cell.skill_level);
    }
  }
  Image("img_skill_word").SetPicture(SkillWordPicture(crystal));
  // Decided again at each redraw, as a new crystal or a raised level can change the answer without
  // a tap on a skill.
  Button("btn_save_skill").SetEnabled(SaveEnabled());
  power_->SetNumber(data_.GetSkillAttrCap(crystal));
}

// The skill in use changes in the model only when the server answers with a notice or a full info.
void LingShiSkillPage::OnSaveSkillBtn() {
  LingShiCtrl::SendModuleReq(ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_USE_SKILL, Crystal(),
                             state_.skill_type);
}

}  // namespace corvanth
