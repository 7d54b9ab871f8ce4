#pragma once

#include "base/handle.h"
#include "features/events/server_activity/server_activity_api.h"
#include "protocol/combine_server.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class BaseCell;
class RichText;

// One prize on the lucky buy's wheel. Its place on the wheel is its row's seq + 1.
class ActLuckyBuyItem : public BaseRender<server_activity::LuckyBuyPrize> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// One purchase in the list of the server's winners.
class LuckyBuyerItemRender : public UnmarkedRender<CloudBuyRecord> {
 private:
  static constexpr float kRowMargin = 4;  // Above and below the words, together.

  void OnFlush() override;
  void FitToWords(RichText& words);
  // A chosen row looks like any other.
};

}  // namespace corvanth
