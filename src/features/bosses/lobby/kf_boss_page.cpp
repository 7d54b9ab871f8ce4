/*
 * Draws the cross-server and the ancient boss tabs with one page class, which asks the shown tab
 * for the data, wording and requests to use. A choice in the layer bar goes to the lobby, which
 * both tabs share, and fills the list. Choosing a row then sets which panels show, and only after
 * that the model, figures and drops, because those read the panels' visibility. The buttons act on
 * the lobby's layer and the last chosen boss id. The end of the code registers the page under both
 * tabs, with a help window beside it.
 */
#include "features/bosses/lobby/kf_boss_page.h"

#include <cstdlib>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/lobby/boss_alert.h"
#include "features/bosses/lobby/boss_cross_pages.h"
#include "features/bosses/lobby/boss_desc_tip.h"
#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_lobby_tab.h"
#include "features/bosses/lobby/boss_view.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/game_math.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_seams.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kModelFrameSeconds = 0.28;
constexpr double kListSeconds = 1;
constexpr double kLeastTimeShown = 1;
constexpr int kDropStars = 2;
constexpr int kFigurePoints = 20;
constexpr int kEnterPoints = 24;
constexpr int kFlushPoints = 24;
constexpr int kCrystalPanelOrder = 102;
constexpr int kWholeIdBelow = 1000;
constexpr int kStarFirst = 22540;
constexpr int kStarLast = 22569;
// FlushText reads times[0] to times[3], so a smaller number here would make it read past the end
// of the list.
constexpr int kShownFlushTimes = 4;
// The layer names are the second list of BtnSub, counted from 1.
constexpr int kLayerNames = 2;

// The rows ask for the lobby's shown tab, so one row class serves both tabs.
bool ShangGuShown() { return boss::GetBossViewShowIndex() == BossViewIndex::SGBOSS; }

int Count(const BossListRow& entry, bool shanggu) {
  if (!shanggu) return 1;
  // The counts are kept by a layer that starts at 1 while the row's starts at 0, so a row on layer
  // 0 reads the counts of layer 1.
  return BossData::Instance().GetShangGuBossSceneOtherInfo(entry.layer + 1, entry.type());
}

// The four flush times as players read them, hh:mm; a sheet with fewer leaves the rest blank.
// The sheet's numbers divided by a hundred would read half past six as "18.3": a wrong clock on
// the row, so the row writes each time as a clock does.
std::string FlushText() {
  std::vector<std::string> times = BossData::Instance().GetSGBossFlushClockTimes();
  times.resize(kShownFlushTimes);
  return LangAt("Boss", "SgFlushDes", "1", times[0], times[1], times[2], times[3]);
}

}  // namespace

// ---- Rules ------------------------------------------------------------------------------------

int KfBossRules::WordPictureNumber(int boss_id) {
  // 1000 is still used whole, while above it the last digit is dropped: 23450 to 23459 all give
  // 2345 and share one picture.
  return boss_id <= kWholeIdBelow ? boss_id : boss_id / 10;
}

// Both ends belong to the range: 22540 and 22569 have the corner, 22570 does not.
bool KfBossRules::HasStarCorner(int item_id) {
  return item_id >= kStarFirst && item_id <= kStarLast;
}

std::string KfBossRules::MarkedName(const BossListRow& entry, bool shanggu,
                                    std::string_view hide_mark) {
  // The mark is an argument so that the rule reads no language table. It is added for a HideBoss
  // on the ancient tab and nowhere else.
  std::string name = entry.boss_name;
  if (shanggu && entry.type() == MonsterType::HideBoss) name += hide_mark;
  return name;
}

std::string KfBossRules::RowName(const BossListRow& entry, bool shanggu,
                                 std::string_view hide_mark) {
  std::string name = MarkedName(entry, shanggu, hide_mark);
  // A boss of level 1 or less keeps its bare name; level 2 adds " Lv.2".
  if (entry.boss_level > 1) name += Format(" Lv.%d", entry.boss_level);
  return name;
}

bool KfBossRules::ShowsRemainTime(MonsterType type, double seconds_left) {
  // The limit itself is hidden: with 1 second left there is no clock, with 1.5 there is.
  return type == MonsterType::Boss && seconds_left > kLeastTimeShown;
}

// ---- Rows -------------------------------------------------------------------------------------

void KfBossItemRender::OnFlush() {
  if (!HasData()) return;
  const BossListRow& entry = GetData();
  const bool shanggu = ShangGuShown();
  const bool is_boss = entry.type() == MonsterType::Boss;
  // Hidden first because RefreshRemainTime, at the end, leaves the label alone when the boss has
  // no record. Otherwise a row given new data could keep the clock of its former entry.
  Show("lbl_kfboss_time", false);
  Show("kfboss_render_bg2", !shanggu || is_boss);
  Show("text_kfboss_name", !shanggu || is_boss);
  Sprite& icon = Image("img_kfboss");
  icon.SetPicture(ResPath::GetBoss(Format("world_boss_%d", entry.row.big_icon)));
  // Only ancient entries other than a Boss can turn grey. At a count of 0 the icon greys and the
  // flush text shows; a Boss has its clock instead.
  const bool none_left = shanggu && Count(entry, shanggu) <= 0 && !is_boss;
  icon.SetGray(none_left);
  // The exact opposite of the condition for text_kfboss_name, so one of the two name labels shows,
  // never both. Both get their text below all the same.
  Show("lbl_sgboss_name", shanggu && !is_boss);
  RichText& flush = Rich("rich_sgboss_flush");
  flush.SetVisible(none_left);
  // The words depend on the type alone; none_left has already decided whether they are seen.
  if (entry.type() == MonsterType::Gather || entry.type() == MonsterType::Monster) {
    flush.Set(HtmlTool::GetHtml(FlushText(), COLOR3B::WHITE, kFlushPoints));
  } else if (entry.type() == MonsterType::HideBoss) {
    flush.Set(HtmlTool::GetHtml(LangAt("Boss", "SgFlushDes", "3"), COLOR3B::WHITE, kFlushPoints));
  } else {
    flush.Set("");
  }
  const std::string hide_mark = Lang("Boss", "SJBoss");
  Text("lbl_sgboss_name").Set(KfBossRules::MarkedName(entry, shanggu, hide_mark));
  Text("text_kfboss_name").Set(KfBossRules::RowName(entry, shanggu, hide_mark));
  BossData& data = BossData::Instance();
  if (shanggu) {
    if (const BossRefreshInfo* record = data.GetBossRefreshInfoByBossId(entry.boss_id())) {
      RefreshConcernTag(record->is_concern > 0);
    } else {
      RefreshConcernTag(false);
    }
  } else {
    // The cross-server state is looked up by layer and place in the list, where the ancient one
    // goes by boss id. A missing ancient record counts as not followed.
    RefreshConcernTag(data.GetCrossBossIsConcern(entry.row.level, entry.index) > 0);
  }
  RefreshRemainTime();
}

// Runs at the end of each row flush and then once a second from the page's timer, so it touches
// nothing but the clock label.
void KfBossItemRender::RefreshRemainTime() {
  if (!HasData()) return;
  const BossListRow& entry = GetData();
  BossData& data = BossData::Instance();
  int64_t next = 0;
  if (ShangGuShown()) {
    const BossRefreshInfo* record = data.GetBossRefreshInfoByBossId(entry.boss_id());
    if (record == nullptr) return;
    next = record->next_refresh_time;
  } else {
    const CrossBossRefreshInfo* record = data.GetCrossBossById(entry.boss_id());
    if (record == nullptr) return;
    next = record->next_refresh_time;
  }
  // With the next refresh at 1000 and the server at 940, 60 seconds are left. A time already past
  // is negative, so it is raised to 0 for the text, while the visibility rule gets the raw value.
  const double left = static_cast<double>(next) - TimeCtrl::GetServerTime();
  Label& time = Text("lbl_kfboss_time");
  time.Set(TimeUtil::FormatSecond(std::max(left, 0.0), TimeUtil::SecondStyle::kFullClock));
  const bool shows = KfBossRules::ShowsRemainTime(entry.type(), left);
  time.SetVisible(shows);
}

Node* KfBossItemRender::CreateSelectEffect() {
  // The selection frame is a node already in the row's layout, so nothing new is made here;
  // without that node the row has no frame and a warning is logged.
  Node* frame = FindNode("img_kfselect");
  if (frame == nullptr) WarningLog("BaseRender:CreateSelectEffect fail");
  return frame;
}

void KfBossInfoRender::OnFlush() {
  if (!HasData()) return;
  const auto& [key, value] = GetData();
  // The key picks the word under BossAttrName and the value follows it, so {"boss_hp", 5000} reads
  // as the word for boss_hp and then 5000.
  Rich("rich_kfattr")
      .Set(HtmlTool::GetHtml(Format("%s %d", LangAt("Boss", "BossAttrName", key), value),
                             COLOR3B::WHITE, kFigurePoints));
}

// ---- Building ---------------------------------------------------------------------------------

bool KfBossPage::IsShangGu() const { return Window().GetShowIndex() == BossViewIndex::SGBOSS; }

void KfBossPage::InitKfBossView() {
  // info_pane_ doubles as the mark that the page is built: a second call stops here, and
  // IsSiblingBuilt reads the same handle from the other tab.
  if (info_pane_) return;
  info_pane_ = GetNode("layout_kfboss_info");
  drops_pane_ = GetNode("layout_kfrare_fall_item");
  GetNode("layout_crystal_info").SetZOrder(kCrystalPanelOrder);
  info_pane_->SetVisible(false);
  // The two tabs are one page to the player: the second to be built takes the layer as it stands.
  if (!IsSiblingBuilt()) lobby_.SetCurrentLayer(1);
  // Stands until OnSelectEntry stores the id of a chosen row.
  cur_boss_id_ = 1;
  OnClick("btn_kfboss_kill", [this] { BrowseKfKillRecord(); });
  OnClick("btn_kfboss_fall", [this] { BrowseKfRareFallRecord(); });
  OnClick("btn_kfboss_info", [this] { BrowseKfBossInfo(); });
  OnClick("btn_play_kfdes", [this] { BrowseKfPlayInfo(); });
  OnClick("btn_goto_kfkill", [this] { GoToKillKfBoss(); });
  OnClick("layout_kfcheck_hook", [this] { FouseOnKfBoss(); });

  auto& layers = Place<ListView<KfBossLayerBtnRender>>("layout_kf_boss");
  layers.SetDataList(LangList("Boss", Format("BtnSub.%d", kLayerNames)));
  layers.SetSelectCallBack([this](const std::string&, int at) { OnSelectLayer(at); });
  layers_ = layers;

  auto& entries = Place<ListView<KfBossItemRender>>("ph_kfboss_list");
  entries.SetSelectCallBack([this](const BossListRow& entry, int) { OnSelectEntry(entry); });
  entries_ = entries;
  // Must follow the setting of entries_, since OnSelectLayer fills the list only when there is
  // one. The model and the drop cells do not exist yet at this point; RefreshModel and
  // RefreshDrops pass over empty handles, and the hidden info pane keeps RefreshFigures from
  // running.
  layers.SelectIndex(lobby_.CurrentLayer());
  // Refreshes the clocks alone, so the list keeps its rows and its selection. The timer is held
  // until the release because its callback uses this page and its list.
  UntilRelease() += GlobalTimerQuest::AddRunQuest(
      [this] {
        for (KfBossItemRender* row : entries_->GetItems()) row->RefreshRemainTime();
      },
      kListSeconds);

  for (int k = 0; k < kDropCells; ++k) {
    // The layout counts its places from 1 and the array from 0: ph_kfrareitem_1 goes to
    // drop_cells_[0].
    BaseCell& cell =
        Place<BaseCell>(Format("ph_kfrareitem_%d", k + 1), ItemTipOrigin::FROM_EQUIPBROWSE);
    cell.SetNeedUselessModdal(false);
    drop_cells_[static_cast<size_t>(k)] = cell;
  }
  figures_ = Place<ListView<KfBossInfoRender>>("layout_kfboss_info_list");
  model_ = GetNode("ph_kfboss_pos").Add<AnimateSprite>();
  // Called for its effect: it creates the shared reminder if there is none yet, and the result is
  // not needed here.
  lobby_.ConcernReminder();
}

bool KfBossPage::IsSiblingBuilt() const {
  // Goes by the page's own Index(), not by the shown tab as IsShangGu does, so the answer holds
  // whichever tab is in front. A sibling that exists but is not built has an empty info_pane_ and
  // counts as not built.
  const int sibling =
      Index() == BossViewIndex::KFBoss ? BossViewIndex::SGBOSS : BossViewIndex::KFBoss;
  const KfBossPage* page = lobby_.FindPage<KfBossPage>(sibling);
  return page != nullptr && page->info_pane_;
}

void KfBossPage::DeleteKfBossView() {
  layers_ = {};
  entries_ = {};
  figures_ = {};
  drop_cells_ = {};
  model_ = {};
  // Emptying this handle lets InitKfBossView build the page again and tells the other tab that
  // this one is gone.
  info_pane_ = {};
  drops_pane_ = {};
}

void KfBossPage::OnFlush(const FlushRequests& requests) {
  // A "kf_scene" request on its own redraws the small elements and leaves the list, so the
  // player's row stays chosen. The full path goes through FillList, which goes back to row 1.
  if (requests.Has(kBossKfScene) && !requests.All()) return freshSmallElementByIndex(0);
  OnFlushKfBossView();
}

void KfBossPage::OnFlushKfBossView() {
  if (!entries_) return;
  Image("img_boss_big_bg")
      .SetPicture(ResPath::GetBigPainting(IsShangGu() ? "boss_sg_bg" : "boss_world_bg"));
  // The other tab may have moved the shared layer since this bar was last drawn.
  layers_->SetSelected(lobby_.CurrentLayer());
  FillList();
  RefreshEntryView();
}

void KfBossPage::FillList() {
  const int layer = lobby_.CurrentLayer();
  const std::vector<BossListRow>* rows =
      IsShangGu() ? data_.GetSGAllBossByLayer(layer) : data_.GetCrossLayerBossBylayer(layer);
  // Without rows for the layer, the list and its selection stay as they are.
  if (rows == nullptr || rows->empty()) return;
  entries_->SetDataList(*rows);
  entries_->JumpToIndex(1);
  entries_->SelectIndex(1);
}

void KfBossPage::OnSelectLayer(int layer) {
  // Stored in the lobby rather than in the page, so the other tab shows the same layer when it is
  // next flushed.
  lobby_.SetCurrentLayer(layer);
  if (entries_) FillList();
}

const BossListRow* KfBossPage::SelectedEntry() const {
  const auto* list = entries_.Get();
  // Null before the list is built, so callers test the result before they draw.
  return list != nullptr ? list->GetSelectData() : nullptr;
}

void KfBossPage::OnSelectEntry(const BossListRow& entry) {
  // Comes before RefreshEntryView because it decides which pane is visible, and RefreshEntryView
  // fills only a visible one.
  freshSmallElementByIndex(0);
  cur_boss_id_ = entry.boss_id();
  data_.SetCurSelectBossID(Window().GetShowIndex(), lobby_.CurrentLayer(), cur_boss_id_);
  RefreshEntryView();
  bool following = false;
  if (IsShangGu()) {
    const BossRefreshInfo* record = data_.GetBossRefreshInfoByBossId(entry.boss_id());
    following = record != nullptr && record->is_concern > 0;
  } else {
    following = data_.GetCrossBossIsConcern(lobby_.CurrentLayer(), entry.index) > 0;
  }
  Show("img_kfcheck_hook", following);
  const BossListRow* record = IsShangGu() ? data_.GetSGAllBossByBossId(entry.boss_id())
                                          : data_.GetCrossBossInfoByBossId(entry.boss_id());
  if (record != nullptr) {
    // With a max_delta_level of 100 and a boss of level 200, the text appears from player level
    // 300; at 299 the gap is 99 and it stays hidden.
    Show("text_level_limit_kf",
         RoleData::Level() - record->boss_level >= record->row.max_delta_level);
  }
}

// ---- The small elements -----------------------------------------------------------------------

void KfBossPage::freshSmallElementByIndex(int /*index*/) {
  const BossListRow* entry = SelectedEntry();
  if (entry == nullptr) return;
  const MonsterType type = entry->type();
  const bool boss_like = type == MonsterType::Boss || type == MonsterType::HideBoss;
  // The info pane must be settled first, as the next line reads it. In the end one of three panels
  // shows: figures or drops for a Boss or HideBoss, the crystal panel for the rest. A boss chosen
  // after a crystal therefore starts on its drops.
  if (!boss_like) info_pane_->SetVisible(false);
  drops_pane_->SetVisible(boss_like && !info_pane_->IsVisible());
  Show("layout_crystal_info", !boss_like);
  Show("btn_kfboss_kill", type == MonsterType::Boss);
  Show("layout_kfcheck_hook", type == MonsterType::Boss);
  Show("lbl_hide_boss_num", type == MonsterType::HideBoss);
  Show("layout_sgenter", IsShangGu());
  // Both functions check whether the crystal panel is visible, so they run after it has been
  // switched.
  if (IsShangGu()) return SGBossSmallElement(*entry);
  KfBossSmallElement(*entry);
}

void KfBossPage::KfBossSmallElement(const BossListRow& entry) {
  const MonsterType type = entry.type();
  const std::string type_key = std::to_string(static_cast<int>(type));
  Label& today = Text("text_today_crystal");
  today.SetVisible(type != MonsterType::Monster);
  // Only a Gather or a Monster gets here, since the caller hides this panel for the two boss
  // types.
  if (GetNode("layout_crystal_info").IsVisible()) {
    Image("img_boss_name")
        .SetPicture(ResPath::GetBoss(
            Format("kfboss_word_%d", KfBossRules::WordPictureNumber(entry.boss_id()))));
    const std::string pick = LangAt("Boss", "KfFallDes", type_key);
    // Only the Gather wording is a format that takes the name; the other text is used as it
    // stands.
    Text("text_pick_crystal")
        .Set(type == MonsterType::Gather ? Format(pick, entry.boss_name) : pick);
    if (const CrossBossRefreshInfo* record = data_.GetCrossBossById(entry.boss_id())) {
      Text("text_have_crystal").Set(Lang("Boss", "LeftNum", entry.boss_name, record->left_num));
    }
  }
  // Leaves for a Monster, whose label was hidden above. What follows is the gather count for a
  // Gather and the kill count for bosses.
  if (!today.IsVisible()) return;
  if (type == MonsterType::Gather) {
    const auto gathers = data_.GetTreasureGatherTimes();
    today.Set(LangAt("Boss", "KfTireValue", "1", entry.boss_name, gathers ? gathers->first : 0),
              COLOR3B::DEEP_BROWN);
    return;
  }
  const auto tire = data_.GetCrossBossTire();
  const int killed = tire ? tire->first : 0;
  const int daily = data_.GetCrossOtherCfg().daily_boss_num;
  // Turns red once the daily number is reached: 4 of 5 is brown, 5 of 5 is red. Without tire data
  // the count is 0.
  today.Set(LangAt("Boss", "KfTireValue", "2", killed, daily),
            killed < daily ? COLOR3B::DEEP_BROWN : COLOR3B::DARK_RED);
}

void KfBossPage::SGBossSmallElement(const BossListRow& entry) {
  const MonsterType type = entry.type();
  Label& today = Text("text_today_crystal");
  today.SetVisible(type == MonsterType::Boss);
  const auto [tire_used, tire_max] = data_.GetSgBossTire();
  today.Set(Lang("Boss", "SGTireValue", tire_used, tire_max), COLOR3B::DEEP_BROWN);
  const auto [entered, allowed] = data_.GetSgBossEnterTimes();
  // Shows the entries left, not those used: 3 allowed and 1 made gives 2.
  Rich("rich_sgenter_num")
      .Set(HtmlTool::GetHtml(Lang("Boss", "SGLeftEnterTime", allowed - entered),
                             COLOR3B::DEEP_BROWN, kEnterPoints));
  const int count = data_.GetShangGuBossSceneOtherInfo(entry.layer + 1, type);
  if (GetNode("layout_crystal_info").IsVisible()) {
    // The picture goes by the type here, not by the boss id as on the cross-server tab, so all
    // ancient entries of one type share it.
    Image("img_boss_name")
        .SetPicture(ResPath::GetBoss(Format("kfboss_word_%d", static_cast<int>(type))));
    Text("text_pick_crystal")
        .Set(LangAt("Boss", "SGFallDes", std::to_string(static_cast<int>(type))));
    Text("text_have_crystal").Set(Lang("Boss", "LeftNum", entry.boss_name, count));
  }
  if (type == MonsterType::HideBoss) {
    Text("lbl_hide_boss_num").Set(Lang("Boss", "LeftNum", entry.boss_name, count));
  }
}

// ---- The entry view ---------------------------------------------------------------------------

void KfBossPage::RefreshEntryView() {
  const BossListRow* entry = SelectedEntry();
  if (entry == nullptr) return;
  RefreshModel(*entry);
  // A hidden pane is not filled. The buttons that bring a pane up call this method again, so it
  // has the current entry's data when it appears.
  if (info_pane_->IsVisible()) RefreshFigures(*entry);
  if (drops_pane_->IsVisible()) RefreshDrops(*entry);
}

void KfBossPage::RefreshModel(const BossListRow& entry) {
  AnimateSprite* model = model_.Get();
  if (model == nullptr) return;
  const MonsterType type = entry.type();
  const AnimOptions options{.frame_interval = kModelFrameSeconds};
  // A Gather is drawn from the effect animations; the other types use a monster's standing pose,
  // facing down.
  if (type == MonsterType::Gather) {
    model->Play(ResPath::GetEffectAnimPath(entry.row.view_resouce), options);
  } else {
    model->Play(ResPath::GetMonsterAnimPath(entry.row.view_resouce, SceneObjState::Stand,
                                            GameMath::DirDown),
                options);
  }
  // One sprite serves every entry, so place and scale are set anew each time; otherwise it would
  // keep those of the entry before.
  model->SetPosition(
      {static_cast<float>(entry.row.adjust_x), static_cast<float>(entry.row.adjust_height)});
  model->SetScale(static_cast<float>(entry.row.scale));
  const bool boss_like = type == MonsterType::Boss || type == MonsterType::HideBoss;
  // For a boss the model belongs to the figures and hides while the drops are shown. A Gather or
  // Monster has neither pane, so its model stays visible.
  model->SetVisible(!boss_like || info_pane_->IsVisible());
}

void KfBossPage::RefreshFigures(const BossListRow& entry) {
  // Damage type 1 takes the first key, any other value the second. Both are looked up under
  // BossAttrName by KfBossInfoRender.
  const char* attack = entry.damage_type == 1 ? "boss_fa_atk" : "boss_wu_atk";
  figures_->SetDataList({{"boss_hp", entry.boss_hp},
                         {attack, entry.boss_atk},
                         {"boss_defen", entry.boss_defen},
                         {"boss_magdef", entry.boss_magdef}});
}

void KfBossPage::RefreshDrops(const BossListRow& entry) {
  for (int k = 0; k < kDropCells; ++k) {
    BaseCell* cell = drop_cells_[static_cast<size_t>(k)].Get();
    const std::string star = Format("img_kfstar_%d", k + 1);
    if (cell == nullptr) continue;
    // Cells past the end of the list are cleared along with their star, so a boss with 2 drops
    // keeps nothing of an earlier one from the third cell on.
    if (k >= static_cast<int>(entry.drop_item_list.size())) {
      cell->ClearData();
      Show(star, false);
      continue;
    }
    // The list holds the ids as text, and atoi gives 0 for text that does not begin with a number.
    ItemDataWrapper item{.item_id = std::atoi(entry.drop_item_list[static_cast<size_t>(k)].c_str()),
                         .num = 1};
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    // Only equipment is given a star level; an item without a config is shown plain. The star
    // corner below is separate and goes by the id range.
    if (config != nullptr && config->big_type == GameEnum::ITEM_BIGTYPE_EQUIPMENT) {
      item.has_param = 1;
      item.param.star_level = kDropStars;
    }
    Show(star, KfBossRules::HasStarCorner(item.item_id));
    cell->SetData(item);
  }
}

// ---- Buttons ----------------------------------------------------------------------------------

void KfBossPage::BrowseKfRareFallRecord() {
  // Both panes are switched before the refresh, which fills only the visible one and takes the
  // model's visibility from the info pane.
  drops_pane_->SetVisible(true);
  info_pane_->SetVisible(false);
  RefreshEntryView();
}

void KfBossPage::BrowseKfBossInfo() {
  drops_pane_->SetVisible(false);
  info_pane_->SetVisible(true);
  RefreshEntryView();
}

void KfBossPage::BrowseKfPlayInfo() {
  DescTip::SetContent(Lang("Boss", IsShangGu() ? "SgPlayDes" : "KfPlayDes"),
                      Lang("Boss", "PlayTitle"));
}

void KfBossPage::BrowseKfKillRecord() {
  // The ancient tab opens the record window directly, while the cross-server tab first asks the
  // server for the chosen boss's record.
  if (IsShangGu()) return boss::OpenKillRecordView();
  boss::SendCrossBossReq(KfReqType::KILLRECORD, lobby_.CurrentLayer(), cur_boss_id_);
}

// Neither tab tests level, tire or opening time: the server decides.
void KfBossPage::GoToKillKfBoss() {
  const SceneType scene_type = Scene::Instance().GetSceneType();
  if (IsShangGu()) {
    if (scene_type == SceneType::SG_BOSS)
      return SysMsgCtrl::ErrorRemind(Lang("Boss", "OutFubenTip"));
    // Ancient requests count layers from 0, so layer 1 of the bar is sent as 0. Layer and boss are
    // copied into the action, which runs later: it enters what was chosen at this press, even if
    // the selection has moved since.
    const int layer = lobby_.CurrentLayer() - 1;
    const int boss_id = cur_boss_id_;
    boss::SetEnterBossComsunData(
        data_.GetSGBossTikyId(), data_.GetSGBossEnterComsun(), Lang("Boss", "EnterSGBoss"),
        Lang("Boss", "EnterBossConsum"),
        [layer, boss_id] { boss::SendShangGuBossReq(SgReqType::ENTER, layer, boss_id); });
    return;
  }
  if (scene_type == SceneType::KF_BOSS) return SysMsgCtrl::ErrorRemind(Lang("Boss", "OutFubenTip"));
  // Without the hop to the cross server in the game, the page says so.
  ActivitySeams& seams = ActivitySeams::Instance();
  if (!seams.cross_start.Answered()) return SysMsgCtrl::ErrorRemind(Lang("Boss", "KfHopNotReady"));
  // The cross-server start takes the layer as the bar counts it, from 1.
  seams.cross_start(ACTIVITY_TYPE::KF_BOSS, lobby_.CurrentLayer());
}

void KfBossPage::SendConcern(bool following) {
  const int layer = lobby_.CurrentLayer();
  // The ancient request has one operation with a flag of 1 or 0; the cross-server one has two
  // operations and no flag.
  if (IsShangGu()) {
    boss::SendShangGuBossReq(SgReqType::CONCERN, layer - 1, cur_boss_id_, following ? 1 : 0);
  } else {
    boss::SendCrossBossReq(following ? KfReqType::CONCERN : KfReqType::UNCONCERN, layer,
                           cur_boss_id_);
  }
  // Stored without waiting for an answer, and with the layer counted from 1 on both tabs. The
  // row's tag is then changed directly, which spares a list refill that would move the choice back
  // to row 1.
  data_.SetCrossBossConcern(layer, cur_boss_id_, following, Window().GetShowIndex());
  if (const std::optional<int> at = entries_->GetSelectIndex()) {
    if (KfBossItemRender* row = entries_->GetItemAt(*at)) row->RefreshConcernTag(following);
  }
}

// The tick flips at once; a reminder that is never confirmed leaves the request unsent.
void KfBossPage::FouseOnKfBoss() {
  Node& tick = GetNode("img_kfcheck_hook");
  // The tick's visibility is the state itself, so a press always asks for its opposite.
  const bool following = !tick.IsVisible();
  tick.SetVisible(following);
  // Unfollowing needs no confirmation; only a new follow goes through the reminder.
  if (!following) return SendConcern(false);
  BossAlert& reminder = lobby_.ConcernReminder();
  if (!reminder.GetIsShowTips()) return SendConcern(true);
  // The two tabs share this reminder, so its buttons, texts and action are set again before each
  // opening.
  reminder.UseOne();
  reminder.NoCloseButton();
  reminder.SetShowCheckBox(true);
  reminder.SetCheckBoxText(Lang("Common", "DontTip"));
  reminder.SetLableString(Lang("Boss", "FouseOnBossAlter"));
  reminder.SetCheckBoxDefaultSelect(false);
  // Holds the lobby and the tab number instead of the page, and looks the page up on confirmation:
  // if it is gone by then, nothing is sent.
  reminder.SetOkFunc([&lobby = lobby_, tab = Index()](bool, const std::any&) {
    if (auto* page = lobby.FindPage<KfBossPage>(tab)) page->SendConcern(true);
    return true;
  });
  reminder.Open();
}

// ---- Plugging in ------------------------------------------------------------------------------

BossCrossPages::BossCrossPages(BossData& data, BossView& lobby)
    : desc_tip_(std::make_unique<BossDescTip>()) {
  // The tour and the route share this action. It holds a plain pointer that desc_tip_ owns, so it
  // may run only while this object lives; scope_ keeps both registrations.
  const auto open_tip = [tip = desc_tip_.get()] {
    tip->SetContent(Lang("Boss", "SgPlayDes"), Lang("Boss", "PlayTitle"));
  };
  scope_ += Tour::Add(*desc_tip_, open_tip);
  scope_ += FunOpen::Instance().RegisterRoute(
      "boss_desc_tip", [open_tip](std::optional<int>, const RouteParams&) { open_tip(); });
  const std::string window(GuideModuleName::Boss);
  for (const int tab : {BossViewIndex::KFBoss, BossViewIndex::SGBOSS}) {
    // std::ref hands each page the one lobby and the one data object instead of copies; the shared
    // layer and reminder depend on that.
    scope_ += TabRegistry::AddPage(
        window, BossLobbyTab(tab, PageOf<KfBossPage>(std::ref(lobby), std::ref(data)),
                             {{"boss_cross_ui_cfg", "layout_kf_boss_page"}}));
  }
}

// Defined where BossDescTip is a complete type, which destroying desc_tip_ requires.
BossCrossPages::~BossCrossPages() = default;

}  // namespace corvanth
