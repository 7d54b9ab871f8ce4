#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "ui/widgets/widget_style.h"

namespace corvanth {

// The named colours and styles of content/theme.json.
class Theme : public Singleton<Theme> {
 public:
  Theme() { Reload(); }

  // These log an unknown name and give something plain.
  static const WidgetStyle& Style(std::string_view name);
  static TextStyle Font(std::string_view style) { return Style(style).Font(); }
  static Color GetColor(std::string_view name);

  const WidgetStyle* FindStyle(std::string_view name) const;
  std::optional<Color> FindColor(std::string_view name) const;
  void Reload();

 private:
  Result<> AddStyle(const std::string& name, Json fields);

  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, WidgetStyle, std::less<>> styles_;
  WidgetStyle plain_;
};

}  // namespace corvanth
