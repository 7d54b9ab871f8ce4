/*
 * Builds the mess battle's HUD panel and redraws it from the battle data, which it reads and never
 * changes. Init makes the sliding shell first, then the tab strip and the two pages, and fills
 * them at the end. The redraws reach their widgets through handles that stay empty until the pages
 * exist. Each redraw of the battle page also restarts a single keyed count-down, whose callbacks
 * hold a pointer to this object. DestroyTaskView therefore drops the count-down and the handles
 * before it releases the shell, and the destructor runs it too.
 */
#include "features/arenas/mess_battle/luan_dou_battle_follow.h"

#include <cmath>
#include <string>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/mess_battle/luan_dou_battle_data.h"
#include "features/common/arenas/rank_medal.h"
#include "features/hud/hud.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "protocol/game_enum.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "luandou_ui_cfg";
constexpr std::string_view kInfoRecord = "layout_luandou_info";
constexpr std::string_view kRankRecord = "layout_luandou_rank";
constexpr Size kTabSize = {100, 40};
constexpr int kStripZOrder = 999;
constexpr double kTickSeconds = 1;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
// From this turn on the battle is over: no turn number and no time to the next redistribution.
constexpr int kDoneTurn = GameEnum::LUANDAOU_WAVES;

// Minutes and seconds only: hours and days are dropped.
std::string MinutesAndSeconds(double remaining) {
  // Rounding up keeps a started second on show, so 0.4 s left reads 00:01, not 00:00. With 3725.2
  // s left, 3726 seconds make 62 minutes, which wrap to 2, and the label reads 02:06.
  const auto seconds = static_cast<int64_t>(std::ceil(remaining));
  const int64_t minutes = (seconds / kSecondsPerMinute) % kMinutesPerHour;
  return Format("%02d:%02d", minutes, seconds % kSecondsPerMinute);
}

}  // namespace

// ---- The ranking rows -------------------------------------------------------------------------

template <typename Entry>
void LuanDouRankRowRender<Entry>::OnFlush() {
  // A row without data blanks its three labels, so the text of an entry shown there earlier does
  // not linger.
  if (!this->HasData()) {
    for (const std::string& name :
         {std::string("lbl_rank"), std::string("lbl_name"), FigureLabel()})
      this->Text(name).Set("");
    return;
  }
  const Entry& entry = this->GetData();
  const int place = this->GetIndex();
  this->Text("lbl_rank").Set(std::to_string(place));
  this->Text("lbl_name").Set(entry.user_name);
  this->Text(FigureLabel()).Set(Figure(entry));
  // A row is flushed again with every new list; the handle check keeps a second medal from being
  // stacked on the first.
  if (place >= 1 && place <= kMedals && !medal_) AddMedal();
}

// The medal is made once and kept: a row keeps its place in its list.
template <typename Entry>
void LuanDouRankRowRender<Entry>::AddMedal() {
  medal_ =
      AddRankMedal(*this, this->GetNode("lbl_rank"), this->GetIndex(), kMedalScale, kMedalOffset);
}

// The template's bodies are in this .cpp, so other sources can link only against the
// instantiations made here. A ranking with a new entry type needs its own line, below both
// definitions.
template class LuanDouRankRowRender<MessBattleHurtEntry>;
template class LuanDouRankRowRender<MessBattleScoreEntry>;

std::string LuanDouHurtRankItemRender::Figure(const MessBattleHurtEntry& entry) const {
  return std::to_string(entry.hurt_per) + "%";
}

std::string LuanDouJiFenRankItemRender::Figure(const MessBattleScoreEntry& entry) const {
  return std::to_string(entry.score);
}

// ---- Building and tearing down ----------------------------------------------------------------

LuanDouBattleFollow::~LuanDouBattleFollow() { DestroyTaskView(); }

// The order matters: the flushes return early while the page handles are empty, so the pages have
// to stand before they are filled. The closing OnClickInfo marks the battle tab as chosen and
// leaves its page in view.
void LuanDouBattleFollow::Init() {
  if (IsBuilt()) return;
  MainuiMultiLayout* built = slide_.Build("LuanDouBattleFollow", {Width, Height}, kFromTop);
  if (built == nullptr) return;
  MainuiMultiLayout& panel = *built;
  // The constant measures down from the top of the screen while y counts up from the bottom, hence
  // the subtraction: on a screen 720 high the button goes to 568.
  slide_.AddShowButton({0, HandleRenderUnit().GetHeight() - kShowButtonFromTop},
                       {.name = "btn_luandou_show",
                        .picture = ResPath::GetMainui("kf_btn_right"),
                        .size = kFollowShowButtonSize});

  BuildStrip(panel);
  BuildPages(panel);
  FlushRoleInfo();
  FlushRank();
  OnClickInfo();
}

// The tab strip runs along the top, above the pages; the hide button stands just beyond the
// panel's right edge.
void LuanDouBattleFollow::BuildStrip(MainuiMultiLayout& panel) {
  Node& strip = panel.TextureLayout().Add<Node>();
  strip.SetName("layout_luandou_strip");
  strip.SetContentSize({Width, kStripHeight});
  strip.SetAnchor({0, 1});
  strip.SetPosition({0, Height});
  // The pages are added after the strip, so the high z-order is what keeps the tabs drawn in front
  // of them.
  strip.SetZOrder(kStripZOrder);
  // Each tab's caption is the HUD's word picture that the follow panels share.
  const auto tab = [&](const char* name, const char* word, float x) -> PushButton& {
    PushButton& button = strip.Add<PushButton>();
    button.SetName(name);
    // Both tabs start with the unchosen picture; ShowTab gives one of them the chosen look when
    // Init ends.
    button.SetPicture(ResPath::GetCommon(kOtherTab));
    button.SetContentSize(kTabSize);
    Sprite& caption = button.Add<Sprite>(ResPath::GetMainui(word));
    caption.SetName("img_word");
    caption.SetPosition({kTabSize.width / 2, kTabSize.height / 2});
    button.SetAnchor({0, 0.5});
    button.SetPosition({x, kStripHeight / 2});
    return button;
  };
  PushButton& info = tab("btn_luandou_info", "word_info1", 0);
  info.SetOnClick([this] { OnClickInfo(); });
  info_tab_ = info;
  PushButton& rank = tab("btn_luandou_rank", "word_rank1", kTabSize.width);
  rank.SetOnClick([this] { OnClickRank(); });
  rank_tab_ = rank;
  PushButton& hide = strip.Add<PushButton>();
  hide.SetName("btn_luandou_hide");
  hide.SetPicture(ResPath::GetMainui("kf_btn_left"));
  hide.SetContentSize(kFollowShowButtonSize);
  hide.SetAnchor({0, 0.5});
  // With its anchor on its left edge, the button starts at x 247, where the panel ends. The two
  // tabs fill only 0 to 200.
  hide.SetPosition({Width, kStripHeight / 2});
  hide.SetOnClick([this] { OnClickLeft(); });
}

void LuanDouBattleFollow::BuildPages(MainuiMultiLayout& panel) {
  LayoutPanel& info = panel.TextureLayout().Add<LayoutPanel>(kLayouts, kInfoRecord);
  info.SetAnchor({0, 0});
  info.SetPosition({0, 0});
  info_page_ = info;
  hurt_list_ = info.Place<ListView<LuanDouHurtRankItemRender>>("ph_role_list");
  info.OnClick("btn_kill_boss", [this] { OnClickToBoss(); });

  LayoutPanel& rank = panel.TextureLayout().Add<LayoutPanel>(kLayouts, kRankRecord);
  rank.SetAnchor({0, 0});
  rank.SetPosition({0, 0});
  // Both pages lie on the same spot, so one has to be hidden from the start; ShowTab then keeps
  // exactly one visible.
  rank.SetVisible(false);
  rank_page_ = rank;
  jifen_list_ = rank.Place<ListView<LuanDouJiFenRankItemRender>>("ph_list");
}

// Safe to call twice, as the second call finds no panel. Returning early leaves no count-down
// running, because one is started only from a redraw that found the battle page.
void LuanDouBattleFollow::DestroyTaskView() {
  if (!IsBuilt()) return;
  hurt_list_ = {};
  jifen_list_ = {};
  info_page_ = {};
  rank_page_ = {};
  info_tab_ = {};
  rank_tab_ = {};
  next_wave_.Reset();
  CountDownManager::RemoveCountDown(kNextWaveKey);
  slide_.Release();
}

// ---- Tabs, slide and the walk -----------------------------------------------------------------

void LuanDouBattleFollow::ShowTab(bool info) {
  if (PushButton* button = info_tab_.Get())
    button->SetPicture(ResPath::GetCommon(info ? kChosenTab : kOtherTab));
  if (PushButton* button = rank_tab_.Get())
    button->SetPicture(ResPath::GetCommon(info ? kOtherTab : kChosenTab));
  if (LayoutPanel* page = info_page_.Get()) page->SetVisible(info);
  if (LayoutPanel* page = rank_page_.Get()) page->SetVisible(!info);
}

// Also called by the controller when the boss stands again, so a prompt can switch the tab under
// the player.
void LuanDouBattleFollow::OnClickInfo() {
  ShowTab(true);
  FlushRoleInfo();
}

void LuanDouBattleFollow::OnClickRank() {
  ShowTab(false);
  FlushRank();
}

void LuanDouBattleFollow::OnClickLeft() { slide_.SlideOut(); }

void LuanDouBattleFollow::OnClickRight() { slide_.SlideIn(); }

void LuanDouBattleFollow::SetVisible(bool visible) { slide_.SetVisible(visible); }

bool LuanDouBattleFollow::GetVisible() const { return slide_.GetVisible(); }

// Without the table's row there is no tile to walk to.
void LuanDouBattleFollow::OnClickToBoss() {
  // The row is null when the table names no scene, which leaves the click without effect.
  const MessBattleOtherRow* other = data_.GetOtherCfg();
  Scene* scene = Scene::TryInstance();
  if (other == nullptr || scene == nullptr) return;
  scene->ClearAllOperate();
  scene->GetMoveToPosCache().target_obj_type = SceneObjType::Monster;
  scene->GetSceneLogic().MoveToPos({other->boss_position_x, other->boss_position_y}, 0, false);
}

// ---- Redraws ----------------------------------------------------------------------------------

void LuanDouBattleFollow::FlushLuanDouBattleFollowView() {
  if (!IsBuilt()) return;
  FlushRoleInfo();
  FlushRank();
}

std::string LuanDouBattleFollow::JiFenText() const {
  const SCMessBattleRoleInfo& info = data_.GetRoleInfo();
  // The rank arrives counted from 0, so 0 is shown as place 1. Widening it before the addition
  // keeps the largest int from overflowing.
  return Lang("LuanDouBattle", "JiFenStr", info.score, int64_t{info.rank} + 1);
}

void LuanDouBattleFollow::FlushRoleInfo() {
  LayoutPanel* page = info_page_.Get();
  if (page == nullptr) return;
  const SCMessBattleRoleInfo& info = data_.GetRoleInfo();
  page->Text("label_cur_wave")
      .Set(info.turn < kDoneTurn ? std::to_string(info.turn) : Lang("Guild", "MiJingDone"));
  Label& boss = page->Text("label_boss_blood");
  if (info.boss_hp_per == 0) {
    boss.Set(Lang("InfiniteHell", "BossStatus1"), COLOR3B::DARK_RED);
  } else {
    boss.Set(std::to_string(info.boss_hp_per) + "%", COLOR3B::DARK_GREEN);
  }
  // The walk button goes away with the boss's life, so there is no walking to a fallen boss.
  page->Show("btn_kill_boss", info.boss_hp_per > 0);
  HtmlTextUtil::SetString(page->Rich("rich_role_cur_jifen"), JiFenText());
  UpdateNextWaveTime();
  if (ListView<LuanDouHurtRankItemRender>* list = hurt_list_.Get()) {
    list->SetDataList(data_.GetHurtRankInfo());
  }
  const bool last = info.turn == GameEnum::LUANDAOU_WAVES;
  page->Text("label_time").Set(Lang("LuanDouBattle", last ? "Time_str_2" : "Time_str_1"));
}

// Tests whether the page exists, not whether it is in view, so a hidden ranking stays current.
void LuanDouBattleFollow::FlushRank() {
  LayoutPanel* page = rank_page_.Get();
  if (page == nullptr) return;
  HtmlTextUtil::SetString(page->Rich("rich_role_jifen"), JiFenText());
  if (ListView<LuanDouJiFenRankItemRender>* list = jifen_list_.Get()) {
    list->SetDataList(data_.GetJiFenRankInfo());
  }
}

// Runs on every battle page redraw, since a new record may move the redistribution time. The old
// count-down goes first, so one callback at most writes the label with its own end time.
void LuanDouBattleFollow::UpdateNextWaveTime() {
  next_wave_.Reset();
  CountDownManager::RemoveCountDown(kNextWaveKey);
  const auto end_time = static_cast<double>(data_.GetRoleInfo().next_redistribute_time);
  const double now = TimeCtrl::GetServerTime();
  // Writes the label at once; otherwise it would show the old time until the first tick, a second
  // later.
  UpdataRollerTime(end_time, now);
  next_wave_ = CountDownManager::AddCountDown(
      kNextWaveKey,
      {.total_time = end_time - now,
       .interval = kTickSeconds,
       .on_update = [this, end_time](
                        double, double) { UpdataRollerTime(end_time, TimeCtrl::GetServerTime()); },
       .on_complete =
           [this] {
             if (LayoutPanel* page = info_page_.Get()) page->Text("label_next_time").Set("0");
           }});
}

// Once the time is up the label keeps what it shows until the count-down's end writes 0.
void LuanDouBattleFollow::UpdataRollerTime(double end_time, double now) {
  LayoutPanel* page = info_page_.Get();
  const double remaining = end_time - now;
  if (page == nullptr || remaining <= 0) return;
  // Read at each tick, not when the count-down starts. With an end at 1000 and now at 910.5, 89.5
  // s remain and the label shows 01:30, or 0 once the last turn is reached.
  const bool done = data_.GetRoleInfo().turn >= kDoneTurn;
  page->Text("label_next_time").Set(done ? "0" : MinutesAndSeconds(remaining));
}

}  // namespace corvanth
