/*
 * Draws the emblem's level, stars, attributes and cost, and an orb whose liquid stands for the
 * merit held. Loading asks the server for the level and builds the orb, wave and stars in code;
 * each later flush reads the level from GuildData and the merit from the role, then redraws. A
 * flush either sets the orb at once or starts a timer that raises it in steps, and both ways end
 * in one drawing method. The remembered level and the last animated share decide which way is
 * taken and whether the burst plays.
 */
#include "features/social/guild/emblem/guild_longhui_page.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/text.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/common/grade_view.h"
#include "features/social/guild/emblem/guild_emblem.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "ui/render_unit.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr int kFull = 100;
constexpr int kStarsPerGrade = 10;
constexpr float kOrbScale = 1;
constexpr double kOrbFrameTime = 0.1;
constexpr float kStarGap = 36;
constexpr float kStarScale = 0.8f;
constexpr float kBurstScale = 1.5f;
constexpr int kBurstZOrder = 1000;
// The wave rides this far below the orb's centre when the orb is empty, and its strip is this
// high, with this much to spare on either side of the liquid's surface.
constexpr float kWaveBase = 110;
// Half of the strip's height: DrawOrb makes the wave's box 46 points high and puts its lower edge
// 23 points below the surface.
constexpr float kWaveHalfHeight = 23;
constexpr float kWaveSpare = 3;

constexpr const char* kLitStar = "res/xui/common/start_3_select.png";
constexpr const char* kDarkStar = "res/xui/common/start_1_lock.png";

// The effect constants are text, and text that doesn't parse as a number gives 0.
int EffectId(std::string_view id) { return ParseInt(id).value_or(0); }

}  // namespace

// Merit of 150 against a cost of 400 gives 37.5, which is cut to 37. No merit or negative merit
// gives 0, and the upper limit is tested before the cast, so a huge share can't overflow the int.
int EmblemFillPercent(int64_t merit, int64_t cost) {
  if (cost <= 0) return kFull;
  const double share = static_cast<double>(merit) / static_cast<double>(cost) * kFull;
  if (!(share > 0)) return 0;
  return share >= kFull ? kFull : static_cast<int>(share);
}

// ---- Building ----

void GuildLonghuiPage::InitLonghuiView() {
  // The answer arrives later as a message that stores the level and asks for a flush, so the nodes
  // built below are filled in then.
  GuildEmblem::SendXianshuInfo();
  OnClick("btn_lh_junxian", [this] { Window().ChangeToIndex(GuildViewIndex::JX); });
  OnClick("btn_up_longhui", [] { GuildEmblem::SendXianshuUplevel(); });
  CreateGongXianPoolEffect();
  CreateSxStar();
  cur_percent_ = 0;
  // Zero means that no fill has been animated yet, which makes the first flush after loading
  // animate unless the last level is reached.
  last_animated_percent_ = 0;
}

// The orb and the wave each sit in a box that clips them, just above the glass cover.
void GuildLonghuiPage::CreateGongXianPoolEffect() {
  // The glass cover is the reference for everything here: the boxes join its parent and are placed
  // around its position. Without a parent nothing is built, and DrawOrb then returns early because
  // its handles are empty.
  Node& cover = GetNode("img_bolizhao_bg");
  Node* holder = cover.Parent();
  if (holder == nullptr) return;
  const int above_cover = cover.ZOrder() + 1;

  Node& orb_clip = holder->AddChild(std::make_unique<Node>(), above_cover);
  orb_clip.SetName("lh_orb");
  orb_clip.SetAnchor(kAnchorBottomLeft);
  orb_clip.SetScale(kOrbScale);
  orb_clip.SetClipsChildren(true);
  // The box's size before scaling, so that scaled it spans kOrbSpan on screen.
  const float side = kOrbSpan / kOrbScale;
  // The box is anchored at its lower left corner, so half the span, 115 points, is taken off both
  // coordinates to centre it on the cover. That anchor also lets the box grow upwards as DrawOrb
  // raises its height.
  orb_clip.SetPosition(cover.Position() - Vec2{side / 2 * kOrbScale, side / 2 * kOrbScale});
  orb_ = RenderUnit::CreateEffect(
      EffectId(GuildDataConst::Effect::LongHuiShuiQiu), orb_clip,
      {.position = Vec2{side / 2, side / 2}, .z_order = 0, .frame_interval = kOrbFrameTime});
  orb_clip_ = orb_clip;

  Node& wave_clip = holder->AddChild(std::make_unique<Node>(), above_cover + 1);
  wave_clip.SetName("lh_wave");
  wave_clip.SetAnchor(kAnchorBottomLeft);
  wave_clip.SetClipsChildren(true);
  wave_ = RenderUnit::CreateEffect(EffectId(GuildDataConst::Effect::LongHuiBoWen), wave_clip,
                                   {.z_order = 0, .frame_interval = FrameTime::Effect});
  wave_clip_ = wave_clip;
  // Both boxes start hidden, until a flush gives the orb a share to show.
  DrawOrb(0);
}

// Centres the stars in the row. Ten stars have nine gaps of 36 points, so the first stands 162
// points left of the middle and the last 162 points right of it. The handles are kept for
// ShowStars, which only swaps the pictures.
void GuildLonghuiPage::CreateSxStar() {
  Node& row = GetNode("layout_lh_stars");
  const float first = row.ContentSize().width / 2 - kStarGap * (kStars - 1) / 2;
  for (int i = 0; i < kStars; ++i) {
    Sprite& star = row.Add<Sprite>(kDarkStar);
    star.SetScale(kStarScale);
    star.SetPosition({first + kStarGap * static_cast<float>(i), row.ContentSize().height / 2});
    star.SetName(Format("img_lh_star_%d", i + 1));
    stars_[static_cast<size_t>(i)] = star;
  }
}

// Dropping the timer matters most: its callback holds this page and would otherwise go on drawing
// after the release.
void GuildLonghuiPage::DeleteLonghuiView() {
  success_ = {};
  fill_timer_.Reset();
}

// ---- Redrawing ----

void GuildLonghuiPage::OnFlushLonghuiView() {
  const int level = data_.GetXianshuLv();
  const GuildXianshuRow* current = data_.GetXianShuConfig(level);
  // A level without a row leaves the page as it was.
  if (current == nullptr) return;
  const GuildXianshuRow* next = data_.GetXianShuConfig(level + 1);

  // Whole tens of stars make the grade: 35 stars give grade 3.
  const int grade = current->longhui_stars / kStarsPerGrade;
  ShowGradeTipView(grade >= 0);
  if (grade >= 0) FlushUiGradeView(Image("img_jie1"), Image("img_jie2"), grade);
  // Level 27 lights seven stars and level 20 none. At the last level ShowLastLevel lights them all
  // afterwards, so it has to run after this.
  ShowStars(level % kStarsPerGrade);
  Text("lbl_lingzhu_name").Set(current->longhui_name);
  Text("lbl_lh_nendlv").Set(Format("%d", current->need_guild_level));
  UpdateAttr(current, next);
  Button("btn_up_longhui").SetEnabled(next != nullptr);
  if (next == nullptr) return ShowLastLevel();

  // Only a rise of exactly one counts, from 7 to 8 but not from 7 to 9. The remembered level is
  // cleared when the page is shown or hidden, so the first flush after that can't play the burst.
  const bool levelled_up = old_lh_level_ && level == *old_lh_level_ + 1;
  if (levelled_up) ShowSuccessEffect();
  old_lh_level_ = level;
  ShowNextRaise(*current);
  const int percent = EmblemFillPercent(RoleData::Vo().longhun, current->upgrade_need_gongxian);
  // Small changes don't replay the fill. After a fill to 40, a share of 44 is drawn at once and 45
  // is animated; a lower share is drawn at once too, unless the level has just gone up.
  const bool close_to_last =
      last_animated_percent_ != 0 && percent < last_animated_percent_ + kFillStep;
  if (close_to_last && !levelled_up) return FillOrbTo(percent);
  AnimateFillTo(percent);
  if (!close_to_last) last_animated_percent_ = percent;
}

void GuildLonghuiPage::ShowNextRaise(const GuildXianshuRow& current) {
  const int64_t merit = RoleData::Vo().longhun;
  const int guild_level = data_.GUILDVO.guild_level;
  const int percent = EmblemFillPercent(merit, current.upgrade_need_gongxian);
  // The mark needs both conditions: enough merit for the cost and a guild of the required level.
  Show("img_longzhu_remind", percent == kFull && current.need_guild_level <= guild_level);
  // The label shows the final share straight away, even while the orb is still climbing to it.
  Text("lbl_cur_xianshu").Set(Format("%d%%", percent));
  Text("lbl_lh_nendlv")
      .SetColor(guild_level < current.need_guild_level ? COLOR3B::RED : COLOR3B::DARK_GREEN);
  Label& cost = Text("lbl_lh_nend_hun");
  cost.Set(Format("%d/%d", merit, current.upgrade_need_gongxian));
  cost.SetColor(merit < current.upgrade_need_gongxian ? COLOR3B::RED : COLOR3B::DARK_GREEN);
}

// Nothing is left to raise: the orb stays full and every star is lit.
void GuildLonghuiPage::ShowLastLevel() {
  Text("lbl_cur_xianshu").Set(Format("%d%%", kFull));
  Text("lbl_lh_nendlv").Set("0");
  Text("lbl_lh_nend_hun").Set("0");
  Show("img_longzhu_remind", false);
  // Goes through FillOrbTo so that a fill still running is stopped and can't draw a lower share
  // over the full orb.
  FillOrbTo(kFull);
  ShowStars(kStars);
}

void GuildLonghuiPage::ShowStars(int lit) {
  for (int i = 0; i < kStars; ++i) {
    // A star whose handle is empty is skipped.
    if (Sprite* star = stars_[static_cast<size_t>(i)].Get()) {
      star->SetPicture(i < lit ? kLitStar : kDarkStar);
    }
  }
}

void GuildLonghuiPage::ShowGradeTipView(bool visible) {
  for (const char* name : {"img_jie_border", "img_jie1", "img_jie2", "img_jie"}) {
    Show(name, visible);
  }
}

// Made on first use, then played again from its first frame.
void GuildLonghuiPage::ShowSuccessEffect() {
  ++bursts_played_;
  const AnimPath path = ResPath::GetEffectAnimPath(EffectId(GuildDataConst::Effect::Success));
  if (AnimateSprite* burst = success_.Get()) {
    burst->Play(path, {.frame_interval = FrameTime::Effect, .loops = 1});
    return;
  }
  const Node& cover = GetNode("img_bolizhao_bg");
  // The burst hangs on the page's root, not on the cover, so the cover's centre is taken through
  // screen coordinates into the root's own.
  AnimateSprite& burst = RenderUnit::CreateEffect(
      EffectId(GuildDataConst::Effect::Success), Root(),
      {.position = Root().ConvertFromScreen(cover.ConvertToScreen(cover.ContentSize().Center())),
       .z_order = kBurstZOrder,
       .loops = 1});
  burst.SetScale(kBurstScale);
  success_ = burst;
}

// At most four lines, each an attribute that the level grants or the next one raises.
void GuildLonghuiPage::UpdateAttr(const GuildXianshuRow* current, const GuildXianshuRow* next) {
  const Attribute now = CommonDataManager::GetAttributteByClass(current);
  const Attribute then = CommonDataManager::GetAttributteByClass(next);
  const int prof = RoleData::BaseProf();
  int line = 0;
  for (const AttrLine& attr : CommonDataManager::GetAttrLines(now, then)) {
    // An attribute with neither a value now nor a gain at the next level takes up no line.
    if (attr.value <= 0 && attr.gain <= 0) continue;
    if (++line > kAttrLines) break;
    Text(Format("lbl_lh_attr_n%d", line)).Set(CommonDataManager::GetAttrName(attr.key, prof));
    Text(Format("lbl_lh_attr_v%d", line)).Set(attr.ValueText());
    Show(Format("img_lh_attr_%d", line), attr.gain > 0);
    Text(Format("lbl_lh_attr_a%d", line)).Set(attr.gain > 0 ? attr.GainText() : "");
  }
  for (int empty = std::max(line + 1, 1); empty <= kAttrLines; ++empty) {
    for (const char* label : {"lbl_lh_attr_n%d", "lbl_lh_attr_v%d", "lbl_lh_attr_a%d"}) {
      Text(Format(label, empty)).Set("");
    }
    Show(Format("img_lh_attr_%d", empty), false);
  }
}

// ---- The orb ----

void GuildLonghuiPage::FillOrbTo(int percent) {
  // Stops a running fill before drawing, since its next step would overwrite the share set here.
  cur_percent_ = 0;
  fill_timer_.Reset();
  UpdataBoqiuDisplay(percent, false);
}

void GuildLonghuiPage::AnimateFillTo(int percent) {
  cur_percent_ = 0;
  // Twenty steps of 5 per cent cover the whole range, and at 0.03 seconds each the run lasts about
  // 0.6 seconds. Assigning the token replaces the timer of an earlier fill.
  fill_timer_ = GlobalTimerQuest::AddTimesTimer(
      [this, percent] { UpdataBoqiuDisplay(percent, true); }, kFillInterval, kFillSteps);
}

// With a target of 40, the eighth step reaches 40; the steps that remain find the count no longer
// below the target and just draw 40 again.
void GuildLonghuiPage::UpdataBoqiuDisplay(int target, bool animate) {
  int percent = target;
  if (animate && cur_percent_ < target) {
    cur_percent_ += kFillStep;
    percent = std::min(cur_percent_, kFull);
  } else {
    cur_percent_ = target;
  }
  DrawOrb(percent);
}

// The orb shows its lower part up to the liquid's height; the wave rides the surface, cut to the
// width of the circle there.
void GuildLonghuiPage::DrawOrb(int percent) {
  // Recorded before the handles are checked, so ShownPercent follows the request even when there
  // is no orb to draw.
  shown_percent_ = percent;
  Node* orb = orb_clip_.Get();
  Node* wave = wave_clip_.Get();
  if (orb == nullptr || wave == nullptr) return;
  const float side = kOrbSpan / kOrbScale;
  orb->SetVisible(percent > 0);
  wave->SetVisible(percent > 0 && percent < kFull);
  if (percent <= 0) return;
  if (percent >= kFull) {
    // A full orb needs no cut, and its wave is hidden above. The partial case below switches
    // clipping on again for the next lower share.
    orb->SetClipsChildren(false);
    orb->SetContentSize({side, side});
    return;
  }
  const float liquid = side * static_cast<float>(percent) / kFull;
  orb->SetClipsChildren(true);
  orb->SetContentSize({side, liquid});

  const Node& cover = GetNode("img_bolizhao_bg");
  const float base = cover.Position().y - kWaveBase;
  const float surface = std::min(base + liquid * kOrbScale, base + kOrbSpan);
  const float from_centre = liquid - side / 2;
  // Pythagoras on the circle. At 10 per cent the liquid is 23 points high, 92 below the centre, so
  // half the chord is the root of 13225 - 8464, which is 69. With the spare the half width is 72
  // and the box 144 wide. The max keeps rounding from passing a negative number to the root.
  const float chord = 2 * std::sqrt(std::max(0.0f, side * side / 4 - from_centre * from_centre));
  const float half_width = chord / 2 + kWaveSpare;
  wave->SetContentSize({2 * half_width, 2 * kWaveHalfHeight});
  wave->SetPosition({cover.Position().x - half_width, surface - kWaveHalfHeight});
  // The sprite's position counts from the box's corner, so it has to be centred anew whenever the
  // box changes its width.
  if (AnimateSprite* sprite = wave_.Get()) sprite->SetPosition({half_width, kWaveHalfHeight});
}

}  // namespace corvanth
