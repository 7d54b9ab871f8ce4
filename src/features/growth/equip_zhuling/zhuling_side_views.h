#pragma once

#include <optional>

#include "features/growth/equip_zhuling/zhuling_renders.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The bag's spirits that fit one material cell of a recipe, but those already placed. The one
// chosen goes into the cell.
class EquipZhulingComposeListView : public XuiBaseView {
 public:
  EquipZhulingComposeListView();

  // `cell` counts from 0.
  void SetHeChengData(int cell, const ZhulingComposeRow& recipe);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void OnChoose(const ZhulingSpirit& spirit);

  std::optional<int> cell_;
  std::optional<ZhulingComposeRow> recipe_;
  Handle<ListView<ZhulingComposeItemRender>> list_;
};

// What the spirits of every part give together.
class EquipZhulingAllAttrView : public XuiBaseView {
 public:
  EquipZhulingAllAttrView();

 private:
  static constexpr int kLines = 8;

  void OnFlush(const FlushRequests& requests, int index) override;
};

// A suit's skill: its name and what it does.
class EquipZhulingSkillView : public XuiBaseView {
 public:
  EquipZhulingSkillView();

  // `at` is where the touched skill icon stands on the screen.
  void SetSkillData(int type, Vec2 at);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  std::optional<int> type_;
  std::optional<Vec2> at_;
};

}  // namespace corvanth
