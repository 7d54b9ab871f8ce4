#include "features/growth/runes/fu_wen_inlay_page.h"

#include "base/format.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_text.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "ui/lists/base_render.h"
#include "ui/render_unit.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

using fuwen_text::kModule;
using enum RUNE_SYSTEM_REQ_TYPE;

constexpr float kMaxValueX = 116;
// The ring that turns behind the slots, and the shine on the limited slot.
constexpr int kRingEffect = 41;
constexpr int kLimitedEffect = 526;
constexpr double kLimitedFrame = 0.2;
// The panel's large icon before a rune is shown in it.
constexpr std::string_view kNoRunePicture = "cell_lock";

std::string SlotPicture(std::string_view name) { return ResPath::GetFuWen(name); }

}  // namespace

// One slot of the inlay tab.
class FuWenSlotCell : public UnmarkedRender<FuWenSlot> {
 public:
  FuWenSlotCell(FuWenData& data, int slot) : data_(data), slot_(slot) {}

 private:
  // A slot starts locked until its record says otherwise. The shine hangs on the badge, so it
  // shows and hides with it.
  void CreateChild() override {
    Image("img_icon").SetPicture(SlotPicture("fuwen_lock_bg"));
    RenderUnit::CreateEffect(kLimitedEffect, GetNode("img_jueban"),
                             {.frame_interval = kLimitedFrame});
  }
  void OnFlush() override {
    if (!HasData()) return;
    Show("img_jueban", slot_ == GameEnum::SPECIAL_RUNE_INDEX);
    Show("img_remind", false);
    const FuWenSlot& slot = GetData();
    if (slot.Filled()) {
      const RuneRealIdRow* row = data_.GetFuWenIdByType(slot.type, slot.quality);
      Image("img_icon")
          .SetPicture(row ? ResPath::GetItem(row->rune_id) : SlotPicture("fuwen_item_bg"));
      Text("lbl_level")
          .Set(Format("Lv.%d", slot.level), ITEM_COLOR[row ? data_.ColorOf(row->rune_id) : 0]);
      Show("img_remind",
           data_.SlotCanLevel(slot) || data_.GetFuWenXiangQianColor(slot.type, slot.quality));
      return;
    }
    const std::optional<int> floor = data_.PassLayer();
    const bool drawn_open =
        (floor && slot_ <= data_.GetRuneOpenList(*floor)) || slot_ == GameEnum::SPECIAL_RUNE_INDEX;
    Image("img_icon").SetPicture(SlotPicture(drawn_open ? "fuwen_item_bg" : "fuwen_lock_bg"));
    Text("lbl_level").Set("");
    Show("img_remind", data_.IsSlotOpen(slot_) && data_.GetFuWenIsCanXiangQian(slot_));
  }
  void OnSelectChange(bool selected) override { Show("img_select", selected); }

  FuWenData& data_;
  int slot_;
};

FuWenInlayPage::~FuWenInlayPage() = default;

void FuWenInlayPage::LoadCallBack() {
  select_index_ = -1;
  for (int slot = 0; slot < FuWenData::kSlots; ++slot) {
    FuWenSlotCell& cell = Place<FuWenSlotCell>(Format("ph_fuwen_%d", slot), data_, slot);
    cell.AddClickEventListener([this, slot] { SelectFuWenItemCallBack(slot); });
    cells_[slot] = cell;
  }
  Image("img_fuwen_big").SetPicture(ResPath::GetCommon(kNoRunePicture));
  RenderUnit::CreateEffect(kRingEffect, GetNode("ph_effect_pos"), {.z_order = 0});
  Show("layout_fuwen_attr", false);
  Show("layout_equip_bag", false);
  OnClick("layout_equip_bag", [this] { OnClinkEquipBagHandler(); });
  OnClick("btn_tihuan", [this] { OnClinkEquipBagHandler(); });
  OnClick("btn_uplv", [this] { OnClinkLevelUpHandler(); });
  OnClick("layout_zonglan", [] { FuWenCtrl::Instance().OpenFuWenZongLan(); });
  OnClick("rich_xiangqian_tip", [this] { OnClinkGoToTXG(); });
}

std::optional<GuideTarget> FuWenInlayPage::GetGuideUi(std::string_view ui_name) {
  if (ui_name == GuideUIName::FuWenXiangQianOne && cells_[0]) {
    const FuWenSlot* slot = data_.GetSlot(0);
    if (slot && slot->Filled()) return GuideTarget{.kind = GuideTarget::Kind::EndGuideFlag};
    return GuideTarget{.node = Handle<Node>(cells_[0].Get()),
                       .action = [this] { SelectFuWenItemCallBack(0); }};
  }
  const auto node = [this](std::string_view name, std::function<void()> action) {
    Node* found = FindNode(name);
    return found ? std::optional(GuideTarget{.node = found, .action = std::move(action)})
                 : std::nullopt;
  };
  if (ui_name == GuideUIName::FuWenXiangQianBag) {
    return node("layout_equip_bag", [this] { OnClinkEquipBagHandler(); });
  }
  if (ui_name == GuideUIName::FuWenXiangQianUp) {
    return node("btn_uplv", [this] { OnClinkLevelUpHandler(); });
  }
  return std::nullopt;
}

void FuWenInlayPage::SelectFuWenItemCallBack(int slot) {
  if (!data_.IsSlotOpen(slot)) return;
  const FuWenSlot* record = data_.GetSlot(slot);
  if (!record) return;
  if (select_index_ >= 0 && cells_[select_index_]) cells_[select_index_]->SetSelect(false);
  select_index_ = slot;
  cells_[slot]->SetSelect(true);
  if (!record->Filled()) {
    FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_BAG_ALL_INFO);
    FuWenCtrl::Instance().SetEquipBagIndex(slot, -1, record->quality);
  }
  FlushFuWenAttr();
}

// A redraw keeps the selection and redraws the panel. The plain rule selects the slot again as a
// tap would, which for an empty slot asks for the bag and opens the equip bag once more: every
// slot message, and every return to the tab, would push back a pop-up that the player had closed;
// and as a whole-bag message redraws this tab too, the bag that the request brings would ask for
// the bag again, without end. So the redraw only marks the slot, and the equip bag opens on a tap
// alone.
void FuWenInlayPage::OnFlush(const FlushRequests&) {
  for (int slot = 0; slot < FuWenData::kSlots; ++slot) {
    if (!cells_[slot]) continue;
    const FuWenSlot* record = data_.GetSlot(slot);
    record ? cells_[slot]->SetData(*record) : cells_[slot]->ClearData();
    cells_[slot]->SetSelect(slot == select_index_);
  }
  const int next_floor = data_.GetRuneXiangQianTip(data_.PassLayer().value_or(0));
  Rich("rich_xiangqian_tip").Set(next_floor < 0 ? "" : Lang(kModule, "XiangQianTips", next_floor));
  FlushFuWenAttr();
}

void FuWenInlayPage::FlushFuWenAttr() {
  const FuWenSlot* slot = select_index_ < 0 ? nullptr : data_.GetSlot(select_index_);
  if (!slot) return;
  if (slot->Filled()) {
    FlushFilledAttr(*slot);
  } else {
    Show("img_bag_remind",
         data_.IsSlotOpen(select_index_) && data_.GetFuWenIsCanXiangQian(select_index_));
    MaxSmallChage(false);
  }
  Show("layout_fuwen_attr", slot->Filled());
  Show("layout_equip_bag", !slot->Filled());
}

void FuWenInlayPage::FlushFilledAttr(const FuWenSlot& slot) {
  const RuneRealIdRow* rune = data_.GetFuWenIdByType(slot.type, slot.quality);
  Text("lbl_fuwen_attr_name").Set(Format("%sLV.%d", rune ? rune->fu_name : "", slot.level));
  Image("img_fuwen_big").SetPicture(rune ? ResPath::GetItem(rune->rune_id) : "");
  const RuneAttrRow* cur = data_.GetRuneAttrCfg(slot.type, slot.level, slot.quality);
  bool max = false;
  if (slot.level < FuWenData::kMaxLookedUpLevel) {
    const RuneAttrRow* next = data_.GetRuneAttrCfg(slot.type, slot.level + 1, slot.quality);
    max = next == nullptr;
    const int type_0 = cur ? cur->attr_type_0 : 0;
    const int type_1 = cur ? cur->attr_type_1 : 0;
    Text("lbl_add_1")
        .Set(next ? fuwen_text::AttrValueWithUnit(type_0, next->add_attributes_0)
                  : Lang("Common", "MaxLv"));
    Text("lbl_add_2")
        .Set(next ? fuwen_text::AttrValueWithUnit(type_1, next->add_attributes_1)
                  : Lang("Common", "MaxLv"));
    Show("ti_huan_remind", data_.GetFuWenXiangQianColor(slot.type, slot.quality));
  } else {
    Text("lbl_add_1").Set("0");
  }
  if (cur) {
    const std::string first = fuwen_text::AttrNamePlus(cur->attr_type_0, cur->add_attributes_0);
    Text("lbl_attr_1").Set(first);
    Text("lbl_value_1").Set(first);
    const bool two = cur->add_attributes_1 > 0;
    const std::string second =
        two ? fuwen_text::AttrNamePlus(cur->attr_type_1, cur->add_attributes_1) : "";
    Text("lbl_attr_2").Set(second);
    Text("lbl_value_2").Set(second);
    Show("layout_attr_2", two);
  }
  const int64_t need = cur ? cur->uplevel_need_jinghua : 0;
  const int64_t held = data_.Essence();
  Text("lbl_jinghua_tips")
      .Set(max ? Format("%d/----", held) : Format("%d/%d", held, need),
           need > held ? COLOR3B::DARK_RED : COLOR3B::LIGHT_BROWN);
  Show("level_up_remind", cur && need <= held && !max);
  Button("btn_uplv").SetEnabled(!max);
  MaxSmallChage(max);
}

// The layout shows the current values in the lbl_attr_* column beside the next level; the
// lbl_value_* labels carry the same words, kept and moved here for a layout that draws them apart.
// Showing both would print every attribute twice.
void FuWenInlayPage::MaxSmallChage(bool max) {
  Show("img_mavlv", max);
  for (const std::string_view name : {"img_part_1", "img_part_2", "lbl_add_1", "lbl_add_2"}) {
    Show(name, !max);
  }
  for (const std::string_view name : {"lbl_value_1", "lbl_value_2"}) {
    Node& label = GetNode(name);
    label.SetPosition({max ? kMaxValueX : 0, label.Position().y});
  }
}

void FuWenInlayPage::OnClinkEquipBagHandler() {
  const FuWenSlot* slot = select_index_ < 0 ? nullptr : data_.GetSlot(select_index_);
  if (!slot) return;
  FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_BAG_ALL_INFO);
  FuWenCtrl::Instance().SetEquipBagIndex(select_index_, slot->type, slot->quality);
}

void FuWenInlayPage::OnClinkLevelUpHandler() {
  if (select_index_ < 0) return;
  FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_UPLEVEL, select_index_);
}

void FuWenInlayPage::OnClinkGoToTXG() {
  FunOpen::Instance().OpenViewByName(GuideModuleName::FuBenPanel, TabIndex::fubenpanel_welkin);
  Window().Close();
}

}  // namespace corvanth
