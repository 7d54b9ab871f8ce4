#pragma once

#include <gmock/gmock.h>

#include "framework/framework_services.h"
#include "platform/platform_services.h"
#include "support/engine_fixture.h"
#include "ui/render_unit.h"
#include "ui/ui_services.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The whole interface layer on a headless engine, with a small layout table named "test".
class WindowTest : public EngineTest {
 protected:
  using Calls = std::vector<std::string>;

  WindowTest() {
    WriteContent("scripts/gameui/config/test.json", R"([
      {"name": "layout_common", "size": [600, 520], "children": [
        {"name": "btn_close_window", "style": "close", "at": "top-right"}]},
      {"name": "layout_one", "style": "inset", "size": [600, 400], "children": [{"name": "btn_go", "literal": "One"}]},
      {"name": "layout_two", "style": "inset", "size": [600, 400], "children": [{"name": "btn_go", "literal": "Two"}]},
      {"name": "layout_page", "style": "inset", "children": [{"name": "btn_go", "literal": "Page"}]}])");
  }

  // The topmost node of that name that the player can see, or null.
  Node* Shown(std::string_view name) const {
    return FindShown(RenderUnit::Instance().GetCoreScene(), name);
  }

  using EngineTest::Tap;
  void Tap(std::string_view name) {
    ASSERT_NE(Shown(name), nullptr) << name;
    Tap(*Shown(name));
  }

  bool ShowsText(std::string_view text) const {
    return HasText(RenderUnit::Instance().UiRoot(), text);
  }
  // What was noted in `calls_` since this was last asked.
  Calls TakeCalls() { return std::exchange(calls_, {}); }
  std::function<void()> Note(std::string call) {
    return [this, call] { calls_.push_back(call); };
  }
  // Long enough for an asynchronous load.
  void Settle() { Step(8); }

  PlatformServices platform_{{.save_folder = scratch_.Path() / "save"}};
  FrameworkServices framework_;
  UiServices ui_;
  Calls calls_;

 private:
  static Node* FindShown(Node& node, std::string_view name) {
    if (!node.IsVisible()) return nullptr;
    Node* found = node.Name() == name ? &node : nullptr;
    for (const auto& child : node.Children()) {
      if (Node* below = FindShown(*child, name)) found = below;
    }
    return found;
  }

  static bool HasText(const Node& node, std::string_view text) {
    if (!node.IsVisible()) return false;
    return node.ShownText() == text ||
           std::ranges::any_of(node.Children(), [&](auto& child) { return HasText(*child, text); });
  }
};

}  // namespace corvanth
