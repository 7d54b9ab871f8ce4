#pragma once

#include <string>

#include "base/handle.h"
#include "protocol/boss.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BossData;

// One pickup: when, who, where, from which boss, and a link to the item.
class DropRender : public UnmarkedRender<BossDropHistoryItem> {
 public:
  // The line's markup. The picker's name is another player's words, so it goes in escaped.
  static std::string LineOf(const BossDropHistoryItem& record);
  // The link of the item: equipment with special attributes carries its stars and them.
  static std::string ItemLinkOf(const ItemDataWrapper& item);

 protected:
  void OnFlush() override;
};

// The lobby's drop record tab: who picked up which boss drop, newest first, from the latest
// record the server sent when the lobby opened.
class DropRecordPage : public TabPage {
 public:
  explicit DropRecordPage(BossData& data) : data_(data) {}

 private:
  void LoadCallBack() override { IniteDropRecordView(); }
  void OnFlush(const FlushRequests&) override { OnFlushDropRecordView(); }
  void ReleaseCallBack() override { DeleteDropRecordView(); }

  void IniteDropRecordView();
  void OnFlushDropRecordView();
  void DeleteDropRecordView();

  BossData& data_;
  Handle<ListView<DropRender>> list_;
};

}  // namespace corvanth
