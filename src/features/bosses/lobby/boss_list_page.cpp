#include "features/bosses/lobby/boss_list_page.h"

#include <algorithm>
#include <cstdint>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/timers.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/boss_follow.h"
#include "features/bosses/lobby/boss_alert.h"
#include "features/bosses/lobby/boss_view.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/button.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The list tabs' entries of BtnSub are the tab number less this.
constexpr int kLayerLabelBase = 11;
constexpr size_t kLayersInARow = 3;  // The columns of the layer buttons.
// The VIP layer that fits a VIP level is that level less this.
constexpr int kVipLayerBelowLevel = 3;
constexpr int kFirstDabaoDeepLayer = 2;
// A boss coming back within this many seconds shows no time.
constexpr double kLeastTimeShown = 1;
// Drops that are equipment show with this many stars.
constexpr int kDropEquipStars = 2;
constexpr double kClockSeconds = 1;
// The figure plays a frame this often.
constexpr double kFigureFrameSeconds = 0.28;

constexpr std::string_view kVipTitleMark = "V";

double ServerNow() { return TimeCtrl::GetServerTime(); }

bool IsInScene(int scene_id) {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr && scene->GetSceneId() == scene_id;
}

}  // namespace

// ---- Rows ---------------------------------------------------------------------------------------

void BossWorldItemRender::OnFlush() {
  const BossListRow& entry = GetData();
  if (entry.boss_id() == 0) return;
  Image("img_boss_icon").SetPicture(ResPath::GetBoss(Format("world_boss_%d", entry.row.big_icon)));
  Text("lbl_boss_name").Set(BossNameWithLevel(entry.boss_name, entry.boss_level));
  if (const BossRefreshInfo* record =
          BossData::Instance().GetBossRefreshInfoByBossId(entry.boss_id())) {
    Show("img_follow", record->is_concern > 0);
  }
  FlushTime();
}

void BossWorldItemRender::FlushTime() {
  if (!HasData()) return;
  const BossRefreshInfo* record =
      BossData::Instance().GetBossRefreshInfoByBossId(GetData().boss_id());
  const double left = record ? static_cast<double>(record->next_refresh_time) - ServerNow() : 0;
  Label& time = Text("lbl_boss_time");
  time.SetVisible(left > kLeastTimeShown);
  if (left > kLeastTimeShown) {
    time.Set(TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kFullClock));
  }
}

Node* BossWorldItemRender::CreateSelectEffect() {
  Node* frame = FindNode("img_select");
  if (frame == nullptr) WarningLog("BaseRender:CreateSelectEffect fail");
  return frame;
}

void BossInfoRender::OnFlush() {
  const BossAttrLine& line = GetData();
  Rich("rich_attr").Set(Format("%s  %d", LangAt("Boss", "BossAttrName", line.key), line.value));
}

// ---- The rules of the defaults ------------------------------------------------------------------

// The first boss of the role's level, or the last one below it; the first when all are above.
int BossListPage::DefaultWorldPosition(const std::vector<BossListRow>& list, int role_level) {
  int position = static_cast<int>(list.size());
  for (size_t k = 0; k < list.size(); ++k) {
    const int at = static_cast<int>(k) + 1;
    if (list[k].boss_level == role_level) return at;
    if (list[k].boss_level > role_level) return std::max(1, at - 1);
  }
  return std::max(1, position);
}

int BossListPage::DefaultVipLayer(int vip_level) {
  return std::clamp(vip_level - kVipLayerBelowLevel, 1, BossData::kVipLayers);
}

// ---- Building -----------------------------------------------------------------------------------

BossListPage::~BossListPage() = default;

void BossListPage::LoadCallBack() { SetUp(); }

void BossListPage::SetUp() {
  // A tab's layers never change, so the list takes the room of the rows that it does not fill.
  const size_t layers = LayerLabels().size();
  Show("layout_layers", layers > 0);
  Show("layout_layer_row_two", layers > kLayersInARow);
  Arrange("layout_boss_left");
  ShowAttributePanel(false);
  BindButtons();
  BuildLists();
  UntilRelease() += GlobalTimerQuest::AddRunQuest([this] { Tick(); }, kClockSeconds);
  lobby_.FollowReminder();
  BuildSections();
}

void BossListPage::BindButtons() {
  OnClick("btn_kill_record", [] { boss::OpenKillRecordView(); });
  OnClick("btn_show_drop", [this] {
    ShowAttributePanel(false);
    if (const BossListRow* entry = ChosenEntry()) RedrawSide(*entry);
  });
  OnClick("btn_show_attr", [this] {
    ShowAttributePanel(true);
    if (const BossListRow* entry = ChosenEntry()) RedrawSide(*entry);
  });
  OnClick("check_follow", [this] { OnFollow(); });
  OnClick("btn_go", [this] { OnGo(); });
  Show("btn_rules", IsWorld());
  OnClick("btn_rules",
          [] { DescTip::SetContent(Lang("Boss", "PlayDes"), Lang("Boss", "PlayTitle")); });
}

void BossListPage::BuildLists() {
  layers_ = Place<ListView<BossLayerBtnRender>>("ph_layer_list");
  layers_->SetSelectCallBack([this](const std::string&, int layer) { OnSelectLayer(layer); });
  bosses_ = Place<ListView<BossWorldItemRender>>("ph_boss_list");
  bosses_->SetSelectCallBack([this](const BossListRow& entry, int) { OnSelectBoss(entry); });
  for (int k = 0; k < kDropCells; ++k) {
    BaseCell& cell = Place<BaseCell>(Format("ph_drop_cell_%d", k + 1));
    cell.SetItemTipFrom(ItemTipOrigin::FROM_EQUIPBROWSE);
    drop_cells_[static_cast<size_t>(k)] = cell;
  }
  attributes_ = Place<ListView<BossInfoRender>>("ph_attr_list");
  figure_ = Place<ModelAnimate>("ph_boss_figure", ResPath::GetMonsterAnimPath);
  figure_->SetFrameInterval(kFigureFrameSeconds);
}

void BossListPage::BuildSections() {
  const PluggedList<BossSectionFactory>* factories = section_kinds_.Of(Index());
  if (factories == nullptr) return;
  factories->ForEach([this](BossSectionFactory& make) {
    std::unique_ptr<BossPageSection> section = make();
    if (!section) return;
    section->Load(GetNode("layout_page_extra"));
    sections_.push_back(std::move(section));
  });
}

void BossListPage::ReleaseCallBack() { sections_.clear(); }

// ---- Redrawing ----------------------------------------------------------------------------------

void BossListPage::OnFlush(const FlushRequests& requests) {
  if (const BossJumpInfo* jump = requests.Get(kBossJumpInfo)) ApplyJump(*jump);
  if (requests.All()) Refresh();
}

// The choice shows at once where the lists hold it, and stays pending for the next refresh.
void BossListPage::ApplyJump(const BossJumpInfo& jump) {
  if (layers_->GetData(jump.boss_list_layer)) layers_->SelectIndex(jump.boss_list_layer);
  if (bosses_->GetData(jump.boss_list_index)) {
    bosses_->SelectIndex(jump.boss_list_index);
    bosses_->JumpToIndex(jump.boss_list_index);
  }
  lobby_.SetPending(jump.boss_list_layer, jump.boss_list_index);
}

void BossListPage::Refresh() {
  if (IsWorld()) FillList();
  go_title_ = Lang("Boss", "GoToKillBtn");
  Button("btn_go").SetCaption(go_title_);
  const std::vector<std::string> labels = LayerLabels();
  layers_->SetDataList(labels);
  Show("layout_layers", !labels.empty());
  Show("rich_vip_cost", false);
  const int layer = LayerToSelect();
  if (layers_->GetData(layer)) layers_->SelectIndex(layer);
  RedrawOwnLine();
  Arrange("layout_tab_line");
  for (const auto& section : sections_) section->Flush();
}

// A layer asked for wins, so that a boss named by the opener shows on its own layer. The first
// rule lets the dabao tab ignore it and pick layer 2 or 1 by the role's level; a route to a named
// dabao boss would then open on a layer that does not show that boss.
int BossListPage::LayerToSelect() {
  if (const std::optional<int> pending = lobby_.TakePendingLayer()) return *pending;
  if (IsDabao()) {
    const std::vector<BossListRow>* deep = data_.GetDabaoBossListByIndex(kFirstDabaoDeepLayer);
    const bool deep_fits = deep && !deep->empty() && deep->front().boss_level < RoleData::Level();
    return deep_fits ? kFirstDabaoDeepLayer : 1;
  }
  return IsVip() ? DefaultVipLayer(VipData::GetRoleVipLevel()) : 1;
}

// The world tab's fatigue; the VIP tab's cost line follows the layer; the dabao tab's line is its
// section's.
void BossListPage::RedrawOwnLine() {
  Show("layout_fatigue", IsWorld());
  if (!IsWorld()) return;
  const auto [tire, most] = data_.GetWorldBossTire();
  Rich("rich_fatigue").Set(tire ? Lang("Boss", "TireValue", *tire, most) : "");
}

void BossListPage::OnSelectLayer(int layer) {
  lobby_.SetCurrentLayer(layer);
  if (IsVip()) {
    if (layer >= 2 && VipData::GetRoleVipLevel() == 0) {
      SysMsgCtrl::ErrorRemind(Lang("Boss", "NoVip"));
      layers_->SelectIndex(1);
      return;
    }
    RedrawVipCost(layer);
  } else {
    go_title_ = Lang("Boss", "GoToKillBtn");
    Button("btn_go").SetCaption(go_title_);
  }
  FillList();
}

void BossListPage::RedrawVipCost(int layer) {
  const VipBossEnterRow* row = data_.GetEnterVipCfgbyIndex(layer);
  if (row == nullptr) return;
  const int64_t gold = row->vip_consume_gold;
  Rich("rich_vip_cost").Set(Lang("Boss", "VipBossRichTip", gold, gold));
  Show("rich_vip_cost", gold > 0);
  go_title_ = Format("%s%d %s", kVipTitleMark, row->vip_level, Lang("Boss", "GoToKillBtn"));
  Button("btn_go").SetCaption(go_title_);
  Arrange("layout_tab_line");
}

void BossListPage::FillList() {
  const std::vector<BossListRow>* list = ListOfTab();
  if (list == nullptr || list->empty()) return;
  bosses_->SetDataList(*list);
  const int position = PositionToSelect(*list);
  if (bosses_->GetData(position)) {
    bosses_->SelectIndex(position);
    bosses_->JumpToIndex(1);
    bosses_->ScrollToIndex(position);
  }
}

int BossListPage::PositionToSelect(const std::vector<BossListRow>& list) {
  if (const std::optional<int> pending = lobby_.TakePendingPosition()) return *pending;
  return IsWorld() ? DefaultWorldPosition(list, RoleData::Level()) : 1;
}

// ---- The chosen boss ----------------------------------------------------------------------------

void BossListPage::OnSelectBoss(const BossListRow& entry) {
  cur_boss_id_ = entry.boss_id();
  cur_scene_id_ = entry.scene_id();
  data_.SetCurSelectBossID(Index(), lobby_.CurrentLayer(), cur_boss_id_);
  const BossRefreshInfo* record = data_.GetBossRefreshInfoByBossId(cur_boss_id_);
  if (record == nullptr) return;
  RedrawSide(entry);
  Toggle("check_follow").SetOn(record->is_concern > 0);
  if (const BossListRow* known = data_.GetBossInfoByBossId(cur_boss_id_)) {
    // The boss's level comes from the server, so the difference is taken wide.
    const int64_t above = int64_t{RoleData::Level()} - known->boss_level;
    Show("lbl_level_limit", above >= known->row.max_delta_level);
  }
}

const BossListRow* BossListPage::ChosenEntry() const {
  const std::vector<BossListRow>* list = ListOfTab();
  if (list == nullptr) return nullptr;
  const auto found = std::find_if(list->begin(), list->end(), [this](const BossListRow& entry) {
    return entry.boss_id() == cur_boss_id_;
  });
  return found == list->end() ? nullptr : &*found;
}

void BossListPage::ShowAttributePanel(bool shown) {
  attribute_shown_ = shown;
  Show("layout_attr", shown);
  Show("layout_drop", !shown);
  Show("ph_boss_figure", shown);
}

void BossListPage::RedrawSide(const BossListRow& entry) {
  const BossSheetRow& row = entry.row;
  figure_->SetScale(static_cast<float>(row.scale > 0 ? row.scale : 1));
  figure_->SetAnimPosition(
      {static_cast<float>(row.adjust_x), static_cast<float>(row.adjust_height)});
  figure_->Show(row.view_resouce);
  figure_->SetVisible(attribute_shown_);
  if (attribute_shown_) RedrawAttributes(entry);
  if (!attribute_shown_) RedrawDrops(entry);
}

void BossListPage::RedrawAttributes(const BossListRow& entry) {
  const std::string_view attack = entry.damage_type == 1 ? "boss_fa_atk" : "boss_wu_atk";
  attributes_->SetDataList({{"boss_hp", entry.boss_hp},
                            {std::string(attack), entry.boss_atk},
                            {"boss_defen", entry.boss_defen},
                            {"boss_magdef", entry.boss_magdef}});
}

void BossListPage::RedrawDrops(const BossListRow& entry) {
  for (size_t k = 0; k < drop_cells_.size(); ++k) {
    BaseCell& cell = *drop_cells_[k];
    const std::optional<int> item_id =
        k < entry.drop_item_list.size() ? ParseInt(entry.drop_item_list[k]) : std::nullopt;
    if (!item_id) {
      cell.ClearData();
      continue;
    }
    ItemDataWrapper item{.item_id = *item_id, .num = 1};
    const ItemConfig* config = ItemData::GetItemConfig(*item_id);
    if (config && config->IsEquipment()) item.param.star_level = kDropEquipStars;
    cell.SetData(item);
  }
}

// ---- Going there --------------------------------------------------------------------------------

void BossListPage::OnGo() {
  if (IsInScene(cur_scene_id_)) return boss::MoveToBoss(cur_boss_id_);
  if (BossData::IsInBossScene()) return SysMsgCtrl::ErrorRemind(Lang("Boss", "OutFubenTip"));
  if (go_title_.starts_with(kVipTitleMark)) return boss::OnEnterVipBoss();
  if (IsWorld()) {
    // Every world ground has its level; one without is left to the server.
    const std::optional<int> needed = BossData::GetEnterWorldCfgbySceneId(cur_scene_id_);
    if (needed && *needed > RoleData::Level()) {
      return SysMsgCtrl::ErrorRemind(
          Lang("Boss", "EnterWorldBossLevel", RoleData::GetLevelString(*needed)));
    }
    return boss::SendWorldBossReq(BossReqType::ENTER, cur_boss_id_);
  }
  if (!IsDabao()) return;
  const int layer = lobby_.CurrentLayer();
  const int boss_id = cur_boss_id_;
  boss::SetEnterBossComsunData(
      data_.GetDabaoBossTikyId(), data_.GetDaBaoBossEnterComsun(), Lang("Boss", "EnterDaBao"),
      Lang("Boss", "EnterBossConsum"),
      [layer, boss_id] { boss::SendDongKuBossReq(BossReqType::ENTER, layer, boss_id); });
}

// ---- Following ----------------------------------------------------------------------------------

// The tick and the record change only when the request goes out. The first rule ticks the box and
// marks the record as followed at once, before the reminder is answered; a reminder that is then
// cancelled would leave the boss shown as followed though nothing was asked of the server.
void BossListPage::OnFollow() {
  const BossRefreshInfo* record = data_.GetBossRefreshInfoByBossId(cur_boss_id_);
  ToggleButton& tick = Toggle("check_follow");
  // Without the boss's record the switch does nothing: the tick keeps the look it had.
  if (record == nullptr) return tick.SetOn(!tick.IsOn());
  const bool following = record->is_concern <= 0;
  tick.SetOn(!following);
  if (!following) return SendFollow(false);
  BossAlert& reminder = lobby_.FollowReminder();
  if (!reminder.GetIsShowTips()) return SendFollow(true);
  reminder.UseOne();
  reminder.NoCloseButton();
  reminder.SetShowCheckBox(true);
  reminder.SetCheckBoxDefaultSelect(false);
  reminder.SetLableString(Lang("Boss", "FouseOnBossAlter"));
  // The page may be gone by the time the player answers; the window outlives the dialog.
  reminder.SetOkFunc([&lobby = lobby_, tab = Index()](bool, const std::any&) {
    if (auto* page = lobby.FindPage<BossListPage>(tab)) page->SendFollow(true);
    return true;
  });
  reminder.Open();
}

void BossListPage::SendFollow(bool following) {
  const BossListRow* entry = ChosenEntry();
  if (entry == nullptr) return;
  boss::SendConcern(*entry, following);
  MarkFollowed(following);
}

void BossListPage::MarkFollowed(bool following) {
  Toggle("check_follow").SetOn(following);
  if (const std::optional<int> at = bosses_->GetSelectIndex()) {
    if (BossWorldItemRender* item = bosses_->GetItemAt(*at)) item->Show("img_follow", following);
  }
}

void BossListPage::Tick() {
  for (BossWorldItemRender* item : bosses_->GetItems()) item->FlushTime();
}

bool BossListPage::IsFollowTicked() const { return Toggle("check_follow").IsOn(); }

int BossListPage::SelectedLayer() const { return lobby_.CurrentLayer(); }

// ---- The tab ------------------------------------------------------------------------------------

bool BossListPage::IsWorld() const { return Index() == BossViewIndex::WorldBoss; }
bool BossListPage::IsVip() const { return Index() == BossViewIndex::VipBoss; }
bool BossListPage::IsDabao() const { return Index() == BossViewIndex::DabaoBoss; }

const std::vector<BossListRow>* BossListPage::ListOfTab() const {
  if (IsWorld()) return &data_.GetWorldBossList();
  if (IsDabao()) return data_.GetDabaoBossListByIndex(lobby_.CurrentLayer());
  if (IsVip()) return data_.GetVipBossListByIndex(lobby_.CurrentLayer());
  return nullptr;
}

// The world tab's entry would be 0, which the list does not have.
std::vector<std::string> BossListPage::LayerLabels() const {
  const int entry = Index() - kLayerLabelBase;
  if (entry < 1) return {};
  return LangList("Boss", Format("BtnSub.%d", entry));
}

}  // namespace corvanth
