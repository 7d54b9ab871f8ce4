/*
 * Draws one divine part as a cell with a quality frame, its level and two animated marks, and
 * gives the pages shared helpers for part cells, material counts and coloured names. SetPart
 * redraws the whole cell from a record, or empties it when there is none. The marks are nodes made
 * on first use and then shown or hidden, so every path through SetPart settles both of them.
 */
#include "features/growth/equip_shen/shen_equip_cell.h"

#include <cstdint>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/common/model_animate.h"
#include "features/growth/equip_shen/equipment_shen_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

constexpr int kLevelsPerQuality = 4;
constexpr int kShenZhuEffect = 3062;
constexpr double kMarkFrameSeconds = 0.17;

struct GradeBand {
  int low = 0;
  int high = 0;
  int effect_id = 0;
};

// Bands must stay in rising order: GradeEffect takes the last one as the highest and uses its mark
// for grades beyond it.
constexpr GradeBand kGradeEffects[] = {{1, 3, 111}, {4, 5, 110}, {6, 7, 112}, {8, 10, 109}};

// Levels 1 to 4 are quality 1, 5 to 8 quality 2, and so on. Worked out wide, so that a level
// near the type's limit from the server does not overflow.
int QualityOf(int value) {
  // Adding 3 before dividing rounds up: level 4 gives 7 / 4 = 1, level 5 gives 8 / 4 = 2, and
  // level 0 gives 0.
  return static_cast<int>((int64_t{value} + kLevelsPerQuality - 1) / kLevelsPerQuality);
}

}  // namespace

Color ShenQualityColor(int value) {
  // A quality the colour table does not hold falls back to green.
  return ITEM_COLOR.Find(QualityOf(value)).value_or(COLOR3B::GREEN);
}

// Grade 5 gives 110 and grade 12 gives 109, while 0 or less gives 0, which ShowMark takes as hide.
int ShenEquipCell::GradeEffect(int grade) {
  for (const GradeBand& band : kGradeEffects) {
    if (grade >= band.low && grade <= band.high) return band.effect_id;
  }
  // Past the table the highest mark stays.
  return grade > kGradeEffects[std::size(kGradeEffects) - 1].high
             ? kGradeEffects[std::size(kGradeEffects) - 1].effect_id
             : 0;
}

ShenEquipCell::ShenEquipCell() { SetCellBg(ResPath::GetCommon("cell_100")); }

void ShenEquipCell::SetPart(const std::optional<ShenZhuangPart>& part) {
  // Kept so that a later SetDescription knows whether the cell is empty and its words may show.
  part_ = part;
  ClearData();
  SetGray(false);
  SetQualityFrame("");
  SetHint(part ? "" : description_);
  if (!part) {
    ShowMark(grade_mark_, 0);
    ShowMark(shenzhu_mark_, 0);
    return;
  }
  const EquipmentShenData& data = EquipmentShenData::Instance();
  // The level and its frame tell the part: the cell draws no picture of it.
  if (part->level > 0) {
    SetQualityFrame(ResPath::GetCommon(Format("cell_quality_bg%d", QualityOf(part->level))));
  }
  SetRightBottomText(Format("%d", part->level));
  // A part at level 0 still shows its number, but grey and without a quality frame.
  SetGray(part->level < 1);
  // A mark needs both a grade above 0 and a config row for it; a grade from the server that the
  // config lacks shows none.
  const bool graded =
      part->grade > 0 && data.GetShenzhuangJinJieCfg(part->index, part->grade) != nullptr;
  ShowMark(grade_mark_, graded ? GradeEffect(part->grade) : 0);
  const bool infused =
      part->szlevel > 0 && data.GetShenzhuangShenZhuCfg(part->index, part->szlevel) != nullptr;
  ShowMark(shenzhu_mark_, infused ? kShenZhuEffect : 0);
}

void ShenEquipCell::SetDescription(std::string_view words) {
  description_ = words;
  SetHint(part_ ? "" : description_);
}

void ShenEquipCell::ShowMark(Handle<ModelAnimate>& mark, int effect_id) {
  if (effect_id <= 0) {
    // Hidden, not removed, so the next positive effect id reuses the node.
    if (mark) mark->SetVisible(false);
    return;
  }
  if (!mark) {
    mark = &Add<ModelAnimate>(ResPath::GetEffectAnimPath);
    mark->SetFrameInterval(kMarkFrameSeconds);
  }
  // The cell takes its size when it is placed, after it was made.
  mark->SetContentSize(ContentSize());
  mark->SetPosition({0, 0});
  mark->SetVisible(true);
  mark->Show(effect_id);
}

namespace ShenPageParts {

ShenEquipCell& PlacePartCell(const LayoutNodes& page, std::string_view placeholder,
                             bool is_current) {
  ShenEquipCell& cell = page.Place<ShenEquipCell>(placeholder);
  cell.SetCellBg(ResPath::GetCommon("cell_102"));
  // The words are for the current side alone; they show while that cell has no part.
  if (is_current) cell.SetDescription(Lang("Equip", "FangRuZhuangBei"));
  return cell;
}

void ShowStuff(BaseCell& cell, Label& count, int stuff_id, int stuff_num) {
  cell.SetData({.item_id = stuff_id});
  const int64_t held = ItemData::Instance().GetItemNumInBagById(stuff_id);
  count.Set(Format("%d/%d", held, stuff_num));
  // Holding 3 of 5 reads 3/5 in red; exactly 5 of 5 is enough and turns green.
  count.SetColor(held < stuff_num ? COLOR3B::RED : COLOR3B::GREEN);
}

void ClearStuff(BaseCell& cell, Label& count) {
  cell.ClearData();
  count.Set("");
}

Token WatchBag(std::function<void()> on_change) {
  // The details of the change are dropped, so on_change is not told which item it was and has to
  // read the counts it needs again.
  return ItemData::Instance().NotifyDataChangeCallBack(
      [on_change = std::move(on_change)](const ItemChange&) { on_change(); });
}

void SetQualityName(Label& label, std::string_view name, int value) {
  label.Set(name);
  // The value is a level, not a quality: 6 takes the colour of quality 2.
  label.SetColor(ShenQualityColor(value));
}

}  // namespace ShenPageParts
}  // namespace corvanth
