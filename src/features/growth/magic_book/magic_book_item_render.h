#pragma once

#include <functional>
#include <optional>

#include "base/color.h"
#include "features/growth/magic_book/magic_book_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// One book of a shelf: the cultivation tab lays them three a row, the swap pop-up five. The
// selected book, wherever it lies, shows its frame.
class MagicBookItemRender : public UnmarkedRender<DianjiRecord> {
 public:
  struct Options {
    bool shows_dots = false;  // Only the cultivation tab marks a book that can go on.
    std::function<void(const DianjiRecord&)> on_cell;
    std::function<void(const DianjiRecord&)> on_picture;
    std::function<std::optional<int>()> selected_id;
    float picture_scale = 1;  // The swap list draws its books smaller.
  };

  MagicBookItemRender(const MagicBookData& data, Options options)
      : data_(data), options_(std::move(options)) {}

 private:
  void CreateChild() override;
  void OnFlush() override;

  const MagicBookData& data_;
  Options options_;
  Color plain_name_;  // The layout's colour, worn by a book not yet activated.
};

}  // namespace corvanth
