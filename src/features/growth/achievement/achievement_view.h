#pragma once

#include "features/growth/achievement/achievement_data.h"
#include "features/growth/achievement/card_collection_data.h"
#include "features/growth/achievement/medal_data.h"
#include "features/growth/achievement/zodiac_data.h"
#include "framework/constants/tab_index.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The achievement window: achievements, medals, the card collection and the zodiac, one tab
// group each.
class AchievementView : public TabbedView {
 public:
  static constexpr int CJ = TabIndex::TabOf(TabIndex::achievement_achieve);
  static constexpr int XZSX = TabIndex::TabOf(TabIndex::achievement_xunzhang);
  static constexpr int HSMV = TabIndex::TabOf(TabIndex::heshenluoshu_main);
  static constexpr int HSUP = TabIndex::TabOf(TabIndex::heshenluoshu_upgrade);
  static constexpr int HSFJ = TabIndex::TabOf(TabIndex::heshenluoshu_fenjie);
  static constexpr int SX = TabIndex::TabOf(TabIndex::shengxiao_attr);
  static constexpr int SXZB = TabIndex::TabOf(TabIndex::shengxiao_equipment);
  static constexpr int SXXH = TabIndex::TabOf(TabIndex::shengxiao_xinghun);
  static constexpr int SXXB = TabIndex::TabOf(TabIndex::shengxiao_xunbao);
  // Asks the card tabs to select the card that the window was opened for.
  static constexpr std::string_view kFlushAccordion = "flush_accordion";

  AchievementView(AchievementState& achievements, MedalState& medals, CardCollectionState& cards,
                  ZodiacState& zodiac);

  // Relights the red dots of the card accordions that are built.
  void SetDataHeShenLuoShuAccordion();
  ~AchievementView() override;

 private:
  void OnFlush(const FlushRequests& requests, int index) override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;

  CardCollectionState& cards_;
};

}  // namespace corvanth
