#pragma once

#include "base/handle.h"
#include "framework/tables/guild_tables.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class GuildData;
class GuildStorageData;

// One item of the guild exchange: its price and today's exchanges left, or the guild level it
// waits for. The server decides whether an exchange is made, so the button always sends.
class ExchangeItemRender : public UnmarkedRender<GuildExchangeRow> {
 public:
  // What is left today, never below 0.
  static int TimesLeft(const GuildStorageData& exchanges, const GuildExchangeRow& row);

 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// The items a member may buy with guild contribution, one per tap.
class GuildExchangePage : public TabPage {
 public:
  explicit GuildExchangePage(GuildData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  GuildData& data_;
  Handle<ListView<ExchangeItemRender>> grid_;
};

}  // namespace corvanth
