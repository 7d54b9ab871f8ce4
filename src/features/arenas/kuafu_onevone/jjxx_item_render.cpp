/*
 * Turns one record of a recent fight into a line of rich text; the result number picks the
 * wording, and result 2 is worded without an opponent's name.
 */
#include "features/arenas/kuafu_onevone/jjxx_item_render.h"

#include "base/format.h"
#include "framework/language.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kNoOpponent = 2;

}  // namespace

void JjxxItemRender::OnFlush() {
  if (!HasData()) return;
  const Cross1v1NewsEntry& news = GetData();
  const std::string key = Format("Jjxx%d", news.result);
  Rich("rich_jjxx")
      .Set(news.result == kNoOpponent ? Lang("Kuafu1V1", key, news.jifen)
                                      : Lang("Kuafu1V1", key, EscapeMarkup(news.name), news.jifen));
}

}  // namespace corvanth
