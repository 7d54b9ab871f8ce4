/*
 * Draws four modal pop-ups for runes: a bag to look at, an overview grouped by floor, one rune's
 * attributes, and a bag to pick a rune from for a slot. The two bags place their grid on the first
 * load and fill it from FuWenData when flushed, sharing DrawBagRune for their rows. A tap in the
 * overview builds a FuWenAttrRecord and hands it to FuWenCtrl, while a tap in the equip bag sends
 * the put-in request and closes the view. The setters that open a view store their input first,
 * because the flush that follows reads it.
 */
#include "features/growth/runes/fu_wen_popups.h"

#include <algorithm>
#include <optional>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_text.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/guide/guide_targets.h"
#include "player/items/item_catalogue.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "ui/lists/base_render.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

using fuwen_text::kModule;
using enum RUNE_SYSTEM_REQ_TYPE;

constexpr std::string_view kLayouts = "fuwen_ui_cfg";
constexpr std::string_view kAtlas = "res/xui/fuwen.png";
// The overview's cells: three a row.
constexpr int kColumns = 3;
constexpr float kBagAttrFont = 22;
constexpr float kCellStepX = 160;
// A row takes 105: 80 for the cell and 25 beneath it, which leaves room for the name that reaches
// 22 below the cell.
constexpr float kCellStepY = 105;
constexpr float kCellX = 20;
constexpr float kCellY = 25;
// Wide enough for the last column: its cell starts at 2 * 160 + 20 = 340, and its name runs from
// 310 to 450.
constexpr float kEntryWidth = 450;
// Height kept above the cells of a group for its title and plate.
constexpr float kEntryExtra = 70;
constexpr float kCellSize = 80;
// The name below each cell, and the badge of a rune that only bosses drop.
constexpr Rect kNameBelow{-30, -22, kCellSize + 60, 20};
constexpr int kNameFont = 15;
constexpr std::string_view kBossBadge = "img_jueban";
constexpr float kBadgeScale = 0.85F;
// The group's title, centred over its plate, above the cells.
constexpr float kTitleX = 225;
constexpr Size kTitleBox{200, 30};
constexpr int kTitleFont = 20;
constexpr std::string_view kTitlePlate = "img9_166";
constexpr Size kTitlePlateSize{250, 35};
constexpr float kTitleY = 24;
constexpr float kTitlePlateY = 25;

// Turns a middle point into the corner that a frame needs: the 250 wide title plate centred at x
// 225 starts at x 100.
Rect CentredAt(Vec2 middle, Size size) {
  return {middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height};
}

void AddBossBadge(BaseCell& cell) {
  Sprite& badge = cell.Add<Sprite>(ResPath::GetCommon(kBossBadge));
  badge.SetScale(kBadgeScale);
  // Anchored by its top right corner and placed on the cell's, so a change of scale shrinks or
  // grows the badge away from that corner.
  badge.SetAnchor({1, 1});
  badge.SetPosition({kCellSize, kCellSize});
}

// A bag rune's icon, name and two attribute lines, as the bag pop-ups show it. The rune bag's lines
// read dark brown on its pale plate; the equip bag sets its runes on dark plates, where the quality
// colours of the names and the green of the values read, and keeps its layout's light text.
void DrawBagRune(const FuWenData& data, RenderNode& row, const FuWenBagEntry& entry,
                 std::optional<Color> line_color = COLOR3B::DARK_BROWN) {
  // The rune row and the attribute row are looked up apart, and either may be null. Each field is
  // written even then, with an empty text or picture, so that a row drawn earlier for another
  // entry keeps nothing of it.
  const RuneRealIdRow* rune = data.GetFuWenIdByType(entry.type, entry.quality);
  row.Image("img_fuwen_icon").SetPicture(rune ? ResPath::GetItem(rune->rune_id) : "");
  row.Text("lbl_fuwen_name")
      .Set(rune ? fuwen_text::NameLevel(rune->fu_name, entry.level) : "",
           ITEM_COLOR[rune ? data.ColorOf(rune->rune_id) : 0]);
  const RuneAttrRow* attr = data.GetRuneAttrCfg(entry.type, entry.level, entry.quality);
  fuwen_text::SetAttrLineText(
      row.Rich("rich_fuwen_attr"),
      attr ? fuwen_text::AttrLine(attr->attr_type_0, attr->add_attributes_0) : "", kBagAttrFont,
      line_color);
  // A rune without a second attribute gets a single space here, while a missing attribute row
  // gives an empty text.
  fuwen_text::SetAttrLineText(row.Rich("rich_fuwen_attr2"),
                              attr ? fuwen_text::SecondAttrLine(*attr, " ") : "", kBagAttrFont,
                              line_color);
}

std::string BagCount(size_t count) {
  return Format("%d/%d", count, GameEnum::RUNE_SYSTEM_BAG_MAX_GRIDS);
}

}  // namespace

std::optional<FuWenAttrRecord> FuWenAttrRecord::Of(const FuWenData& data, int item_id) {
  const RuneRealIdRow* rune = data.GetIsFuWenItem(item_id);
  // The attributes are read at level 1 whatever level the player's own rune has, since only an
  // item id comes in.
  const RuneAttrRow* row = rune ? data.GetRuneAttrCfg(rune->type, 1, rune->quality) : nullptr;
  const ItemConfig* item = ItemCatalogue::GetItemConfig(item_id);
  if (!row || !item) return std::nullopt;
  // The table numbers its attributes from 0 and the record from 1, so attr_type_0 fills
  // attr_type_1 and attr_type_1 fills attr_type_2.
  return FuWenAttrRecord{.name = item->name,
                         .attr_type_1 = row->attr_type_0,
                         .attr_value_1 = row->add_attributes_0,
                         .attr_type_2 = row->attr_type_1,
                         .attr_value_2 = row->add_attributes_1,
                         .level = row->level,
                         .desc = item->description,
                         .color = item->color,
                         .item_id = item_id};
}

// ---- The bag ----

FuWenBagView::FuWenBagView(FuWenData& data)
    : XuiBaseView({.name = "FuWenBagView",
                   .config_tab = {{std::string(kLayouts), "layout_xunbao_bag"}},
                   .texture_path_list = {std::string(kAtlas)},
                   .is_modal = true}),
      data_(data) {}

FuWenBagView::~FuWenBagView() = default;

void FuWenBagView::LoadCallBack(int, int loaded_times) {
  // Later loads leave the first grid in place; placing it again would put a second one over it.
  if (loaded_times > 1) return;
  grid_ = Place<GridScroll<FuWenBagEntry>>(
      "ph_bag_list",
      [this](RenderNode& row, const FuWenBagEntry& entry) { DrawBagRune(data_, row, entry); });
}

void FuWenBagView::ShowIndexCallBack(int) { Flush(); }

void FuWenBagView::OnFlush(const FlushRequests&, int) {
  // There is no grid before the load or after the release, and a flush at such a time does
  // nothing.
  if (!grid_) return;
  grid_->SetDataList(data_.GetRuneBagInfo());
  // Grid positions count from 1, so each flush brings the list back to its first rune and drops
  // the player's scroll position.
  grid_->JumpToIndex(1);
  Text("lbl_bag_num").Set(BagCount(data_.GetRuneBagInfo().size()));
}

// ---- The overview ----

// One floor's runes: a title over rows of three cells, filled from the top.
class ZongLanItemRender : public Node {
 public:
  ZongLanItemRender(const FuWenData& data, const std::vector<RuneFetchCfgRow>& runes) {
    // Rounds up to whole rows: 7 runes give (7 + 2) / 3 = 3 rows and a height of 3 * 105 + 70 =
    // 385.
    const int rows = (static_cast<int>(runes.size()) + kColumns - 1) / kColumns;
    SetContentSize({kEntryWidth, rows * kCellStepY + kEntryExtra});
    for (size_t i = 0; i < runes.size(); ++i) {
      const RuneFetchCfgRow& row = runes[i];
      const int column = static_cast<int>(i) % kColumns;
      const int line = static_cast<int>(i) / kColumns;
      BaseCell& cell = Add<BaseCell>();
      const Vec2 corner{column * kCellStepX + kCellX, (rows - line - 1) * kCellStepY + kCellY};
      cell.SetFrame({corner.x, corner.y, kCellSize, kCellSize});
      cell.SetCellBg("");
      cell.SetShowsQuality(false);
      cell.SetData({.item_id = row.rune_id, .num = 1});
      cell.SetIsShowTips(false);
      // The id is copied because the tap comes after this constructor has returned, when `row` may
      // no longer be valid. `data` is held by reference and must outlive the node.
      const int item_id = row.rune_id;
      cell.AddClickEventListener([&data, item_id] {
        // An item that yields no record makes the tap do nothing.
        if (const std::optional<FuWenAttrRecord> record = FuWenAttrRecord::Of(data, item_id)) {
          FuWenCtrl::Instance().SetFuWenAttrData(*record);
        }
      });
      const RuneRealIdRow* rune = data.GetIsFuWenItem(row.rune_id);
      // Without a rune row the label still reads "Lv.1", with no name before it.
      Label& name =
          Add<Label>(fuwen_text::NameLevel(rune ? rune->fu_name : "", 1),
                     TextStyle{.size = kNameFont, .color = ITEM_COLOR[data.ColorOf(item_id)]});
      // The name is 140 wide under an 80 wide cell, so it sticks out by 30 on both sides. In the
      // first column it starts at x -10, outside the entry itself.
      name.SetFrame(
          {corner.x + kNameBelow.x, corner.y + kNameBelow.y, kNameBelow.width, kNameBelow.height});
      name.SetBox(kNameBelow.GetSize());
      name.SetAlign(HAlign::kCenter);
      if (row.boss_fuwen == 1) AddBossBadge(cell);
    }
    // The title takes the floor of the first rune, so the runes of a group are expected to share
    // one floor. Floor 0 gets the default title.
    const int floor = runes.empty() ? 0 : runes.front().in_layer_open;
    // This is also the top edge of the first line of cells: (rows - 1) * 105 + 25 + 80. The plate
    // then covers from 7.5 to 42.5 above it, inside the extra 70.
    const float above = rows * kCellStepY;
    Add<Sprite>(ResPath::GetCommon(kTitlePlate))
        .SetFrame(CentredAt({kTitleX, above + kTitlePlateY}, kTitlePlateSize));
    Label& title =
        Add<Label>(floor == 0 ? Lang(kModule, "Default") : Lang(kModule, "ZongLanTips", floor),
                   TextStyle{.size = kTitleFont, .color = COLOR3B::DARK_BROWN});
    title.SetFrame(CentredAt({kTitleX, above + kTitleY}, kTitleBox));
    title.SetAlign(HAlign::kCenter);
  }
};

FuWenZongLanView::FuWenZongLanView(FuWenData& data)
    : XuiBaseView({.name = "FuWenZongLanView",
                   .config_tab = {{std::string(kLayouts), "layout_fuwen_zonglan"}},
                   .texture_path_list = {std::string(kAtlas)},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

FuWenZongLanView::~FuWenZongLanView() = default;

void FuWenZongLanView::ShowIndexCallBack(int) { Redraw(); }

void FuWenZongLanView::Redraw() {
  ScrollView& scroll = Scroll("ph_zonglan_grid");
  // Each showing builds the groups anew, so the former ones must go first or they would pile up in
  // the scroll.
  if (groups_) groups_->RemoveFromParent();
  Node& column = scroll.Inner().Add<Node>();
  groups_ = column;
  float height = 0;
  std::vector<Node*> entries;
  for (const std::vector<RuneFetchCfgRow>& group : data_.GetRuneFetchList()) {
    // An empty group would still take up 70 for a title without runes.
    if (group.empty()) continue;
    Node& entry = column.Add<ZongLanItemRender>(data_, group);
    entries.push_back(&entry);
    height += entry.ContentSize().height;
  }
  // Y runs up: the first group stands at the top.
  float top = height;
  // The entries stand in the middle of the scroll, so that the names of the outer cells show.
  const float left = std::max(0.0F, (scroll.ContentSize().width - kEntryWidth) / 2);
  // Needs the total height, so it runs after every entry is built. Groups of 7 and 2 runes are 385
  // and 175 high, 560 together; the first is placed at y 175 and the second at y 0.
  for (Node* entry : entries) {
    top -= entry->ContentSize().height;
    entry->SetPosition({left, top});
  }
  column.SetContentSize({kEntryWidth, height});
  // The length is set before the jump, since the place of the top depends on it.
  scroll.SetInnerLength(height);
  scroll.JumpToTop();
}

// ---- One rune's attributes ----

FuWenZongLanAttr::FuWenZongLanAttr()
    : XuiBaseView({.name = "FuWenZongLanAttr",
                   .config_tab = {{std::string(kLayouts), "layout_fuwen_attr_tip"}},
                   .texture_path_list = {std::string(kAtlas)},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

FuWenZongLanAttr::~FuWenZongLanAttr() = default;

void FuWenZongLanAttr::SetFuWenAttrData(const FuWenAttrRecord& record) {
  // Stored before the view opens, as OnFlush draws nothing without a record. This class does not
  // flush when shown, so the call to Flush below does the drawing.
  record_ = record;
  Open();
  Flush();
}

void FuWenZongLanAttr::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = Place<BaseCell>("ph_fuwen_cell");
}

void FuWenZongLanAttr::OnFlush(const FlushRequests&, int) {
  if (!record_) return;
  const auto line = fuwen_text::AttrNamePlus;
  Text("lbl_fuwen_level").Set(Lang(kModule, "FuwenLv") + Format("%d", record_->level));
  Text("lbl_fuwen_name").Set(record_->name, ITEM_COLOR[record_->color]);
  Text("lbl_fuwen_desc").Set("【" + record_->desc + "】");
  // The plain rule would write the first line whatever its value. An essence rune, food for the
  // others, has no attribute of its own, and its line would name an attribute of nothing at "+0";
  // so a line without a value stays empty, as the second does.
  Text("lbl_attr_1")
      .Set(record_->attr_value_1 > 0 ? line(record_->attr_type_1, record_->attr_value_1) : "");
  Text("lbl_attr_2")
      .Set(record_->attr_value_2 > 0 ? line(record_->attr_type_2, record_->attr_value_2) : "");
  if (cell_) cell_->SetData({.item_id = record_->item_id, .num = 1});
}

void FuWenZongLanAttr::ReleaseCallBack() {
  cell_ = nullptr;
  // Once the record is gone, a flush after the release returns early instead of writing to the
  // view.
  record_.reset();
}

// ---- The equip bag ----

FuWenEquipBagView::FuWenEquipBagView(FuWenData& data)
    : XuiBaseView({.name = "FuWenEquipBagView",
                   .config_tab = {{std::string(kLayouts), "layout_fuwen_bag"}},
                   .texture_path_list = {std::string(kAtlas)},
                   .is_modal = true}),
      data_(data) {}

FuWenEquipBagView::~FuWenEquipBagView() = default;

void FuWenEquipBagView::SetEquipBagIndex(int slot, int type) {
  // The slot goes out with the put-in request, and its type chooses which runes OnFlush lists.
  // Both are set before the flush so that the list fits the slot that was tapped.
  slot_ = slot;
  slot_type_ = type;
  Open();
  Flush();
}

void FuWenEquipBagView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  grid_ = Place<GridScroll<FuWenBagEntry>>("ph_bag_list",
                                           [this](RenderNode& row, const FuWenBagEntry& entry) {
                                             DrawBagRune(data_, row, entry, std::nullopt);
                                             row.Show("img_flag", entry.yongyou == 1);
                                             row.Show("img_bag_remind", BetterThanInlaid(entry));
                                           });
  grid_->SetSelectCallBack(
      [this](const FuWenBagEntry& entry, int) { SelectEquipItemCallBack(entry); });
  // A tutorial points at the first rune, and ends when there is none to put in.
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::FuWen,
      [this](std::string_view ui_name, const GuideTargets::Params&) -> std::optional<GuideTarget> {
        // Other names get no target at all, which differs from the end flag returned below for a
        // bag without a first rune.
        if (ui_name != GuideUIName::FuWenBagOne || !grid_) return std::nullopt;
        const FuWenBagEntry* first = grid_->GetData(1);
        RenderNode* cell = grid_->GetItemAt(1);
        if (!first || !cell) return GuideTarget{.kind = GuideTarget::Kind::EndGuideFlag};
        // The entry is copied into the action, because `first` points at the grid's data and a
        // later flush may replace that before the tutorial runs it.
        return GuideTarget{.node = Handle<Node>(cell),
                           .action = [this, entry = *first] { SelectEquipItemCallBack(entry); }};
      });
  OnClick("btn_fuwen_huoqu", [] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::FuBenPanel, TabIndex::fubenpanel_welkin);
  });
}

void FuWenEquipBagView::OnFlush(const FlushRequests&, int) {
  if (!grid_) return;
  const std::vector<FuWenBagEntry>& list = data_.GetRuneEquipBag(slot_type_);
  grid_->SetDataList(list);
  grid_->JumpToIndex(1);
  Text("lbl_bag_num").Set(BagCount(list.size()));
}

// The rune of the slot being filled, when it has this rune's name, and a slot holding that name
// in a lower colour.
bool FuWenEquipBagView::BetterThanInlaid(const FuWenBagEntry& entry) const {
  const auto [type, quality] = data_.GetFuWenRemindFlag();
  const RuneRealIdRow* target = data_.GetFuWenIdByType(type, quality);
  // Runes are matched by name rather than by type, and an entry that does not match the reminded
  // rune is never marked.
  if (!target || target->fu_name != entry.fu_name) return false;
  for (const FuWenSlot& slot : data_.GetRuneGridInfo()) {
    if (slot.level <= 0) continue;
    const RuneRealIdRow* row = data_.GetFuWenIdByType(slot.type, slot.quality);
    // Only a strictly lower colour counts, and levels play no part: an entry of colour 3 is marked
    // over an inlaid rune of colour 2, even one of a higher level, but not over another of colour
    // 3.
    if (row && row->fu_name == entry.fu_name && data_.ColorOf(row->rune_id) < entry.color)
      return true;
  }
  return false;
}

void FuWenEquipBagView::SelectEquipItemCallBack(const FuWenBagEntry& entry) {
  // Keys count from 1 here and from 0 in the request, so key 1 is sent as 0. Without this check,
  // key 0 would go out as -1.
  if (entry.fuwen_key <= 0) return;
  FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_SET_RUAN, entry.fuwen_key - 1, slot_);
  // Asked for after the put-in request, so that the reply can show the changed slot and bag.
  FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_ALL_INFO);
  // Comes last because `entry` may belong to the grid, which the view lets go on release.
  Close();
}

}  // namespace corvanth
