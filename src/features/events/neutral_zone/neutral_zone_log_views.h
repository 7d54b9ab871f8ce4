#pragma once

#include <functional>
#include <vector>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_head_cell.h"
#include "features/events/neutral_zone/neutral_zone_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A drop record: who won the piece of divine equipment, what it was, and who came second.
class NeutralLogItemRender : public UnmarkedRender<ShenZhuangDropRecordItem> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Handle<RoleHeadCell> getter_head_;
  Handle<RoleHeadCell> misser_head_;
  Handle<BaseCell> item_cell_;
};

// A boss-kill news entry: who killed which boss of the zone, and the gold it gave.
class NeutralGoldLogItemRender : public UnmarkedRender<NeutralKillBossNews> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Handle<RoleHeadCell> head_;
};

// A list of the zone's records that a tap closes. It asks for them again each time it shows, and
// keeps its first entry in view.
template <typename Render, typename Row>
class NeutralRecordsView : public XuiBaseView {
 public:
  struct Records {
    const char* name;
    int layout_record;
    const char* list_node;
    std::function<void()> ask;
    std::function<const std::vector<Row>&()> rows;
  };

  explicit NeutralRecordsView(Records records)
      : XuiBaseView({.name = records.name,
                     .config_tab = {{"neutralzone_ui_cfg", records.layout_record}},
                     .texture_path_list = {"res/xui/neutralzone.png"},
                     .is_modal = true,
                     .is_any_click_close = true}),
        records_(std::move(records)) {}

  ListView<Render>* List() { return list_.Get(); }

 private:
  void LoadCallBack(int, int loaded_times) override {
    if (loaded_times > 1) return;
    list_ = this->template Place<ListView<Render>>(records_.list_node);
  }
  void ShowIndexCallBack(int) override {
    records_.ask();
    Flush();
  }
  void ReleaseCallBack() override { list_ = {}; }
  void OnFlush(const FlushRequests&, int) override {
    ListView<Render>* list = list_.Get();
    if (list == nullptr) return;
    list->SetDataList(records_.rows());
    if (list->GetCount() > 0) list->JumpToIndex(1);
  }

  Records records_;
  Handle<ListView<Render>> list_;
};

// The divine-equipment drop records.
class NeutralZoneLogView
    : public NeutralRecordsView<NeutralLogItemRender, ShenZhuangDropRecordItem> {
 public:
  explicit NeutralZoneLogView(const NeutralZoneData& data);
};

// The news of who killed the zone's bosses.
class NeutralZoneGoldLogView
    : public NeutralRecordsView<NeutralGoldLogItemRender, NeutralKillBossNews> {
 public:
  explicit NeutralZoneGoldLogView(const NeutralZoneData& data);
};

}  // namespace corvanth
