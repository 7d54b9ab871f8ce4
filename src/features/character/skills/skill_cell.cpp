#include "features/character/skills/skill_cell.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "engine/input/touch.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_sprite.h"
#include "framework/constants/frame_time.h"
#include "framework/resources/res_path.h"
#include "player/skills/skill_data.h"

namespace corvanth {
namespace {

constexpr float kPressedScale = 1.1F;
// The sweep and the flash start a little larger than the cell; the flash plays smaller.
constexpr float kSweepScale = 1.1F;
constexpr float kFlashStartScale = 1.1F;
constexpr float kFlashScale = 0.9F;
constexpr int kPlaceholderSkillId = 111;
constexpr double kSweepInterval = 0.05;
constexpr double kIdlePercent = 1;
constexpr int kReadyEffect = 3082;

// The attack cell answers in its disc, less a notch cut by a larger disc beyond its lower right
// corner. In the face's own pixels.
constexpr Vec2 kAttackCentre{80, 80};
constexpr float kAttackRadius = 80;
constexpr Vec2 kNotchCentre{175, -5};
constexpr float kNotchRadius = 90;

bool IsWithin(Vec2 point, Vec2 centre, float radius) {
  return (point - centre).LengthSquared() <= radius * radius;
}

}  // namespace

SkillCell::SkillCell(bool is_attack)
    : LayoutPanel("skill_ui_cfg", is_attack ? "layout_attack_cell" : "layout_skill_cell"),
      is_attack_(is_attack) {
  SetOnTouch([this](const Touch& touch) { ShowPressed(touch); });
  SetVisible(is_attack);
  if (is_attack) return;
  Image("img_skill")
      .SetPicture(ResPath::GetSkillIcon(SkillData::GetSkillIconId(kPlaceholderSkillId, 1)));
  cd_bar_ = &Place<ProgressSprite>("ph_cd_bar", ResPath::GetSkillIcon("skill_mask"));
  cd_bar_->SetName("cd_bar");
  cd_bar_->SetReverse(true);
  cd_effect_ = &Place<AnimateSprite>("ph_cd_effect");
  cd_effect_->SetScale(kFlashStartScale);
  CompleteCd(false);
}

void SkillCell::UpdateCellData(int skill_index, int skill_id, int duan_atk) {
  skill_index_ = skill_index;
  skill_id_ = skill_id;
  SetVisible(true);
  if (is_attack_) return;
  const int icon_id = SkillData::GetSkillIconId(skill_id, duan_atk);
  Image("img_skill").SetPicture(ResPath::GetSkillIcon(icon_id));
}

void SkillCell::Empty() {
  skill_id_ = 0;
  SetVisible(false);
  count_down_.Reset();
  if (!is_attack_) CompleteCd(false);
}

void SkillCell::StartCooldown(double seconds) {
  if (is_attack_ || seconds <= 0 || cd_bar_->Percent() > kIdlePercent) return;
  const bool flashes = seconds > COMMON_CONSTS::SKILL_GLOBAL_CD;
  cd_bar_->SetVisible(true);
  cd_bar_->SetScale(kSweepScale);
  Show("lbl_cd");
  UpdateCD(0, seconds);
  count_down_ = CountDownManager::AddCountDown(
      Format("mainui_skill_%d", skill_index_),
      {.total_time = seconds,
       .interval = kSweepInterval,
       .on_update = [this](double elapsed, double total) { UpdateCD(elapsed, total); },
       .on_complete = [this, flashes] { CompleteCd(flashes); }});
}

void SkillCell::UpdateCD(double elapsed, double total) {
  cd_bar_->SetPercent((1 - Ratio(elapsed, total)) * 100);
  Text("lbl_cd").Set(Format("%.0f", std::ceil(total - elapsed)));
}

void SkillCell::CompleteCd(bool flashes) {
  cd_bar_->SetPercent(0);
  cd_bar_->SetVisible(false);
  Show("lbl_cd", false);
  if (!flashes) return;
  cd_effect_->SetScale(kFlashScale);
  cd_effect_->Play(ResPath::GetEffectAnimPath(kReadyEffect),
                   {.frame_interval = FrameTime::Effect, .loops = 1});
}

// A small cell swells while the finger is on it, also coming back onto it; the attack cell swells
// from the press to the release.
void SkillCell::ShowPressed(const Touch& touch) {
  bool pressed = touch.phase == TouchPhase::kBegan;
  if (touch.phase == TouchPhase::kMoved) {
    if (is_attack_) return;
    pressed = HitTest(ConvertFromScreen(touch.location));
  }
  GetNode("layout_face").SetScale(pressed ? kPressedScale : 1);
}

bool SkillCell::HitTest(Vec2 local) const {
  if (!is_attack_) {
    const float radius = ContentSize().width / 2;
    return IsWithin(local, {radius, radius}, radius);
  }
  // Read on the face, which grows while it is pressed, and cut to whole pixels.
  const Vec2 on_face = GetNode("layout_face").ToParent().Inverse().Apply(local);
  const Vec2 pixel{std::trunc(on_face.x), std::trunc(on_face.y)};
  const bool clear_of_notch = (pixel - kNotchCentre).LengthSquared() >= kNotchRadius * kNotchRadius;
  return IsWithin(pixel, kAttackCentre, kAttackRadius) && clear_of_notch;
}

}  // namespace corvanth
