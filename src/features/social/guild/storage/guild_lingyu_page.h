#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/lingyu_table.h"
#include "framework/tables/table.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class GuildStorageData;

// The territory stars: each of ten equipment slots climbs ten stars in each of six colours.
class GuildLingYuPage : public TabPage {
 public:
  static constexpr int kSlots = 10;
  static constexpr int kColors = LingYuStarRow::kColors;
  static constexpr int kStars = LingYuStarRow::kStars;

  explicit GuildLingYuPage(const GuildStorageData& data) : data_(data) {}

  // The markup of a star's attributes; the words of `empty_key` without any.
  static std::string AttrText(const LingYuStarRow* row, std::string_view empty_key);
  // Picture of a reached star of a colour.
  static std::string StarPicture(int color);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  const LingYuStarRow* Row(int color, int level) const;
  void PlaceMarks();
  void ShowMaterial(const LingYuStarRow* next);

  const GuildStorageData& data_;
  Table<LingYuTable> table_;
  int slot_ = 1;
  int color_ = 0;
  Handle<AnimateSprite> marker_;
};

}  // namespace corvanth
