/*
 * Builds and redraws the fight panel on the HUD from match data that it only reads. Init builds
 * the panel, loads its controls, starts the count-down and draws once; each later Flush redraws
 * strongholds, capture bars and scores from the current data. The clock and the capture bars run
 * on their own between flushes, so their callbacks look the nodes up again before touching them.
 * Strongholds are numbered from 1 throughout, while the lists and arrays behind them start at 0.
 * DestroyTaskView undoes it all and allows a new Init.
 */
#include "features/arenas/kuafu_pvp/kf_pvp_info.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_pvp/kuafu_pvp_data.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/controls/progress_bar.h"
#include "ui/widgets/button.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/move_to_pos_cache.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "kuafu_pvp_ui_cfg";
constexpr float kFromTop = 225;
// A capture bar is drawn only with more than this many seconds left.
constexpr double kLeastCaptureSeconds = 1;
// A double, so that the score percentages are not cut to whole numbers.
constexpr double kFull = 100;

// Joins a layout name and a stronghold number: "img_gem" and 2 give "img_gem2".
std::string Numbered(const char* name, int stronghold) { return Format("%s%d", name, stronghold); }

// An owner that is neither side, NONE included, gets the neutral gem.
const char* StrongholdPicture(int owner) {
  if (owner == KF3V3_SIDE::SIDE_0) return "kf_jing_1";
  if (owner == KF3V3_SIDE::SIDE_1) return "kf_jing_2";
  return "kf_jing_0";
}

// The capture fills the stronghold with the taking side's own gem.
std::string CaptureFill(int side) {
  // FlushCaptureBar calls this only when some side is taking the stronghold, so whatever is not
  // side 0 is drawn as side 1.
  return ResPath::GetKf3V3(side == KF3V3_SIDE::SIDE_0 ? "kf_jing_1" : "kf_jing_2");
}

const CrossMultiuserStronghold* Entry(const KuafuPVPData& data, int stronghold) {
  const auto& list = data.GetStrongHoldInfo().stronghold_list;
  // Stronghold 0 would give -1, which wraps to a huge size_t and fails the range test below, so
  // one comparison covers both ends.
  const auto position = static_cast<size_t>(stronghold - 1);
  return position < list.size() ? &list[position] : nullptr;
}

// A score that the list does not hold counts as 0, so the panel can be drawn before both sides'
// scores are there.
int ScoreAt(const KuafuPVPData& data, size_t position) {
  const auto& scores = data.GetStrongHoldInfo().side_score_list;
  return position < scores.size() ? scores[position] : 0;
}

}  // namespace

KfPVPInfo::~KfPVPInfo() { DestroyTaskView(); }

void KfPVPInfo::Init() {
  // A second Init must not build a second panel over the first.
  if (is_init_) return;
  MainuiMultiLayout* built = slide_.Build(kTourStop, {Width, Height}, kFromTop);
  // With no panel built, is_init_ stays false and a later Init can try again.
  if (built == nullptr) return;
  MainuiMultiLayout& panel = *built;
  LayoutPanel& content = panel.TextureLayout().Add<LayoutPanel>(kLayouts, "layout_kf3v3_warinfo");
  content.SetAnchor({0, 0});
  content.SetPosition({0, 0});
  content_ = content;
  content.OnClick("btn_kf3v3_left", [this] { OnClickLeft(); });
  // The restore button stays on the HUD while the panel is out of sight.
  Node& holder = *panel.Parent();
  slide_.AddShowButton(
      holder, slide_.PanelCornerIn(holder),
      {.name = "btn_kf3v3_right", .picture = ResPath::GetMainui("shuijing_btn_right")});
  // Set before the Flush below, which returns at once while this is false. LoadStep must also come
  // first, since it places the score bars that Flush fills.
  is_init_ = true;
  capture_bars_ = {};
  LoadStep();
  OpenStep();
  Flush();
}

void KfPVPInfo::LoadStep() {
  LayoutPanel& content = *content_;
  ProgressBar& red = content.Place<ProgressBar>("ph_prog_red", "progress_red");
  red.SetName("prog9_red");
  // Slot 0 is red and slot 1 blue, the same order in which FlushScores reads the side scores.
  score_bars_[0] = red;
  ProgressBar& blue = content.Place<ProgressBar>("ph_prog_blue", "progress_blue");
  blue.SetName("prog9_blue");
  score_bars_[1] = blue;
  for (int stronghold = 1; stronghold <= kStrongholds; ++stronghold) {
    // Side marks start hidden; FlushStronghold shows one once the stronghold has an owner.
    content.Show(Numbered("img_camp_", stronghold), false);
    // The number is captured by value, so each gem keeps its own after the loop has moved on.
    content.OnClick(Numbered("img_gem", stronghold),
                    [this, stronghold] { OnClickStronghold(stronghold); });
  }
}

// The fight's time left, counted from the phase's end that the server named.
void KfPVPInfo::OpenStep() {
  LayoutPanel* content = content_.Get();
  if (content == nullptr) return;
  const double left =
      static_cast<double>(data_.GetPrepareInfo().next_state_time) - TimeCtrl::GetServerTime();
  // An end time that is unset or already past shows zero and starts no count-down.
  if (left <= 0) {
    content->Text("label_war_time").Set(TimeUtil::FormatSecond2HMS(0));
    return;
  }
  // Any earlier count-down under this key goes first, so two never write to the same label.
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDownKey);
  content->Text("label_war_time").Set(TimeUtil::FormatSecond2HMS(left - 1));
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = left, .interval = 1, .on_update = [this](double elapsed, double total) {
         LayoutPanel* shown = content_.Get();
         // The panel may be gone when a tick comes, so it is looked up each time. The tick that
         // reaches zero writes nothing.
         if (shown == nullptr || total - elapsed <= 0) return;
         shown->Text("label_war_time").Set(TimeUtil::FormatSecond2HMS(total - elapsed));
       }});
}

void KfPVPInfo::Flush() {
  // Flush may be called before Init or after the panel's destruction. The three helpers below use
  // content_ without testing it and rely on this check.
  if (!is_init_ || !content_) return;
  for (int stronghold = 1; stronghold <= kStrongholds; ++stronghold) {
    FlushStronghold(stronghold);
    FlushCaptureBar(stronghold);
  }
  FlushScores();
}

void KfPVPInfo::FlushStronghold(int stronghold) {
  LayoutPanel& content = *content_;
  const CrossMultiuserStronghold* entry = Entry(data_, stronghold);
  // A stronghold missing from the list is drawn as unowned: neutral gem, no side mark.
  const int owner = entry != nullptr ? entry->owner_side : KF3V3_SIDE::NONE;
  content.Image(Numbered("img_gem", stronghold))
      .SetPicture(ResPath::GetKf3V3(StrongholdPicture(owner)));
  const bool owned = owner == KF3V3_SIDE::SIDE_0 || owner == KF3V3_SIDE::SIDE_1;
  Sprite& camp = content.Image(Numbered("img_camp_", stronghold));
  // The picture name is made from the owner's number, so it is changed only for a real side;
  // otherwise the mark is just hidden.
  if (owned) camp.SetPicture(ResPath::GetKf3V3(Format("camp_%d", owner)));
  camp.SetVisible(owned);
}

// A bar that runs is left alone; one that stands empty starts over the capture's time left.
void KfPVPInfo::FlushCaptureBar(int stronghold) {
  const CrossMultiuserStronghold* entry = Entry(data_, stronghold);
  if (entry == nullptr) return;
  Handle<ProgressBar>& bar = capture_bars_[static_cast<size_t>(stronghold - 1)];
  const double left = static_cast<double>(entry->cur_gather_end_time) - TimeCtrl::GetServerTime();
  // Both parts are needed: a side must be taking it, and more than a second must remain. With 0.8
  // seconds left, an existing bar is emptied and hidden instead.
  const bool capturing = entry->cur_gather_side != KF3V3_SIDE::NONE && left > kLeastCaptureSeconds;
  if (!capturing) {
    if (bar) {
      bar->SetPercent(0);
      bar->SetVisible(false);
    }
    return;
  }
  const std::string picture = CaptureFill(entry->cur_gather_side);
  // The bar is made at the stronghold's first capture and then kept hidden between captures for
  // reuse.
  if (!bar) {
    LayoutPanel& content = *content_;
    Node& gem = content.GetNode(Numbered("img_gem", stronghold));
    ProgressBar& made = gem.Parent()->Add<ProgressBar>();
    made.SetTrackVisible(false);
    made.SetContentSize(gem.ContentSize());
    made.SetAnchor({0.5, 0.5});
    // The bar is the gem's sibling, not its child, so its centre is taken from the gem's bounds in
    // their common parent.
    const Rect over = gem.BoundsInParent();
    made.SetPosition(over.Center());
    made.SetZOrder(gem.ZOrder() + 1);
    made.SetName(Numbered("bar_capture_", stronghold));
    made.SetFillPicture(picture);
    made.SetCompleteCallback([this, stronghold] { OnCaptureComplete(stronghold); });
    bar = made;
  } else if (bar->GetCurPercent() <= 0) {
    // The next capture may be by the other side, so an empty bar takes a new fill before it starts
    // again.
    bar->SetFillPicture(picture);
  }
  // Flushes come while a bar is filling; starting over here would throw it back to empty each
  // time.
  if (bar->GetCurPercent() > 0) return;
  // The time is set before the fill begins. A capture ending in 8 seconds fills from 0 to 100 over
  // those 8 seconds, even if its start was missed.
  bar->SetTotalTime(left);
  bar->SetVisible(true);
  bar->SetPercent(0);
  bar->SetPercent(kFull, true);
}

// A full bar leaves the stronghold neutral until the next message names its holder.
void KfPVPInfo::OnCaptureComplete(int stronghold) {
  ProgressBar* bar = CaptureBar(stronghold);
  LayoutPanel* content = content_.Get();
  if (bar == nullptr || content == nullptr) return;
  if (bar->GetCurPercent() >= kFull) {
    content->Image(Numbered("img_gem", stronghold)).SetPicture(ResPath::GetKf3V3("kf_jing_0"));
  }
  // Going back to 0 marks the bar as free: FlushCaptureBar leaves any bar above 0 alone, so
  // without this no later capture could start it.
  bar->SetPercent(0);
  bar->SetVisible(false);
}

void KfPVPInfo::FlushScores() {
  LayoutPanel& content = *content_;
  const int red = ScoreAt(data_, 0);
  const int blue = ScoreAt(data_, 1);
  content.Text("label_war_red_score").Set(Format("%d/%d", red, kFullScore));
  content.Text("label_war_blue_score").Set(Format("%d/%d", blue, kFullScore));
  // Out of 600 points, 300 fills half the bar and 180 fills 30 percent.
  if (ProgressBar* bar = score_bars_[0].Get()) bar->SetPercent(kFull * red / kFullScore);
  if (ProgressBar* bar = score_bars_[1].Get()) bar->SetPercent(kFull * blue / kFullScore);
}

ProgressBar* KfPVPInfo::CaptureBar(int stronghold) const {
  // Returns null for a number outside 1 to 3, and also while the stronghold has had no capture and
  // so has no bar.
  if (stronghold < 1 || stronghold > kStrongholds) return nullptr;
  return capture_bars_[static_cast<size_t>(stronghold - 1)].Get();
}

bool KfPVPInfo::IsRestoreShown() const {
  const Node* restore = slide_.ShowButton();
  return restore != nullptr && restore->IsVisible();
}

// Walks to the stronghold; arriving, the scene's logic starts taking it.
void KfPVPInfo::OnClickStronghold(int stronghold) {
  const KuafuTvtShowRow* row = KuafuPVPData::ShowCfg();
  if (row == nullptr) return;
  const std::array<TilePos, kStrongholds> places = {
      TilePos{row->stronghold_pos1_x, row->stronghold_pos1_y},
      TilePos{row->stronghold_pos2_x, row->stronghold_pos2_y},
      TilePos{row->stronghold_pos3_x, row->stronghold_pos3_y}};
  // The number is checked before it is used as an index into places.
  if (stronghold < 1 || stronghold > kStrongholds) return;
  const TilePos place = places[static_cast<size_t>(stronghold - 1)];
  Scene& scene = Scene::Instance();
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  cache.x = place.x;
  cache.y = place.y;
  // All three strongholds share one gather id; only the position tells them apart.
  cache.target_cfg_id = row->gather_id;
  cache.target_obj_type = SceneObjType::GatherObj;
  BaseSceneLogic& logic = scene.GetSceneLogic();
  // The cache is filled before the walk begins, so the target is already known on arrival. The
  // distance is the one for gather objects, so the walk need not end on the exact tile.
  logic.MoveToPos(place, BaseSceneLogic::GetTargetPosDistance(SceneObjType::GatherObj), true);
}

void KfPVPInfo::OnClickLeft() { slide_.SlideOut(); }

void KfPVPInfo::OnClickRight() { slide_.SlideIn(); }

void KfPVPInfo::DestroyTaskView() {
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDownKey);
  slide_.Release();
  is_init_ = false;
  // Bars are taken off their parent one by one and their handles emptied, so the next panel makes
  // its own.
  for (Handle<ProgressBar>& bar : capture_bars_) {
    if (ProgressBar* shown = bar.Get()) shown->RemoveFromParent();
    bar = {};
  }
  content_ = {};
  score_bars_ = {};
}

}  // namespace corvanth
