/*
 * Builds the race's skill buttons and phase label on two HUD panels and keeps them in step with
 * PaoKuData. Init clears any earlier bar, builds the nodes and draws once from the data already
 * held; later messages redraw through the two flush methods. The handles double as the built or
 * not built state, so flushing without a bar is harmless. A click reads the own-race status before
 * it asks the server for a cast.
 */
#include "features/events/paoku/pao_ku_skill_bar.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/events/paoku/pao_ku_data.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_multi_layout.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/theme.h"
#include "world/actors/main_role.h"
#include "world/fight/fight_ctrl.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr Size kBarSize{268, 268};
constexpr float kBarBottom = 10;
constexpr int kBarZOrder = 10;
constexpr Size kButtonSize{90, 90};
// Half of kButtonSize, so each picture sits in the middle of its button.
constexpr Vec2 kButtonCentre{45, 45};
// Init puts this one icon on every button, so the buttons differ by place and not by picture.
constexpr int kSwordSkillIcon = 980;
constexpr int kSpecialSkill = 1;
// Three buttons stand apart; four follow an arc of radius 200 about a point 50 in from the
// bar's bottom right corner, at 6, 34, 62 and 90 degrees, cut to hundredths.
constexpr std::array<Vec2, PaoKuSkillBar::kSkillCount> kButtonPositions = {{{-30, 210},
                                                                            {40, 300},
                                                                            {163, 105},
                                                                            {19.09F, 70.9F},
                                                                            {52.19F, 161.83F},
                                                                            {124.1F, 226.58F},
                                                                            {218, 250}}};
// The phase stands at the top of the screen, below all three of the HUD's icon rows.
constexpr float kPhaseBelowTop = 290;

}  // namespace

void PaoKuSkillBar::Init() {
  // Opening twice thus rebuilds the bar instead of stacking a second one. It also leaves the
  // handles empty if the HUD check below returns early, and IsBuilt then reports false.
  DestroyPaoKuSkillBar();
  const float width = HandleRenderUnit().GetWidth();
  HudPanel bar = Hud::AddPanel(
      {.size = kBarSize, .position = {width, kBarBottom}, .anchor = {1, 0}, .z_order = kBarZOrder});
  HudPanel words = Hud::AddPanel({.anchor = {0, 0}});
  if (bar.layout == nullptr || words.layout == nullptr) return;
  panels_ += std::move(bar.token);
  panels_ += std::move(words.token);
  MainuiMultiLayout& layout = *bar.layout;
  layout.SetScale(SKILL_BTN_SCALE);
  layout_ = layout;
  for (int i = 0; i < kSkillCount; ++i) {
    auto button = std::make_unique<PushButton>();
    button->SetName(Format("btn_paoku_skill_%d", i));
    button->SetContentSize(kButtonSize);
    button->SetPosition(kButtonPositions[i]);
    for (const std::string& picture :
         {ResPath::GetSkillIcon("skill_bg"), ResPath::GetSkillIcon(kSwordSkillIcon),
          ResPath::GetSkillIcon("common_light")}) {
      button->Add<Sprite>(picture).SetPosition(kButtonCentre);
    }
    // The index i has to mean the same skill in three places: the slot in buttons_, the position
    // in the server's flag list and the skill index sent with the cast. Reordering
    // kButtonPositions moves buttons on screen without touching that link.
    button->SetOnClick([this, i] { OnClickSkill(i); });
    buttons_[i] = layout.TextureLayout().AddChild(std::move(button));
  }
  phase_ = words.layout->TextLayout().Add<Label>("", Theme::Font("toast_state"));
  phase_->SetName("lbl_paoku_phase");
  phase_->SetPosition({width / 2, HandleRenderUnit().GetHeight() - kPhaseBelowTop});
  // Messages may have arrived before the bar was opened, so both parts are drawn now from the
  // stored data.
  FlushSkillState();
  FlushPhase();
}

void PaoKuSkillBar::DestroyPaoKuSkillBar() {
  panels_.Clear();
  layout_ = {};
  phase_ = {};
  buttons_ = {};
}

// Without a list of held skills the buttons keep the look they had.
void PaoKuSkillBar::FlushSkillState() {
  const std::optional<std::vector<int>>& flags = data_.GetSkillList();
  if (!flags || flags->empty()) return;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    PushButton* button = buttons_[i].Get();
    if (button == nullptr) continue;
    // Buttons beyond the end of the list count as not held. With flags {1, 0, 1}, buttons 0 and 2
    // are lit, while 1 and 3 to 6 are grey and disabled.
    const bool held = i < flags->size() && (*flags)[i] > 0;
    button->SetGray(!held);
    button->SetEnabled(held);
  }
}

void PaoKuSkillBar::FlushPhase() {
  if (!phase_) return;
  const int phase = data_.GetYujianQiumingshanPhase().activity_phase;
  // The inner lookup names the phase and the outer text wraps it: phase 1 reads "Phase1" and
  // passes the result into "Phase".
  phase_->Set(Lang("PaoKu", "Phase", Lang("PaoKu", Format("Phase%d", phase))));
}

void PaoKuSkillBar::OnClickSkill(int skill_index) const {
  // The test is on the player's own status, not the race's phase, so a running race alone does not
  // allow a cast.
  if (data_.paoku_state() != PaoKuData::kStateFlying) {
    return SysMsgCtrl::ErrorRemind(Lang("PaoKu", "SkillTip1"));
  }
  // The cast goes first: nothing is cast once the leap has begun.
  FightCtrl::SendPerformSkillReq(skill_index, {0, 0}, kSpecialSkill, 0);
  Scene& scene = Scene::Instance();
  if (scene.HasMainRole()) scene.GetMainRole().JumpInDistance(COMMON_CONSTS::JUMPING_MAX_DISTANCE);
}

}  // namespace corvanth
