/*
 * Takes one tip at a time from its announcement to its landing. SetFunOpenName accepts, queues or
 * passes over a tip; closing the window starts the icon's flight, and EndFlight reports the tip as
 * done and accepts the next. tip_ stays set through the flight, after the window has closed, and
 * that is what marks the view as busy. The complete callback has to be set before the first tip,
 * as it is called without a check.
 */
#include "features/guidance/unlocks/fun_open_view.h"

#include "base/status.h"
#include "base/text.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "framework/global_config.h"
#include "player/skills/skill_data.h"
#include "player/unlock/fun_open.h"
#include "ui/render_unit.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr std::string_view kSkillPrefix = "skill_type#skill_";
constexpr double kLeastShownSeconds = 1;
constexpr double kFlySeconds = 0.7;
constexpr double kTurnSeconds = 3;

// Expects a name that starts with kSkillPrefix: "skill_type#skill_12" looks up skill 12 at level
// 1. A skill without such a row gets an empty name.
std::string SkillNameOf(std::string_view fun_name) {
  const int skill_id = ParseInt(fun_name.substr(kSkillPrefix.size())).value_or(0);
  const SkillLevelRow* row = SkillData::Instance().GetSkillConfigByIdLevel(skill_id, 1);
  return row ? row->skill_name : "";
}

Vec2 CornerOnScreen(const Node& node) { return node.ConvertToScreen({}); }

}  // namespace

FunOpenView::FunOpenView()
    : XuiBaseView({.config_tab = {{"guide_ui_cfg", "layout_funopen"}},
                   .texture_path_list = {"res/xui/guide.png"},
                   .is_modal = true,
                   .zodaer = COMMON_CONSTS::ZORDER_GUIDE,
                   .is_async_load = false,
                   .is_checkvisible_onopen = true}) {
  PopupQueue::Enlist(*this);
}

FunOpenView::~FunOpenView() {
  // The flying icon was added to HandleRenderUnit() and not to this window, so it would not go
  // with the window's own nodes.
  if (flying_icon_) flying_icon_->RemoveFromParent();
}

void FunOpenView::SetFunOpenName(std::string fun_name, std::string icon_path, Node* fly_to_target) {
  // Announcing the tip that already shows or flies has no effect, and no second completion
  // follows.
  if (fun_name.empty() || fun_name == GetFunOpenName()) return;
  Tip tip{std::move(fun_name), std::move(icon_path), fly_to_target};
  if (!tip_) return Accept(std::move(tip));
  if (IS_IOS_OR_ANDROID()) return open_queue_.push_back(std::move(tip));
  // is_last is false because the tip on show is still to come to its end; true would let the game
  // go on beneath it.
  complete_call_back_(tip.fun_name, /*is_last=*/false);
}

void FunOpenView::Accept(Tip tip) {
  // Set before Open(), because OnFlush fills the window from tip_ and does nothing without it.
  tip_ = std::move(tip);
  Open();
}

void FunOpenView::LoadCallBack(int, int) {
  GetRootNode()->SetOnClick([this] { ClickHandler(); });
  GetRealRootNode()->SetOnClick([this] { ClickHandler(); });
  Image("img_funopenbg").RunAction(actions::RepeatForever(actions::RotateBy(kTurnSeconds, 360)));
}

void FunOpenView::OpenCallBack() { fun_open_time_ = Status::NowTime(); }

void FunOpenView::OnFlush(const FlushRequests&, int) {
  if (!tip_) return;
  const bool is_skill = tip_->fun_name.starts_with(kSkillPrefix);
  for (const char* name : {"img_skill_title", "img_skill_bg", "img_funopenbg", "lbl_skill_name"}) {
    Show(name, is_skill);
  }
  for (const char* name : {"img_fun_title", "img_word_bg", "img_fun_name"}) Show(name, !is_skill);
  // Both pictures start as the common default icon; a tip without an icon path leaves them so.
  if (!tip_->icon_path.empty()) Image("img_icon").SetPicture(tip_->icon_path);
  if (is_skill) {
    Text("lbl_skill_name").Set(SkillNameOf(tip_->fun_name));
  } else if (!tip_->icon_path.empty()) {
    // A function's name is a picture beside its icon: "/btn_compose" becomes "/m_btn_compose". A
    // skill's name is written as text instead.
    Image("img_fun_name").SetPicture(ReplaceAll(tip_->icon_path, "/btn_", "/m_btn_"));
  }
}

void FunOpenView::ClickHandler() {
  // The time counts from OpenCallBack. An earlier click is dropped and not remembered, so the
  // caller has to ask again.
  if (IsOpen() && Status::NowTime() - fun_open_time_ > kLeastShownSeconds) Close();
}

// However the window goes, its tip must end: the icon is hidden and the game waits until it does.
void FunOpenView::CloseCallBack(CloseReason) {
  if (!tip_) return;
  FunOpen::Instance().icons_changed.Emit(true);
  const bool flies = tip_->fly_to_target && !tip_->icon_path.empty();
  if (flies) StartFlight();
  // Even without a flight the end goes through a timer, of 0 seconds, instead of a direct call:
  // EndFlight may open this same window again, which is still closing here.
  landing_ = GlobalTimerQuest::AddDelayTimer([this] { EndFlight(); }, flies ? kFlySeconds : 0);
}

void FunOpenView::StartFlight() {
  using namespace actions;
  const Sprite& shown = Image("img_icon");
  Sprite& icon = HandleRenderUnit().AddUi(std::make_unique<Sprite>(tip_->icon_path),
                                          COMMON_CONSTS::ZORDER_GUIDE);
  icon.SetName("flying_icon");
  // With the anchor in the corner, the positions from CornerOnScreen fit both the start and the
  // goal of the flight.
  icon.SetAnchor({0, 0});
  icon.SetPosition(CornerOnScreen(shown));
  icon.SetScale(shown.Scale());
  icon.RunAction(MoveTo(kFlySeconds, CornerOnScreen(*tip_->fly_to_target)));
  flying_icon_ = icon;
}

void FunOpenView::EndFlight() {
  if (flying_icon_) flying_icon_->RemoveFromParent();
  // tip_ is emptied before the callback runs, so that a tip announced from inside it is accepted
  // at once instead of being queued or passed over.
  const std::string fun_name = std::exchange(tip_, {})->fun_name;
  complete_call_back_(fun_name, open_queue_.empty());
  // The call may have shown a tip of its own.
  if (tip_ || open_queue_.empty()) return;
  Accept(std::move(open_queue_.front()));
  open_queue_.pop_front();
}

}  // namespace corvanth
