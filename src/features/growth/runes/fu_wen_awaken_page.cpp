#include "features/growth/runes/fu_wen_awaken_page.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "base/format.h"
#include "base/log.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/tower/welkin_seams.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "ui/controls/alert.h"
#include "ui/notices/system_hint.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_REQ_TYPE;

constexpr std::string_view kModule = "FuWen";
constexpr float kRadius = 180;
constexpr int kMaxValueLabels = 10;
constexpr double kPercentUnit = 100;
// The cost's picture: the gold coin a little smaller, an item's icon at half its size.
constexpr float kGoldCostScale = 0.8F;
constexpr float kItemCostScale = 0.5F;

std::string ItemName(int position) { return Format("awaken_item_%d", position + 1); }

// What a wheel entry of this kind shows of a slot's awakening.
std::string AwakenValue(int awaken_type, const RuneAwakenRecord& record) {
  switch (awaken_type) {
    case 1:
      return Format("%d", record.gongji);
    case 2:
      return Format("%d", record.fangyu);
    case 3:
      return Format("%d", record.maxhp);
    case 4:
      return NumberText(static_cast<double>(record.add_per) / kPercentUnit) + "%";
    case 8:
      return Format("%d", record.fa_fangyu);
    case 9:
      return Format("%d", record.po_jia);
    default:
      return "";
  }
}

// The glow each kind plays on its wheel entry; the kinds that show no value have none.
std::optional<int> AwakenEffect(int awaken_type) {
  switch (awaken_type) {
    case 1:
      return 235;
    case 2:
      return 236;
    case 3:
      return 238;
    case 4:
      return 239;
    case 8:
      return 237;
    case 9:
      return 234;
    default:
      return std::nullopt;
  }
}

}  // namespace

FuWenAwakenPage::FuWenAwakenPage(FuWenData& data)
    : data_(data),
      spin_({.send_draw = [this] { SendAwaken(); },
             .ended = [this](WheelSpin::End end) { OnSpinEnded(end); }}) {}

FuWenAwakenPage::~FuWenAwakenPage() = default;

int FuWenAwakenPage::TowerPassLevel() const { return corvanth::TowerPassLevel(); }

void FuWenAwakenPage::LoadCallBack() {
  GetNode("layout_turn").SetRotation(0);
  slot_list_ =
      Place<ListView<FuWenSlot>>("ph_awaken_list", [this](RenderNode& row, const FuWenSlot& slot) {
        const RuneRealIdRow* rune = data_.GetFuWenIdByType(slot.type, slot.quality);
        row.Text("lbl_name").Set(rune ? Format("%sLV.%d", rune->fu_name, slot.level) : "");
        row.Image("img_icon").SetPicture(rune ? ResPath::GetItem(rune->rune_id) : "");
        // The whole record counts; a slot without one has the power of zeros.
        const int64_t power = CommonDataManager::GetCapability(
            CommonDataManager::GetAttributteByClass(data_.GetAwakenRecord(slot.equip_key)));
        row.Text("lbl_awaken_attr").Set(Lang(kModule, "AwakenCapbility") + Format("%d", power));
      });
  // The rows take their own taps, so a list out of touch alone would still let a tap choose
  // another slot mid-spin, and the draw asked for at the sixth turn would awaken that one.
  slot_list_->SetSelectFilter([this](const FuWenSlot&, int) { return !spin_.Spinning(); });
  slot_list_->SetSelectCallBack([this](const FuWenSlot& slot, int) {
    selected_slot_ = slot.equip_key;
    GetAttrCfg();
  });
  slot_list_->SetDataList(data_.GetRuneGridInfoTwo());
  slot_list_->SetSelected(1);
  CreateRewardItems();
  OnClick("btn_begin", [this] { TurnrollerHandler(); });
  const auto toggle = [this] {
    skip_ = !skip_;
    Show("img_hide_hook", skip_);
  };
  OnClick("layout_hook", toggle);
  OnClick("btn_hide_checkbox", toggle);
}

void FuWenAwakenPage::ReleaseCallBack() { spin_.Stop(); }

// The wheel's kinds stand evenly on a circle, the first straight up.
void FuWenAwakenPage::CreateRewardItems() {
  types_ = data_.GetAwakenTypeList(TowerPassLevel());
  const int count = static_cast<int>(types_.size());
  spin_.SetCells(count);
  items_.clear();
  Node& wheel = GetNode("img_roller_bg");
  const Vec2 centre{wheel.ContentSize().width / 2, wheel.ContentSize().height / 2};
  for (int position = 0; position < count; ++position) {
    const RuneAwakenTypeRow& row = types_[static_cast<size_t>(position)];
    RenderNode& item = wheel.Add<RenderNode>();
    item.SetName(ItemName(position));
    items_.push_back(item);
    item.SetUiConfig(Template("ph_awaken_proto"));
    const double angle = position * 2 * std::numbers::pi / count;
    item.SetAnchor({0.5F, 0.5F});
    item.SetPosition({centre.x + kRadius * static_cast<float>(std::sin(angle)),
                      centre.y + kRadius * static_cast<float>(std::cos(angle))});
    item.Text("lbl_awaken_name").Set(row.awaken_name);
    item.Image("img_awaken")
        .SetPicture(ResPath::GetFuWen(Format("img_awaken_%d", row.awaken_type)));
    // On the picture, so the value label above it stays readable.
    if (const std::optional<int> effect = AwakenEffect(row.awaken_type)) {
      RenderUnit::CreateEffect(*effect, item.GetNode("img_awaken"), {.z_order = 0});
    }
    item.Show("img_mark", false);
  }
}

// The values follow the kinds the wheel was built with. Read from the kinds of the moment, as the
// plain rule would, a floor passed while the tab stands would put one kind's value under another's
// name and picture.
void FuWenAwakenPage::GetAttrCfg() {
  const RuneAwakenRecord* record = data_.GetAwakenRecord(selected_slot_);
  for (size_t position = 0; position < items_.size() && position < kMaxValueLabels; ++position) {
    if (RenderNode* item = items_[position].Get()) {
      item->Text("lbl_awaken_value")
          .Set(record ? AwakenValue(types_[position].awaken_type, *record) : "");
    }
  }
}

void FuWenAwakenPage::OnFlush(const FlushRequests& requests) {
  if (!requests.All()) return;
  if (slot_list_) slot_list_->SetDataList(data_.GetRuneGridInfoTwo());
  Show("img_hide_hook", skip_);
  GetAttrCfg();
  const RuneAwakenCostRow* cost = data_.GetAwakenCostList();
  // Past the last band there is nothing to pay with, and nothing to start.
  Show("layout_cost", cost != nullptr);
  Button("btn_begin").SetEnabled(cost != nullptr && !spin_.Spinning());
  if (cost) {
    const bool item = HoldsAwakenItem();
    Sprite& picture = Image("img_gold");
    picture.SetPicture(item ? ResPath::GetItem(cost->common_awaken_item.item_id)
                            : ResPath::GetCommon("glod"));
    picture.SetScale(item ? kItemCostScale : kGoldCostScale);
    Text("lbl_gold_num").Set(Format("%d", item ? cost->common_awaken_item.num : cost->gold_cost));
  }
  // The jump is where the next spin sets out from.
  if (skip_ && !spin_.Spinning() && spin_.Result()) {
    spin_.PlaceAt(*spin_.Result());
    GetNode("layout_turn").SetRotation(spin_.Angle());
  }
  const int level = TowerPassLevel();
  const std::vector<RuneAwakenLimitRow>& limits = data_.GetAwakenLimits();
  for (const RuneAwakenLimitRow& row : limits) {
    if (row.min_level <= level && level <= row.max_level) {
      Rich("rich_up_tip").Set(Lang(kModule, "AwakenUpTip", row.max_level));
      break;
    }
  }
  const bool below_top = !limits.empty() && level < limits.back().max_level;
  Show("rich_up_tip", below_top);
  Show("img_up_tip", below_top);
}

bool FuWenAwakenPage::HoldsAwakenItem() const {
  const RuneAwakenCostRow* cost = data_.GetAwakenCostList();
  return cost && ItemData::Instance().GetItemNumInBagById(cost->common_awaken_item.item_id) >= 1;
}

// The server's position from 0; 998 is its no-draw answer, and a position the wheel lacks is
// taken the same way.
void FuWenAwakenPage::SetAwakenIndex(int position) {
  if (spin_.Cells() == 0) return;
  if (position < 0 || position >= spin_.Cells()) {
    if (position != kRuneNoAwakenDraw - 1)
      WarningLog("[FuWen] an awakening names no entry: %d", position);
    spin_.Stop();
    return;
  }
  spin_.SetResult(position);
}

void FuWenAwakenPage::TurnrollerHandler() {
  if (ItemData::Instance().GetEmptyNum() < 1)
    return SystemHint::FloatingError(Lang("Common", "NotBagRoom"));
  const RuneAwakenCostRow* cost = data_.GetAwakenCostList();
  if (!cost) return;
  if (HoldsAwakenItem()) return SendTurningHandler();
  alert_ = Alert::Ask({.text = Lang("ActRollerView", "TurningAffirm", cost->gold_cost),
                       .on_ok = [this] { SendTurningHandler(); },
                       .has_check_box = true});
}

// Without a wheel, and in skip mode, the request goes at once.
void FuWenAwakenPage::SendTurningHandler() {
  MarkItem(std::nullopt);
  if (skip_ || spin_.Cells() == 0) return SendAwaken();
  if (!spin_.Start()) return;
  Button("btn_begin").SetEnabled(false);
  if (slot_list_) slot_list_->SetTouchEnabled(false);
  Turning();
}

void FuWenAwakenPage::SendAwaken() const {
  FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_AWAKEN, selected_slot_,
                               HoldsAwakenItem() ? 0 : 1);
}

void FuWenAwakenPage::Turning() {
  spin_.Advance();
  Node& pointer = GetNode("layout_turn");
  pointer.StopAllActions();
  pointer.RunAction(
      actions::Sequence({actions::RotateTo(spin_.Duration(), spin_.Angle()), actions::Call([this] {
                           if (spin_.AfterStep()) return Turning();
                           if (spin_.Landed()) spin_.Finish();
                         })}));
}

void FuWenAwakenPage::OnSpinEnded(WheelSpin::End end) {
  GetNode("layout_turn").StopAllActions();
  Button("btn_begin").SetEnabled(data_.GetAwakenCostList() != nullptr);
  if (slot_list_) slot_list_->SetTouchEnabled(true);
  if (end == WheelSpin::End::kLanded) MarkItem(spin_.Result());
}

void FuWenAwakenPage::MarkItem(std::optional<int> position) {
  for (int item = 0; item < std::ssize(items_); ++item) {
    if (RenderNode* node = items_[static_cast<size_t>(item)].Get())
      node->Show("img_mark", position == item);
  }
}

}  // namespace corvanth
