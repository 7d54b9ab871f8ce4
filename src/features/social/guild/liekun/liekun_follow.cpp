/*
 * Keeps the follow panel on the HUD, with a page of boss rows and a page for the activity's
 * description. Init builds the panel and DestroyTaskView takes it down. FlushBossInfo turns the
 * model's boss list into entries of just an id and a position; a row looks up its monster and
 * return time in the model when it draws, and runs a count-down of its own. A click on a row fills
 * the scene's move cache and then starts the walk.
 */
#include "features/social/guild/liekun/liekun_follow.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/actions/actions.h"
#include "features/hud/hud.h"
#include "features/social/guild/liekun/guild_liekun_page.h"
#include "features/social/guild/liekun/liekun_rules.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/constants/colors.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/monster_table.h"
#include "framework/time_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/move_to_pos_cache.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "guild_liekun_ui_cfg";
constexpr int kChosenOpacity = 255;
constexpr int kOtherOpacity = 100;
constexpr float kArrowFolded = -180;
// Room right of the panel for the fold button, which stays in sight when the panel is folded.
constexpr float kFoldRoom = 90;
constexpr float kFromTop = 295;

const MonsterRow* FindMonster(int monster_id) {
  const auto table = ConfigManager::GetAutoConfig<MonsterTable>();
  if (!table) return nullptr;
  const auto found = table->monster_list.find(monster_id);
  return found == table->monster_list.end() ? nullptr : &found->second;
}

// Null when the table has no row for the zone in the model, so callers check it or pass it on as
// it is.
const CrossLieKunZoneRow* CurrentZone(const GuildData& data) {
  return data.GetOneBosscfgByZone(data.GetCrossLieKunFBSceneInfo().zone);
}

}  // namespace

// ---- A boss row -------------------------------------------------------------------------------

// Walks to where the boss appears; without the zone's row it only sets what to fight on arrival.
LieKunFbBossItemRender::LieKunFbBossItemRender() {
  AddClickEventListener([this] {
    // The entry is read at the click, not when the listener is made, because the row may have been
    // given other data since.
    if (!HasData()) return;
    const LieKunFbBossEntry& entry = GetData();
    const GuildData& data = GuildData::Instance();
    const CrossLieKunInfo& info = data.GetCrossLieKunFBSceneInfo();
    const CrossLieKunZoneRow* zone = CurrentZone(data);
    Scene& scene = Scene::Instance();
    // The running operation is ended before the cache is filled, so that the clearing cannot touch
    // the new target.
    scene.ClearAllOperate();
    MoveToPosCache& cache = scene.GetMoveToPosCache();
    cache.target_obj_type = SceneObjType::Monster;
    // When no monster can be worked out for the position, the id from the server's list is the
    // target.
    cache.target_cfg_id =
        LieKunRules::MonsterAt(info, entry.position, zone).value_or(entry.boss_id);
    if (zone == nullptr) return;
    const std::optional<TilePos> tile =
        LieKunRules::BossTile(*zone, LieKunRules::SlotAt(entry.position));
    // Without a tile nobody walks, but the target set above stays in the cache.
    if (tile) scene.GetSceneLogic().MoveToPos(*tile, 0, true);
  });
}

LieKunFbBossItemRender::~LieKunFbBossItemRender() = default;

// The row's index keeps the keys apart, so that each row of the list has its own count-down.
std::string LieKunFbBossItemRender::CountDownKey() const {
  return Format("liekun_fb_boss_row_%d", GetIndex());
}

void LieKunFbBossItemRender::OnFlush() {
  // Dropped before the early returns and before a new one is added under the same key, so that a
  // row that is emptied, or whose boss is back, has no old count-down still ticking.
  countdown_.Reset();
  if (!HasData()) return;
  const LieKunFbBossEntry& entry = GetData();
  const GuildData& data = GuildData::Instance();
  const std::optional<int> monster_id =
      LieKunRules::MonsterAt(data.GetCrossLieKunFBSceneInfo(), entry.position, CurrentZone(data));
  const MonsterRow* monster = monster_id ? FindMonster(*monster_id) : nullptr;
  // An unknown monster blanks the name, so that the row does not go on showing the boss it held
  // before.
  Text("lbl_boss_name")
      .Set(monster != nullptr ? monster->name + " Lv." + std::to_string(monster->level) : "");
  // Drawn at once because a row with nothing to wait for gets no count-down, and its time would
  // otherwise stay as it was.
  DrawTime();
  const int64_t flush_time =
      LieKunRules::FlushTimeAt(data.GetCrossLieKunFBSceneInfo(), entry.position);
  const double remaining = static_cast<double>(flush_time) - TimeCtrl::GetServerTime();
  // A return at 1125 with the server at 1000 leaves 125 seconds to count. A stored 0 gives a
  // negative number and stops here.
  if (remaining <= 0) return;
  countdown_ = CountDownManager::AddCountDown(CountDownKey(),
                                              {.total_time = remaining,
                                               .interval = 1,
                                               .on_update = [this](double, double) { DrawTime(); },
                                               .on_complete = [this] { DrawTime(); }});
}

void LieKunFbBossItemRender::DrawTime() {
  if (!HasData()) return;
  const CrossLieKunInfo& info = GuildData::Instance().GetCrossLieKunFBSceneInfo();
  const LieKunFbBossEntry& entry = GetData();
  // Worked out afresh from the server's clock at each tick, not from the count-down's own numbers,
  // so the text cannot drift and a changed return time is picked up.
  const double remaining = static_cast<double>(LieKunRules::FlushTimeAt(info, entry.position)) -
                           TimeCtrl::GetServerTime();
  const LieKunRules::RowTime time = LieKunRules::TimeOfRow(
      remaining, LieKunRules::SlotAt(entry.position), info.is_main_live_flag);
  Label& label = Text("lbl_boss_time");
  label.Set(time.text);
  label.SetColor(time.pending || time.died ? COLOR3B::RED : COLOR3B::DARK_GREEN);
}

// ---- The panel --------------------------------------------------------------------------------

LieKunFollow::~LieKunFollow() { DestroyTaskView(); }

void LieKunFollow::Init() {
  // A second call while the panel stands changes nothing; to rebuild it, DestroyTaskView has to
  // come first.
  if (IsBuilt()) return;
  // Before the world is ready the panel stands where the slot would put it.
  const float height = HandleRenderUnit().GetHeight();
  HudPanel built = Hud::AddPanel({.size = {Width + kFoldRoom, Height},
                                  .position = {0, height - kFromTop},
                                  .anchor = {0, 0.5},
                                  .follows = true,
                                  .folds_itself = true});
  // No member has been set yet, so a failed build leaves the object as it was.
  if (built.layout == nullptr) return;
  part_ = std::move(built.token);
  MainuiMultiLayout& panel = *built.layout;
  panel_ = panel;
  // Taken before the first slide; both ends of the fold are measured from it.
  rest_x_ = panel.Position().x;
  LayoutPanel& content = panel.TextureLayout().Add<LayoutPanel>(kLayouts, "layout_lk_follow");
  content.SetAnchor({0, 0});
  content.SetPosition({0, 0});
  content_ = content;
  content.OnClick("btn_lk_boss_tab", [this] { OnClickBarBtn(kBossPage); });
  content.OnClick("btn_lk_tip_tab", [this] { OnClickBarBtn(kTipPage); });
  content.OnClick("btn_lk_fold", [this] { OnClickFold(); });
  boss_list_ = content.Place<ListView<LieKunFbBossItemRender>>("ph_boss_list");
  content.Show("layout_lk_tip_page", false);
  page_ = kBossPage;
  folded_ = false;
  FlushLieKunFollowView();
  // Page and contents are set already; this call brings the tabs' opacity and the pages'
  // visibility in line with them.
  OnClickBarBtn(kBossPage);
}

void LieKunFollow::DestroyTaskView() {
  // The handles to the nodes inside are emptied before the token that holds the panel on the HUD
  // is given up. The fold and the page go back to their starting values for the next Init.
  boss_list_ = {};
  content_ = {};
  part_.Reset();
  panel_ = {};
  folded_ = false;
  page_ = kBossPage;
}

void LieKunFollow::OnClickBarBtn(int page) {
  LayoutPanel* content = content_.Get();
  if (content == nullptr) return;
  // Any number other than kTipPage counts as the boss page, so page_ holds one of the two.
  page_ = page == kTipPage ? kTipPage : kBossPage;
  const bool bosses = page_ == kBossPage;
  content->GetNode("btn_lk_boss_tab").SetOpacity(bosses ? kChosenOpacity : kOtherOpacity);
  content->GetNode("btn_lk_tip_tab").SetOpacity(bosses ? kOtherOpacity : kChosenOpacity);
  content->Show("layout_lk_boss_page", bosses);
  content->Show("layout_lk_tip_page", !bosses);
  if (bosses) {
    FlushBossInfo();
  } else {
    FlushActTip();
  }
}

// A press while the panel slides takes over from it.
void LieKunFollow::OnClickFold() {
  MainuiMultiLayout* panel = panel_.Get();
  LayoutPanel* content = content_.Get();
  if (panel == nullptr || content == nullptr) return;
  folded_ = !folded_;
  content->GetNode("btn_lk_fold").SetRotation(folded_ ? kArrowFolded : 0);
  // Stopped first, or two moves would pull at the panel's x at once.
  panel->StopAllActions();
  // The goal is reckoned from rest_x_ and not from where the panel is now. With a rest of 0 it is
  // kFoldedX or 0 however far an interrupted slide had got, so repeated presses do not shift the
  // panel.
  panel->RunAction(actions::MoveTo(kSlideSeconds,
                                   {folded_ ? rest_x_ + kFoldedX : rest_x_, panel->Position().y}));
}

void LieKunFollow::FlushBossInfo() {
  ListView<LieKunFbBossItemRender>* list = boss_list_.Get();
  if (list == nullptr) return;
  const CrossLieKunInfo& info = data_.GetCrossLieKunFBSceneInfo();
  std::vector<LieKunFbBossEntry> entries;
  for (size_t position = 0; position < info.boss_id.size(); ++position) {
    // The position is the index in the server's list, by which a row finds its monster, slot and
    // return time; it also keeps two entries with the same id apart.
    entries.push_back({.boss_id = info.boss_id[position], .position = position});
  }
  list->SetDataList(std::move(entries));
}

void LieKunFollow::FlushActTip() {
  LayoutPanel* content = content_.Get();
  if (content == nullptr) return;
  const CrossLieKunOtherRow* other = data_.GetLieKunOtherCfg();
  // Without the table's row the text box keeps what it had.
  if (other == nullptr) return;
  ShowLieKunDescription(*content, "scroll_desc_tip", "rich_desc_tip", other->dec, COLOR3B::WHITE);
}

void LieKunFollow::FlushLieKunFollowView() {
  FlushBossInfo();
  FlushActTip();
}

}  // namespace corvanth
