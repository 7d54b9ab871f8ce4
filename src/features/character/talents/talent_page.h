#pragma once

#include <map>

#include "features/character/talents/talent_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The talent tab: the categories, the trees of the chosen one, and the chosen talent in detail.
class TalentPage : public TabPage {
 public:
  explicit TalentPage(const TalentData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void PlaceCategories();
  void PlaceTree(TalentTree tree);
  void DrawSlot(RenderNode& slot, const Talent& talent) const;
  std::optional<Talent> Selected() const;
  void FlushRoleTalentSkillInfo(const Talent& talent);
  void ShowEffect(int place, int heading, const Talent& talent, int level);
  void OnClickRoleTalentUplevel() const;
  void OnClickRoleTalentAgain();

  const TalentData& data_;
  int category_ = 1;
  std::map<int, int> selected_by_category_;
  Handle<ListView<std::string>> role_talent_list_;
  std::map<TalentTree, Handle<GridScroll<Talent>>> trees_;
};

}  // namespace corvanth
