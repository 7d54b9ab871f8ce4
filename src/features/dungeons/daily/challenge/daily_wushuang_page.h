#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "protocol/common_struct.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class DailyData;
class DailyView;
class ModelAnimate;
struct MonsterRow;
struct WushuangLevelRow;

// The wushuang tower's tab: the next floor with its monster, the power it asks and its one-time
// reward, and the day's reward of the highest floor passed, claimable once a day.
class DailyWushuangPage : public TabPage {
 public:
  explicit DailyWushuangPage(DailyView* view);
  ~DailyWushuangPage() override;

  // Writes a monster's level and attributes into the floor's text, one a line.
  void SetAttribute(const MonsterRow& monster);

  // The buttons: fight the next floor, take the day's reward, the rules, back to the towers.
  static void StartDekaron();
  static void ReceiveReward();
  static void OpenTips();
  void OnWuShuangreturn();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  // The floor after the highest passed, from 1.
  int NextFloor() const;
  void GetLayers(const WushuangLevelRow* next);
  void MonsterShow(const WushuangLevelRow* next);
  void OnFlushReceiveReward();
  void SetDataDayCell(bool claimable, const std::vector<ItemDataWrapper>* items);
  void SetDataPassCell();
  void GetNextLayers(const WushuangLevelRow* next);

  DailyView& view_;
  DailyData& data_;
  Handle<ModelAnimate> hero_model_;
  int monster_res_id_ = 0;
  std::vector<Handle<BaseCell>> ws_day_cell_;
  Handle<BaseCell> ws_pass_cell_;
};

}  // namespace corvanth
