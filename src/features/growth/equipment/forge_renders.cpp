/*
 * Draws the rows of the forging lists and names the pictures of the gem slots. CreateChild places
 * a row's controls once, and OnFlush fills them from the row's entry. The refining row builds on
 * the gem row: it lets the base draw first, supplies its own arrow rule through ShowsCanUp, and
 * then adds the refining level to the name. Gems and refining levels are not in the entry; they
 * are looked up in EquipmentData by the part's index.
 */
#include "features/growth/equipment/forge_renders.h"

#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/item_facts.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

constexpr float kLevelScale = 0.8f;
constexpr float kGemArrowX = -8;

// An item without a config gets an empty name in colour 0, so a row filled again does not keep the
// text of its former item.
void ShowName(RenderNode& row, const ItemConfig* config) {
  Label& name = row.Text("lbl_name");
  name.Set(config ? config->name : "");
  name.SetColor(ITEM_COLOR[config ? config->color : 0]);
}

}  // namespace

// ---- Strengthening row ----

void EquipStrengthItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell");
  cell_->SetIsShowTips(false);
  level_ = Place<NumberBar>("ph_level", ResPath::GetCommon("num_100_"));
  level_->SetGravity(NumberBarGravity::Center);
  level_->SetHasPlus(true);
  level_->SetScale(kLevelScale);
}

void EquipStrengthItemRender::OnFlush() {
  const StrengthEntry& entry = GetData();
  level_->SetNumber(entry.strengthen_level);
  // Level 0 shows no number at all instead of "+0".
  level_->SetVisible(entry.strengthen_level > 0);
  cell_->SetData(entry.item);
  ShowName(*this, ItemData::GetItemConfig(entry.item.item_id));
  can_up_.Set(*this, entry.can_strength, 0);
}

// ---- Gem row ----

void EquipBaoShiItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell");
  cell_->SetIsShowTips(false);
}

void EquipBaoShiItemRender::OnFlush() {
  const GemEntry& entry = GetData();
  cell_->SetData(entry.item);
  const ItemConfig* config = ItemData::GetItemConfig(entry.item.item_id);
  // Kept for the refining row, which writes the name again with its level behind it.
  item_name_ = config ? config->name : "";
  ShowName(*this, config);
  FlushSlots();
  // ShowsCanUp is virtual, so this one call applies the inlay rule or the refining rule, depending
  // on the row.
  can_up_.Set(*this, ShowsCanUp(), kGemArrowX);
}

// A slot ends in one of three states: the gem's icon, a lock when it is closed, or no picture when
// it is open and empty. Without any slot list for the part, the locks stay hidden too.
void EquipBaoShiItemRender::FlushSlots() {
  const EquipmentData& data = EquipmentData::Instance();
  const std::vector<StoneItem>* slots = data.GetStoneInfoListByIndex(GetData().item.index);
  for (int slot = 0; slot < kGemSlotCount; ++slot) {
    Sprite& image = Image(Format("img_gem_%d", slot + 1));
    const StoneItem* gem = slots ? At(*slots, slot) : nullptr;
    const ItemConfig* config = gem ? ItemData::GetItemConfig(gem->item_id) : nullptr;
    if (config) {
      image.SetPicture(ResPath::GetItem(config->icon_id));
      image.SetVisible(true);
    } else {
      const bool is_open = data.IsLimitBaoShiOpen(GetData().item.index, slot);
      image.SetPicture(ResPath::GetCommon("cell_lock"));
      image.SetVisible(slots && !is_open);
    }
  }
}

// ---- Refining row ----

void EquipBaoShiJLItemRender::OnFlush() {
  // The base has to run first: it sets item_name_ and writes the plain name, which
  // FlushRefineLevel then extends.
  EquipBaoShiItemRender::OnFlush();
  const GemEntry& entry = GetData();
  // The slots and the order hint exclude each other: a part that cannot be refined hides its slots
  // and names the order it needs.
  Show("layout_slots", entry.can_baoshi_jl);
  Text("lbl_min_order")
      .Set(entry.can_baoshi_jl ? ""
                               : Lang("Equip", "BaoShiJLMinOrder",
                                      CommonDataManager::GetDaXie(entry.baoshi_jl_min_order)));
  FlushRefineLevel();
}

bool EquipBaoShiJLItemRender::ShowsCanUp() const {
  // The entry's flag is tested first; only when it is set is the data asked about this part.
  return GetData().up_level_baoshi_jl &&
         EquipmentData::Instance().GetEquipJinglianUpLevel(GetData().item.index);
}

void EquipBaoShiJLItemRender::FlushRefineLevel() {
  const auto refine = EquipmentData::Instance().GetStoneRefineInfoByPart(GetData().item.index);
  // With level 3 the label reads the item name followed by "+3". At level 0, or without refining
  // data, the plain name from the base stays.
  if (refine && refine->first > 0) Text("lbl_name").Set(Format("%s+%d", item_name_, refine->first));
}

// ---- Gem slots ----

std::string GemSlotBackground(int slot) {
  constexpr int kWideSlot = 4;
  return std::string(ResPath::GetCommon(slot == kWideSlot ? "cell_112" : "cell_107"));
}

// Colour 3 gives the picture cell_quality_bg3.
std::string GemQualityFrame(int color) {
  return std::string(ResPath::GetEquipment(Format("cell_quality_bg%d", color)));
}

}  // namespace corvanth
