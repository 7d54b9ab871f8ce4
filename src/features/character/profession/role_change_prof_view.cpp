/*
 * Lets the player look through the four professions and ask to change to one. The chosen number,
 * prof_index_, drives everything: opening picks one, a tap on the list replaces it, and each flush
 * redraws the pictures, texts and animated figure from it. Confirming asks first, then sends the
 * profession with the sex its showcase row names, and closes without waiting for the server's
 * answer.
 */
#include "features/character/profession/role_change_prof_view.h"

#include <array>

#include "base/random.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "features/character/profession/role_change_prof_ctrl.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

using namespace GameEnum;

// Sizes the showcase table and bounds both the clamp and the opening pick; the list in OnFlush
// names its professions one by one and has to agree with it.
constexpr int kProfessions = 4;

// Each profession's showcase and where its figure stands against the placeholder's foot.
struct Showcase {
  int sex = MALE;
  int effect_id = 0;
  Vec2 offset;
};

// Rows stand in profession order, profession 1 at index 0. The sex here is more than display: it
// is what the change request sends.
constexpr std::array<Showcase, kProfessions> kShowcases = {{{MALE, 20000, {0, -90}},
                                                            {FEMALE, 20001, {20, 5}},
                                                            {FEMALE, 20002, {15, 15}},
                                                            {MALE, 20003, {20, -10}}}};
constexpr float kShowcaseScale = 0.85F;
constexpr int kShowcaseZOrder = 20;

// The chosen entry's ring turns about its head; the arrows either side sway toward it and back.
constexpr int kSelectEffect = 18;
constexpr float kSelectEffectScale = 0.8F;
constexpr int kSelectEffectZOrder = 99;
constexpr float kArrowReach = 66;
constexpr float kArrowSway = 5;
constexpr double kArrowSeconds = 0.7;

// Clamping keeps the index inside the table: 0 gives the first row and 7 the fourth.
const Showcase& ShowcaseOf(int base_prof) {
  return kShowcases[static_cast<size_t>(std::clamp(base_prof, 1, kProfessions) - 1)];
}

int SexOf(int base_prof) { return ShowcaseOf(base_prof).sex; }

std::string ProfPicture(std::string_view pattern, int base_prof) {
  return ResPath::GetRoleCreate(Format(pattern, base_prof));
}

// `side` is -1 for left and 1 for right, and the sway takes the opposite sign so that both arrows
// move inward first. The left one goes from -66 to -61 and back, the right one from 66 to 61, in
// 1.4 seconds a round. The two moves cancel out, so repeating them causes no drift.
void AddSwayingArrow(Node& ring, std::string_view picture, float side) {
  using namespace actions;
  Sprite& arrow = ring.Add<Sprite>(ResPath::GetRoleCreate(picture));
  arrow.SetName(picture);
  arrow.SetPosition({side * kArrowReach, 0});
  const float sway = -side * kArrowSway;
  arrow.RunAction(RepeatForever(
      Sequence({MoveBy(kArrowSeconds, {sway, 0}), MoveBy(kArrowSeconds, {-sway, 0})})));
}

}  // namespace

void ProfessionItem::OnFlush() {
  const int base_prof = GetData();
  Text("lbl_name").Set(LangAt("Common", "ProfName", base_prof));
  Show("img_now_role_prof", base_prof == RoleData::BaseProf());
  // Fresh data needs the selection pictures redrawn too, as their names contain the profession
  // number: entry 2 shows head2_1 when selected and head2 otherwise.
  OnSelectChange(IsSelect());
}

// The entry's head picture is named img_head rather than img_role_prof: the window's own
// profession picture bears that name, and a search by name from the window would find the first
// entry's head in its place.
void ProfessionItem::OnSelectChange(bool selected) {
  Image("img_head").SetPicture(ProfPicture(selected ? "head%d_1" : "head%d", GetData()));
  Image("img_bg").SetPicture(
      ResPath::GetRoleCreate(selected ? "toggle_role_select" : "toggle_role_normal"));
}

Node* ProfessionItem::CreateSelectEffect() {
  // Beside the head, not in it: the head's own picture takes its children's place.
  AnimateSprite& ring =
      RenderUnit::CreateEffect(kSelectEffect, *this,
                               {.position = GetNode("img_head").BoundsInParent().Center(),
                                .z_order = kSelectEffectZOrder,
                                .frame_interval = FrameTime::JobSelectEffect});
  ring.SetName("effect_select");
  ring.SetScale(kSelectEffectScale);
  AddSwayingArrow(ring, "select_left", -1);
  AddSwayingArrow(ring, "select_right", 1);
  return &ring;
}

RoleChangeProfView::RoleChangeProfView()
    : XuiBaseView({.title = Lang("CampChange", "ProfTitle"),
                   .config_tab = {{"role_change_ui_cfg", 1}},
                   .texture_path_list = {"res/xui/role_create.png"}}) {}

void RoleChangeProfView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, or they would add a second figure, list and set of handlers.
  if (loaded_times > 1) return;
  MakeShowcase();
  items_ = Place<ListView<ProfessionItem>>("ph_role_prof");
  items_->SetSelectCallBack([this](int base_prof, int) {
    // The new choice is stored before the comparison, and only a real change flushes. OnFlush
    // itself calls SetSelected, so if that reports back here, the equal value ends the round
    // instead of starting another flush.
    if (std::exchange(prof_index_, base_prof) != base_prof) Flush();
  });
  OnClick("btn_confirm", [this] { ConfirmChangeProf(); });
}

void RoleChangeProfView::MakeShowcase() {
  Node& stand = GetNode("ph_role_pos");
  // The figure is a sibling of the placeholder, so the placeholder's bounds in its parent can
  // serve directly as the figure's position.
  showcase_ = &stand.Parent()->Add<AnimateSprite>();
  showcase_->SetName("showcase");
  showcase_->SetScale(kShowcaseScale);
  showcase_->SetZOrder(kShowcaseZOrder);
  // Remembered before any offset is applied. PlaceShowcase adds to this fixed point each time;
  // adding to the current position would push the glow further with every choice.
  aura_home_ = GetNode("img_aura").Position();
  // Placing waits for the animation's start event rather than happening when OnFlush asks for a
  // new one.
  UntilRelease() += showcase_->Events().Connect([this](AnimateEventType event, int) {
    if (event == AnimateEventType::Start) PlaceShowcase();
  });
}

void RoleChangeProfView::PlaceShowcase() {
  const Rect stand = GetNode("ph_role_pos").BoundsInParent();
  const Vec2 offset = ShowcaseOf(prof_index_).offset;
  // Centre across and lower edge, plus the offset: a placeholder centred at x 100 with its foot at
  // y 50 puts profession 2 at (120, 55).
  showcase_->SetPosition(Vec2{stand.Center().x, stand.y} + offset);
  // The glow and its circle stay under the figure's feet.
  GetNode("img_aura").SetPosition(aura_home_ + offset);
}

void RoleChangeProfView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Picks a profession other than the role's own, so the window opens with something to confirm.
// Steps of 1 to 3 round a ring of four cannot return to the start: profession 3 with step 2 gives
// (2 + 2) mod 4 = 0, hence profession 1.
void RoleChangeProfView::ShowIndexCallBack(int) {
  const int step = SharedRandom::Instance().Int(1, kProfessions - 1);
  prof_index_ = FloorMod(RoleData::BaseProf() - 1 + step, kProfessions) + 1;
}

void RoleChangeProfView::OnFlush(const FlushRequests&, int) {
  items_->SetDataList({ROLE_PROF_1, ROLE_PROF_2, ROLE_PROF_3, ROLE_PROF_4});
  // Selecting comes after the entries are set, since it refers to one of them.
  items_->SetSelected(prof_index_);
  Image("img_aura").SetPicture(ProfPicture("aura%d", prof_index_));
  Image("img_role_prof").SetPicture(ProfPicture("prof%d", prof_index_));
  Image("img_role_prof_1").SetPicture(ProfPicture("prof%d_des1", prof_index_));
  Image("img_role_prof_2").SetPicture(ProfPicture("prof%d_des2", prof_index_));
  Text("lbl_prof").Set(LangAt("Common", "ProfName", prof_index_));
  Text("lbl_story").Set(LangAt("Login", "ProfStory", prof_index_));
  Button("btn_confirm").SetEnabled(prof_index_ != RoleData::BaseProf());
  const AnimPath path = ResPath::GetEffectAnimPath(ShowcaseOf(prof_index_).effect_id);
  // A flush that leaves the profession unchanged lets the running animation go on instead of
  // restarting it.
  if (showcase_->Path() != path) {
    showcase_->Play(path, {.frame_interval = FrameTime::RoleCreateEffect});
  }
}

void RoleChangeProfView::ConfirmChangeProf() {
  // The profession is copied when the question is asked, so the one named in the text is the one
  // sent, even if prof_index_ changes before the answer.
  const auto send = [this, base_prof = prof_index_] {
    RoleChangeProfCtrl::SendChangeProf(base_prof, SexOf(base_prof));
    Close();
  };
  // The answer handler uses this window, so the question is held only until the window closes.
  UntilClose() +=
      Alert::Ask({.text = Lang("Common", "ChangeProf", LangAt("Common", "ProfName", prof_index_)),
                  .on_ok = send});
}

}  // namespace corvanth
