#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/label.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class RichText;
class Sprite;

// One line of the siege's text block; "@@" parts it into columns.
struct GczFollowLine {
  std::string text;
  std::vector<int> posx_t;    // The x of each column; 5 where it has none.
  std::vector<HAlign> alg_t;  // The alignment of each column, where given.
  std::optional<HAlign> alg;  // The alignment of a line of one column.
};

// A block of text lines in the look of the dungeon task-follow page, its height grown by its
// lines. Nothing builds one: the siege shows its state in its follow panel.
class GongChengFollowRender : public BaseRender<std::vector<GczFollowLine>> {
 public:
  // The dungeon task-follow panel's size, which the block lies in.
  static constexpr float kFollowWidth = 247;
  static constexpr float kFollowHeight = 297;
  static constexpr float Width = kFollowWidth - 6;
  static constexpr float kBaseHeight = 80;
  static constexpr float kLineStep = 32;

  GongChengFollowRender();

  // The block's height for that many lines; never below the base height.
  static float HeightFor(size_t lines);
  // The rich text of a line's column, both from 1; null until drawn.
  const RichText* TextAt(size_t line, size_t column) const;

 protected:
  void OnFlush() override;

 private:
  RichText& TextNode(size_t line, size_t column);

  Sprite* background_ = nullptr;
  std::map<std::pair<size_t, size_t>, RichText*> texts_;
};

}  // namespace corvanth
