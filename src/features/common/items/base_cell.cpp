/*
 * Draws an item cell as a stack of optional layers, each made the first time it has something to
 * show and hidden when its picture or text is empty. Setters store their value and redraw just the
 * layers it affects, while OnFlush redraws the cell from its data. Both take the same helpers,
 * which decide between item, cost and the cell's own look, so most setters may come before or
 * after the data. A cooldown is the exception, as each flush ends it.
 */
#include "features/common/items/base_cell.h"

#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/progress_sprite.h"
#include "engine/resources/resource_mgr.h"
#include "features/common/items/held_items.h"
#include "features/common/items/item_facts.h"
#include "features/common/tips/tips_api.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

struct Spot {
  std::string_view name;
  Rect frame;
  HAlign align = HAlign::kCenter;
  float font = 17;
};

// By BaseCell::Layer. Points of an 80-point cell, from its lower-left corner, y up. The red dot
// hangs off the top-right corner, clear of the grade's words below it.
constexpr Spot kSpots[] = {
    {"img_cell_bg", {0, 0, 80, 80}},
    {"img_ghost", {12, 12, 56, 56}},
    {"lbl_hint", {5, 5, 70, 70}, HAlign::kCenter, 15},
    {"img_quality", {0, 0, 80, 80}},
    {"img_item", {6, 6, 68, 68}},
    {"img_quality_effect", {-8, -8, 96, 96}},
    {"img_useless", {4, 4, 72, 72}},
    {"img_cool_down", {4, 4, 72, 72}},
    {"lbl_grade", {40, 58, 34, 18}, HAlign::kRight, 14},
    {"layout_stars", {5, 59, 16, 16}},
    {"img_bound", {4, 4, 18, 18}},
    {"img_better", {52, 3, 26, 26}},
    {"img_count_plate", {4, 4, 72, 20}},
    {"lbl_count", {3, 3, 71, 22}, HAlign::kRight},
    {"rich_count", {3, 3, 71, 22}, HAlign::kRight},
    {"img_new", {-2, 60, 42, 22}},
    {"img_lock", {22, 22, 36, 36}},
    {"img_red_dot", {68, 68, 20, 20}},
};

constexpr int kMostStars = 5;
// Less than a star's width of 16, so stars overlap: five of them span 4 * 11 + 16 = 60 points.
constexpr float kStarPitch = 11;
constexpr int kGhostOpacity = 80;
constexpr int kLockOpacity = 130;

bool ComparesWithWorn(ItemTipOrigin origin) {
  return IsInGrids(origin) || origin == ItemTipOrigin::FROME_MARKET_GOUMAI ||
         origin == ItemTipOrigin::FROM_STORGE_ON_GUILD_STORGE;
}

// An empty path is what makes ShowPicture hide a layer.
std::string PictureIf(bool shown, std::string_view name) {
  return shown ? ResPath::GetCommon(name) : "";
}

}  // namespace

BaseCell::BaseCell(ItemTipOrigin origin) : origin_(origin) {
  SetContentSize({SIZE, SIZE});
  SetCellBg(ResPath::GetCommon("cell"));
  AddClickEventListener();
}

// Returns the layer's node, making it on first use. The layer number indexes kSpots, so the table
// must keep the order of Layer. An existing node is cast without a check and args are then
// ignored, so a layer must be asked for with the same T each time.
template <typename T, typename... Args>
T& BaseCell::LayerNode(Layer layer, Args&&... args) {
  if (Node* made = FindLayer(layer)) return static_cast<T&>(*made);
  const int number = static_cast<int>(layer);
  const Spot& spot = kSpots[number];
  T& node =
      AddChild(std::make_unique<T>(std::forward<Args>(args)...), number, kFirstLayerTag + number);
  node.SetName(spot.name);
  if constexpr (std::is_same_v<T, Label>) {
    TextStyle style = Theme::Font("outlined");
    style.size = spot.font;
    node.SetStyle(style);
    node.SetAlign(spot.align);
    node.SetBox(spot.frame.GetSize(),
                layer == Layer::kHint ? Label::Overflow::kWrap : Label::Overflow::kShrink);
  } else if constexpr (std::is_same_v<T, RichText>) {
    node.SetBox(spot.frame.GetSize());
    node.SetAlign(spot.align, VAlign::kCenter);
  } else if constexpr (std::is_base_of_v<Sprite, T>) {
    node.SetFit(Sprite::Fit::kContain);
  }
  node.SetFrame(spot.frame);
  return node;
}

void BaseCell::ShowPicture(Layer layer, std::string_view path) {
  // Hiding a layer that was never made must not create it.
  if (path.empty() && !FindLayer(layer)) return;
  Sprite& sprite = LayerNode<Sprite>(layer);
  sprite.SetVisible(!path.empty());
  if (!path.empty()) sprite.SetPicture(path);
  if (layer == Layer::kGhost) sprite.SetOpacity(kGhostOpacity);
  if (layer == Layer::kLock) sprite.SetOpacity(kLockOpacity);
}

void BaseCell::ShowText(Layer layer, std::string_view text, Color color) {
  if (text.empty() && !FindLayer(layer)) return;
  Label& label = LayerNode<Label>(layer);
  label.SetVisible(!text.empty());
  label.Set(text, color);
}

void BaseCell::ShowRuns(std::string_view markup, Color color) {
  if (markup.empty() && !FindLayer(Layer::kCountRuns)) return;
  auto& runs = LayerNode<RichText>(Layer::kCountRuns);
  // The style is set on every call, not just at creation, because the base colour comes from the
  // caller.
  TextStyle style = Theme::Font("outlined");
  style.size = kSpots[static_cast<int>(Layer::kCountRuns)].font;
  style.color = color;
  runs.SetStyle(style);
  runs.SetVisible(!markup.empty());
  runs.Set(markup);
}

void BaseCell::SetQualityEffect(std::optional<int> effect_id, float scale) {
  // Asking again for the same effect leaves the running animation alone.
  if (effect_id == quality_effect_ && scale == quality_effect_scale_) return;
  quality_effect_ = effect_id;
  quality_effect_scale_ = scale;
  // The old node has to go, as LayerNode would return it and ignore the new effect's path.
  if (Node* made = FindLayer(Layer::kQualityEffect)) made->RemoveFromParent();
  if (!effect_id) return;
  auto& effect =
      LayerNode<AnimateSprite>(Layer::kQualityEffect, ResPath::GetEffectAnimPath(*effect_id));
  // The animation draws about the node's origin: a point at the cell's centre.
  effect.SetContentSize({0, 0});
  effect.SetAnchor(kAnchorCenter);
  effect.SetPosition({ContentSize().width / 2, ContentSize().height / 2});
  effect.SetScale(scale);
}

const ItemConfig* BaseCell::Config() const {
  // The other methods read null as "no item to show".
  return HasData() ? ItemData::GetItemConfig(GetData().item_id) : nullptr;
}

void BaseCell::SetCost(int item_id, int64_t needed, CostColors colors) {
  // The cost is stored before the data because OnFlush compares the two and drops a cost that does
  // not match.
  cost_ = Cost{item_id, needed, colors};
  SetData({.item_id = item_id});
}

void BaseCell::SetItemTipFrom(ItemTipOrigin origin) {
  origin_ = origin;
  FlushUpFlagIcon();
}

void BaseCell::SetCellBg(std::string_view path) { ShowPicture(Layer::kBackground, path); }

void BaseCell::SetBgTa(std::string_view path) {
  ghost_ = path;
  ShowEmptyLook();
}

void BaseCell::SetHint(std::string_view words) {
  hint_ = words;
  ShowEmptyLook();
}

void BaseCell::SetItemIcon(std::string_view path, std::optional<int> quality) {
  own_icon_ = path;
  own_quality_ = quality;
  ShowEmptyLook();
}

void BaseCell::SetQualityFrame(std::string_view path) {
  own_frame_ = path;
  ShowEmptyLook();
}

void BaseCell::SetRightBottomText(std::string_view text, Color color) {
  corner_text_ = text;
  corner_color_ = color;
  ShowCount();
}

void BaseCell::SetCountPlate(std::string_view picture) {
  count_plate_ = picture;
  ShowCount();
}

void BaseCell::SetKeepsCountPlate(bool keeps) {
  keeps_count_plate_ = keeps;
  ShowCount();
}

void BaseCell::SetHideNumTxtLessNum(int64_t least_shown) {
  least_shown_count_ = least_shown;
  ShowCount();
}

void BaseCell::SetStars(std::optional<int> count) {
  // An empty count goes back to the item's own stars, while 0 shows none.
  stars_ = count;
  ShowStars();
}

void BaseCell::SetLeftTopImg(std::string_view picture, int count) {
  if (picture != star_picture_) {
    star_picture_ = picture;
    // ShowStars leaves a row of the right length as it is, so without this the old pictures would
    // stay when only the picture changes.
    if (Node* row = FindLayer(Layer::kStars)) row->RemoveAllChildren();
  }
  SetStars(count);
}

void BaseCell::SetOpen(bool is_open) {
  is_open_ = is_open;
  ShowPicture(Layer::kLock, PictureIf(!is_open, "lock"));
}

void BaseCell::SetNeedUselessModdal(bool needed) {
  marks_useless_ = needed;
  FlushUpFlagIcon();
}

void BaseCell::SetRedDot(bool shown, std::string_view picture) {
  ShowPicture(Layer::kRedDot, PictureIf(shown, picture));
}

void BaseCell::SetNewFlag(bool shown) { ShowPicture(Layer::kNew, PictureIf(shown, "cell_new")); }

void BaseCell::FlushUpFlagIcon() {
  const ItemConfig* config = Config();
  // The arrow appears only where the origin calls for comparing with worn gear.
  const bool is_better = config && ComparesWithWorn(origin_) && ItemFacts::IsUpgrade(GetData());
  const bool is_useless =
      config && marks_useless_ && config->IsEquipment() && !ItemFacts::CanUse(*config);
  ShowPicture(Layer::kBetter, PictureIf(is_better, "arrow_better"));
  ShowPicture(Layer::kUseless, PictureIf(is_useless, "cell_useless"));
}

void BaseCell::SetCoolDown(double end_time, double length) {
  // The lambda runs after this call has returned, so it holds the times by value.
  const auto sweep = [this, end_time, length] {
    const double left = end_time - Status::NowTime();
    auto& shade = LayerNode<ProgressSprite>(Layer::kCoolDown, ResPath::GetCommon("cell_shade"));
    shade.SetReverse(true);
    // With 4 of 10 seconds left the shade covers 40 percent; the clamp holds it within 0 and 100.
    shade.SetPercent(std::clamp(Ratio(left, length), 0.0, 1.0) * 100);
    shade.SetVisible(left > 0);
    if (left <= 0) cool_down_.Reset();
  };
  // A time already past needs no work without a shade. With one, the code goes on so that sweep
  // can hide it.
  if (end_time <= Status::NowTime() && !FindLayer(Layer::kCoolDown)) return;
  // The token is stored before the first sweep, which may reset it at once. The other way round,
  // an ended cooldown would leave a quest behind.
  cool_down_ = GlobalTimerQuest::AddRunQuest(sweep, 0);
  sweep();
}

void BaseCell::OnFlush() {
  const ItemConfig* config = Config();
  // Data that SetCost did not give ends the cost form.
  if (cost_ && GetData() != ItemDataWrapper{.item_id = cost_->item_id}) cost_.reset();
  // While a cost is shown, a change in the held items redraws the count without new data.
  if (cost_) FlushScope() += HeldItems::Watch([this] { ShowCount(); });

  // This comes first to clear the ghost and hint; for an item it then returns and leaves icon and
  // frame to the lines below.
  ShowEmptyLook();
  if (config) {
    ShowIcon(config->icon_id > 0 ? ResPath::GetItem(config->icon_id) : "");
    ShowPicture(Layer::kQuality, shows_quality_ ? ItemFacts::QualityFrame(config->color) : "");
  }
  const bool has_grade = config && config->IsEquipment() && config->order > 0;
  ShowText(Layer::kGrade, has_grade ? Lang("Tip", "CellGrade", config->order) : "",
           Theme::GetColor("gold"));
  ShowPicture(Layer::kBound,
              PictureIf(shows_bound_mark_ && config && GetData().is_bind != 0, "lock"));
  ShowCount();
  ShowStars();
  FlushUpFlagIcon();
  // An end time of 0 is past, so the previous item's shade and its quest end here. A cooldown for
  // new data has to be set after its flush.
  SetCoolDown(0, 0);
}

void BaseCell::ShowEmptyLook() {
  const bool has_item = Config() != nullptr;
  // The cell's own icon also counts as content and keeps ghost and hint away.
  const bool is_empty = !has_item && own_icon_.empty();
  ShowPicture(Layer::kGhost, is_empty ? ghost_ : "");
  ShowText(Layer::kHint, is_empty ? hint_ : "", Theme::GetColor("dim"));
  // Setters call this at any time, and a held item's icon and frame must not be replaced by the
  // cell's own.
  if (has_item) return;
  ShowIcon(own_icon_);
  // A set quality wins over a frame set by path.
  ShowPicture(Layer::kQuality, own_quality_ ? ItemFacts::QualityFrame(*own_quality_) : own_frame_);
}

void BaseCell::ShowIcon(const std::string& path) {
  // Dropping the pending load keeps a late picture of the previous item from covering the new one.
  icon_load_.Reset();
  ResourceMgr& resources = ResourceMgr::Instance();
  if (!loads_in_background_ || path.empty() || resources.IsPictureLoaded(path)) {
    return ShowPicture(Layer::kIcon, path);
  }
  // The layer is blank while loading, or the previous icon would stand for the new item.
  ShowPicture(Layer::kIcon, "");
  icon_load_ = resources.AsyncGetPicture(
      path, [this, path](const ResourceMgr::PicturePtr&) { ShowPicture(Layer::kIcon, path); });
}

void BaseCell::ShowCount() {
  const bool shown = ShowCountText();
  const bool is_colored = !corner_text_.empty() || (cost_ && Config());
  // Without a picture of its own, the plate backs only corner text and costs, so a plain count of
  // 5 has none. With one, it backs whatever text is shown.
  const bool plated = keeps_count_plate_ || (count_plate_.empty() ? is_colored : shown);
  ShowPicture(Layer::kCountPlate,
              PictureIf(plated, count_plate_.empty() ? "cell_plate" : count_plate_));
}

// Corner text wins over everything, then an empty cell shows nothing, then a cost, then the plain
// count. The result tells ShowCount whether any text is up.
bool BaseCell::ShowCountText() {
  using CommonDataManager::ConverMoney;
  const bool has_runs = cost_ && cost_->colors.needed && corner_text_.empty() && Config();
  // The runs and the plain label share one spot, so the one not in use is emptied.
  if (!has_runs) ShowRuns("", kWhite);
  if (!corner_text_.empty()) {
    ShowText(Layer::kCount, corner_text_, corner_color_);
    return true;
  }
  if (!Config()) {
    ShowText(Layer::kCount, "", kWhite);
    return false;
  }
  if (cost_) {
    const int64_t held = HeldItems::Count(cost_->item_id);
    const CostColors& colors = cost_->colors;
    // Holding exactly enough counts as enough: 4 of 5 takes the short colour, 5 of 5 the other.
    const Color color = held < cost_->needed ? colors.short_of.value_or(Theme::GetColor("red"))
                                             : colors.enough.value_or(Theme::GetColor("green"));
    const std::string needed = "/" + ConverMoney(cost_->needed);
    if (has_runs) {
      ShowText(Layer::kCount, "", kWhite);
      // Two colours in one line need rich text: the held part has its own, and the rest takes the
      // needed colour.
      ShowRuns(Colored(ConverMoney(held), color) + needed, *colors.needed);
    } else {
      ShowText(Layer::kCount, ConverMoney(held) + needed, color);
    }
    return true;
  }
  const int64_t count = GetData().num;
  // With a threshold of 2, a single item shows no number.
  const bool shown = count >= least_shown_count_;
  ShowText(Layer::kCount, shown ? ConverMoney(count) : "", kWhite);
  return shown;
}

void BaseCell::ShowStars() {
  const int own = Config() ? ItemFacts::Stars(GetData()) : 0;
  // A count that was set wins over the item's own, and either is held to 0 to 5: 7 shows five
  // stars.
  const auto count = static_cast<size_t>(std::clamp(stars_.value_or(own), 0, kMostStars));
  if (count == 0 && !FindLayer(Layer::kStars)) return;
  Node& row = LayerNode<Node>(Layer::kStars);
  // A flush that leaves the number unchanged keeps the sprites.
  if (row.Children().size() == count) return;
  row.RemoveAllChildren();
  for (size_t star = 0; star < count; ++star) {
    row.Add<Sprite>(ResPath::GetCommon(star_picture_), row.ContentSize())
        .SetPosition(row.ContentSize().Center() + Vec2{kStarPitch * star, 0});
  }
}

bool BaseCell::HandleTouch(const Touch& touch) {
  // A cell with neither a tip nor a listener turns the touch down as it begins, before BaseRender
  // handles it.
  if (touch.phase == TouchPhase::kBegan && !OpensTip() && !HasTapListener()) return false;
  return BaseRender::HandleTouch(touch);
}

void BaseCell::OnTap() {
  // A cell may take a tap for its listener alone, so the tip is checked again.
  if (OpensTip()) tips::OpenItem(GetData(), origin_);
}

}  // namespace corvanth
