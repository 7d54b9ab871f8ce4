/*
 * Loads named colours and widget styles from the theme file and answers lookups by name. Reload
 * fills both maps, and AddStyle lets a style start as a copy of one already added. An unknown name
 * is logged and answered with the plain style or white.
 */
#include "ui/widgets/theme.h"

#include "base/content.h"
#include "base/log.h"
#include "base/maths.h"

namespace corvanth {
namespace {

constexpr std::string_view kThemeFile = "theme.json";

struct ThemeFile {
  std::map<std::string, Color, std::less<>> colors;
  Json styles;  // In the file's order, because a style builds on an earlier one.
  FIELDS(colors, styles)
};

}  // namespace

const WidgetStyle& Theme::Style(std::string_view name) {
  if (const WidgetStyle* style = Instance().FindStyle(name)) return *style;
  ErrorLog("%s: no style \"%s\"", kThemeFile, name);
  return Instance().plain_;
}

Color Theme::GetColor(std::string_view name) {
  const std::optional<Color> color = Instance().FindColor(name);
  if (!color) ErrorLog("%s: no colour \"%s\"", kThemeFile, name);
  return color.value_or(kWhite);
}

const WidgetStyle* Theme::FindStyle(std::string_view name) const { return Find(styles_, name); }

std::optional<Color> Theme::FindColor(std::string_view name) const {
  const Color* color = Find(colors_, name);
  return color ? std::optional(*color) : std::nullopt;
}

void Theme::Reload() {
  const Result<ThemeFile> file = Content::Instance().ReadRecord<ThemeFile>(kThemeFile);
  // A file that can't be read leaves the colours and styles loaded before in place.
  if (!file) return ErrorLog("%s", file.Message());
  colors_ = file->colors;
  for (const auto& [name, fields] : file->styles.Members()) {
    // One bad style is logged and passed over, and the loop goes on.
    if (const Result<> added = AddStyle(name, fields); !added) {
      ErrorLog("%s: style \"%s\": %s", kThemeFile, name, added.Message());
    }
  }
}

Result<> Theme::AddStyle(const std::string& name, Json fields) {
  WidgetStyle style;
  if (const Json* base_name = fields.Find("style")) {
    const WidgetStyle* base = FindStyle(base_name->AsString());
    if (!base) return Fail("no earlier style \"%s\"", base_name->AsString());
    style = *base;
    // ReadJson then sees only the style's own fields, read over the copied base. fields is this
    // call's own parameter, and base_name points into it, so don't use base_name after this.
    fields.Erase("style");
  }
  if (Result<> read = ReadJson(fields, ValueRef::Of(style)); !read) return read;
  // Stored only after a successful read, so a half-read style never enters the map.
  styles_[name] = std::move(style);
  return {};
}

}  // namespace corvanth
