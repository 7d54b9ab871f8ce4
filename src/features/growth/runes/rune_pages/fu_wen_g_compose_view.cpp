/*
 * Draws the compose window, where three runes are put into slots and sent off to be merged, and
 * the layered cell that shows each of them. The selection itself lives in FuWenGData under slot
 * numbers from 1, and DrawSlots copies it to the cells after each change. Tapping a slot stores
 * its number in click_type_ and opens the picker; the pick is then written to that slot. Composing
 * checks that each slot is filled, asks first when a rune is above level 3, and sends the runes'
 * indexes.
 */
#include "features/growth/runes/rune_pages/fu_wen_g_compose_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/common/model_animate.h"
#include "features/growth/runes/rune_pages/fu_wen_g_ctrl.h"
#include "features/growth/runes/rune_pages/fu_wen_g_text.h"
#include "framework/language.h"
#include "framework/resources/legacy_paths.h"
#include "framework/resources/res_path.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/label_atlas_image.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_T38_REQ_TYPE;
using fuwen_g_text::kModule;

constexpr int kConfirmAboveLevel = 3;
constexpr double kShenEffectFrameSeconds = 0.17;
constexpr float kShenEffectScale = 1.3F;
// Drawing order inside the cell: the backdrop lies under the icon, the quality picture, type mark
// and effect over it, and the level digits on top so that the quality picture cannot cover them.
constexpr int kBelowIcon = -1;
constexpr int kAboveIcon = 1;
constexpr int kAboveQuality = 2;
constexpr float kLevelScale = 0.8F;
constexpr float kLevelInset = 6;
// As tall as one digit picture of the set.
constexpr float kLevelHeight = 32;

std::string LevelDigits() { return ResPath::GetCommon("num_100_"); }

}  // namespace

// A cell that is not open logs an error and keeps the data it had.
void ComposeFuWenCell::SetData(const RuneGRecord& record) {
  if (!is_open_) return ErrorLog("BaseCell not open");
  BaseRender::SetData(record);
}

// The sprite is made on first use and owned by the cell's child list; quality_icon_ only refers to
// it, and later calls just change the picture.
void ComposeFuWenCell::SetQualityIcon(std::string_view path) {
  if (!quality_icon_) {
    auto sprite = std::make_unique<Sprite>(path);
    sprite->SetName(kQualityIcon);
    quality_icon_ = &AddChild(std::move(sprite), kAboveIcon);
  } else {
    quality_icon_->SetPicture(path);
  }
  quality_icon_->SetAnchor({0.5F, 0.5F});
  quality_icon_->SetPosition({ContentSize().width / 2, ContentSize().height / 2});
  quality_icon_->SetVisible(true);
}

void ComposeFuWenCell::SetRightBottomImageNumText(int value) {
  if (!level_digits_) {
    NumberBar& digits = CommonDataManager::CreateLabelAtlasImage(*this, NumberBarGravity::Right);
    digits.SetName(kLevelDigits);
    digits.SetZOrder(kAboveQuality);
    // The box leaves 6 on either side and hangs from its bottom right corner. In a cell 80 wide it
    // is 68 wide with its right edge at 74, and scaling about that corner keeps the edge in place.
    digits.SetContentSize({ContentSize().width - 2 * kLevelInset, kLevelHeight});
    digits.SetAnchor({1, 0});
    digits.SetPosition({ContentSize().width - kLevelInset, kLevelInset});
    digits.SetScale(kLevelScale);
    level_digits_ = digits;
  }
  CommonDataManager::SetUiLabelAtlasImage(value, *level_digits_, LevelDigits());
  // The flag is applied here because ClearAllParts hides the digits at each redraw.
  level_digits_->SetVisible(shows_right_bottom_);
}

void ComposeFuWenCell::SetRightBottomTexVisible(bool shown) {
  shows_right_bottom_ = shown;
  // The flag is read only while digits are drawn, so a redraw is needed for it to show.
  Flush();
}

void ComposeFuWenCell::SetBgTa(std::string_view path) {
  if (!bg_ta_) {
    auto sprite = std::make_unique<Sprite>(path);
    sprite->SetName(kBgTa);
    bg_ta_ = &AddChild(std::move(sprite), kBelowIcon);
  } else {
    bg_ta_->SetPicture(path);
  }
  bg_ta_->SetAnchor({0.5F, 0.5F});
  bg_ta_->SetPosition({ContentSize().width / 2, ContentSize().height / 2});
  bg_ta_->SetGray(true);
  // The backdrop shows only in a cell without a drawable rune. HasData is tested first because the
  // record may be read only when there is one.
  bg_ta_->SetVisible(!path.empty() && !(HasData() && data_.GetFuWenCfgByItemData(GetData())));
}

void ComposeFuWenCell::SetTzTypeIcon(bool show, int type) {
  if (!show) {
    // Hiding a mark that was never made creates nothing.
    if (tz_type_icon_) tz_type_icon_->SetVisible(false);
    return;
  }
  // The suit-type marks come from the older package.
  const std::string path = GamePath::GetEquipment(Format("tz_type_%d", type));
  if (!tz_type_icon_) {
    auto sprite = std::make_unique<Sprite>(path);
    sprite->SetName(kTzTypeIcon);
    tz_type_icon_ = &AddChild(std::move(sprite), kAboveIcon);
  } else {
    tz_type_icon_->SetPicture(path);
  }
  tz_type_icon_->SetAnchor({0, 1});
  tz_type_icon_->SetPosition({0, ContentSize().height});
  tz_type_icon_->SetVisible(true);
}

void ComposeFuWenCell::SetShenEffect(bool show, int effect_id) {
  if (!show || effect_id <= 0) {
    if (shen_effect_) shen_effect_->RemoveFromParent();
    // The node is removed, not hidden, so the pointer must be dropped with it; the next call then
    // builds a new effect.
    shen_effect_ = nullptr;
    return;
  }
  if (!shen_effect_) {
    // The older package names the same sheets ("effect/%d.plist", "effect_%d"); the effect player
    // reads them from the newer one, where the skin draws every effect.
    auto effect = std::make_unique<ModelAnimate>(ResPath::GetEffectAnimPath);
    effect->SetName(kShenEffect);
    effect->SetFrameInterval(kShenEffectFrameSeconds);
    effect->SetScale(kShenEffectScale);
    shen_effect_ = &AddChild(std::move(effect), kAboveIcon);
  }
  shen_effect_->SetContentSize(ContentSize());
  shen_effect_->SetPosition({0, 0});
  shen_effect_->Show(effect_id);
}

// Puts the cell into its empty look, with the backdrop showing. The effect is left alone, as only
// SetShenEffect adds or removes it.
void ComposeFuWenCell::ClearAllParts() {
  Image("img_icon").SetPicture("");
  if (quality_icon_) quality_icon_->SetVisible(false);
  if (bg_ta_) bg_ta_->SetVisible(true);
  if (tz_type_icon_) tz_type_icon_->SetVisible(false);
  if (level_digits_) level_digits_->SetVisible(false);
}

// The rune's picture carries its quality ring, so it serves as the quality picture as well.
void ComposeFuWenCell::OnFlush() {
  // Clearing first means that both early returns, for no record and for a record without a table
  // row, leave an empty cell.
  ClearAllParts();
  if (!HasData()) return;
  const RuneGAttrRow* row = data_.GetFuWenCfgByItemData(GetData());
  if (!row) return;
  const std::string picture = ResPath::GetFuWenG(Format("fuwen_%d_%d", row->types, row->quality));
  Image("img_icon").SetPicture(picture);
  if (bg_ta_) bg_ta_->SetVisible(false);
  if (row->level > 0) SetRightBottomImageNumText(row->level);
  SetQualityIcon(picture);
}

FuWenGComposeView::FuWenGComposeView(FuWenGData& data)
    : XuiBaseView({.name = "FuWenGComposeView",
                   .title = Lang(kModule, "ComposeTitle"),
                   .config_tab = {{"fuwen_g_ui_cfg", "layout_compose"}},
                   .texture_path_list = {"res/xui/fuwen_t38.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

FuWenGComposeView::~FuWenGComposeView() = default;

void FuWenGComposeView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int slot = 1; slot <= FuWenGData::kComposeSlots; ++slot) {
    ComposeFuWenCell& cell = Place<ComposeFuWenCell>(Format("ph_compound_%d", slot), data_);
    // `slot` is captured by value, so each cell keeps its own number after the loop has moved on.
    cell.AddClickEventListener([this, slot] { ComposeCellCallBack(slot); });
    compose_cell_[slot - 1] = cell;
  }
  compose_result_cell_ = Place<ComposeFuWenCell>("ph_compound_result", data_);
  OnClick("btn_compound", [this] { ComposeHandler(); });
  OnClick("btn_compose_reset", [this] { ComposeReset(); });
  OnClick("btn_compose_tips",
          [] { DescTip::SetContent(Lang(kModule, "ComposeDesc"), Lang(kModule, "ComposeTitle")); });
}

void FuWenGComposeView::ReleaseCallBack() {
  compose_cell_ = {};
  compose_result_cell_ = nullptr;
  compos_window_ = {};
}

void FuWenGComposeView::ComposeReset() {
  // kClearCompose stands in place of a slot number and empties the whole selection.
  data_.SetComposeData(FuWenGData::kClearCompose);
  DrawSlots();
  if (compose_result_cell_) compose_result_cell_->ClearData();
}

void FuWenGComposeView::DrawSlots() {
  const std::map<int, RuneGRecord>& slots = data_.GetComposeData();
  for (int slot = 1; slot <= FuWenGData::kComposeSlots; ++slot) {
    ComposeFuWenCell* cell = compose_cell_[slot - 1].Get();
    if (!cell) continue;
    const auto found = slots.find(slot);
    // A slot missing from the map is cleared, so a removed rune does not stay on screen.
    found == slots.end() ? cell->ClearData() : cell->SetData(found->second);
  }
}

void FuWenGComposeView::ComposeCellCallBack(int slot) {
  // Must be set before the picker opens, since SetComposeItemInfo stores the pick under this
  // number. The old result is cleared as it belongs to the previous runes.
  click_type_ = slot;
  if (compose_result_cell_) compose_result_cell_->ClearData();
  // The record's index carries the slot number here, not the place of a rune.
  FuWenGCtrl::Instance().OpenXiangQian(RuneGRecord{.index = slot},
                                       FuWenGDataConst::OpenFromCompose);
}

// The first pick into an empty selection fills the slots with level-1 runes of its kind; later
// picks replace only the slot tapped.
void FuWenGComposeView::SetStuffCellDataList(const RuneGRecord& record) {
  // Read before the pick is stored, because storing it makes the selection non-empty.
  const bool had_any = !data_.GetComposeData().empty();
  SetComposeItemInfo(record);
  if (had_any) return;
  // Wipes the pick just stored, so the fill starts at slot 1 whichever slot was tapped: three
  // records go to slots 1, 2 and 3.
  ComposeReset();
  const std::vector<FuWenGBagRecord> stuff = data_.GetCellStuffDataList(record);
  for (size_t i = 0; i < stuff.size(); ++i) {
    data_.SetComposeData(static_cast<int>(i) + 1, stuff[i]);
  }
  DrawSlots();
}

void FuWenGComposeView::SetComposeItemInfo(const RuneGRecord& record) {
  data_.SetComposeData(click_type_, record);
  DrawSlots();
}

void FuWenGComposeView::ComposeHandler() {
  // A copy, which the confirmation keeps, so what is sent is what was checked here even if the
  // selection changes while the question is open.
  const std::map<int, RuneGRecord> slots = data_.GetComposeData();
  for (int slot = 1; slot <= FuWenGData::kComposeSlots; ++slot) {
    if (!slots.contains(slot)) return SysMsgCtrl::ErrorRemind(Lang(kModule, "NotEquip"));
  }
  // One rune is enough to ask: levels 3, 3, 3 are sent at once, while 3, 3, 4 needs a
  // confirmation.
  const bool high = std::any_of(slots.begin(), slots.end(), [](const auto& pair) {
    return pair.second.level > kConfirmAboveLevel;
  });
  if (!high) return SendCompose(slots);
  compos_window_ =
      Alert::Ask({.text = Lang(kModule, "ComposeRemid"), .on_ok = [slots] { SendCompose(slots); }});
}

void FuWenGComposeView::SendCompose(const std::map<int, RuneGRecord>& slots) {
  // `at` throws for a missing slot, so callers must have checked all three, as ComposeHandler
  // does.
  FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_COMPOSE, slots.at(1).index, slots.at(2).index,
                           slots.at(3).index);
}

ComposeFuWenCell* FuWenGComposeView::ComposeCell(int slot) const {
  // Widened before the subtraction so that no slot value can overflow; slot 1 reads element 0, and
  // a slot out of range gives null.
  const auto* cell = At(compose_cell_, int64_t{slot} - 1);
  return cell ? cell->Get() : nullptr;
}

// Leaves the three slots as they are; the result stays until a slot is tapped or the window is
// reset.
void FuWenGComposeView::ComposeResultSetdata(const RuneGRecord& record) {
  if (compose_result_cell_) compose_result_cell_->SetData(record);
}

}  // namespace corvanth
