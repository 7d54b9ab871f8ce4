/*
 * Builds a row of balances, one item for each attribute name, with a plate, an icon and a number.
 * SetBar clears the row and lays it out again, and AddItem ties each number to RoleBalances, which
 * supplies the value and signals changes. After that the numbers refresh themselves without the
 * bar being rebuilt.
 */
#include "ui/controls/common_bar.h"

#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr Rect kPlate{14, 4, 122, 32};
constexpr Rect kIcon{3, 3, 34, 34};
constexpr Rect kNumber{40, 4, 90, 32};
constexpr int kBarZOrder = 999;
// An item's icon and number carry these as both z-order and tag, so callers can find them.
constexpr int kIconOrder = 100;
constexpr int kNumberOrder = 200;
// From the top-right corner of a framed window's root: on the frame, clear of the close button.
constexpr Vec2 kOnFrame{-16, 52};

// Icons whose common picture is not named after their attribute.
constexpr std::pair<std::string_view, std::string_view> BAR_RES_PATH_CONVERT[] = {{"gold", "glod"}};

// "gold" gives the picture "glod"; a name not in the table is used as it stands.
std::string IconOf(const std::string& attribute) {
  for (const auto& [name, icon] : BAR_RES_PATH_CONVERT) {
    if (name == attribute) return ResPath::GetCommon(icon);
  }
  return ResPath::GetCommon(attribute);
}

}  // namespace

CommonBar& CommonBar::AddTo(Node& parent, const std::vector<std::string>& attributes,
                            std::optional<Vec2> top_right) {
  CommonBar& bar = parent.AddChild(std::make_unique<CommonBar>(attributes), kBarZOrder);
  const Size room = parent.ContentSize();
  // The bar is anchored at its top-right corner, so this places that corner. In an 800 by 600
  // parent the default is (784, 652), above the parent's top edge.
  bar.SetPosition(top_right.value_or(Vec2{room.width, room.height} + kOnFrame));
  return bar;
}

CommonBar::CommonBar(const std::vector<std::string>& attributes) {
  SetName("layout_bar");
  SetAnchor({1, 1});
  SetContentSize({Width, Height});
  SetBar(attributes);
}

void CommonBar::SetBar(const std::vector<std::string>& attributes) {
  RemoveAllChildren();
  // Starts far enough left for the row to end at the right edge: two items stand at 340 and 490,
  // ending at 640. Four fit; a fifth would start at -110, outside the bar.
  float x = Width - kItemPitch * static_cast<float>(attributes.size());
  for (const std::string& attribute : attributes) {
    AddItem(attribute, x);
    x += kItemPitch;
  }
}

void CommonBar::AddItem(const std::string& attribute, float x) {
  Node& item = Add();
  item.SetPosition({x, 0});
  item.Add<Sprite>(ResPath::GetCommon("img9_111"), kPlate.GetSize()).SetFrame(kPlate);
  item.AddChild(std::make_unique<Sprite>(IconOf(attribute), kIcon.GetSize()), kIconOrder,
                kIconOrder)
      .SetFrame(kIcon);

  TextStyle style = Theme::Font("value");
  style.color = COLOR3B::LIGHT_BROWN;
  Label& number = item.AddChild(std::make_unique<Label>("", style), kNumberOrder, kNumberOrder);
  number.SetName("lbl_" + attribute);
  number.SetBox(kNumber.GetSize());
  number.SetPosition(kNumber.Center());
  RoleBalances& balances = RoleBalances::Instance();
  // The attribute is captured by copy because the parameter is a reference that may not outlive
  // this call, while show runs again on later changes.
  const auto show = [&number, &balances, attribute] {
    number.Set(CommonDataManager::ConverMoney(balances.value(attribute)));
  };
  show();
  // Kept in the label's own scope, since show holds a reference to the label and must not run
  // after SetBar removes it.
  number.GetScope() += balances.changed.Connect(show);
}

}  // namespace corvanth
