/*
 * Shows the two fighters of an arena fight: name, level and power come with SetData, while the
 * life bars follow the scene's objects through Update, run by the frame runner. Time passes in two
 * phases. SetPrepareTime waits for the last five seconds and then starts the big digits;
 * SetIsShowStartImg swaps them for the box at the top, whose number SetOutTime counts down. Both
 * moments are server times, so the seconds left are measured against TimeCtrl. Tokens hold the
 * timers and the frame callback, and resetting a token ends its work.
 */
#include "features/common/arenas/field_head_panel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/runner.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "framework/audio/audio_manager.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/avatar_manager.h"
#include "world/actors/character.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr const char* kCapDigits = "res/xui/common/num_107_";
constexpr const char* kOutDigits = "res/xui/common/num_128_";
constexpr const char* kPrepareDigits = "res/xui/common/num_137_";
// The player's bar fills from the left corner, the opponent's, mirrored, from the right.
constexpr std::array<const char*, 2> kLifeBars = {"res/xui/field1v1/lifebar.png",
                                                  "res/xui/field1v1/rightbar.png"};
// The digits count only the last seconds before the start.
constexpr double kPrepareShownSeconds = 5;
// A new digit shrinks from scale 3 to 1 in 0.3 seconds, so it is at rest before the next second.
constexpr float kPrepareScale = 3;
constexpr float kPulseScale = 1;
constexpr double kPulseSeconds = 0.3;
constexpr float kHeadRadius = 39;
// What the hidden box at the top holds until the fight starts.
constexpr int64_t kOutTimePreset = 60;

// Turned about its own vertical middle, so that it keeps its box.
void MirrorInPlace(Node& node) {
  node.SetScale(Vec2{-1, 1});
  // A negative scale flips the node about its anchor. With the anchor at 0 it would land left of
  // its place; moving the anchor to 1 brings it back over the same box.
  node.SetAnchor({1 - node.Anchor().x, node.Anchor().y});
}

// Fighters count from 0 in the code and from 1 in the layout: fighter 1 with ph_hp_ gives ph_hp_2.
std::string Numbered(const char* name, int fighter) { return Format("%s%d", name, fighter + 1); }

}  // namespace

FieldHeadPanel::FieldHeadPanel()
    : XuiBaseView({.name = "FieldHeadPanel",
                   .config_tab = {{"field1v1_ui_cfg", "layout_field_head_panel"}},
                   .texture_path_list = {"res/xui/field1v1.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {0.5, 1},
                   .is_async_load = false}) {}

FieldHeadPanel::~FieldHeadPanel() = default;

void FieldHeadPanel::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  update_ = Runner::AddRunObj([this](double, double) { Update(); }, Runner::kDefaultPriority);
  for (int k = 0; k < kFighters; ++k) {
    auto& cap = Place<NumberBar>(Numbered("ph_cap_", k), kCapDigits);
    cap.SetName(Numbered("num_cap_", k));
    cap_list_[static_cast<size_t>(k)] = cap;
    auto& bar = Place<ProgressBar>(Numbered("ph_hp_", k));
    bar.SetFillPicture(kLifeBars[static_cast<size_t>(k)]);
    if (k == 1) MirrorInPlace(bar);
    bar.SetName(Numbered("bar_hp_", k));
    // Starts full, because Update leaves a bar alone until it knows the fighter's maximum life.
    bar.SetPercent(100);
    hp_list_[static_cast<size_t>(k)] = bar;
  }
  auto& out = Place<NumberBar>("ph_timenum1", kOutDigits);
  out.SetGravity(NumberBarGravity::Center);
  out.SetName("num_out_time");
  // Hidden until SetIsShowStartImg; the digits made below wait for SetPrepareTime.
  out.SetVisible(false);
  tine_num1_ = out;
  auto& prepare = Place<NumberBar>("ph_timenum2", kPrepareDigits);
  prepare.SetGravity(NumberBarGravity::Center);
  prepare.SetName("num_prepare_time");
  prepare.SetVisible(false);
  tine_num2_ = prepare;
  is_loaded_ = true;
}

void FieldHeadPanel::ReleaseCallBack() {
  for (Handle<Sprite>& head : head_img_list_) {
    // Cancelled while the sprite still exists, so that no avatar update is left pending for a
    // picture about to go. A head that was not made has nothing to cancel.
    if (const Sprite* picture = head.Get()) AvatarManager::Instance().CancelUpdateAvatar(*picture);
    head = {};
  }
  update_ = {};
  out_count_down_ = {};
  prepare_count_down_ = {};
  prepare_start_ = {};
  is_loaded_ = false;
}

void FieldHeadPanel::CloseCallBack(CloseReason) {
  // The delayed start in prepare_start_ is not dropped here, which is why its callback asks
  // whether the window is open.
  out_count_down_ = {};
  prepare_count_down_ = {};
}

void FieldHeadPanel::SetData(std::vector<FieldHeadUser> users) {
  user_list_ = std::move(users);
  Flush();
  // Plays at once from the new list, without waiting for the redraw.
  PlayFallSound();
}

// The first fighter at no life decides: the player's own fall is a loss, the other's a win.
void FieldHeadPanel::PlayFallSound() const {
  if (user_list_.empty()) return;
  // The search runs in list order, so when both fighters are at 0 the player is found first and it
  // counts as a loss.
  const auto fallen =
      std::ranges::find_if(user_list_, [](const FieldHeadUser& user) { return user.hp == 0; });
  if (fallen == user_list_.end()) return;
  const bool man = user_list_.front().sex == GameEnum::MALE;
  const bool lost = fallen == user_list_.begin();
  const std::string& name = lost ? (man ? fall_sounds_.men_fail : fall_sounds_.women_fail)
                                 : (man ? fall_sounds_.men_win : fall_sounds_.women_win);
  if (name.empty()) return;
  AudioManager::Instance().PlayEffect(ResPath::GetOtherAudioEffectResPath(name),
                                      AudioInterval::Common);
}

void FieldHeadPanel::OnFlush(const FlushRequests& requests, int) {
  if (requests.All()) DrawFighters();
  if (const double* time = requests.Get(kOutTimeFlush)) SetOutTime(*time);
  if (const double* time = requests.Get(kPrepareTimeFlush)) SetPrepareTime(*time);
  // Handled last: if a prepare time and the start arrive in the same flush, the big digits end up
  // hidden.
  if (const bool* show = requests.Get(kStartImgFlush)) SetIsShowStartImg(*show);
}

void FieldHeadPanel::DrawFighters() {
  for (int k = 0; k < kFighters; ++k) {
    // A list of one hides the second block, and users past the second are not drawn.
    const bool present = static_cast<size_t>(k) < user_list_.size();
    Show(Numbered("layout_headpanel_", k), present);
    if (!present) continue;
    const FieldHeadUser& user = user_list_[static_cast<size_t>(k)];
    if (Sprite* head = HeadPicture(k, user)) {
      AvatarManager::Instance().UpdateAvatarImg(*head, user.role_id, user.prof, true);
    }
    Text(Numbered("label_lv_", k)).Set(RoleData::GetLevelString(user.level));
    Text(Numbered("label_name_", k)).Set(user.name);
    if (NumberBar* cap = cap_list_[static_cast<size_t>(k)].Get()) cap->SetNumber(user.capability);
  }
}

// Made on first need, in a circle: at the player's place when the fighter bears the player's
// name, else at the opponent's; a block without that place shows no head.
Sprite* FieldHeadPanel::HeadPicture(int fighter, const FieldHeadUser& user) {
  Handle<Sprite>& made = head_img_list_[static_cast<size_t>(fighter)];
  // A head already made stays where it is; for a new user DrawFighters changes just its picture.
  if (Sprite* head = made.Get()) return head;
  const bool own = user.name == RoleData::Vo().role_name;
  Node* place = FindNode(own ? "ph_fieldrole1" : "ph_fieldrole2");
  // The place must lie in this fighter's own block, or the head would appear in the other one's.
  if (place == nullptr || place->Parent() != FindNode(Numbered("layout_headpanel_", fighter))) {
    return nullptr;
  }
  auto picture = std::make_unique<Sprite>(AvatarManager::GetDefAvatar(user.prof),
                                          Size{2 * kHeadRadius, 2 * kHeadRadius});
  // Taken before the pointer is moved away; the move hands over ownership but leaves the sprite at
  // the same address.
  Sprite& head = *picture;
  head.SetName(Numbered("img_head_", fighter));
  place->AddChild(AvatarManager::AvatarClippingNode(std::move(picture), kHeadRadius))
      .SetPosition(place->ContentSize().Center());
  made = head;
  return &head;
}

void FieldHeadPanel::SetOutTime(double time) {
  out_time_ = time;
  // An end at 1060 with the server at 1000 runs for 60 seconds, and an end already past gives 0
  // instead of a negative length.
  out_count_down_ = CountDownManager::AddCountDown(
      kOutTimeKey, {.total_time = std::max(0.0, out_time_ - TimeCtrl::GetServerTime()),
                    .on_update = [this](double, double) { OutTimerFunc(); }});
  // Shows the number now, without waiting for the first tick.
  OutTimerFunc();
}

// Never a negative number.
void FieldHeadPanel::OutTimerFunc() {
  // Worked out from the server's clock and not from the ticks, so late ticks add no error. 59.9
  // seconds left show as 59; below 0 the last number stays.
  const double left = std::floor(out_time_ - TimeCtrl::GetServerTime());
  if (left >= 0 && tine_num1_) tine_num1_->SetNumber(static_cast<int64_t>(left));
}

void FieldHeadPanel::SetPrepareTime(double time) {
  if (time <= 0) return;
  if (tine_num2_) tine_num2_->SetVisible(true);
  prepare_time_ = time;
  // For a start at 1020 and the server at 1000 the wait is 15 seconds. At 1018 it would be -3, so
  // the digits start at once with 2 seconds to go.
  const double delay = prepare_time_ - kPrepareShownSeconds - TimeCtrl::GetServerTime();
  prepare_start_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (IsOpen()) StartPrepareCountDown({});
      },
      std::max(0.0, delay));
  PresetOutTime();
}

// The box at the top stays hidden through the wait and shows a full minute when the fight starts,
// until the first tick of the fight's own count-down.
void FieldHeadPanel::PresetOutTime() {
  if (tine_num1_) tine_num1_->SetNumber(kOutTimePreset);
}

// The count-down's completion takes the place of its last tick, so the panel shows the 0 itself.
void FieldHeadPanel::StartPrepareCountDown(std::function<void()> on_complete) {
  // Ends a count-down still running before its key is used again.
  prepare_count_down_ = {};
  prepare_count_down_ = CountDownManager::AddCountDown(
      kPrepareTimeKey,
      {.total_time = std::max(0.0, prepare_time_ - TimeCtrl::GetServerTime()),
       .on_update = [this](double elapsed, double total) { PrepareTimerFunc(total - elapsed); },
       .on_complete =
           [this, on_complete = std::move(on_complete)] {
             // The digits reach 0 before the caller's function runs; an empty function is allowed
             // and skipped.
             PrepareTimerFunc(0);
             if (on_complete) on_complete();
           }});
}

// Each second the new digit shows at three times its size and shrinks back.
void FieldHeadPanel::PrepareTimerFunc(double seconds_left) {
  NumberBar* digits = tine_num2_.Get();
  if (digits == nullptr) return;
  const double left = std::floor(seconds_left);
  if (left < 0) return;
  // Stops a shrink still running, which would otherwise go on changing the scale set next.
  digits->StopAllActions();
  digits->SetScale(kPrepareScale);
  digits->SetNumber(static_cast<int64_t>(left));
  digits->RunAction(actions::ScaleTo(kPulseSeconds, kPulseScale));
}

void FieldHeadPanel::SetIsShowStartImg(bool show) {
  // False does nothing, so this call cannot bring the prepare digits back; before the panel is
  // loaded, true is dropped as well.
  if (!is_loaded_ || !show) return;
  if (tine_num2_) tine_num2_->SetVisible(false);
  if (tine_num1_) tine_num1_->SetVisible(true);
  Scene::Instance().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
}

double FieldHeadPanel::LifePercent(int fighter) const {
  const ProgressBar* bar = hp_list_[static_cast<size_t>(fighter)].Get();
  return bar ? bar->GetCurPercent() : 0;
}

void FieldHeadPanel::SetLife(int fighter, double percent) {
  ProgressBar* bar = hp_list_[static_cast<size_t>(fighter)].Get();
  // Compared with the bar's own value, since Update comes here each frame and life seldom changes.
  if (bar && bar->GetCurPercent() != percent) bar->SetPercent(percent);
}

// A bar keeps its value while the maximum is unknown.
std::optional<double> FieldHeadPanel::LifeOf(const SceneObj* obj) {
  // The cast gives null for a missing object as well as for one that is not a character, so both
  // count as unknown.
  const auto* character = dynamic_cast<const Character*>(obj);
  if (character == nullptr || character->GetMaxHp() <= 0) return std::nullopt;
  // 30 life of 120 gives 25. The check above keeps the maximum from being 0 in this division.
  return 100.0 / static_cast<double>(character->GetMaxHp()) *
         static_cast<double>(character->GetHp());
}

void FieldHeadPanel::Update() {
  for (size_t k = 0; k < user_list_.size() && k < kFighters; ++k) {
    // Looked up anew each frame by id, so a fighter who enters the scene late is picked up, and
    // one who has left keeps the last value on the bar.
    const SceneObj* obj = Scene::Instance().GetObjectByObjId(user_list_[k].obj_id);
    if (const std::optional<double> percent = LifeOf(obj)) SetLife(static_cast<int>(k), *percent);
  }
}

}  // namespace corvanth
