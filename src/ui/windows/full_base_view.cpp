#include "ui/windows/full_base_view.h"

#include <algorithm>

#include "framework/resources/res_path.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

// Under the layouts and under the window's frame, which stands at -1000 in the same root; the
// game's -1 would put the picture over that frame.
constexpr int kPictureZOrder = -2000;
constexpr int kTabbarZOrder = 999;
// A plain bar's strip stands with it over the window's content; a grouped bar's stays beneath. In
// a root of its own the layouts' entries stand from -1 down, so -1 would tie with the last of them
// and, added later, cover it: there it goes just over the frame instead.
constexpr int kPlainStripZOrder = kTabbarZOrder;
constexpr int kGroupedStripZOrder = -1;
constexpr int kGroupedStripUnderLayouts = -999;
constexpr float kTabGap = 30;
constexpr int kCloseZOrder = 9999;
constexpr float kMargin = 10;
constexpr float kCloseSide = 60;  // The room that the tab column leaves for the close button.
constexpr std::string_view kCloseButtonPicture = "btn_100";

Rect WholeScreen(Size screen) { return {Vec2{}, screen}; }

// At its picture's size, against the top edge and a margin in from the right one.
Rect CloseCorner(Size screen, Size button) {
  return {screen.width - kMargin - button.width, screen.height - button.height, button.width,
          button.height};
}

// The strip keeps its picture's width and is stretched to the screen's height only.
float StripWidth() { return Sprite(ResPath::GetBigPainting("tabbar_full_bg")).PictureSize().width; }

Rect RightStrip(Size screen) {
  const float width = StripWidth();
  return {screen.width - width, 0, width, screen.height};
}

Rect TabColumn(Size screen) {
  Rect column = RightStrip(screen).Expanded(-kMargin);
  column.height -= kCloseSide + 2 * kMargin;
  return column;
}

bool HasGroups(const std::vector<TabLabel>& tabs) {
  return std::ranges::any_of(tabs, [](const TabLabel& tab) { return !tab.group.empty(); });
}

}  // namespace

void FullBaseView::SetHasCommonBag(bool has_common_bg, bool has_tabbar_bg, std::string rul_path) {
  has_common_bg_ = has_common_bg;
  has_tabbar_bg_ = has_tabbar_bg;
  rul_path_ = std::move(rul_path);
}

void FullBaseView::AfterBuild() {
  if (!has_common_bg_) return;
  auto picture = std::make_unique<Sprite>(
      rul_path_.empty() ? ResPath::GetBigPainting("common_bg_1", true) : rul_path_);
  picture->SetFit(Sprite::Fit::kCover);
  picture->SetTouchEnabled(!Settings().can_penetrate && !Settings().is_any_click_close);
  // Above the shade of a modal window, which is the real root's too.
  Pin(std::move(picture), GetRealRootNode() == GetRootNode() ? kPictureZOrder : -1, WholeScreen);
  CreateDefCloseBtn();
}

void FullBaseView::CreateDefCloseBtn() {
  if (!GetRealRootNode() || def_close_btn_) return;
  const std::string picture = ResPath::GetCommon(kCloseButtonPicture);
  auto button = std::make_unique<PushButton>();
  button->SetPicture(picture);
  const Size size = Sprite(picture).PictureSize();
  def_close_btn_ = Pin(std::move(button), kCloseZOrder,
                       [size](Size screen) { return CloseCorner(screen, size); });
  def_close_btn_->SetName(kCloseButtonName);
  def_close_btn_->SetOnClick([this] { Close(); });
}

void FullBaseView::CreateTabBarBg() { CreateTabBarBg(GroupedStripZOrder()); }

int FullBaseView::GroupedStripZOrder() const {
  return GetRealRootNode() == GetRootNode() ? kGroupedStripUnderLayouts : kGroupedStripZOrder;
}

void FullBaseView::CreateTabBarBg(int z_order) {
  if (!GetRealRootNode() || tabbar_bg_) return;
  auto strip = std::make_unique<Sprite>(ResPath::GetBigPainting("tabbar_full_bg"), Size{});
  strip->SetName("img_tabbar_bg");
  tabbar_bg_ = Pin(std::move(strip), z_order, RightStrip);
}

Tabbar* FullBaseView::CreateDefTabbar(std::function<void(int)> on_select,
                                      std::vector<TabLabel> tabs) {
  if (!GetRealRootNode() || tabbar_) return tabbar_.Get();
  if (has_tabbar_bg_) CreateTabBarBg(HasGroups(tabs) ? GroupedStripZOrder() : kPlainStripZOrder);
  auto tabbar = std::make_unique<Tabbar>(ScrollDir::Vertical);
  tabbar_ = tabbar.get();
  Pin(std::move(tabbar), kTabbarZOrder, TabColumn).SetName("tabbar");
  tabbar_->SetSpaceInterval(kTabGap);
  tabbar_->Init(std::move(tabs));
  tabbar_->SetSelectCallback(std::move(on_select));
  return tabbar_.Get();
}

Node& FullBaseView::Pin(std::unique_ptr<Node> node, int z_order, std::function<Rect(Size)> place) {
  Node& pinned = GetRealRootNode()->AddChild(std::move(node), z_order);
  const auto arrange = [&pinned, place = std::move(place)](Size screen) {
    pinned.SetFrame(pinned.Parent()->ToScreen().Inverse().Apply(place(screen)));
  };
  arrange(RenderUnit::Instance().GetSize());
  pinned.GetScope() += GlobalEventSystem::Bind(LayerEventType::SCREEN_RESIZED, arrange);
  return pinned;
}

}  // namespace corvanth
