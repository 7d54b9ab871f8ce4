/*
 * Runs the suit tab: one button per spirit type, the steps of the chosen suit, its skill icon and
 * the button that activates it. SelectSuit changes the pictures and then calls FlushSteps, which
 * fills the list and sets the button and the icon; a flush first settles the choice and the marks
 * of the suit in use, then does the same. The chosen suit is kept in zhulingsuit_select_ and is
 * separate from the one in use, which is read from EquipZhulingData.
 */
#include "features/growth/equip_zhuling/zhuling_suit_page.h"

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

using enum EQUIP_ZHULING_OPERA_TYPE;

constexpr int kActivateEffect = 58;
constexpr int kUsePictures = 2;

// Types count from 0 and the layout's nodes from 1: type 0 with "btn_suit" is "btn_suit_1".
std::string SuitNode(std::string_view node, int type) { return Format("%s_%d", node, type + 1); }

}  // namespace

void ZhulingSuitPage::LoadCallBack() {
  equip_zhuling_jhsx_list_ = Place<ListView<EquipZhuLingSuitItem>>("ph_suit_steps");
  // A step's height follows its number of lines, so the rows cannot share one height.
  equip_zhuling_jhsx_list_->SetVariableRows(true);
  for (int type = 0; type < EquipZhulingData::kSpiritTypes; ++type) {
    Button(SuitNode("btn_suit", type)).SetCaption(LangAt("EquipZhuling", "ZhulingTypeName", type));
    // The type is captured by value, because the loop variable is gone when the button is tapped.
    OnClick(SuitNode("btn_suit", type), [this, type] { SelectSuit(type); });
    Show(SuitNode("img_suit_select", type), false);
    for (int use = 1; use <= kUsePictures; ++use) {
      Show(Format("img_suit_use_%d_%d", type + 1, use), false);
    }
  }
  OnClick("btn_suit_activate", [this] { OnClickActivate(); });
  OnClick("img_suit_skill", [this] {
    if (!zhulingsuit_select_) return;
    // Measured at the tap, so the skill window gets the icon's present place on the screen.
    const Vec2 at = GetNode("img_suit_skill").BoundsOnScreen().Center();
    EquipZhulingCtrl::Instance().OpenSkillView(*zhulingsuit_select_, at);
  });
}

void ZhulingSuitPage::OnFlush(const FlushRequests& requests) {
  if (!requests.All() && !requests.Has(kSuitList)) return;
  SelectDefault();
  FlushSteps();
}

// Chooses type 0 the first time and leaves an existing choice alone. The marks follow the suit in
// use, whichever suit is being looked at.
void ZhulingSuitPage::SelectDefault() {
  if (!zhulingsuit_select_) SelectSuit(0);
  const std::optional<int> in_use = EquipZhulingData::Instance().GetEquipZhuLingSuitOpenIndex();
  if (!in_use) return;
  for (int type = 0; type < EquipZhulingData::kSpiritTypes; ++type) {
    for (int use = 1; use <= kUsePictures; ++use) {
      Show(Format("img_suit_use_%d_%d", type + 1, use), type == *in_use);
    }
  }
}

void ZhulingSuitPage::SelectSuit(int type) {
  // While nothing is chosen the empty optional equals no type, so the first call always goes
  // through.
  if (zhulingsuit_select_ == type) return;
  for (int other = 0; other < EquipZhulingData::kSpiritTypes; ++other) {
    Show(SuitNode("img_suit_select", other), other == type);
  }
  zhulingsuit_select_ = type;
  Image("img_suit_painting")
      .SetPicture(ResPath::GetBigPainting(Format("equip_zhuling_bg_%d", type + 2)));
  Image("img_suit_skill")
      .SetPicture(ResPath::GetEquipZhuling(Format("equip_zhuling_skill_%d", type)));
  FlushSteps();
}

void ZhulingSuitPage::FlushSteps() {
  if (!zhulingsuit_select_) return;
  const int type = *zhulingsuit_select_;
  const EquipZhulingData& data = EquipZhulingData::Instance();
  // -1 stands for no suit in use and matches no type, so the comparisons below need no further
  // check.
  const int in_use = data.GetEquipZhuLingSuitOpenIndex().value_or(-1);
  const std::optional<std::vector<ZhulingSuitStep>> steps = data.GetZhulingSuitList(type);
  std::vector<ZhulingSuitEntry> entries;
  for (const ZhulingSuitStep& step : steps.value_or(std::vector<ZhulingSuitStep>{})) {
    entries.push_back({.step = step, .in_use = type == in_use});
  }
  equip_zhuling_jhsx_list_->SetDataList(entries);
  equip_zhuling_jhsx_list_->JumpToIndex(1);
  bool skill_lit = false;
  if (!entries.empty()) {
    PushButton& activate = Button("btn_suit_activate");
    // A suit can be switched on once its first step is reached, and not again while it is in use.
    // The check on an empty list guards front().
    activate.SetEnabled(entries.front().step.Reached() && type != in_use);
    activate.SetCaption(LangAt("EquipZhuling", "ZhuLingSuitBtnText", type == in_use ? 2 : 1));
    for (const ZhulingSuitEntry& entry : entries) {
      // The icon is lit only by a reached skill step of the suit in use; otherwise it stays grey,
      // also when there are no steps.
      if (entry.step.is_open_skill && entry.step.Reached() && type == in_use) skill_lit = true;
    }
  }
  GetNode("img_suit_skill").SetGray(!skill_lit);
}

// The effect plays at once: it does not wait for the server's word.
void ZhulingSuitPage::OnClickActivate() {
  if (!zhulingsuit_select_) return;
  EquipZhulingCtrl::SendEquipZhuLingOperaReq(
      {.opera_type = EQUIP_ZHULING_OPERA_TYPE_ACT_SUIT, .param_1 = *zhulingsuit_select_});
  const AnimOptions once{.frame_interval = FrameTime::MountStand, .loops = 1};
  // The effect node is made on the first tap and played again on later ones.
  if (!jihuo_effect_state_) {
    Node& place = GetNode("img_suit_painting");
    jihuo_effect_state_ = RenderUnit::CreateEffect(std::nullopt, place);
  }
  jihuo_effect_state_->Play(ResPath::GetEffectAnimPath(kActivateEffect), once);
}

}  // namespace corvanth
