#pragma once

#include <string>

#include "base/handle.h"
#include "base/token.h"
#include "ui/layout/layout_nodes.h"
#include "ui/windows/view_layouts.h"
#include "ui/windows/view_root.h"
#include "ui/windows/view_settings.h"

namespace corvanth {

class OpenViewList;

// What the window bases share: settings, nodes by name, the open state and the two scopes.
class ViewCore : public Trackable, public LayoutNodes {
 public:
  virtual ~ViewCore();

  // Open and close with no arguments, whichever base the window has.
  virtual void Present() = 0;
  virtual void Dismiss() = 0;

  std::string Name() const;
  const std::string& GetViewName() const { return settings_.view_name; }
  const ViewSettings& Settings() const { return settings_; }
  bool IsOpen() const { return is_popup_; }
  // Open, and not hidden by a filter.
  bool IsShown() const;
  bool IsModal() const { return settings_.Modal(); }
  // Whether the player can make it go away without answering it.
  bool IsDismissible() const { return GetCloseBtn() || settings_.is_any_click_close; }
  bool GetIsNormalPanel() const;

  // These are null, or zero, until the window is built and after it is released.
  Node* GetRootNode() const { return root_.Root(); }
  Node* GetRealRootNode() const { return root_.RealRoot(); }
  Node* GetCloseBtn() const;
  Size GetRootNodeSize() const;
  int GetLocalZOrder() const;

  // Hides or shows the window without changing whether it is open.
  virtual void SetRealRootNodeVisible(bool visible);

  // These take effect when the window is next built.
  void SetModal(bool modal) { settings_.is_modal = modal; }
  void SetIaAnyClickClose(bool closes) { settings_.is_any_click_close = closes; }
  void SetBgOpacity(int opacity) { settings_.background_opacity = opacity; }
  // This one, when it is next opened.
  void SetZodaer(int zodaer) { settings_.zodaer = zodaer; }
  // Holds the window that far from its place on the screen, at once if it is built.
  void SetOffset(Vec2 offset);
  // The words on the frame of a window that has one.
  void SetTitle(std::string title);

  // Tokens that end when the window closes, and tokens that end when its nodes are released.
  Scope& UntilClose() { return until_close_; }
  Scope& UntilRelease() { return until_release_; }

 protected:
  ViewCore(ViewSettings settings, OpenViewList& list);

  ViewSettings& EditSettings() { return settings_; }
  ViewRoot& Roots() { return root_; }
  ViewLayouts& Layouts() { return layouts_; }
  // The screen's width has changed, and the root has been put back in its place.
  virtual void ResizeCallBack() {}

  // Makes the root, hidden, for layouts that need `size`.
  void BuildRoot(Size size);
  void MarkOpen();
  void MarkClosed();
  // Ends both scopes and removes the nodes.
  void DestroyRoot();
  // Gives `btn_close_window` its job, once for each such node.
  void BindCloseButton();
  // Later calls only change the picture.
  Sprite& PlaceTitlePicture(std::string_view picture, Vec2 position, Node& parent, int z_order);

 private:
  ViewSettings settings_;
  Handle<OpenViewList> list_;
  ViewRoot root_;
  ViewLayouts layouts_{*this};
  Handle<Node> bound_close_button_;
  Handle<Sprite> view_top_title_;
  bool is_popup_ = false;
  Scope until_release_;
  Scope until_close_;
};

}  // namespace corvanth
