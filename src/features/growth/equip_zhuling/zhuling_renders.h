#pragma once

#include <functional>
#include <string_view>

#include "features/common/items/can_up_mark.h"
#include "features/growth/equip_zhuling/equip_zhuling_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class BaseCell;
class Sprite;
struct ItemConfig;

// The random attributes that a spirit's tip and a candidate show.
inline constexpr int kSpiritAttrLines = 4;

// The item tables' row of an item; null for an unknown id.
const ItemConfig* ZhulingItemConfig(int item_id);
// Whether a bag grid or a slot holds a spirit of one of the four types.
bool HoldsSpirit(const ZhulingSpirit& spirit);
// The item that a spirit shows as: its icon, name and quality. Null without a row or an item.
const ItemConfig* SpiritItem(const ZhulingSpirit& spirit);
// The name of a spirit attribute; empty for one without a name.
std::string ZhulingAttrName(int attr_type);
// Fills "lbl_attr_name_#" and "lbl_attr_value_#" from 1 to `lines` with the spirit's random
// attributes; lines beyond them are emptied.
void ShowSpiritAttrs(const LayoutNodes& nodes, const ZhulingSpirit& spirit, int lines);

// A spirit in its frame: in the bag, the tip, the candidates, the recipes and the product cell. A
// tap on one that holds a spirit opens its tip, unless the cell takes no taps.
class EquipZhuLingItem : public UnmarkedRender<ZhulingSpirit> {
 public:
  EquipZhuLingItem();

  void SetTakesTaps(bool takes) { SetTouchEnabled(takes); }

 protected:
  void OnFlush() override;
  void OnTap() override;

  void SetBackground(std::string_view path);
  void ShowQuality(bool shown);

 private:
  Handle<Sprite> background_;
  Handle<Sprite> quality_;
  Handle<Sprite> icon_;
};

// A material cell of the synthesis tab. An empty one shows what may go there, or a lock where the
// recipe needs no more; the tab decides what a tap does.
class ZhuLingComposeSelectItem : public EquipZhuLingItem {
 public:
  void SetOnTouch(std::function<void()> on_touch) { on_touch_ = std::move(on_touch); }
  // Empties the cell; a locked cell takes no taps.
  void Clear(bool locked);

 private:
  void OnTap() override;

  std::function<void()> on_touch_;
};

// A slot of the chosen part: its spirit or an empty socket, and the arrow when a better spirit is
// at hand. Its number counts from 1.
class EquipZhuLingItemRender : public UnmarkedRender<ZhulingSlot> {
 public:
  void SetSlotNumber(int number) { number_ = number; }
  int SlotNumber() const { return number_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnTap() override;

 private:
  int number_ = 0;
  CanUpMark can_up_;
};

// A slot in the spirit bag window: a tap on a spirit offers to take it off.
class EquipZhuLingBagItemRender : public EquipZhuLingItemRender {
 private:
  void OnTap() override;
};

// A worn part on the spirit tab: its cell, its name, and what it takes or still needs.
class EquipZhuLingListItem : public UnmarkedRender<ZhulingPart> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;

  Handle<BaseCell> cell_;
  CanUpMark can_up_;
};

// A recipe of the synthesis tab: the spirit it makes and that spirit's name.
class ZhuLingComposeItem : public UnmarkedRender<ZhulingComposeRow> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;

  Handle<EquipZhuLingItem> cell_;
};

// A step of a suit, and whether that suit is the one switched on.
struct ZhulingSuitEntry {
  ZhulingSuitStep step;
  bool in_use = false;
};

// A step of the suit tab: its title, the attributes it gives and, on the skill step, the skill.
// Its height follows its lines.
class EquipZhuLingSuitItem : public UnmarkedRender<ZhulingSuitEntry> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Label& LineLabel(int line, int column);

  Handle<RichText> title_;
  // Made as they are first needed, and kept: a name and a value for each line.
  std::vector<std::pair<Handle<Label>, Handle<Label>>> lines_;
};

// A spirit offered for a material cell: its name, its attributes and its cell.
class ZhulingComposeItemRender : public BaseRender<ZhulingSpirit> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<EquipZhuLingItem> cell_;
};

}  // namespace corvanth
