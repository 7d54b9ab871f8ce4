#pragma once

#include <array>

#include "base/handle.h"
#include "base/token.h"
#include "features/bosses/feixian_table.h"
#include "protocol/boss.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class BossData;

// The operations of the feixian requests, which go out through the personal-boss sender.
namespace PERSONAL_BOSS_OPERA_TYPE {
inline constexpr int OPERA_TYPE__PERSONAL_BOSS_INFO_REQ = 0;
inline constexpr int OPERA_TYPE_PERSONAL_BOSS_ENTER = 1;
inline constexpr int OPERA_TYPE_FEIXIAN_BOSS_BUY_REQ = 2;
}  // namespace PERSONAL_BOSS_OPERA_TYPE

// Every floor's bosses as a server might tell them, the first awake and the others on their way:
// the feixian word is not listened to, so nothing else fills them.
void FillFeixianSampleDay(BossData& data);

// One feixian floor in the list: its picture, name and description, bright while chosen.
class FeixianInfoShowRender : public UnmarkedRender<FeixianBossTable::Floor> {
 private:
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void ShowSelected(bool selected);
};

// One boss of the chosen floor: how long until it comes back, its name and its rank.
class BossInfoShowRender : public UnmarkedRender<FeixianBossRecord> {
 public:
  // The count-down of the row at that place of the list.
  static std::string CountDownKey(int position);

 private:
  void CreateChild() override;
  void OnFlush() override;
  void WriteTimeLeft(double seconds_left);
};

// The six feixian floors: the bosses of the chosen one and when they return, what a floor
// gives, and the day's boss value, which entering spends and gold buys. The lobby has no tab for
// it, so it stands as a window of its own.
class FeixianBossView : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 4;

  explicit FeixianBossView(BossData& data);

  void InitFeixianBossView();
  void OnFlushFeixianView();
  void DeleteFeixianView();
  void RefreshFeixianGridSenceList();
  // Position from 1, as the list numbers its rows.
  void SelectLevelItemCallBack(int position);
  void UpdateFeixianShowItem();
  void UpCurLayerBossList();
  void UpBossVal();
  void GoToFeixian();
  void ClickBtnAddVal();
  int CurrentFloor() const { return floor_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override { DeleteFeixianView(); }

  BossData& data_;
  int floor_ = 1;
  Handle<ListView<FeixianInfoShowRender>> floor_list_;
  Handle<ListView<BossInfoShowRender>> boss_list_;
  std::array<Handle<BaseCell>, kRewardCells> reward_cells_;
  Token confirm_;
};

}  // namespace corvanth
