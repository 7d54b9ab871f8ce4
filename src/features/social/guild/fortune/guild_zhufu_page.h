#pragma once

#include <vector>

#include "base/handle.h"
#include "features/social/guild/fortune/yun_shi_zhu_fu_item_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;
struct GuildLuckyEntry;

using ZhuFuList = ListView<YunShiZhuFuItemRender>;

// The members' fortunes, the main role first and then those on line: each can be asked for a
// blessing or blessed, and two buttons do it for everyone at once.
class GuildZhuFuPage : public TabPage {
 public:
  explicit GuildZhuFuPage(GuildData& data) : data_(data) {}

  // Null until the page is built.
  ZhuFuList* List() const { return list_.Get(); }
  // The rows of a whole-guild push, in the page's order.
  static std::vector<YunShiZhuFuEntry> RowsOf(const std::vector<GuildLuckyEntry>& members,
                                              int64_t own_id, bool onekey_invite,
                                              bool onekey_bless);

  void OnBtnOnekeyRequest();
  void OnBtnOnekeyZhuFu();
  void SetOnekeyRequestVisible(bool enabled);
  void SetOnekeyZhufuVisible(bool enabled);

 private:
  void LoadCallBack() override { InitGuildZhuFuView(); }
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override { OnFlushGuildZhuFuView(); }
  void ReleaseCallBack() override { DeleteGuildZhuFuView(); }

  void InitGuildZhuFuView();
  void OnFlushGuildZhuFuView();
  void DeleteGuildZhuFuView() { list_ = {}; }
  // Forgets a row's one-key request once its cool-down is over, and redraws the row.
  void OnRowFinished(int index, ZhuFuButton kind);

  GuildData& data_;
  Handle<ZhuFuList> list_;
  bool onekey_invite_ = false;
  bool onekey_bless_ = false;
};

}  // namespace corvanth
