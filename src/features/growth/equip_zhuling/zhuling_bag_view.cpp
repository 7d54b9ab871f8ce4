/*
 * Draws the spirit bag and the tip of a single spirit, and turns their buttons into requests to
 * the server. Both windows take the chosen part from the spirit tab through Pages() and the
 * records from EquipZhulingData. They put nothing on or off themselves; the bag only empties the
 * list of single records once these are drawn. The tip needs SetData first, since placing, drawing
 * and clicking use the values stored there until CloseCallBack forgets them.
 */
#include "features/growth/equip_zhuling/zhuling_bag_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/growth/equip_zhuling/equip_zhuling_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "protocol/item_config.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

using enum EQUIP_ZHULING_OPERA_TYPE;

// The tip stands beside the touched cell, on its left when the right would run too far.
constexpr float kRightmostShare = 0.7f;
// Both gaps are added to the tip's centre: on the left its right edge lands at x + 120, on the
// right its left edge lands at x + 85.
constexpr float kLeftGap = 120;
constexpr float kRightGap = 85;

EquipZhulingView& Pages() { return EquipZhulingCtrl::Instance().GetView(); }

}  // namespace

// ---- The bag ----

EquipZhulingBagView::EquipZhulingBagView()
    : XuiBaseView({.title = Lang("EquipZhuling", "BagTitle"),
                   .config_tab = {{"equipzhuling_ui_cfg", "layout_zhuling_bag"}},
                   .texture_path_list = {"res/xui/equipzhuling.png"},
                   .is_modal = true}) {}

void EquipZhulingBagView::LoadCallBack(int, int loaded_times) {
  // Cells, grid and click handlers are set up on the first load only, so a later call does not
  // place them a second time.
  if (loaded_times > 1) return;
  for (int slot = 0; slot < std::ssize(slots_); ++slot) {
    EquipZhuLingBagItemRender& render =
        Place<EquipZhuLingBagItemRender>(Format("ph_bag_slot_%d", slot + 1));
    // Node names and slot numbers count from 1, while slots_ counts from 0.
    render.SetSlotNumber(slot + 1);
    slots_[static_cast<size_t>(slot)] = render;
  }
  bag_grid_ = Place<ScrollGrid<EquipZhuLingItem>>("ph_zhuling_bag");
  bag_grid_->CreateCells(kFirstCells);
  OnClick("btn_take_off_all", [this] { OnClickTakeOffAll(); });
  OnClick("btn_sort", [] {
    EquipZhulingCtrl::SendEquipZhuLingOperaReq({.opera_type = EQUIP_ZHULING_OPERA_TYPE_SORT_BAG});
  });
  OnClick("btn_get_more", [] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::Boss, TabIndex::boss_shanggu);
  });
}

void EquipZhulingBagView::ShowIndexCallBack(int) { FlushWholeGrid(); }

void EquipZhulingBagView::OnFlush(const FlushRequests& requests, int) {
  // When both keys are waiting, the whole grid goes first and empties the single records, so
  // FlushSingles then finds nothing to draw. The slots are redrawn only when All() holds.
  if (requests.Has(kAllBag)) FlushWholeGrid();
  if (requests.Has(kSingles)) FlushSingles();
  if (requests.All()) FlushSlots();
}

// Records outside the bag never reach the model, so the grid grows no further than the bag.
void EquipZhulingBagView::FlushWholeGrid() {
  EquipZhulingData& data = EquipZhulingCtrl::Instance().GetData();
  bag_grid_->ExtendGrid(data.GetBagGridCount(bag_grid_->GetCount()));
  bag_grid_->SetDataMap(data.GetEquipZhuLingBagInfo());
  // Dropped here so that a later kSingles flush does not draw these records over the fresh grid.
  data.RemoveEquipZhuLingBagSingleInfo();
}

void EquipZhulingBagView::FlushSingles() {
  EquipZhulingData& data = EquipZhulingCtrl::Instance().GetData();
  for (const ZhulingSpirit& spirit : data.GetEquipZhuLingBagSingleInfo()) {
    // Grids count from 0, so a record at grid 30 needs 31 cells and + 2 leaves one spare: a grid
    // of 24 cells grows to 32. This is the same margin that GetBagGridCount uses.
    if (bag_grid_->GetCount() < spirit.bag_index + 2) bag_grid_->ExtendGrid(spirit.bag_index + 2);
    bag_grid_->UpdateOneCell(spirit.bag_index, spirit);
  }
  data.RemoveEquipZhuLingBagSingleInfo();
}

void EquipZhulingBagView::FlushSlots() {
  const std::optional<int> part = Pages().GetZhuLiungSelectIndex();
  const std::optional<ZhulingPart> shown =
      part ? EquipZhulingData::Instance().GetWornPartData(*part) : std::nullopt;
  // With no part chosen, or no piece worn there, the slots are left as they stand.
  if (!shown) return;
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    // A cell beyond the part's records gets a default ZhulingSlot, which is not open and has no
    // better spirit marked.
    const ZhulingSlot* record = At(shown->slots, static_cast<int64_t>(slot));
    slots_[slot]->SetData(record ? *record : ZhulingSlot{});
  }
}

void EquipZhulingBagView::OnClickTakeOffAll() const {
  if (const std::optional<int> part = Pages().GetZhuLiungSelectIndex()) {
    EquipZhulingCtrl::Instance().SendTakeOffAll(*part);
  }
}

// ---- The tip ----

EquipZhulingTipView::EquipZhulingTipView()
    : XuiBaseView({.config_tab = {{"equipzhuling_ui_cfg", "layout_zhuling_tip"}},
                   .texture_path_list = {"res/xui/equipzhuling.png"},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void EquipZhulingTipView::SetData(const ZhulingSpirit& spirit, OpenType mode,
                                  std::optional<int> slot, float x) {
  spirit_ = spirit;
  mode_ = mode;
  x_ = x;
  // Stays empty when no part is chosen, the part has no slot records or none of them is free;
  // OnFlush then hides the use button and OnClickUse does nothing.
  slot_ = std::nullopt;
  if (mode == OpenType::EQUIP) {
    slot_ = slot;
    return;
  }
  // A spirit from the bag always goes to the first empty slot, whichever slot led to the bag.
  const std::optional<int> part = Pages().GetZhuLiungSelectIndex();
  const std::vector<ZhulingSpirit>* slots =
      part ? EquipZhulingData::Instance().GetEquipZhuLingPartInfo(*part) : nullptr;
  if (!slots) return;
  for (int position = 0; position < std::ssize(*slots); ++position) {
    // A negative type marks an empty slot, while 0 is a real type. With types 2, -1, 0, -1 the
    // search stops at position 1 and stores slot 2.
    if ((*slots)[static_cast<size_t>(position)].type < 0) {
      slot_ = position + 1;
      return;
    }
  }
}

void EquipZhulingTipView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = Place<EquipZhuLingItem>("ph_tip_cell");
  // A tip of its own spirit would turn a worn spirit into one of the bag.
  cell_->SetTakesTaps(false);
  OnClick("btn_tip_use", [this] { OnClickUse(); });
  OnClick("btn_tip_recycle", [this] { OnClickRecycle(); });
}

// On a screen 1000 wide the limit is 700. A tip 300 wide touched at x = 500 gives 650 and stands
// right, centred at 735; at x = 600 it gives 750 and stands left, centred at 570.
float EquipZhulingTipView::PlaceBeside(float x, float width, float screen_width) {
  if (x + width / 2 > kRightmostShare * screen_width) return x - width / 2 + kLeftGap;
  return x + width / 2 + kRightGap;
}

void EquipZhulingTipView::ShowIndexCallBack(int) {
  Node& root = *GetRootNode();
  const float centre =
      PlaceBeside(x_, root.BoundsOnScreen().width, RenderUnit::Instance().GetWidth());
  // Moves the root by the distance between its present and wanted centres on the screen, so
  // reopening the tip works from wherever it last stood. The height stays unchanged.
  root.SetPosition(root.Position() + Vec2{centre - root.BoundsOnScreen().Center().x, 0});
}

void EquipZhulingTipView::OnFlush(const FlushRequests&, int) {
  if (!spirit_) return;
  PushButton& use = Button("btn_tip_use");
  Node& recycle = GetNode("btn_tip_recycle");
  // The height is remembered before the button is first moved; read later, it could be the recycle
  // button's height. ReleaseCallBack forgets it.
  if (!use_button_y_) use_button_y_ = use.Position().y;
  const bool from_bag = mode_ == OpenType::ITEM;
  use.SetCaption(LangAt("EquipZhuling", "ZhuLingTipBtnText", from_bag ? 1 : 2));
  recycle.SetVisible(from_bag);
  // For a worn spirit the recycle button is hidden and the use button takes over its height.
  use.SetPosition({use.Position().x, from_bag ? *use_button_y_ : recycle.Position().y});
  use.SetVisible(slot_.has_value());

  cell_->SetData(*spirit_);
  // Without an item config the name is blank and the text white; without a recycling price the tip
  // shows 0.
  const ItemConfig* config = SpiritItem(*spirit_);
  const Color color = config ? ITEM_COLOR[config->color] : COLOR3B::WHITE;
  Text("lbl_tip_name").Set(config ? config->name : "", color);
  Text("lbl_tip_level").Set(LangAt("EquipZhuling", "ZhulingTypeColor", spirit_->level), color);
  const std::optional<int> price =
      EquipZhulingData::Instance().GetZhulingRecycleCoin(spirit_->type, spirit_->level);
  Text("lbl_tip_price").Set(Format("%d", price.value_or(0)));
  ShowSpiritAttrs(*this, *spirit_, kSpiritAttrLines);
}

// With the spirit gone, a flush that comes after closing returns at once.
void EquipZhulingTipView::CloseCallBack(CloseReason) {
  spirit_.reset();
  mode_.reset();
  slot_.reset();
  x_ = 0;
}

void EquipZhulingTipView::OnClickUse() {
  const std::optional<int> part = Pages().GetZhuLiungSelectIndex();
  if (!part || !mode_ || !slot_ || !spirit_) return;
  // slot_ counts from 1 and the request from 0, so slot 3 is sent as 2. Only putting on also needs
  // the bag grid, in param_3.
  CSEquipZhuLingOperaReq request{.param_1 = *part, .param_2 = *slot_ - 1};
  if (*mode_ == OpenType::ITEM) {
    request.opera_type = EQUIP_ZHULING_OPERA_TYPE_PUTON;
    request.param_3 = spirit_->bag_index;
  } else {
    request.opera_type = EQUIP_ZHULING_OPERA_TYPE_TAKEOFF;
  }
  EquipZhulingCtrl::SendEquipZhuLingOperaReq(request);
  Close();
}

void EquipZhulingTipView::OnClickRecycle() {
  if (!spirit_) return;
  // The grid is read before Close, because CloseCallBack resets the spirit.
  EquipZhulingCtrl::SendEquipZhuLingOperaReq(
      {.opera_type = EQUIP_ZHULING_OPERA_TYPE_RECYCLE, .param_1 = spirit_->bag_index});
  Close();
}

}  // namespace corvanth
