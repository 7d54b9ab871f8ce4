/*
 * Draws the rows of the two part lists and of the bonus list, from each row's own item and the
 * shared EquipFuMoData. For a part, OnFlush fills the cell and the name, hides the flag and then
 * calls FlushStatus, where the enchant and breakthrough rows differ. Those overrides write the
 * status line and may raise the flag again through SetFlag. A bonus row works out its own state
 * from the floor, the part's order and whether the part is open.
 */
#include "features/growth/equip_fumo/equip_fumo_renders.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "features/growth/equip_fumo/equip_fumo_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

using namespace actions;

constexpr float kBobHeight = 12;
constexpr double kBobSeconds = 0.5;
constexpr double kPercentOfPer = 100;

// The order bonuses, in the order in which a row looks for the one it carries.
constexpr std::pair<std::string_view, int FuMoSpecialAttrRow::*> kSpecialAttrs[] = {
    {"shanghaijianshao_per", &FuMoSpecialAttrRow::shanghaijianshao_per},
    {"shanghaijiacheng_per", &FuMoSpecialAttrRow::shanghaijiacheng_per},
    {"base_pojia_per", &FuMoSpecialAttrRow::base_pojia_per},
    {"base_fangyu_per", &FuMoSpecialAttrRow::base_fangyu_per},
    {"base_maxhp_per", &FuMoSpecialAttrRow::base_maxhp_per},
    {"fangyu_per", &FuMoSpecialAttrRow::fangyu_per},
    {"maxhp_per", &FuMoSpecialAttrRow::maxhp_per},
    {"gongji_per", &FuMoSpecialAttrRow::gongji_per},
    {"base_gongji_per", &FuMoSpecialAttrRow::base_gongji_per},
    {"pojia_per", &FuMoSpecialAttrRow::pojia_per},
    {"baojijiacheng_per", &FuMoSpecialAttrRow::baojijiacheng_per},
    {"baoji_per", &FuMoSpecialAttrRow::baoji_per},
    {"jinengjianshang_per", &FuMoSpecialAttrRow::jinengjianshang_per},
    {"jinengshanghai_per", &FuMoSpecialAttrRow::jinengshanghai_per},
    {"base_attr_up_per", &FuMoSpecialAttrRow::base_attr_up_per},
};

// The first attribute that isn't zero wins, so a row carrying two would show the one listed
// earlier in kSpecialAttrs. A value of 1250 is passed to the text as 12.5; a row with all of them
// at zero gives an empty string.
std::string SpecialAttrText(const FuMoSpecialAttrRow& row) {
  for (const auto& [key, member] : kSpecialAttrs) {
    if (row.*member != 0) return Lang("EquipFuMo", key, NumberText(row.*member / kPercentOfPer));
  }
  return {};
}

const FuMoOpenLimitRow* OpenLimitOf(int part) {
  return EquipFuMoData::Instance().GetOpenLimit(part);
}

}  // namespace

// ---- A worn part ----

void EquipFuMoPartRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell");
  cell_->SetIsShowTips(false);
}

// An item without a config gets an empty name in colour 0. The flag goes down before FlushStatus
// because some of its paths return without touching the flag, and a redrawn row would otherwise
// keep the one from its last state.
void EquipFuMoPartRender::OnFlush() {
  const ItemDataWrapper& item = GetData();
  cell_->SetData(item);
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  Label& name = Text("lbl_name");
  name.Set(config ? config->name : "");
  name.SetColor(ITEM_COLOR[config ? config->color : 0]);
  SetFlag(false);
  FlushStatus();
}

// The endless action is started at the first showing and is not stopped by hiding, so bobs_ stays
// true and later showings don't start a second one on the same node. The two moves cancel out, +12
// then -12, which brings the flag back to its place once a second.
void EquipFuMoPartRender::SetFlag(bool shown) {
  Node& flag = GetNode("img_flag");
  flag.SetVisible(shown);
  if (!shown || bobs_) return;
  bobs_ = true;
  flag.RunAction(RepeatForever(
      Sequence({MoveBy(kBobSeconds, {0, kBobHeight}), MoveBy(kBobSeconds, {0, -kBobHeight})})));
}

void EquipFMListItem::FlushStatus() {
  const EquipFuMoData& data = EquipFuMoData::Instance();
  const int part = GetData().index;
  Label& status = Text("lbl_status");
  const FuMoOpenLimitRow* limit = OpenLimitOf(part);
  // A part without a limit row skips this notice and goes on to its order and level.
  if (limit && !data.MeetsLimit(GetData(), *limit)) {
    const std::string color = LangAt("Common", "ColorName", limit->color);
    status.Set(Lang("EquipFuMo", "EquipLimit", limit->order, color, limit->star), COLOR3B::RED);
    return;
  }
  const FuMoRecord* record = data.GetInfo(part);
  const FuMoRecord shown = record ? *record : FuMoRecord{.part = part};
  status.Set(
      Lang("EquipFuMo", "EquipLimit1", CommonDataManager::GetDaXie(shown.order), shown.level),
      COLOR3B::LIGHT_BROWN);
  // A part still at total level 0 keeps its flag down, whatever CanLevelUp would say.
  if (shown.total_level != 0) SetFlag(data.CanLevelUp(part));
}

// Below the last level the red notice stands and the flag stays down. At the last level the line
// is cleared, since the row may still hold that notice from an earlier draw.
void EquipTPListItem::FlushStatus() {
  const EquipFuMoData& data = EquipFuMoData::Instance();
  const int part = GetData().index;
  Label& status = Text("lbl_status");
  if (!data.IsMaxLevelByPart(part)) {
    status.Set(Lang("EquipFuMo", "TuPoLimitList"), COLOR3B::RED);
    return;
  }
  status.Set("");
  SetFlag(data.CanTuPo(part));
}

// ---- An order bonus ----

void EquipFMAttrItem::OnFlush() {
  const EquipFuMoData& data = EquipFuMoData::Instance();
  const FuMoSpecialAttrRow& row = GetData();
  const FuMoRecord* record = data.GetInfo(row.part);
  // Without a record the part counts as order 0. For a bonus at floor 30 and order 2, a part of
  // order 3 still reads as inactive at floor 28, with the floor line shown; at floor 30 the line
  // goes and the bonus is active.
  const int part_order = record ? record->order : 0;
  const bool reached = row.floor <= data.GetFloor();
  const bool active = reached && row.order <= part_order;

  Label& name = Text("lbl_attr_name");
  Label& floor = Text("lbl_floor");
  Label& attr = Text("lbl_attr_value");
  Label& state = Text("lbl_state");
  name.Set(Lang("EquipFuMo", "JieAttrName", CommonDataManager::GetDaXie(row.order)));
  floor.Set(reached ? "" : Lang("EquipFuMo", "Floor", row.floor));
  floor.SetVisible(!reached);
  attr.Set(SpecialAttrText(row));
  // An empty floor line gives its room to the bonus.
  Arrange("layout_attr_line");
  state.Set(Lang("EquipFuMo", active ? "YiJiHuo" : "WeiJiHuo"),
            active ? COLOR3B::DARK_GREEN : COLOR3B::LIGHT_BROWN);

  // Grey has to come after the state line was set, because that call gave it a colour of its own.
  // An open part sets the other three colours again below, so a row that was grey before doesn't
  // stay so.
  if (!data.IsOpenPart(row.part)) {
    for (Label* line : {&name, &floor, &attr, &state}) line->SetColor(COLOR3B::GREY_BROWN);
    return;
  }
  // The bonus rows sit on a pale plate, where the black name reads.
  name.SetColor(COLOR3B::BLACK);
  floor.SetColor(COLOR3B::RED);
  attr.SetColor(COLOR3B::LIGHT_BROWN);
}

}  // namespace corvanth
