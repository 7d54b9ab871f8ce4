/*
 * Runs the hall's tower tab: a paged list of floors, the rewards of the chosen one, and the ways
 * in, alone or with a party. InitZhuShenTaView asks the server for the record and builds the
 * controls, and OnFlushZhuShenTaView later fills the list and moves it to the page the model
 * names. Selecting a page redraws the texts and rewards below it. Entering alone passes through a
 * confirmation first, while entering as a party is left to the party finder. After
 * DeleteZhuShenTaView, the redraw and the lone entry do nothing until the view is built again.
 */
#include "features/dungeons/hall/zhu_shen_ta_page.h"

#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_ctrl.h"
#include "player/society/team_finder_seams.h"
#include "protocol/fuben.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

// What the party finder is asked for: the tower's goal, in the first mode, without matching.
constexpr TeamFinderGoal kTeamGoal{
    .team_type = TeamDataConst::GoalType::ZhuShenTa, .fb_mode = 0, .is_match = false};

}  // namespace

// ---- One floor -------------------------------------------------------------------------------

void ZhuShenTaMonsterItem::CreateChild() {
  model_ = Place<ModelAnimate>("ph_monster_pos", ResPath::GetMonsterAnimPath);
  // The floor's number stands over its god.
  for (const std::string_view name : {"img_layout_count_bg", "lbl_layout_count"}) {
    // A layout without one of these nodes is accepted; the node is just skipped.
    if (Node* node = FindNode(name)) node->SetZOrder(1);
  }
}

void ZhuShenTaMonsterItem::OnFlush() {
  if (!HasData()) return;
  const KillGodFbTable::Level& row = GetData();
  // The model is reached through a handle that may be empty; the number and stars are drawn either
  // way.
  if (ModelAnimate* model = model_.Get()) {
    model->SetScale(static_cast<float>(row.monster_scale));
    model->Show(row.res_id);
  }
  const int page = GetIndex();
  Text("lbl_layout_count").Set(Lang("FbWushuang", "RankValue", page));
  // Floors are numbered from 1 here, and the star count is asked for by that same number.
  const int stars = FuBenPanelCtrl::Instance().Data().GetStartCountByLayout(page);
  for (int star = 1; star <= kStars; ++star) {
    // With 2 stars won, stars 1 and 2 are lit and those after them show the locked picture.
    Image(Format("img_start_%d", star))
        .SetPicture(ResPath::GetCommon(star <= stars ? "start_big" : "start_big_lock"));
  }
}

// ---- The tab ---------------------------------------------------------------------------------

ZhuShenTaPage::ZhuShenTaPage(FuBenPanelData& data) : zhushenta_data(data) {}

ZhuShenTaPage::~ZhuShenTaPage() = default;

void ZhuShenTaPage::InitZhuShenTaView() {
  // The answer comes later, so the controls below are built without waiting for it.
  RoleCtrl::ReqCommonOpreate(COMMON_OPERATE_TYPE::COT_ZHUSHENTA_FB_INFO_REQ);
  for (int key = 1; key <= kRewardCells; ++key) {
    // Placeholder names count from 1 and the array from 0, so ph_award_cell_1 fills slot 0.
    reaward_item_cell[key - 1] = Place<BaseCell>(Format("ph_award_cell_%d", key));
  }
  // Pages change only by a tap on a neighbour or by a jump.
  ZhuShenTaMonsterList& list = Place<ZhuShenTaMonsterList>(
      "ph_monster_list_view", PageScrollOptions{.item_scale = kSideScale});
  // Set before any data is given, since OnFlushZhuShenTaView fills the list and jumps to a page,
  // and the texts below the list are written in this callback.
  list.SetSelectCallBack(
      [this](const KillGodFbTable::Level& row, int page) { SelectCellItemCallBack(row, page); });
  monster_list = list;
  // Only OK leads to SingleEnter. The page owns the alert, so the captured pointer stays good for
  // as long as the alert exists.
  alert_window2 = std::make_unique<Alert>(AlertOptions{.on_ok = [this] { SingleEnter(); }});
  OnClick("btn_single_into", [this] { OnClickSingleInto(); });
  OnClick("btn_team_into", [this] { OnClickTeamInto(); });
  OnClick("btn_tip", [this] { OnClickOpenTip(); });
  Rich("rich_tip_2")
      .Set(Lang("FuBenPanel", "ZhuShenTaFuBenTip", zhushenta_data.GetHelpHonorAndMaxLevel().first));
}

void ZhuShenTaPage::DeleteZhuShenTaView() {
  // Emptying the handles and the alert is what the null checks in the other methods test for.
  reaward_item_cell = {};
  monster_list = {};
  alert_window2.reset();
}

void ZhuShenTaPage::OnFlushZhuShenTaView() {
  ZhuShenTaMonsterList* list = monster_list.Get();
  // A redraw can be asked for while the view is not built.
  if (list == nullptr) return;
  list->SetDataList(zhushenta_data.GetZhuShenTaTotalMonsterData());
  // Each redraw jumps to the model's page, even if the player had moved to another one. The data
  // goes in first, so that the page exists when the jump is made.
  list->JumpToPage(zhushenta_data.GetZhuShenTaJumpPage());
  const auto [left, of_the_day] = zhushenta_data.GetZhuShenTaFBCount();
  // The whole line changes colour, green while an entry is left and red at 0.
  Rich("rich_tip_1")
      .Set(Colored(Lang("FuBenPanel", "ZhuShenTaFuBenNum", left, of_the_day),
                   left > 0 ? COLOR3B::GREEN : COLOR3B::RED));
}

// The row is not used: the rewards are looked up again from the page number.
void ZhuShenTaPage::SelectCellItemCallBack(const KillGodFbTable::Level&, int page) {
  select_index = page;
  // A floor with fewer rewards leaves the cells past them as they were.
  const std::vector<ItemDataWrapper> rewards =
      zhushenta_data.GetZhuShenTaLayoutReaward(select_index - 1);
  // Both bounds matter: a floor may have fewer rewards than there are cells, or more, and those
  // past the last cell are not shown.
  for (size_t k = 0; k < rewards.size() && k < reaward_item_cell.size(); ++k) {
    if (BaseCell* cell = reaward_item_cell[k].Get()) cell->SetData(rewards[k]);
  }
  RichText& layout_num = Rich("rich_layout_num");
  layout_num.SetHAlign(HAlign::kCenter);
  layout_num.Set(Lang("FuBenPanel", "ZhuShenTaFuBenLayoutNum", select_index));
  const auto [part, order] = zhushenta_data.GetJieSuoPartByLayout(select_index);
  RichText& unlocks = Rich("rich_reaward_order");
  unlocks.SetHAlign(HAlign::kCenter);
  // The part is an index into the list of equipment names, and the order is put in as it is.
  unlocks.Set(Lang("FuBenPanel", "ZhuShenTaFuBenReawardOrder",
                   LangAt("FuBenPanel", "EquipName", part), order));
}

// The server decides whether entries are left and the role may climb.
void ZhuShenTaPage::OnClickSingleInto() {
  if (!alert_window2) return;
  // The text is set at each opening, before the alert is shown.
  alert_window2->SetLableString(Lang("FuBenPanel", "AloneEnter"));
  alert_window2->Open();
}

void ZhuShenTaPage::SingleEnter() {
  dungeon::SendEnterFB(ZHUSHENTA_FB, static_cast<int>(FUBEN_ENTER_TYPE::ALONE));
  // Closing the run's result brings the player back to this tab.
  dungeon::SetEnterFb(ZHUSHENTA_FB);
}

// Forming the party and entering belong to the party finder.
void ZhuShenTaPage::OnClickTeamInto() {
  // The finder's result is dropped on purpose, so nothing on this tab depends on whether it
  // opened.
  static_cast<void>(TeamFinderSeams::Instance().open_team_finder(kTeamGoal));
}

void ZhuShenTaPage::OnClickOpenTip() {
  DescTip::SetContent(Lang("FuBenPanel", "ZhuShenTaFuBenTipText"),
                      Lang("FuBenPanel", "ZhuShenTaFuBenTipTitle"));
}

}  // namespace corvanth
