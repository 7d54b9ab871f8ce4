#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "base/handle.h"
#include "features/growth/magic_book/magic_book_data.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class AttrList;
class DrawNode;
class NumberBar;

// How far a set of worn books goes towards the main book's link.
struct LinkProgress {
  int lit = 0;     // Slots 2-5 that hold one of the linked books.
  int needed = 0;  // 3 or 4; 0 until a main book is worn.
  bool Complete() const { return needed > 0 && lit >= needed; }
};
LinkProgress CountLinks(const MagicBookData& data, const std::vector<EquipDianjiRecord>& worn);

// The bonus of a link: types 1 and 3 are ten-thousandths shown as a percentage, type 2 stands as
// it is; nothing for another type.
std::optional<std::string> LinkEffectText(const DianjiLinkRow& link);

// What the next cultivation rank still asks for: the inner energy spent against its need, and its
// item. Nothing on the tab shows it yet.
struct RankBreakthroughText {
  std::string zhufuzhi;       // Markup.
  std::string jinjie_wuping;  // Markup.
};
std::optional<RankBreakthroughText> FlushTuPoInfo(const MagicBookData& data);

// The worn-books tab of the trigram window: five slots with their grade chains, the main book's
// link, and the rank's and books' attributes.
class MagicBookJingjiePage : public TabPage {
 public:
  static constexpr int kStars = 8;

  explicit MagicBookJingjiePage(MagicBookData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void OpenMainGongFa(int slot);
  void FlushSlots(const std::vector<EquipDianjiRecord>& worn);
  void InitAttrBtnPos(const std::vector<EquipDianjiRecord>& worn);
  void FlushLinkTexts(const std::vector<EquipDianjiRecord>& worn);
  void FlushAttributes();
  AnimateSprite& EffectAt(const std::string& node_name, int effect_id, double frame, float scale);

  MagicBookData& data_;
  Handle<NumberBar> jingjie_cap_;
  Handle<AttrList> attr_list_;
  Handle<DrawNode> lines_;
  std::map<std::string, Handle<AnimateSprite>> friar_effect_list_;
  LinkProgress progress_;
};

}  // namespace corvanth
