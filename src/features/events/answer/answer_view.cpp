#include "features/events/answer/answer_view.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/stage/stage.h"
#include "features/events/answer/answer_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "ui/controls/number_bar.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDownKey = "answer_countdown";
constexpr int kNoArea = -1;  // Standing in neither area.
constexpr float kAboveThird = 30;
constexpr float kDigitScale = 1.5;
// The digits stand a little left of and below the clock picture's centre.
constexpr Vec2 kDigitOffset = {-2, -22};
constexpr double kEffectFrameSeconds = 0.15;
constexpr int kEffectZ = 100;

int64_t WholeSeconds(double seconds) { return FloorToInt64(seconds + 0.5); }

}  // namespace

AnswerView::AnswerView(AnswerData& data)
    : XuiBaseView({.name = "AnswerView",
                   .view_name = std::string(GuideModuleName::Dati),
                   .config_tab = {{"answer_ui_cfg", "layout_answer"}},
                   .texture_path_list = {"res/xui/answer.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .reports_close_btn = false}),
      data_(data) {}

AnswerView::~AnswerView() = default;

void AnswerView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  const Size screen = Stage::Instance().ScreenSize();
  Node& root = *GetRootNode();
  root.SetAnchor({0.5, 0});
  root.SetPosition({screen.width / 2, screen.height / 3 + kAboveThird});

  AnimateSprite& effect = GetNode("ph_effect").Add<AnimateSprite>();
  effect.SetZOrder(kEffectZ);
  effect.SetVisible(false);
  effect_ = effect;

  Node& clock = GetNode("img_countdown");
  NumberBar& digits =
      clock.Add<NumberBar>(ResPath::GetCommon("num_110_"), NumberBarGravity::Center);
  digits.SetScale(kDigitScale);
  digits.SetPosition(Vec2{clock.ContentSize().width / 2, clock.ContentSize().height / 2} +
                     kDigitOffset);
  digits.SetNumber(0);
  digits_ = digits;

  OnClick("btn_yes", [this] { OnChooseA(); });
  OnClick("btn_left", [this] { OnChooseA(); });
  OnClick("btn_wrong", [this] { OnChooseB(); });
  OnClick("btn_right", [this] { OnChooseB(); });
}

void AnswerView::ReleaseCallBack() {
  effect_timer_.Reset();
  effect_ = nullptr;
  digits_ = nullptr;
  countdown_.Reset();
  CountDownManager::RemoveCountDown(kCountDownKey);
}

void AnswerView::OnFlush(const FlushRequests&, int) {
  FlushQuestion();
  FlushArea();
}

void AnswerView::FlushQuestion() {
  const std::optional<KFSCQuestionState>& state = data_.GetQuestionState();
  if (!state) return;
  // The question is the server's text: it stays a plain label.
  Text("label_question")
      .Set(Lang("Answer", "AnswerStr", state->question_index, state->question_max) +
           state->question_str);
  const auto end_time = static_cast<double>(state->next_state_time);
  const int64_t left = WholeSeconds(end_time - TimeCtrl::GetServerTime());
  countdown_.Reset();
  CountDownManager::RemoveCountDown(kCountDownKey);
  if (left <= 0) return SetDigits(0);
  SetDigits(left);
  StartCountDown(end_time);
}

void AnswerView::StartCountDown(double end_time) {
  countdown_ = CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = end_time - TimeCtrl::GetServerTime(),
                      .interval = 1,
                      .on_update =
                          [this](double elapsed, double total) {
                            SetDigits(std::max<int64_t>(0, WholeSeconds(total - elapsed)));
                          },
                      .on_complete = [this] { SetDigits(0); }});
}

// The digits show the whole seconds left. The plain rule would show only the seconds of the
// minute, which reads 75 seconds as 15 and counts 61, 60, 59 down as 1, 0, 59.
void AnswerView::SetDigits(int64_t seconds) {
  if (NumberBar* digits = digits_.Get()) digits->SetNumber(seconds);
}

int64_t AnswerView::ShownSeconds() const {
  const NumberBar* digits = digits_.Get();
  return digits != nullptr && data_.GetQuestionState() ? digits->GetNumber() : -1;
}

// The area the player stands in is lit, and neither before the first area word. The plain rule
// would let a step out of both areas (-1) change nothing, so the last area would stay lit and still
// claim the player's answer after the player has walked out of it: -1 darkens both instead.
void AnswerView::FlushArea() {
  const int area = data_.GetRoleAnswerArea().value_or(kNoArea);
  Show("img_effect_left", area == 0);
  Show("img_effect_right", area == 1);
}

void AnswerView::QuestionResult() {
  if (!IsLoaded()) return;
  const std::optional<KFSCQuestionState>& state = data_.GetQuestionState();
  if (!state || state->state != QUESTION_STATE_ANSWER) return;
  HideAnswerImg(data_.GetQuestionResult().result == 1);
}

void AnswerView::HideAnswerImg(std::optional<bool> is_right) {
  AnimateSprite* effect = effect_.Get();
  if (effect == nullptr) return;
  if (!is_right) return CloseAnswerEffect();
  effect->Play(ResPath::GetEffectAnimPath(*is_right ? kRightEffect : kWrongEffect),
               {.frame_interval = kEffectFrameSeconds, .loops = kEndlessLoops});
  effect->SetVisible(true);
  effect_timer_ = GlobalTimerQuest::AddDelayTimer([this] { CloseAnswerEffect(); }, kEffectSeconds);
}

void AnswerView::CloseAnswerEffect() {
  effect_timer_.Reset();
  if (AnimateSprite* effect = effect_.Get()) {
    effect->Stop();
    effect->SetVisible(false);
  }
}

void AnswerView::OnChooseA() { WalkToArea(0); }
void AnswerView::OnChooseB() { WalkToArea(1); }

void AnswerView::WalkToArea(int area) {
  if (const std::optional<TilePos> tile = data_.GetAreaTile(area)) {
    Scene::Instance().GetSceneLogic().MoveToPos(*tile);
  }
}

}  // namespace corvanth
