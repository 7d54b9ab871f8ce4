/*
 * Pops up one new look in a modal window and closes it by button or count-down. SetData turns the
 * caller's sparse record into full parameters, opens the window and asks for a redraw; OnFlush
 * draws from those parameters once LoadCallBack has made the nodes. Showing the window stops the
 * task guide and starts the count-down. The button and the end of the count-down both go through
 * OnCloseHander, which starts the guide again.
 */
#include "features/growth/appearance/appearance_new_image_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "features/common/grade_number_bar.h"
#include "features/guidance/tasks/task_guide.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/number_bar.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kZOrder = 9999;
constexpr int kShadeOpacity = 200;
constexpr int kDecorationEffect = 10026;
constexpr Vec2 kDecorationAt{314, 340};
constexpr int kDecorationZ = 2;
constexpr int kGradeZ = 30;
// Grades of two digits from 21 to 29 are drawn smaller, a little up and to the right.
constexpr int kSmallGradeAbove = 20;
constexpr int kSmallGradeBelow = 30;
constexpr float kSmallGradeScale = 0.8F;
constexpr float kSmallGradeShift = 6;

constexpr std::string_view kLayout = "layout_app_new_image";

}  // namespace

// A field set to zero or to an empty string still counts as given: a record with only id = 0 is
// not empty and opens the window.
bool NewImageRecord::Empty() const {
  return !path && !x && !y && !dir && !scale && !time && !id && !name_path && !grade_num;
}

// x and y are added to the default place, so x = 14 gives 314 and a missing x gives 300. The other
// fields replace their defaults outright.
NewImageParams NewImageParams::From(const NewImageRecord& record) {
  return {.path = record.path.value_or(ResPath::GetEffectAnimPath),
          .x = kLeft + record.x.value_or(0),
          .y = kBottom + record.y.value_or(0),
          .dir = record.dir.value_or(GameMath::DirDown),
          .scale = record.scale.value_or(1),
          .time = record.time.value_or(FrameTime::Effect),
          .id = record.id.value_or(0),
          .name_path = record.name_path.value_or(""),
          .grade_num = record.grade_num.value_or(0)};
}

AppearanceNewImageView::AppearanceNewImageView()
    : XuiBaseView({.config_tab = {{"appearance_ui_cfg", std::string(kLayout)}},
                   .is_modal = true,
                   .background_opacity = kShadeOpacity,
                   .zodaer = kZOrder}) {}

AppearanceNewImageView::~AppearanceNewImageView() = default;

void AppearanceNewImageView::SetData(const NewImageRecord& record) {
  if (record.Empty()) return;
  // Stored before the window opens, because OnFlush draws nothing while there are no parameters. A
  // second call replaces the whole set; nothing is merged from the earlier record.
  param_data_ = NewImageParams::From(record);
  Open();
  Flush();
}

void AppearanceNewImageView::OnCloseHander() {
  // The count-down ends before the window closes, so that after a tap on the button it cannot run
  // this handler a second time.
  count_down_.Reset();
  CountDownManager::RemoveCountDown(kCountDownKey);
  if (TaskGuide* guide = TaskGuide::TryInstance()) guide->StartGuide();
  Close();
}

void AppearanceNewImageView::LoadCallBack(int, int) {
  Node& layout = GetNode(kLayout);
  display_ = layout.Add<ModelAnimate>(ResPath::GetEffectAnimPath);
  // Added to the placeholder's parent, so that the bar and the placeholder share one coordinate
  // space; PlaceGradeNumber copies the placeholder's position straight to the bar.
  grade_number_ =
      GetNode("ph_grade_num")
          .Parent()
          ->Add<GradeNumberBar>(ResPath::GetMoutnLingChong("num_"), NumberBarGravity::Left);
  grade_number_->SetName("num_new_image_grade");
  grade_number_->SetZOrder(kGradeZ);
  RenderUnit::CreateEffect(kDecorationEffect, layout,
                           {.position = kDecorationAt, .z_order = kDecorationZ});
  RenderUnit::CreateButtonEffect(GetNode("btn_receive"));
  OnClick("btn_receive", [this] { OnCloseHander(); });
}

void AppearanceNewImageView::ShowIndexCallBack(int) {
  if (TaskGuide* guide = TaskGuide::TryInstance()) guide->StopGuide();
  // The scene may not exist or may hold no main role; the count-down starts all the same.
  if (Scene* scene = Scene::TryInstance(); scene && scene->HasMainRole()) {
    scene->GetMainRole().ChangeToCommonState();
  }
  StartCountDown();
}

// The count-down lives on past a close by any other way, and then closes through the handler.
void AppearanceNewImageView::StartCountDown() {
  // A repeated showing drops the running count-down first and so gets its full six seconds again.
  CountDownManager::RemoveCountDown(kCountDownKey);
  // Writes the full 6 at once instead of leaving the label unset until the first update.
  ShowSecondsLeft(0);
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = kShowSeconds,
                      .interval = 1,
                      .on_update = [this](double elapsed, double) { ShowSecondsLeft(elapsed); },
                      .on_complete = [this] { OnCloseHander(); }});
}

void AppearanceNewImageView::ShowSecondsLeft(double elapsed) {
  // The frame clock may tick a hair early; the seconds round up from what is really left.
  constexpr double kClockSlack = 1e-6;
  // At 0.9999999 seconds elapsed, 5.0000001 are left, which would round up to 6; less the slack it
  // is 4.9999991 and shows 5. At 0 elapsed the result is still 6.
  const int left = static_cast<int>(std::ceil(kShowSeconds - elapsed - kClockSlack));
  // The count-down can outlast a close, so a tick that finds no label writes nothing.
  if (FindNode("lbl_timer")) Text("lbl_timer").Set(Lang("Guide", "TimeAutoReward", left));
}

void AppearanceNewImageView::OnFlush(const FlushRequests&, int) {
  // A redraw can come without parameters or before the nodes are loaded. Testing display_ covers
  // grade_number_ too, as LoadCallBack creates both.
  if (!param_data_ || !display_) return;
  const NewImageParams& params = *param_data_;
  display_->SetPathFunc(params.path);
  display_->SetPosition({static_cast<float>(params.x), static_cast<float>(params.y)});
  display_->SetDirection(params.dir);
  display_->SetScale(static_cast<float>(params.scale));
  display_->SetFrameInterval(params.time);
  display_->Show(params.id);
  grade_number_->SetNumber(params.grade_num);
  PlaceGradeNumber();
  Image("img_image_name").SetPicture(params.name_path);
}

// Must run after SetNumber, because half the width of the number is taken off the anchor's x. With
// the anchor at x 100 and a width of 40, grade 20 or 30 stands at x 80 in full size, while grade
// 25 stands at x 86, 6 higher, at scale 0.8.
void AppearanceNewImageView::PlaceGradeNumber() {
  const Vec2 anchor = GetNode("ph_grade_num").Position();
  Vec2 at{anchor.x - grade_number_->GetNumberWidth() / 2, anchor.y};
  float scale = 1;
  const int grade = param_data_->grade_num;
  if (grade > kSmallGradeAbove && grade < kSmallGradeBelow) {
    scale = kSmallGradeScale;
    at += Vec2{kSmallGradeShift, kSmallGradeShift};
  }
  // Set at each redraw, also for the normal size, so that a smaller scale from an earlier grade
  // does not stay.
  grade_number_->SetScale(scale);
  grade_number_->SetPosition(at);
}

// The count-down's callbacks hold this object, so the count-down has to end here even when the
// window went away without OnCloseHander.
void AppearanceNewImageView::ReleaseCallBack() {
  count_down_.Reset();
  CountDownManager::RemoveCountDown(kCountDownKey);
  param_data_.reset();
}

}  // namespace corvanth
