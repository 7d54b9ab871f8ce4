/*
 * Draws a list of text lines as a block over one background, with a rich text node for each column
 * of a line. A flush works out the block's height from the bound lines, sizes and places block and
 * background to match, then splits each line and fills its nodes. Nodes are made on demand and
 * kept in a map by line and column, so later flushes reuse them.
 */
#include "features/social/siege/gong_cheng_follow_render.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr std::string_view kColumns = "@@";
constexpr int kColumnX = 5;
constexpr float kLeft = 3;
constexpr float kBelowBar = 46;      // From the task-follow panel's top to the block's.
constexpr float kFirstLineTop = 14;  // Below the block's top edge.
constexpr float kTextWidth = GongChengFollowRender::kFollowWidth - 10;
constexpr float kTextHeight = 20;

}  // namespace

GongChengFollowRender::GongChengFollowRender()
    : background_(&Add<Sprite>(ResPath::GetCommon("img9_107"), Size{Width, kBaseHeight})) {
  SetName("GongChengFollowRender");
  SetAnchor({0, 0});
  background_->SetAnchor({0, 0});
  background_->SetZOrder(-1);
  SetVisible(false);
}

// The base height covers two lines and each further one adds a step: 3 lines give 80 + 32 = 112,
// while 0 or 1 stay at 80. The count becomes a float before 2 is taken off, so an empty list can't
// wrap round.
float GongChengFollowRender::HeightFor(size_t lines) {
  const float grown = kBaseHeight + kLineStep * (static_cast<float>(lines) - 2);
  return std::max(grown, kBaseHeight);
}

const RichText* GongChengFollowRender::TextAt(size_t line, size_t column) const {
  const auto found = texts_.find({line, column});
  return found != texts_.end() ? found->second : nullptr;
}

RichText& GongChengFollowRender::TextNode(size_t line, size_t column) {
  RichText*& node = texts_[{line, column}];
  if (node == nullptr) {
    node = &Add<RichText>("", Theme::Font("rich_small"));
    node->SetName(Format("rich_line_%d_%d", static_cast<int>(line), static_cast<int>(column)));
    node->SetBox({kTextWidth, kTextHeight});
    node->SetAnchor({0, 1});
  }
  return *node;
}

void GongChengFollowRender::OnFlush() {
  if (!HasData()) {
    SetVisible(false);
    return;
  }
  SetVisible(true);
  // Nodes outlast the lines they were made for, so they are blanked first; a shorter list would
  // otherwise leave old text standing.
  for (auto& [key, node] : texts_) node->Set("");
  const std::vector<GczFollowLine>& lines = GetData();
  const float height = HeightFor(lines.size());
  SetContentSize({Width, height});
  // Taking the height off keeps the top edge in place as the block grows: at height 80 the bottom
  // lies at 171, at 112 it lies at 139, and the top is at 251 both times.
  SetPosition({kLeft, kFollowHeight - height - kBelowBar});
  background_->SetContentSize({Width, height});
  for (size_t i = 0; i < lines.size(); ++i) {
    const GczFollowLine& line = lines[i];
    const float y = height - kLineStep * static_cast<float>(i) - kFirstLineTop;
    const std::vector<std::string> columns = Split(line.text, kColumns);
    for (size_t j = 0; j < columns.size(); ++j) {
      RichText& node = TextNode(i + 1, j + 1);
      const int x = j < line.posx_t.size() ? line.posx_t[j] : kColumnX;
      node.SetPosition({static_cast<float>(x), y});
      if (j < line.alg_t.size()) {
        node.SetHAlign(line.alg_t[j]);
      } else if (columns.size() == 1 && line.alg) {
        node.SetHAlign(*line.alg);
      }
      node.Set(columns[j]);
    }
  }
}

}  // namespace corvanth
