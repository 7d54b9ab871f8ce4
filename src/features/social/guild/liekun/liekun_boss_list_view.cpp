/*
 * Shows the boss table as a list beside the details of the chosen boss. The selection callback,
 * the two page buttons and the window's flush all end in FlushSelectedBoss, which reads the chosen
 * row, refreshes the model and fills the page in sight. Which page that is has no field of its
 * own: the visibility of layout_perboss_info is the state, and ShowsInfo reads it. The nodes are
 * reached through handles that release empties, so the refresh methods test them before use.
 */
#include "features/social/guild/liekun/liekun_boss_list_view.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/monster_table.h"
#include "framework/util/game_math.h"
#include "player/items/item_catalogue.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "guild_liekun_ui_cfg";
constexpr double kModelFrameSeconds = 0.28;
constexpr int kFigureFontSize = 20;
constexpr int kTipFontSize = 24;
constexpr int kMagicDamage = 1;
// The chosen row's frame: wider and higher than the row, and a little to its right.
constexpr float kSelectWider = 25;
constexpr float kSelectHigher = 10;
constexpr float kSelectRight = 8;
constexpr int kSelectOrder = 10;

// Gives null both when the table is not there and when it lacks the id; the callers have to cope
// with either.
const MonsterRow* FindMonster(int monster_id) {
  const auto table = ConfigManager::GetAutoConfig<MonsterTable>();
  if (!table) return nullptr;
  const auto found = table->monster_list.find(monster_id);
  return found == table->monster_list.end() ? nullptr : &found->second;
}

// A drop that is a gift shows what the gift holds first.
ItemDataWrapper DropItem(int item_id) {
  if (const std::optional<GiftConfig> gift = ItemCatalogue::GetGiftConfig(item_id)) {
    // A gift that holds nothing falls through and is shown as the item itself.
    if (!gift->item_data.empty()) return gift->item_data.front();
  }
  return {.item_id = item_id};
}

}  // namespace

// ---- Rows -------------------------------------------------------------------------------------

void LieKunBossItemRender::OnFlush() {
  if (!HasData()) return;
  const CrossLieKunBossRow& boss = GetData();
  const MonsterRow* monster = FindMonster(boss.boss_id);
  // The name comes from the boss row, so a boss without a monster row still shows, with level 0.
  const int level = monster != nullptr ? monster->level : 0;
  Text("lbl_boss_name").Set(boss.name + " Lv." + std::to_string(level));
  Image("img_boss_icon").SetPicture(ResPath::GetBoss(Format("world_boss_%d", boss.big_icon)));
}

Node* LieKunBossItemRender::CreateSelectEffect() {
  const Size row = ContentSize();
  // A row of 300 by 80 gets a frame of 325 by 90 centred at 158, 40, which sticks out 4.5 on the
  // left, 20.5 on the right and 5 above and below.
  Sprite& frame = Add<Sprite>(ResPath::GetBoss("world_boss_select"),
                              Size{row.width + kSelectWider, row.height + kSelectHigher});
  frame.SetPosition({row.width / 2 + kSelectRight, row.height / 2});
  frame.SetZOrder(kSelectOrder);
  return &frame;
}

void LkBossInfoRender::OnFlush() {
  if (!HasData()) return;
  const LieKunBossFigure& figure = GetData();
  const std::string line =
      Format("%s %d", LangAt("Boss", "BossAttrName", figure.key), figure.value);
  Rich("rich_attr").Set(HtmlTool::GetHtml(line, COLOR3B::WHITE, kFigureFontSize));
}

// ---- The window -------------------------------------------------------------------------------

LieKunBossListView::LieKunBossListView(GuildData& data)
    : XuiBaseView({.name = "LieKunBossListView",
                   .title = Lang("Guild", "LieKunBossTitle"),
                   .config_tab = {{std::string(kLayouts), "layout_lk_boss_list"}},
                   .texture_path_list = {"res/xui/boss.png"},
                   .is_modal = true}),
      data_(data) {}

LieKunBossListView::~LieKunBossListView() = default;

int LieKunBossListView::SelectedRow() const {
  const ListView<LieKunBossItemRender>* list = boss_list_.Get();
  return list != nullptr ? list->GetSelectIndex().value_or(0) : 0;
}

bool LieKunBossListView::ShowsInfo() const {
  const Node* info = FindNode("layout_perboss_info");
  return info != nullptr && info->IsVisible();
}

std::vector<LieKunBossFigure> LieKunBossListView::FiguresOf(const MonsterRow& monster) {
  // The damage type changes only the label: 1 gives boss_fa_atk and any other value boss_wu_atk,
  // while the number is gongji either way.
  const char* attack = monster.damage_type == kMagicDamage ? "boss_fa_atk" : "boss_wu_atk";
  return {{"boss_hp", monster.hp},
          {attack, monster.gongji},
          {"boss_defen", monster.fangyu},
          {"boss_magdef", monster.fa_fangyu}};
}

void LieKunBossListView::LoadCallBack(int, int loaded_times) {
  // The nodes are built on the first load only; building again would put a second list and a
  // second model on top of the first.
  if (loaded_times > 1) return;
  // The window opens on the drops, and ShowsInfo answers false from here on until a button changes
  // it.
  Show("layout_perboss_info", false);
  auto& list = Place<ListView<LieKunBossItemRender>>("ph_boss_list");
  list.SetSelectCallBack([this](const CrossLieKunBossRow&, int) { FlushSelectedBoss(); });
  list.SetDataList(data_.GetLieKunBossListCfg());
  boss_list_ = list;
  for (int k = 0; k < kDropCells; ++k) {
    // The layout numbers its cells from 1 and the array from 0, so ph_reward_cell_1 goes into the
    // first place.
    drop_cells_[static_cast<size_t>(k)] = Place<BaseCell>(Format("ph_reward_cell_%d", k + 1));
  }
  figures_ = Place<ListView<LkBossInfoRender>>("ph_boss_attr");
  model_ = GetNode("ph_perboss_pos").Add<AnimateSprite>();
  OnClick("btn_boss_info", [this] { ShowInfoPage(true); });
  OnClick("btn_lkboss_fall", [this] { ShowInfoPage(false); });
  // Rows count from 1. Choosing one comes last, when the handles are filled, because the selection
  // callback reads them.
  list.SelectIndex(1);
}

void LieKunBossListView::ReleaseCallBack() {
  boss_list_ = {};
  figures_ = {};
  drop_cells_ = {};
  model_ = {};
}

void LieKunBossListView::ShowInfoPage(bool info) {
  // The pages are switched before the refresh, since FlushSelectedBoss asks ShowsInfo which of
  // them to fill.
  Show("layout_perboss_info", info);
  Show("layout_rare_fall_item", !info);
  FlushSelectedBoss();
}

void LieKunBossListView::OnFlush(const FlushRequests&, int) {
  if (ListView<LieKunBossItemRender>* list = boss_list_.Get()) {
    // The list is given the table's rows again before the chosen boss is drawn, so that the
    // details below are read from the new rows.
    list->SetDataList(data_.GetLieKunBossListCfg());
  }
  Rich("rich_reward_tips")
      .Set(HtmlTool::GetHtml(Lang("Guild", "LkRewardTip"), COLOR3B::WHITE, kTipFontSize));
  FlushSelectedBoss();
}

void LieKunBossListView::FlushSelectedBoss() {
  const ListView<LieKunBossItemRender>* list = boss_list_.Get();
  const CrossLieKunBossRow* boss = list != nullptr ? list->GetSelectData() : nullptr;
  // With no row chosen the details stay as they are.
  if (boss == nullptr) return;
  FlushModel(*boss);
  if (ShowsInfo()) {
    const MonsterRow* monster = FindMonster(boss->boss_id);
    if (ListView<LkBossInfoRender>* figures = figures_.Get()) {
      // A boss without a monster row gets an empty list, which clears the figures of the boss
      // chosen before it.
      figures->SetDataList(monster != nullptr ? FiguresOf(*monster)
                                              : std::vector<LieKunBossFigure>{});
    }
  } else {
    FlushDrops(*boss);
  }
}

void LieKunBossListView::FlushModel(const CrossLieKunBossRow& boss) {
  AnimateSprite* model = model_.Get();
  if (model == nullptr) return;
  model->Play(
      ResPath::GetMonsterAnimPath(boss.view_resouce, SceneObjState::Stand, GameMath::DirDown),
      {.frame_interval = kModelFrameSeconds});
  const Size place = GetNode("ph_perboss_pos").ContentSize();
  // The row's adjustments shift the model from the middle of its place: in a place of 200 by 160,
  // adjustments of 10 and -20 put it at 110, 60.
  model->SetPosition({place.width / 2 + static_cast<float>(boss.adjust_x),
                      place.height / 2 + static_cast<float>(boss.adjust_height)});
  model->SetScale(static_cast<float>(boss.scale));
  // The model belongs to the info page only, so it is hidden while the drops show; each refresh
  // sets this anew.
  model->SetVisible(ShowsInfo());
}

// A list shorter than the cells leaves the rest empty.
void LieKunBossListView::FlushDrops(const CrossLieKunBossRow& boss) {
  // The ids stand in one string parted by bars: "101|102" fills two cells and clears four, and ids
  // past the sixth are not shown. Clearing matters because the cells still hold the drops of the
  // boss chosen before.
  const std::vector<int> ids = SplitInts(boss.drop_item_list, "|");
  for (size_t k = 0; k < drop_cells_.size(); ++k) {
    BaseCell* cell = drop_cells_[k].Get();
    if (cell == nullptr) continue;
    if (k < ids.size()) {
      cell->SetData(DropItem(ids[k]));
    } else {
      cell->ClearData();
    }
  }
}

}  // namespace corvanth
