/*
 * Makes the widget for one layout node. MakeWidget chooses it by kind and gives it its content,
 * then MakeLayoutNode sets what all kinds share. Place, final size and children are left to the
 * caller.
 */
#include "ui/layout/node_factory.h"

#include "framework/language.h"
#include "ui/layout/layout_node.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {
namespace {

// A text wins over a literal. Only the first dot divides: "Shop.Tab.1" asks for key "Tab.1" of
// module "Shop".
std::string WordsFor(const LayoutNode& spec) {
  if (spec.text.empty()) return spec.literal;
  const size_t dot = spec.text.find('.');
  return Lang(spec.text.substr(0, dot), spec.text.substr(dot + 1));
}

// Words keep to the side that their node keeps to, unless the style says otherwise.
HAlign AlignOf(const LayoutNode& spec) {
  if (spec.align) return *spec.align;
  if (!spec.at || spec.at->value == LayoutEdge::kFill) return HAlign::kLeft;
  // Relies on LayoutEdge running in threes, in the order of HAlign: an edge of value 5 gives the
  // alignment of value 2.
  return static_cast<HAlign>(static_cast<int>(spec.at->value) % 3);
}

std::unique_ptr<Node> MakeImage(const LayoutNode& spec) {
  auto image = std::make_unique<Sprite>(spec.picture.value);
  // Taken before the fit is set and put back after it, so that the node still comes out at its
  // picture's size.
  const Size natural = image->PictureSize();
  const bool is_sized = !spec.width.IsNatural() || !spec.height.IsNatural();
  // An image without a fit or a size is left as the sprite made it. A picture behind a layout or
  // placeholder gets a fit in any case, because it has to follow the node's size.
  if (spec.fit || is_sized || spec.Kind() != NodeKind::kImage) {
    image->SetFit(spec.fit ? spec.fit->value : Sprite::Fit::kStretch);
    image->SetContentSize(natural);
  }
  return image;
}

std::unique_ptr<Node> MakeText(const LayoutNode& spec) {
  auto label = std::make_unique<Label>(WordsFor(spec), spec.Font());
  label->SetAlign(AlignOf(spec), spec.valign ? spec.valign->value : VAlign::kCenter);
  return label;
}

std::unique_ptr<Node> MakeRich(const LayoutNode& spec) {
  auto rich = std::make_unique<RichText>("", spec.Font());
  // Unlike MakeText, this ignores the node's place: without an alignment, rich text starts at the
  // top left.
  rich->SetAlign(spec.align ? spec.align->value : HAlign::kLeft,
                 spec.valign ? spec.valign->value : VAlign::kTop);
  rich->SetMaxLines(spec.max_lines);
  rich->Set(WordsFor(spec));
  return rich;
}

std::unique_ptr<Node> MakeEdit(const LayoutNode& spec) {
  auto edit = std::make_unique<EditBox>(spec);
  edit->SetMode(spec.input);
  edit->SetMaxLength(spec.max_length);
  edit->SetPlaceholder(WordsFor(spec));
  return edit;
}

std::unique_ptr<Node> MakeWidget(const LayoutNode& spec) {
  switch (spec.Kind()) {
    case NodeKind::kLayout:
    case NodeKind::kPlaceholder:
      // A background needs no node of its own: the sprite is the layout, and the children go into
      // it.
      return spec.picture.value.empty() ? std::make_unique<Node>() : MakeImage(spec);
    case NodeKind::kImage:
      return MakeImage(spec);
    case NodeKind::kText:
      return MakeText(spec);
    case NodeKind::kRich:
      return MakeRich(spec);
    case NodeKind::kButton:
      return std::make_unique<PushButton>(WordsFor(spec), spec);
    case NodeKind::kToggle:
      return std::make_unique<ToggleButton>(WordsFor(spec), spec);
    case NodeKind::kCheck:
      return std::make_unique<CheckBox>(WordsFor(spec), spec);
    case NodeKind::kRadio:
      // Gets its toggles later, from GroupToggles, once its children exist.
      return std::make_unique<RadioButton>();
    case NodeKind::kSlider:
      return std::make_unique<Slider>(spec);
    case NodeKind::kEdit:
      return MakeEdit(spec);
    case NodeKind::kScroll:
      return std::make_unique<ScrollView>(spec.flow == LayoutFlow::kRow ? ScrollDir::Horizontal
                                                                        : ScrollDir::Vertical);
  }
  // Reached only by a kind outside the cases above.
  return std::make_unique<Node>();
}

}  // namespace

std::unique_ptr<Node> MakeLayoutNode(const LayoutNode& spec) {
  std::unique_ptr<Node> node = MakeWidget(spec);
  node->SetName(spec.name);
  node->SetZOrder(spec.z);
  node->SetScale(spec.scale);
  node->SetRotation(spec.rotation);
  node->SetFlipX(spec.flip);
  node->SetVisible(!spec.hidden);
  node->SetTint(spec.tint);
  node->SetOpacity(spec.opacity);
  // This and the next flag can only switch on. If false, the widget keeps what it set for itself.
  if (spec.clip) node->SetClipsChildren(true);
  if (spec.blocks) node->SetTouchEnabled(true);
  return node;
}

}  // namespace corvanth
