#pragma once

#include <array>

#include "base/handle.h"
#include "features/growth/meridian/lingshi/ling_shi_pages.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A crystal skill's effect now and at the next level, the crystal level it needs and its
// material, with the button that raises it. The server judges the material and the top level.
class MeridianLingShiSKillTipView : public XuiBaseView {
 public:
  explicit MeridianLingShiSKillTipView(const LingShiData& data);
  ~MeridianLingShiSKillTipView() override;

  // Redraws an open tip, or opens it.
  void SetData(int crystal_id, int skill_type, int skill_level);
  void OnClickUpgradeSkill();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;

  const LingShiData& data_;
  int crystal_id_ = 0;
  int skill_type_ = 0;
  int skill_level_ = 0;
  Handle<BaseCell> cell_;
};

// The skill page: the chosen crystal's thirteen skills in their places, lit or grey, their
// power, and the special skill set in use.
class LingShiSkillPage : public TabPage {
 public:
  static constexpr int kTab = TabIndex::TabOf(TabIndex::meridian_lingshi_jn);
  static constexpr int kSpecial = LingShiData::kSkillTypes;
  static constexpr int kLevelToSave = 4;  // A special skill chosen at this level may be saved.

  LingShiSkillPage(LingShiData& data, LingShiPageState& state, MeridianLingShiSKillTipView& tip)
      : data_(data), state_(state), tip_(tip), crystals_(data, state) {}

  void OnItemListCallBack(int position) { crystals_.OnItemListCallBack(position); }
  void OnsSelectSkillItemCallBack(int position);
  void OnSaveSkillBtn();
  bool SaveEnabled() const;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void FlushLingShiTab2View();
  int Crystal() const { return state_.select_shuijing_index - 1; }

  LingShiData& data_;
  LingShiPageState& state_;
  MeridianLingShiSKillTipView& tip_;
  CrystalList crystals_;
  int skill_level_ = 0;
  Handle<NumberBar> power_;
  std::array<Handle<NumberBar>, LingShiData::kSkillTypes> levels_;
};

}  // namespace corvanth
