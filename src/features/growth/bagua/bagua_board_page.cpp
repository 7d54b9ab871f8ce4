/*
 * Draws the boards a page each, with the shown board's attributes, effect sums, skill and power,
 * and runs the deduce. The page hands the grid one entry per board type; each board render draws
 * its slots and passes taps on to the controller, which opens the pop-ups or sends the request.
 * Grid pages count from 1 and board types from 0, so code crossing between them adds or takes one.
 * The deduce overlay hangs above the whole interface, outside the page's own nodes, so the page
 * must remove it on release.
 */
#include "features/growth/bagua/bagua_board_page.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/timers.h"
#include "engine/nodes/shapes.h"
#include "engine/nodes/sprite.h"
#include "features/common/attr_list.h"
#include "features/common/model_animate.h"
#include "features/growth/bagua/bagua_ctrl.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "BAGUA";
constexpr int kBoardEffect = 8442;
constexpr int kDeduceEffect = 8440;
constexpr double kDeduceFrameSeconds = 0.17;
constexpr double kOverlaySeconds = 3;
constexpr int kOverlayOpacity = 200;
constexpr float kPowerSpace = -3;

// Deducing is paid with this item when at least one is in the bag, and with gold otherwise.
int64_t HeldDeduceItems() {
  return ItemData::Instance().GetItemNumInBagById(
      BaguaCtrl::Instance().GetData().GetOtherCFG().dinggua_need_item_id);
}

std::string Slot(std::string_view prefix, int slot) { return Format("%s%d", prefix, slot); }

}  // namespace

// ---- A board ----

void GuaPanItemRender::CreateChild() {
  for (int slot = 0; slot < BaguaData::kSlotCount; ++slot) {
    // The slot is captured by value, since the loop variable is gone by the time of a tap.
    OnClick(Slot("btn_slot_", slot), [this, slot] { OnClickSlot(slot); });
    effect_[slot] = Place<ModelAnimate>(Slot("ph_piece_", slot), ResPath::GetEffectAnimPath);
    effect_[slot]->SetFrameInterval(FrameTime::Effect);
  }
  OnClick("btn_dinggua", [this] { OnClickDingGua(); });
  bg_effct_ = Place<ModelAnimate>("ph_board_effect", ResPath::GetEffectAnimPath);
  bg_effct_->SetFrameInterval(kDeduceFrameSeconds);
  bg_effct_->Show(kBoardEffect);
}

void GuaPanItemRender::OnFlush() {
  // Picture names count from 1: board type 0 uses guapan1.
  Image("img_board")
      .SetPicture(ResPath::GetBaGuaPath(Format("guapan%d", GetData().bagua_type + 1)));
  const std::optional<BaguaBoard>& board = GetData().board;
  // Without a record only the board picture is set; slots, dots and skill label stay as they were.
  if (!board) return;
  const BaguaData& data = BaguaCtrl::Instance().GetData();
  for (int slot = 0; slot < BaguaData::kSlotCount; ++slot) {
    const BaguaPiece* piece = Find(board->slots, slot);
    Show(Slot("img_empty_", slot), piece == nullptr);
    // The effect depends on both slot and quality. A piece with no matching row hides its effect,
    // yet the slot still does not count as empty.
    const GuaQianRow* row =
        piece ? data.GetGuaqianCFGBySlotAndQuality(slot, piece->quality) : nullptr;
    effect_[slot]->SetVisible(row != nullptr);
    if (row) effect_[slot]->Show(row->effect);
    // A filled slot gets a dot when the bag holds a better piece for it, an empty one when the bag
    // holds any piece for it.
    const bool dot =
        piece ? data.GuaPanUpgradeRemindeTip(piece, slot, true) : data.GuaPanRemind(slot, false);
    Show(Slot("img_dot_", slot), dot);
  }
  const DingGuaSkillRow* skill =
      data.GetDingGuaCFGByTypeAndLevel(board->dinggau_skiil_type, board->dinggau_skiil_level);
  Show("lbl_board_skill", skill != nullptr);
  if (skill) Text("lbl_board_skill").Set(skill->gua_xiang);
}

// A filled slot opens its piece's information, an empty one the bag filtered to that slot. A board
// without a record ignores the tap.
void GuaPanItemRender::OnClickSlot(int slot) {
  const std::optional<BaguaBoard>& board = GetData().board;
  if (!board) return;
  BaguaCtrl& ctrl = BaguaCtrl::Instance();
  if (const BaguaPiece* piece = Find(board->slots, slot)) {
    ctrl.OpenGuaInfoView(BaguaInfoKind::GUAPAN, *piece);
  } else {
    ctrl.OpenBagView(board->bagua_type, slot);
  }
}

void GuaPanItemRender::OnClickDingGua() {
  const std::optional<BaguaBoard>& board = GetData().board;
  if (!board || !board->IsFull()) {
    SysMsgCtrl::ErrorRemind(Lang(kModule, "NoEnoughGuaQian"));
    return;
  }
  const BaguaOtherRow& other = BaguaCtrl::Instance().GetData().GetOtherCFG();
  // The question names the item when one is held, and the gold price when none is.
  const std::string text = HeldDeduceItems() > 0
                               ? Lang(kModule, "ConSumeDingGuaFu")
                               : Lang(kModule, "AlertTuiYan", other.dinggua_need_gold);
  GetScope() += Alert::Ask({.text = text, .on_ok = [this] { DingGua(); }});
}

// The effect plays first unless the player skips it, or cannot pay and the server will refuse.
void GuaPanItemRender::DingGua() const {
  // The item count is read again here, not carried over from the question, because the bag may
  // have changed while the question was open.
  BaguaCtrl& ctrl = BaguaCtrl::Instance();
  const bool has_item = HeldDeduceItems() > 0;
  const bool can_pay = has_item || RoleData::Instance().GetRoleInfo().gold >=
                                       ctrl.GetData().GetOtherCFG().dinggua_need_gold;
  // The flag is true when the player ticked the skip box, so the effect plays only while it is
  // false.
  if (!ctrl.GetData().GetIsShowTuiyanEffect() && can_pay) ctrl.PlayDingGuaEfct();
  // The second parameter is 1 to pay with the item and 0 when none is held.
  BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::DINGGUA, GetData().bagua_type,
                                has_item ? 1 : 0);
}

// ---- The tab ----

BaguaBoardPage::~BaguaBoardPage() { ReleaseCallBack(); }

void BaguaBoardPage::LoadCallBack() {
  gua_grid_ = Place<BaseGrid<GuaPanItemRender>>("ph_gua_grid");
  gua_grid_->CreateCells(BaguaData::kBoardCount);
  gua_grid_->CreateRadioBtn();
  // Turning to a page also tells the server which board is selected: page 3 sends type 2.
  gua_grid_->SetPageChangeCallBack([this](int page) {
    BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::SELECT_BAGUA_TYPE, page - 1);
    FlushCurBaguaType();
  });
  attrs_ = Place<AttrList>("ph_attr_list");
  tree_cap_ = Place<NumberBar>("ph_power", ResPath::GetCommon("num_107_"));
  tree_cap_->SetSpace(kPowerSpace);
  tree_cap_->SetNumRoll(true);
  tree_cap_->SetNumber(0);
  OnClick("btn_left", [this] { TurnBy(-1); });
  OnClick("btn_right", [this] { TurnBy(1); });
  OnClick("btn_describe",
          [] { DescTip::SetContent(Lang(kModule, "Describe"), Lang(kModule, "Tips")); });
  OnClick("btn_specific", [] { BaguaCtrl::Instance().OpenGuaQianSpecificAttrView(); });
  // A rebuilt tab shows the stored choice, so the tick and the deduce agree.
  Toggle("check_skip_effect").SetOn(data_.GetIsShowTuiyanEffect());
  Toggle("check_skip_effect").SetOnChange([this](bool on) { data_.SetIsShowTuiyanEffect(on); });
}

void BaguaBoardPage::OnFlush(const FlushRequests&) {
  FlushSlot();
  FlushCurBaguaType();
}

void BaguaBoardPage::ReleaseCallBack() {
  // The timer goes first, as its callback touches the overlay. Clearing both handles makes the
  // next deduce build a new overlay.
  hide_overlay_.Reset();
  if (black_layout_) black_layout_->RemoveFromParent();
  black_layout_ = nullptr;
  dinggua_effct_ = nullptr;
}

int BaguaBoardPage::CurrentPage() const {
  // Before the grid exists, or while it reports a page below 1, the first page stands in, so that
  // page - 1 is a valid board type.
  return gua_grid_ ? std::max(gua_grid_->GetCurPageIndex(), 1) : 1;
}

void BaguaBoardPage::FlushSlot() {
  FlushAttribute();
  std::vector<BaguaBoardEntry> boards;
  // Each type gets an entry even without a record, so the grid keeps its page count and the
  // position of every board.
  for (int type = 0; type < BaguaData::kBoardCount; ++type) {
    const BaguaBoard* board = data_.GetBoard(type);
    boards.push_back({type, board ? std::optional<BaguaBoard>(*board) : std::nullopt});
  }
  gua_grid_->SetDataList(boards);
}

void BaguaBoardPage::FlushCurBaguaType() {
  const int page = CurrentPage();
  Show("btn_left", page > 1);
  Show("btn_right", page < BaguaData::kBoardCount);
  FlushAttribute();
}

void BaguaBoardPage::TurnBy(int pages) {
  // At either end the turn has no effect: from page 3, one more is clamped back to 3.
  const int page = std::clamp(CurrentPage() + pages, 1, BaguaData::kBoardCount);
  gua_grid_->ChangeToPage(page);
  FlushSlot();
}

// A board the server has not described leaves the panel as it was.
void BaguaBoardPage::FlushAttribute() {
  const int page = CurrentPage();
  const BaguaBoard* board = data_.GetBoard(page - 1);
  if (!board) return;
  // The choice must be stored before the pop-up is flushed, because the pop-up's pieces come from
  // the board recorded here.
  data_.SetSlotSpecificInfo(page - 1);
  BaguaCtrl::Instance().FulshGuaQianSpecificAttrView();
  const BaguaData::BoardSums sums = data_.SumBoard(*board);
  // The first sum is in ten-thousandths, so 1250 shows as 12.5%, while the second is a plain
  // number. SumBoard seeds both keys, so the lookups succeed even on a board with no effects.
  Text("lbl_effect_1").Set(TenThousandthsText(sums.effect_sums.at(1)));
  Text("lbl_effect_2").Set(Format("%d", sums.effect_sums.at(2)));
  Image("img_bagua_type").SetPicture(ResPath::GetBaGuaPath(Format("bagau_type%d", page)));
  Text("lbl_attr_title").Set(LangAt(kModule, "BaguaAttrTitle", page - 1));
  attrs_->FlushAttrView(sums.attributes);
  const DingGuaSkillRow* skill =
      data_.GetDingGuaCFGByTypeAndLevel(board->dinggau_skiil_type, board->dinggau_skiil_level);
  // The labels are hidden when the board's skill type and level match no row, or the previous
  // board's skill would stay on show.
  Show("lbl_skill_name", skill != nullptr);
  Show("lbl_skill_desc", skill != nullptr);
  if (skill) {
    Text("lbl_skill_name").Set(skill->gua_xiang);
    Text("lbl_skill_desc").Set(skill->illustration);
  }
  tree_cap_->SetNumber(CommonDataManager::GetCapability(sums.attributes));
}

bool BaguaBoardPage::IsDeduceOverlayShown() const {
  return black_layout_ && black_layout_->IsVisible();
}

void BaguaBoardPage::DisplayDingGuaEfct() {
  RenderUnit& unit = RenderUnit::Instance();
  // The overlay is built on the first deduce and then only shown and hidden until the page is
  // released.
  if (!black_layout_) {
    Node& layer = unit.AboveUi().Add<Node>();
    layer.SetName("BaguaDeduceOverlay");
    layer.SetContentSize(unit.GetSize());
    layer.SetTouchEnabled(true);
    // While visible, the layer takes the touches over the full screen, so nothing beneath it can
    // be tapped during the effect.
    layer.SetSwallowsTouches(true);
    ColorRect& shade = layer.Add<ColorRect>(kBlack);
    shade.SetFrame({Vec2{}, unit.GetSize()});
    shade.SetOpacity(kOverlayOpacity);
    Sprite& board = layer.Add<Sprite>(ResPath::GetBaGuaPath("guapan1"));
    board.SetPosition({unit.GetWidth() / 2, unit.GetHeight() / 2});
    dinggua_effct_ = layer.Add<ModelAnimate>(ResPath::GetEffectAnimPath);
    dinggua_effct_->SetPosition({unit.GetWidth() / 2, unit.GetHeight() / 2});
    dinggua_effct_->SetFrameInterval(kDeduceFrameSeconds);
    black_layout_ = layer;
  }
  black_layout_->SetVisible(true);
  dinggua_effct_->Show(kDeduceEffect, 1);
  // The token is kept in the page so that release can cancel the hiding. A repeated deduce stores
  // a new token in place of the last.
  hide_overlay_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (black_layout_) black_layout_->SetVisible(false);
      },
      kOverlaySeconds);
}

}  // namespace corvanth
