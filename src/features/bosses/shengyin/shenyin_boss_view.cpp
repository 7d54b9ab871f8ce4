/*
 * Builds and refreshes the two-tab panel shown inside a ground, with energy and the totems'
 * count-down on one tab and spawn points on the other. Init discards any earlier panel, builds a
 * new one through slide_ and opens the first tab; later flushes refill both tabs from BossData and
 * the current scene. The nodes are reached through handles, so flushes and tab clicks do nothing
 * while no panel stands. DestroyTaskView undoes Init and may be repeated.
 */
#include "features/bosses/shengyin/shenyin_boss_view.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/shengyin/shengyin_boss.h"
#include "features/hud/mainui_multi_layout.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/progress_bar.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Energy is taken as a percentage directly, so 100 fills the bar.
constexpr double kWholeBar = 100;
constexpr std::string_view kChosenTab = "title_bg_10";
constexpr std::string_view kOtherTab = "title_bg_11";
// The words of a totem, by its type.
constexpr std::string_view kTotemWords[] = {"LetGo", "GoldT", "SilverT"};

// A type outside the table reads as type 0 does, so an unexpected number never indexes past the
// end.
std::string_view TotemWord(int totem_type) {
  if (totem_type < 0 || totem_type >= static_cast<int>(std::size(kTotemWords))) return "LetGo";
  return kTotemWords[totem_type];
}

}  // namespace

// ---- Spawn rows -------------------------------------------------------------------------------

MosterItemRender::MosterItemRender() {
  AddClickEventListener([this] {
    // The listener is added in the constructor, before the row has data, so a tap has to check for
    // it.
    if (!HasData()) return;
    const ShengYinSpawnRow& row = GetData();
    Scene::Instance().GetSceneLogic().MoveToPos({row.x_pos, row.y_pos}, 0, true);
  });
}

// The totem's words change only where the server names a totem for the row's place.
void MosterItemRender::OnFlush() {
  if (!HasData()) return;
  Text("lbl_name").Set(GetData().name);
  const BossData* data = BossData::TryInstance();
  if (data == nullptr) return;
  // The totem is looked up by the row's place in the list, so the list's order must match the
  // numbering GetTutengType expects.
  if (const std::optional<int> type = data->GetTutengType(GetIndex())) {
    Rich("rich_zhuangtai").Set(Lang("Boss", TotemWord(*type)));
  }
}

// ---- The panel --------------------------------------------------------------------------------

ShenYinBossView::ShenYinBossView(BossData& data)
    : data_(data), slide_(-kHiddenX, kSlideSeconds, FollowSlide::Moves::kPanel) {}

ShenYinBossView::~ShenYinBossView() { DestroyTaskView(); }

// Clamped at both ends: 35 gives 35, 130 gives 100 and -5 gives 0.
double ShenYinBossView::EnergyPercent(int jingli) {
  return std::clamp(static_cast<double>(jingli), 0.0, kWholeBar);
}

// Starts by taking down what is there, so entering a second ground does not leave two panels.
void ShenYinBossView::Init() {
  DestroyTaskView();
  const float height = HandleRenderUnit().GetHeight();
  MainuiMultiLayout* built =
      slide_.Build("ShenYinBossView", {kPanelWidth, kPanelHeight}, kPanelTop);
  // When no panel is built, content_ stays empty and the tab clicks return early.
  if (built == nullptr) return;
  MainuiMultiLayout& panel = *built;
  LayoutPanel& content =
      panel.TextureLayout().Add<LayoutPanel>("boss_shengyin_ui_cfg", "layout_sy_follow");
  content_ = content;
  content.OnClick("btn_sy_tab_info", [this] { OnClickInfo(); });
  content.OnClick("btn_sy_tab_moster", [this] { OnClickMoster(); });
  content.OnClick("btn_sy_collapse", [this] { OnClickLeft(); });

  slide_.AddShowButton({0, height - kExpandTop},
                       {.name = "btn_sy_expand", .picture = ResPath::GetMainui("kf_btn_right")});

  content.GetNode("layout_sy_scene_monster").SetVisible(false);
  energy_bar_ = content.Place<ProgressBar>("prog_upstar_progress");
  monsters_ = content.Place<ListView<MosterItemRender>>("ph_battle_info");
  // Comes last because it marks the tab and fills it through the content and bar handles set
  // above.
  OnClickInfo();
}

// Uses content_ unchecked, so callers test it first.
void ShenYinBossView::MarkTab(bool info) {
  content_->Button("btn_sy_tab_info").SetPicture(ResPath::GetCommon(info ? kChosenTab : kOtherTab));
  content_->Button("btn_sy_tab_moster")
      .SetPicture(ResPath::GetCommon(info ? kOtherTab : kChosenTab));
}

void ShenYinBossView::OnClickInfo() {
  if (!content_) return;
  MarkTab(true);
  content_->Show("layout_sy_scene_info", true);
  content_->Show("layout_sy_scene_monster", false);
  FlushInfo();
}

void ShenYinBossView::OnClickMoster() {
  if (!content_) return;
  MarkTab(false);
  content_->Show("layout_sy_scene_info", false);
  content_->Show("layout_sy_scene_monster", true);
  FlushMonsters();
}

// Refills the hidden tab as well as the visible one.
void ShenYinBossView::FlushShenYuView() {
  if (!IsBuilt()) return;
  FlushInfo();
  FlushMonsters();
}

void ShenYinBossView::FlushInfo() {
  LayoutPanel* content = content_.Get();
  if (content == nullptr) return;
  content->Rich("rich_jinlijianshao").Set(Lang("Boss", "JingLi"));
  const int jingli = data_.GetSHenYinJinLi();
  content->Text("lbl_jingli").Set(std::to_string(jingli));
  if (ProgressBar* bar = energy_bar_.Get()) bar->SetPercent(EnergyPercent(jingli), false);
  // Starts the count-down on this panel's labels under the key shared with the lobby's tab, and
  // keeps the token so that it goes on running.
  countdown_ = ShengYinBoss::RunTotemCountDown(data_, content->Text("lbl_fush"),
                                               content->Text("lbl_sy_time"));
}

void ShenYinBossView::FlushMonsters() {
  ListView<MosterItemRender>* list = monsters_.Get();
  if (list == nullptr) return;
  // The scene id is read at each flush, so the rows follow the ground the role is in now.
  list->SetDataList(data_.GetMapBossCfg(Scene::Instance().GetSceneId()));
}

// Only moves the panel; it stays built, so flushes still reach it while it is out of sight.
void ShenYinBossView::OnClickLeft() { slide_.SlideOut(); }

void ShenYinBossView::OnClickRight() { slide_.SlideIn(); }

// Stops the count-down and empties the handles before slide_ releases the panel that holds their
// nodes. Init and the destructor both rely on this working when nothing has been built.
void ShenYinBossView::DestroyTaskView() {
  countdown_.Reset();
  energy_bar_ = {};
  monsters_ = {};
  content_ = {};
  slide_.Release();
  CountDownManager::RemoveCountDown(ShengYinBoss::kCountDownKey);
}

void ShenYinBossView::ShowSample() { Init(); }

}  // namespace corvanth
