#pragma once

#include "framework/framework_services.h"
#include "support/engine_fixture.h"
#include "ui/layout/xui.h"
#include "ui/widget_services.h"

namespace corvanth {

// Widgets and layouts on a headless engine. A test reaches the nodes that it built by name.
class WidgetTest : public EngineTest, public LayoutNodes {
 protected:
  WidgetTest() { Screen().SetContentSize(Stage::Instance().ScreenSize()); }
  ~WidgetTest() override {
    Screen().RemoveAllChildren();
    engine_.EndFrame();
  }

  // Writes the table "test" and forgets any earlier one.
  void WriteTable(std::string_view records) {
    WriteContent("scripts/gameui/config/test.json", Format("[%s]", records));
    LayoutTables::Instance().Reload();
  }

  // Builds the first of the records on the screen.
  Node& Build(std::string_view records) {
    WriteTable(records);
    return XUI::GeneratorUI(FindLayout("test", 1), Screen(), *this);
  }

  Rect FrameOf(std::string_view name) const { return GetNode(name).BoundsInParent(); }
  Node* OnScreen(std::string_view name) { return Screen().FindByName(name); }
  using EngineTest::Tap;
  void Tap(std::string_view name) {
    ASSERT_NE(OnScreen(name), nullptr) << name;
    Tap(*OnScreen(name));
  }

  FrameworkServices framework_;
  WidgetServices widgets_;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << Format("[%s, %s, %s, %s]", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace corvanth
