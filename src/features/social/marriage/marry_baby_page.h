#pragma once

#include <optional>

#include "base/handle.h"
#include "features/social/marriage/marry_baby_tables.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class MarryBabyData;
class ModelAnimate;
class NumberBar;
class ProgressBar;

// A baby of the list: its portrait, name picture and grade; grey until activated, and glowing
// while it may be activated now.
class BabyListItemRender : public BaseRender<BabyActiveRow> {
 public:
  explicit BabyListItemRender(const MarryBabyData& babies) : babies_(babies) {}

 private:
  void CreateChild() override;
  void OnFlush() override;
  // The row's own highlight picture; a row without one shows none.
  Node* CreateSelectEffect() override;

  const MarryBabyData& babies_;
  NumberBar* grade_ = nullptr;
  Handle<AnimateSprite> glow_;
};

// A skill of the selected baby: grey until the baby's flag says it is active; a press shows what
// it does and the grade that opens it. A pressed skill wears no selection mark.
class BabySkillItemRender : public UnmarkedRender<BabySkillRow> {
 public:
  BabySkillItemRender(const MarryBabyData& babies, const int& baby_type, const int& baby_id)
      : babies_(babies), baby_type_(baby_type), baby_id_(baby_id) {}

 private:
  void OnFlush() override;
  void OnTap() override;

  const MarryBabyData& babies_;
  const int& baby_type_;
  const int& baby_id_;
  int open_grade_ = 0;
};

// The baby tab: the babies of one type, the selected one's model, grade, attributes with its
// skills and the love bonus, its bless bar, its activation by the love-equipment levels or a card,
// the automatic level-up that feeds one blessing item per result, and the choice of the baby that
// follows the role.
class MarryBabyPage : public TabPage {
 public:
  explicit MarryBabyPage(MarryBabyData& babies) : babies_(babies) {}

  // The server's word on a step of the automatic level-up: 1 lets it take the next, 0 stops it.
  void OnBabyUpgradeResult(int result);

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  // Another tab, or the window closing, stops the automatic level-up.
  void HideCallBack() override { baby_auto_up_ = false; }
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void BuildLists();
  void FlushBabyList();
  void FlushMoreArrow();
  void SelectFirst(int index);
  void SelectBabyListCallBack(const BabyActiveRow& row);
  void FlushBabyAttr();
  void FlushActivation();
  void FlushActivated();
  void FlushNotActivated();
  void FlushFirstOfType(const BabyActiveRow& row);
  void FlushLaterBaby();
  void FlushGrade();
  void FlushTopGrade();
  void FlushBabyDisPlay();
  void FlushBabySkillList();
  void SetLevelUpReady(bool ready);

  void OnClickInterfaceBaby();
  void OnClickBabyLevelUp();
  void ActivateBaby();
  void AutoLevelUpBaby();
  void AutoBabyGradeUpOnce();
  void BabyHuanHuaHandler();
  void ToggleSkillPanel();

  MarryBabyData& babies_;
  int baby_type_ = 0;
  int baby_id_ = -1;
  bool baby_auto_up_ = false;
  double baby_up_time_ = 0.1;
  Token baby_level_up_;
  std::optional<int> old_baby_exp_;
  bool skill_shown_ = true;
  std::string tip_;
  std::string tip_2_;
  std::string desc_;
  ListView<BabyListItemRender>* list_ = nullptr;
  ListView<BabySkillItemRender>* skills_ = nullptr;
  ProgressBar* bar_ = nullptr;
  NumberBar* grade_ = nullptr;
  NumberBar* power_ = nullptr;
  BaseCell* bless_cell_ = nullptr;
  BaseCell* card_cell_ = nullptr;
  ModelAnimate* display_ = nullptr;
  Handle<AnimateSprite> levelup_glow_;
  Handle<AnimateSprite> switch_glow_;
};

}  // namespace corvanth
