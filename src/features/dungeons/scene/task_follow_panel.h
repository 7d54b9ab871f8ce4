#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/token.h"
#include "engine/nodes/node.h"
#include "features/dungeons/runtime/task_follow_pages.h"

namespace corvanth {

class BaseCell;
class CheckBox;
class Label;
class ProgressBar;
class PushButton;
class RichText;
class ScrollView;
class Sprite;

// One page of the task follow: its lines with their count-downs, buttons, images, check boxes,
// bars and item cells. Every node is made when a page first needs it and reused by later redraws,
// which come as often as every frame.
class FuBenTaskFollowItem : public Node {
 public:
  static constexpr float Height = 80;  // The least a page is high.
  static constexpr float Width = 241;

  FuBenTaskFollowItem();
  ~FuBenTaskFollowItem() override;

  // Pages count from 1.
  void SetIndex(int index) { index_ = index; }
  int GetIndex() const { return index_; }
  Node& GetView() { return *this; }
  // Keeps the page and draws it.
  void SetData(TaskFollowPage page);
  const std::optional<TaskFollowPage>& GetData() const { return data_; }

  // The key under which a page's timed line counts down. Lines count from 1.
  static std::string CountDownKey(int page, int line);
  // A page of so many lines is this high.
  static float PageHeight(size_t lines);

  // Writes the time left into the line: both numbers are floored seconds.
  void UpdateCallBack(int line, double elapsed, double total);
  void CompleteCallBack(int /*line*/) {}

 protected:
  virtual void OnFlush();

 private:
  struct Check {
    CheckBox* box = nullptr;
  };
  struct Bar {
    ProgressBar* bar = nullptr;
  };

  void DrawLine(int line, const TaskFollowText& text, float y);
  void DrawColumns(int line, const TaskFollowText& text, float y);
  void StartCountDown(int line, const TaskFollowText& text, RichText& node);
  RichText& LineNode(int line, const TaskFollowText& text);
  RichText& ColumnNode(int line, size_t column);
  void DrawButtons();
  void DrawImages();
  void DrawChecks();
  void DrawBars();
  void DrawCells();

  int index_ = 0;
  std::optional<TaskFollowPage> data_;
  Sprite* background_ = nullptr;
  std::map<int, RichText*> lines_;
  std::map<std::pair<int, size_t>, RichText*> columns_;
  std::vector<PushButton*> buttons_;
  std::vector<Sprite*> images_;
  std::vector<Check> checks_;
  std::vector<Bar> bars_;
  std::vector<BaseCell*> cells_;
  std::map<int, Token> count_downs_;  // By line.
};

// The dungeon's task follow on the HUD, in place of the task list: a bar of page tabs over the
// current page, which slides out of the screen's edge and back. It draws whatever pages its source
// builds, each time it is flushed. It is a HUD part, made afresh by each opening and gone with its
// token: nothing keeps one across openings, so none is a second copy to warn of.
class FuBenTaskFollow : public Node {
 public:
  static constexpr float Width = 247;
  static constexpr float Height = 297;
  static constexpr float BarHeight = 47;

  // The pages of the current scene, built afresh on every flush.
  explicit FuBenTaskFollow(std::function<TaskFollowPages()> pages = {});
  ~FuBenTaskFollow() override;

  // Builds the pages from the source and shows them.
  void OnFlush();
  // An empty list changes nothing. Pages are only ever added: a shorter list leaves the tabs and
  // items of the pages beyond it as they were.
  void SetTaskFollowData(TaskFollowPages pages);
  // Pages count from 1.
  void OnSelectTittleButton(int page);
  int CurrentPage() const { return cur_page_; }
  // Slides the panel out of the screen, and back in.
  void OnClickLeft();
  void OnClickRight();
  // The panel's own visibility, under the bar's slide-in button.
  void SetPanelVisible(bool visible);
  bool GetPanelVisible() const;

  // Where the title button of page i of n stands on the bar, and the marker of the chosen one.
  static float TitleX(int page, size_t pages);
  static float MarkerX(int page, size_t pages);

 private:
  void OnResize() override;
  void FitShownPage();

  std::function<TaskFollowPages()> source_;
  Node& panel_;
  ScrollView& pages_;  // The room below the bar that the pages hang in.
  Node& bar_;
  Sprite& bar_image_;
  PushButton& slide_out_;
  PushButton& slide_in_;
  Sprite* marker_ = nullptr;
  std::map<int, PushButton*> titles_;
  std::map<int, FuBenTaskFollowItem*> items_;
  int cur_page_ = 1;
  size_t last_count_ = 0;
};

}  // namespace corvanth
