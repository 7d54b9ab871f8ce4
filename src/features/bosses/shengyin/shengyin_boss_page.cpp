/*
 * Drives the lobby tab that lists cross-server bosses by layer, shows the chosen boss's figures or
 * drops, and leads on to the ticket dialog. Control runs downward: choosing a layer fills the boss
 * list, filling the list chooses its first row, and that choice redraws the details. The details
 * are read back from the list's selection, while cur_layer_ records the chosen button.
 * InitKfShenYunView sets up the nodes and handles first, and built_ holds the two flush methods
 * off until then and again after DeleteShenYunBossView.
 */
#include "features/bosses/shengyin/shengyin_boss_page.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/nodes/animate_sprite.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/shengyin/shengyin_boss.h"
#include "features/bosses/shengyin/shengyin_rules.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/game_math.h"
#include "framework/util/time_util.h"
#include "player/items/item_data.h"
#include "player/vip/vip_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr double kModelFrameSeconds = 0.28;
constexpr int kRichPoints = 20;
constexpr int kEntriesPoints = 22;
// The star level given to drops that are equipment, since the drop list holds bare item ids.
constexpr int kDropStars = 2;
constexpr int kCrystalOrder = 102;
constexpr int kFiguresOrder = 999;
constexpr int kModelOrder = 5;
// Goes into the language key, making "BtnSub.3", the list of names for the layer buttons.
constexpr int kSealLayerLabels = 3;

}  // namespace

// ---- Rows -------------------------------------------------------------------------------------

void SYBossItemRender::OnFlush() {
  if (!HasData()) return;
  const ShengYinBossEntry& entry = GetData();
  Image("img_kfboss").SetPicture(ResPath::GetBoss(Format("world_boss_%d", entry.big_icon)));
  Text("text_kfboss_name").Set(entry.name);
  // The mark uses the entry's own layer, so a row is judged by its own pair: it shows when neither
  // difference is below 0.
  FindNode("img_concern_kfboss")
      ->SetVisible(IsSYPairMet(BossData::GetSYBossRender(entry), entry.layer));
}

// The frame is already part of the row's layout, so it is looked up rather than built. A layout
// without it logs a warning and returns null.
Node* SYBossItemRender::CreateSelectEffect() {
  Node* frame = FindNode("img_select");
  if (frame == nullptr) WarningLog("BaseRender:CreateSelectEffect fail");
  return frame;
}

// The pair's first half is a key into SYAttrName, not display text. A row of {"gongji", 1200}
// shows the wording stored under "gongji", a space and 1200.
void SyBossInfoRender::OnFlush() {
  if (!HasData()) return;
  const auto& [key, value] = GetData();
  Rich("rich_attr")
      .Set(HtmlTool::GetHtml(Format("%s %d", LangAt("Boss", "SYAttrName", key), value),
                             COLOR3B::WHITE, kRichPoints));
}

// ---- The tab ----------------------------------------------------------------------------------

ShengYinBossPage::ShengYinBossPage(BossData& data, ShengYinBoss& owner)
    : data_(data), owner_(owner) {}

// Defined here because confirm_ is a unique_ptr to Alert, which the header only declares; deleting
// it needs the full type.
ShengYinBossPage::~ShengYinBossPage() = default;

// The pair's keys and member pointers choose the last two figures, so no branch per layer is
// needed. Layer 2, for example, gives shengming, gongji, molichuantou and molidikang, in that
// order. The keys are copied into strings because the row type owns its text.
std::vector<SYBossFigure> ShengYinBossPage::FiguresOf(const ShengYinBossEntry& entry) {
  const std::optional<SYSealPair> pair = SYSealPairOfLayer(entry.layer);
  if (!pair) return {};
  const ShengYinMonsterRow& boss = entry.figures;
  return {{"shengming", boss.shengming},
          {"gongji", boss.gongji},
          {std::string(pair->penetration_key), boss.*(pair->boss_penetration)},
          {std::string(pair->resistance_key), boss.*(pair->boss_resistance)}};
}

// Finds the nodes, wires the buttons and lists, and only then makes the first selection. That
// selection runs the callbacks at once, so the panes, the handles and built_ have to be set before
// it.
void ShengYinBossPage::InitKfShenYunView() {
  info_pane_ = GetNode("layout_syboss_info");
  drops_pane_ = GetNode("layout_syrare_fall_item");
  info_pane_->SetVisible(true);
  drops_pane_->SetVisible(false);
  GetNode("layout_crystal_info").SetZOrder(kCrystalOrder);
  cur_layer_ = 1;
  cur_boss_id_ = 1;
  OnClick("btn_sy_info", [] { boss::OpenSYAttInfo(); });
  OnClick("btn_syboss_fall", [this] { ShowDrops(true); });
  OnClick("btn_kfboss_info", [this] { ShowDrops(false); });
  OnClick("btn_goto_sykill", [this] { GoToKillsyBoss(); });
  OnClick("btn_play_kfdes",
          [] { DescTip::SetContent(Lang("Boss", "SYPlayDes"), Lang("Boss", "PlayTitle")); });

  auto& layers = Place<ListView<SYLayerBtnRender>>("ph_kfbtn_list");
  std::vector<std::string> labels = LangList("Boss", Format("BtnSub.%d", kSealLayerLabels));
  layers.SetDataList(labels);
  // Indices count from 1 here, so a button's index is also its layer number.
  layers.SetSelectCallBack([this](const std::string&, int index) { OnSelectLayer(index); });
  layers_ = layers;

  auto& list = Place<ListView<SYBossItemRender>>("ph_kfboss_list");
  list.SetSelectCallBack([this](const ShengYinBossEntry& entry, int) { OnSelectEntry(entry); });
  boss_list_ = list;

  // The layout names its cells from 1, so k from 0 to 7 finds ph_kfrareitem_1 to ph_kfrareitem_8.
  for (int k = 0; k < kDropCells; ++k) {
    BaseCell& cell =
        Place<BaseCell>(Format("ph_kfrareitem_%d", k + 1), ItemTipOrigin::FROM_SHENGYIN_NOT_USE);
    cell.SetNeedUselessModdal(false);
    drop_cells_[k] = cell;
  }
  auto& figures = Place<ListView<SyBossInfoRender>>("layout_syboss_info_list");
  figures.SetZOrder(kFiguresOrder);
  figures_ = figures;
  AnimateSprite& model = GetNode("ph_kfboss_pos").Add<AnimateSprite>();
  model.SetZOrder(kModelOrder);
  model_ = model;
  // Set before the selection below, or OnFlushSYBossInfo would return early and the first boss
  // would stay undrawn.
  built_ = true;
  owner_.SetLivePage(this);
  // The first layer fills the list, and the list then chooses its first boss.
  layers.SelectIndex(1);
}

// Clears built_ and the owner's pointer before the handles, so that a flush arriving later stops
// at its first check and the owner no longer reaches this page.
void ShengYinBossPage::DeleteShenYunBossView() {
  built_ = false;
  owner_.SetLivePage(nullptr);
  layers_ = {};
  boss_list_ = {};
  figures_ = {};
  drop_cells_ = {};
  model_ = {};
  info_pane_ = {};
  drops_pane_ = {};
  countdown_.Reset();
  CountDownManager::RemoveCountDown(ShengYinBoss::kCountDownKey);
}

// A full redraw. FillList selects the first row again, so a choice further down the list does not
// survive this call; OnFlushSYBossInfo alone keeps it.
void ShengYinBossPage::OnFlushSYBossView() {
  if (!built_) return;
  Image("img_boss_big_bg").SetPicture(ResPath::GetBigPainting("boss_sg_bg"));
  FillList();
  OnFlushSYBossInfo();
  GetNode("layout_sgenter").SetVisible(true);
  RichText& entries = Rich("text_today_crystal");
  entries.SetVisible(true);
  const std::optional<int> left = data_.GetShenYinEntriesLeft(VipData::GetRoleVipLevel());
  // Before the day's count arrives the line waits rather than show a guess.
  entries.Set(left ? HtmlTool::GetHtml(Lang("Boss", "SYTireValue", *left), COLOR3B::DEEP_BROWN,
                                       kEntriesPoints)
                   : std::string());
}

void ShengYinBossPage::FillList() {
  const std::vector<ShengYinBossEntry> entries = data_.GetShenYunBylayer(cur_layer_);
  // A layer without bosses leaves the earlier rows and their selection in place.
  if (entries.empty()) return;
  ListView<SYBossItemRender>& list = *boss_list_.Get();
  list.SetDataList(entries);
  list.JumpToIndex(1);
  // Selecting the row leads to OnSelectEntry, which records the boss and draws its details.
  list.SelectIndex(1);
}

void ShengYinBossPage::OnSelectLayer(int layer) {
  cur_layer_ = layer;
  FillList();
}

void ShengYinBossPage::OnSelectEntry(const ShengYinBossEntry& entry) {
  // Keeps exactly one of the two panes visible: whichever was open stays open when another boss is
  // chosen.
  drops_pane_->SetVisible(!info_pane_->IsVisible());
  GetNode("layout_kfcheck_hook").SetVisible(false);
  Text("lbl_hide_boss_num").SetVisible(false);
  GetNode("layout_sgenter").SetVisible(true);
  cur_boss_id_ = entry.boss_id;
  // Shares the choice with BossData under this tab's index, together with the layer and boss id.
  data_.SetCurSelectBossID(Index(), cur_layer_, cur_boss_id_);
  OnFlushSYBossInfo();
}

// Null when the list's handle is empty, so callers check the result before using it.
const ShengYinBossEntry* ShengYinBossPage::SelectedEntry() const {
  const ListView<SYBossItemRender>* list = boss_list_.Get();
  return list != nullptr ? list->GetSelectData() : nullptr;
}

// Fills only the pane that is visible, so switching panes has to call this again. The totem time
// is refreshed even when no boss is selected, as it does not depend on one.
void ShengYinBossPage::OnFlushSYBossInfo() {
  if (!built_) return;
  if (const ShengYinBossEntry* entry = SelectedEntry()) {
    RefreshModel(*entry);
    const bool figures_shown = info_pane_->IsVisible();
    Rich("rich_pick_crystal").SetVisible(figures_shown);
    Rich("rich_have_crystal").SetVisible(figures_shown);
    if (figures_shown) RefreshFigures(*entry);
    if (drops_pane_->IsVisible()) RefreshDrops(*entry);
  }
  RefreshTotemTime();
}

void ShengYinBossPage::RefreshModel(const ShengYinBossEntry& entry) {
  AnimateSprite* model = model_.Get();
  if (model == nullptr) return;
  model->Play(
      ResPath::GetMonsterAnimPath(entry.view_resouce, SceneObjState::Stand, GameMath::DirDown),
      {.frame_interval = kModelFrameSeconds});
  // Offset and scale come from the boss's row, so they are set anew for each boss shown by the one
  // shared sprite.
  model->SetPosition({static_cast<float>(entry.adjust_x), static_cast<float>(entry.adjust_height)});
  model->SetScale(static_cast<float>(entry.scale));
  // The model gives way to the drops pane and returns with the figures.
  model->SetVisible(!drops_pane_->IsVisible());
}

// The requirement line has three outcomes: empty for a layer without a pair, fixed wording when
// the key takes no values, and otherwise wording filled with the boss's penetration and
// resistance, in that order.
void ShengYinBossPage::RefreshFigures(const ShengYinBossEntry& entry) {
  figures_->SetDataList(FiguresOf(entry));
  Rich("rich_pick_crystal")
      .Set(HtmlTool::GetHtml(Lang("Boss", "TiaoZhan"), COLOR3B::WHITE, kRichPoints));
  const std::optional<SYRequirementText> need = SYRequirementOf(entry);
  const std::optional<SYSealPair> pair = SYSealPairOfLayer(entry.layer);
  if (!need || !pair) return Rich("rich_have_crystal").Set("");
  if (!need->formatted) return Rich("rich_have_crystal").Set(Lang("Boss", need->key));
  Rich("rich_have_crystal")
      .Set(Lang("Boss", need->key, entry.figures.*(pair->boss_penetration),
                entry.figures.*(pair->boss_resistance)));
}

// Walks the cells, not the drops. With five drops, cells 1 to 5 are filled and 6 to 8 are cleared
// of what an earlier boss left; drops past the eighth are not shown.
void ShengYinBossPage::RefreshDrops(const ShengYinBossEntry& entry) {
  for (int k = 0; k < kDropCells; ++k) {
    BaseCell* cell = drop_cells_[k].Get();
    if (cell == nullptr) continue;
    if (k >= static_cast<int>(entry.drop_item_list.size())) {
      cell->ClearData();
      continue;
    }
    ItemDataWrapper item{.item_id = entry.drop_item_list[static_cast<size_t>(k)], .num = 1};
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    if (config != nullptr && config->big_type == GameEnum::ITEM_BIGTYPE_EQUIPMENT) {
      item.has_param = 1;
      item.param.star_level = kDropStars;
    }
    cell->SetData(item);
    // k counts from 0 and kFirstBrowseDrop from 1, hence the + 1: k = 6 is the seventh cell and
    // the first to use the browse tip.
    cell->SetItemTipFrom(k + 1 >= kFirstBrowseDrop ? ItemTipOrigin::FROM_EQUIPBROWSE
                                                   : ItemTipOrigin::FROM_SHENGYIN_NOT_USE);
  }
}

// The count-down lives as long as its token, so countdown_ has to keep the result; dropping it
// would end the count-down at once.
void ShengYinBossPage::RefreshTotemTime() {
  countdown_ =
      ShengYinBoss::RunTotemCountDown(data_, Text("lbl_sgenter_num"), Text("lbl_sgenter_time"));
}

// Both panes are switched before the refresh, which reads their visibility to decide what to fill
// and whether the model shows.
void ShengYinBossPage::ShowDrops(bool drops) {
  drops_pane_->SetVisible(drops);
  info_pane_->SetVisible(!drops);
  OnFlushSYBossInfo();
}

// Seals that fall short do not bar the way: they only add a confirmation, and both paths end in
// the same test of entries.
void ShengYinBossPage::GoToKillsyBoss() {
  const ShengYinBossEntry* entry = SelectedEntry();
  if (entry == nullptr) return;
  if (IsSYPairMet(BossData::GetSYBossRender(*entry), cur_layer_)) {
    return TestEntriesAndOpenTicket();
  }
  // Made on first need and reused afterwards; text and action are set again on each use.
  if (!confirm_) confirm_ = std::make_unique<Alert>();
  confirm_->SetLableString(Lang("Boss", "LevelKillMoster"));
  // The entries are counted when OK is pressed, not when the question opens, so a change in
  // between is taken into account.
  confirm_->SetOkFunc([this] { TestEntriesAndOpenTicket(); });
  confirm_->Open();
}

// Entries left can fall below 0 when the VIP level drops; an unknown count refuses as well.
void ShengYinBossPage::TestEntriesAndOpenTicket() {
  const std::optional<int> left = data_.GetShenYinEntriesLeft(VipData::GetRoleVipLevel());
  if (!left || *left <= 0) return SysMsgCtrl::ErrorRemind(Lang("Boss", "NoPerBossEnter"));
  OpenSYticket();
}

// Without a ticket row the need shown is 0.
void ShengYinBossPage::OpenSYticket() {
  const ShengYinTicketRow* row = data_.GetTicketNeed();
  const int need = row != nullptr ? row->need_ticket : 0;
  const int layer = cur_layer_;
  // The action holds the owner and a copy of the layer rather than this page. The dialog belongs
  // to the owner and can still be open after the page has gone, and a later change of layer must
  // not alter where OK leads.
  ShengYinBoss* owner = &owner_;
  owner_.SetSYBossComsunData(ShengYinBoss::kEnterMode, data_.GetShenYunTicketID(), need,
                             Lang("Boss", "EnterSYBoss"), Lang("Boss", "EnterBossConsum"),
                             [owner, layer] { owner->HopToGround(layer); });
}

}  // namespace corvanth
