#pragma once

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_head_cell.h"
#include "features/events/neutral_zone/neutral_zone_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A drop record: who won the piece of divine equipment, what it was, and who came second.
class NeutralLogItemRender : public BaseRender<ShenZhuangDropRecordItem> {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  Node* CreateSelectEffect() override { return nullptr; }

 private:
  Handle<RoleHeadCell> getter_head_;
  Handle<RoleHeadCell> misser_head_;
  Handle<BaseCell> item_cell_;
};

// A boss-kill news entry: who killed which boss of the zone, and the gold it gave.
class NeutralGoldLogItemRender : public BaseRender<NeutralKillBossNews> {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  Node* CreateSelectEffect() override { return nullptr; }

 private:
  Handle<RoleHeadCell> head_;
};

// The divine-equipment drop records, asked for each time the window shows. A tap closes it.
class NeutralZoneLogView : public XuiBaseView {
 public:
  explicit NeutralZoneLogView(const NeutralZoneData& data);
  ~NeutralZoneLogView() override;

  ListView<NeutralLogItemRender>* List() { return list_.Get(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override { list_ = {}; }
  void OnFlush(const FlushRequests& requests, int index) override;

  const NeutralZoneData& data_;
  Handle<ListView<NeutralLogItemRender>> list_;
};

// The news of who killed the zone's bosses, asked for each time the window shows. A tap closes
// it.
class NeutralZoneGoldLogView : public XuiBaseView {
 public:
  explicit NeutralZoneGoldLogView(const NeutralZoneData& data);
  ~NeutralZoneGoldLogView() override;

  ListView<NeutralGoldLogItemRender>* List() { return list_.Get(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override { list_ = {}; }
  void OnFlush(const FlushRequests& requests, int index) override;

  const NeutralZoneData& data_;
  Handle<ListView<NeutralGoldLogItemRender>> list_;
};

}  // namespace corvanth
