#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "features/common/tips/item_tip.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// The colours of a cost's count: while too few are held, and once enough are.
struct CostColors {
  std::optional<Color> short_of = {};  // The theme's red when none is given.
  std::optional<Color> enough = {};    // The theme's green when none is given.
  // When given, only the held count takes the colours above, and "/needed" stays in this one.
  std::optional<Color> needed = {};
};

// An item in its frame, alone or as the cell of a grid. A tap opens the item's tip.
//   Place<BaseCell>("ph_reward").SetData({.item_id = 26100, .num = 3});
//   Place<BaseCell>("ph_cost").SetCost(row.stuff_id, row.stuff_num);
// What is set here besides the data stays until it is set again.
class BaseCell : public BaseRender<ItemDataWrapper> {
 public:
  static constexpr float SIZE = 80;

  explicit BaseCell(ItemTipOrigin origin = ItemTipOrigin::FROM_NORMAL);

  // The item with "held/needed" in its corner, kept up to date and red while too few are held.
  void SetCost(int item_id, int64_t needed, CostColors colors = {});
  void SetCost(const ItemDataWrapper& cost) { SetCost(cost.item_id, cost.num); }

  // ---- Taps. One that the cell has no use for goes to whatever lies under it. ----

  void SetIsShowTips(bool shows) { shows_tips_ = shows; }
  void SetItemTipFrom(ItemTipOrigin origin);
  void SetEventEnabled(bool enabled) { SetTouchEnabled(enabled); }
  bool HandleTouch(const Touch& touch) override;

  // ---- Looks ----

  void SetCellBg(std::string_view path);
  // Whether an item shows the frame of its quality.
  void SetShowsQuality(bool shows) { shows_quality_ = shows; }
  // Whether a bound item shows its lock in the corner.
  void SetShowsBoundMark(bool shows) { shows_bound_mark_ = shows; }
  // What an empty cell shows: a faint picture of what belongs there, or a few words.
  void SetBgTa(std::string_view path);
  void SetHint(std::string_view words);
  // A picture and a frame for something that is not in the item tables. Data replaces them.
  void SetItemIcon(std::string_view path, std::optional<int> quality = {});
  // A frame picture of the cell's own where an item's quality frame goes, for a cell that holds
  // no item; an empty path takes it away. Data and a frame given with an icon come first.
  void SetQualityFrame(std::string_view path);
  // In place of the count; an empty text brings the count back.
  void SetRightBottomText(std::string_view text, Color color = kWhite);
  // A common picture of the window's own under whatever count the corner shows, in place of the
  // plate that only a coloured count gets.
  void SetCountPlate(std::string_view picture);
  // Whether the plate lies in the corner even while the corner says nothing.
  void SetKeepsCountPlate(bool keeps);
  void SetHideNumTxtLessNum(int64_t least_shown);
  // In place of the item's own stars.
  void SetStars(std::optional<int> count);
  // The same row of marks at the top left, of a picture of the common folder in place of the star.
  void SetLeftTopImg(std::string_view picture, int count);
  // A cell that is not open shows a lock.
  void SetOpen(bool is_open);
  bool IsOpen() const { return is_open_; }
  // Whether equipment that the role cannot wear is washed in red.
  void SetNeedUselessModdal(bool needed);
  // The dot is the common "red_dot" unless a window asks for a picture of its own.
  void SetRedDot(bool shown, std::string_view picture = "red_dot");
  // A looping effect over the item, by its effect id, grown by `scale`; none removes it.
  void SetQualityEffect(std::optional<int> effect_id, float scale = 1.0F);
  void SetNewFlag(bool shown);
  // For large grids: an icon that is not in memory is painted away from the frame.
  void SetLoadsIconInBackground(bool in_background) { loads_in_background_ = in_background; }

  // The worn equipment has changed.
  void FlushUpFlagIcon();
  // A sweep that ends at that time of the frame clock, or when the cell is next redrawn.
  void SetCoolDown(double end_time, double length);

 protected:
  void OnFlush() override;
  void OnTap() override;

 private:
  struct Cost {
    int item_id = 0;
    int64_t needed = 0;
    CostColors colors = {};
  };

  // In drawing order. Most cells need few of them, so each is made when it is first shown.
  enum class Layer {
    kBackground,
    kGhost,
    kHint,
    kQuality,
    kIcon,
    kQualityEffect,
    kUseless,
    kCoolDown,
    kGrade,
    kStars,
    kBound,
    kBetter,
    kCountPlate,
    kCount,
    kCountRuns,  // The count in two colours, where a cost's needed part keeps its own.
    kNew,
    kLock,
    kRedDot,
  };

  const ItemConfig* Config() const;
  bool OpensTip() const { return shows_tips_ && Config(); }
  Node* FindLayer(Layer layer) const { return ChildByTag(kFirstLayerTag + int(layer)); }
  template <typename T, typename... Args>
  T& LayerNode(Layer layer, Args&&... args);
  // An empty path or text hides the layer.
  void ShowPicture(Layer layer, std::string_view path);
  void ShowText(Layer layer, std::string_view text, Color color);
  // Rich text over the count's corner; plain words in it take `color`.
  void ShowRuns(std::string_view markup, Color color);

  void ShowIcon(const std::string& path);
  void ShowCount();
  // Draws the corner's count and says whether it shows any.
  bool ShowCountText();
  void ShowStars();
  void ShowEmptyLook();

  static constexpr int kFirstLayerTag = 7000;

  ItemTipOrigin origin_;
  std::optional<Cost> cost_;
  std::optional<int> stars_;
  std::string star_picture_ = "star";
  std::string ghost_;
  std::string hint_;
  std::string own_icon_;
  std::optional<int> own_quality_;
  std::string own_frame_;
  std::optional<int> quality_effect_;
  float quality_effect_scale_ = 1.0F;
  std::string corner_text_;
  std::string count_plate_;
  Color corner_color_;
  int64_t least_shown_count_ = 2;
  bool shows_tips_ = true;
  bool shows_quality_ = true;
  bool shows_bound_mark_ = true;
  bool keeps_count_plate_ = false;
  bool is_open_ = true;
  bool marks_useless_ = true;
  bool loads_in_background_ = false;
  Token icon_load_;
  Token cool_down_;
};

}  // namespace corvanth
