#pragma once

#include <optional>
#include <set>

#include "base/handle.h"
#include "features/growth/cards/card_cells.h"
#include "features/growth/cards/dao_jian_shen_yu_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ProgressBar;

// The largest number of a card that the spirit power pays for; the keypad's own limit when the
// card has no price.
int64_t MaxToMake(int64_t lingli, int64_t need_lingli);

// One card: make some with spirit power, or dissolve some into it.
class DaoJianShenYuMakeView : public XuiBaseView {
 public:
  explicit DaoJianShenYuMakeView(DaoJianShenYuData& data);
  ~DaoJianShenYuMakeView() override;

  // Without a card this does nothing more; otherwise it opens.
  void SetData(const std::optional<CardRecord>& card);
  int64_t MakeCount() const { return make_count_; }
  int64_t DisassembleCount() const { return disassemble_count_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  const CardInfoRow* Row() const;
  void AskMakeCount();
  void AskDisassembleCount();
  void OnMake();
  void OnDisassemble();

  DaoJianShenYuData& data_;
  std::optional<CardRecord> card_;
  int64_t make_count_ = 1;
  int64_t disassemble_count_ = 1;
  int owned_ = 0;
  Handle<CardSumItemRender> cell_;
};

// A combination one level up, for spirit power.
class DaoJianShenYuUpGradeView : public XuiBaseView {
 public:
  static constexpr double kRunSeconds = 2;
  static constexpr int kTailEffect = 10022;

  explicit DaoJianShenYuUpGradeView(DaoJianShenYuData& data);
  ~DaoJianShenYuUpGradeView() override;

  void SetData(const ZuheInfoRow& row);
  int Target() const { return target_; }
  int64_t Cost() const { return cost_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void OnUpLevel();

  DaoJianShenYuData& data_;
  ZuheInfoRow row_;
  int level_ = 0;
  int target_ = 0;
  int64_t cost_ = 0;
  Handle<ProgressBar> progress_;
};

// Every card of the chosen star levels dissolved at once.
class DaoJianShenYuDisassembleView : public XuiBaseView {
 public:
  explicit DaoJianShenYuDisassembleView(DaoJianShenYuData& data);
  ~DaoJianShenYuDisassembleView() override;

  const std::set<int>& Selected() const { return selected_; }
  // What the selected star levels of the current group would pay, as the counts stand now.
  int64_t Total() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void OnCell(int position);
  void OnHualing();
  void ShowTotal();

  DaoJianShenYuData& data_;
  std::set<int> selected_;  // Star levels 1 to 6.
  Handle<BaseGrid<DisassembleItemRender>> grid_;
};

}  // namespace corvanth
