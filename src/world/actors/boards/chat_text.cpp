/*
 * Rebuilds the speech bubble from scratch on each call: the words are measured first, since their
 * size sets that of the background, and are added last.
 */
#include "world/actors/boards/chat_text.h"

#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr TextStyle kStyle{.size = 16, .color = {52, 34, 20}};
constexpr float kWidestText = 190;
constexpr int kMostLines = 4;
constexpr Size kPadding{12, 8};
constexpr float kBottom = 14;  // Clear of the name.

}  // namespace

void ChatText::SetText(std::string_view markup) {
  RemoveAllChildren();
  auto words = std::make_unique<RichText>(markup, kStyle);
  if (words->TextSize().width > kWidestText) {
    words->SetMaxLines(kMostLines);
    words->SetBox({kWidestText, 0});
  }
  const Size text = words->TextSize();
  // Halving, rounding up and doubling gives an even whole width, so the centred bubble's edges
  // fall on whole units: text 101 wide gives ceil(62.5) * 2 = 126, from -63 to 63.
  const Size size{std::ceil(text.width / 2 + kPadding.width) * 2,
                  std::ceil(text.height) + 2 * kPadding.height};

  Add<Sprite>(ResPath::GetScene("speech"), size).SetFrame({{-size.width / 2, kBottom}, size});
  auto& tail = Add<Sprite>(ResPath::GetScene("speech_tail"));
  tail.SetAnchor({0.5, 1});
  tail.SetPosition({0, kBottom + 4});
  words->SetPosition({kPadding.width - size.width / 2, kBottom + size.height - kPadding.height});
  AddChild(std::move(words));
}

}  // namespace corvanth
