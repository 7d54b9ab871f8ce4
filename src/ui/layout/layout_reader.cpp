/*
 * Turns the JSON records of a table into checked trees of LayoutNode. A record is first merged
 * with the records that it uses, so everything later sees plain JSON. Then the nodes are read from
 * the root down: style, own fields, default lengths, children, with repeats written out on the
 * way. Default lengths look at the parent, which is why a node is settled before its children are
 * read. Names are checked last, on the finished tree. A failure stops the table, and its message
 * gains a node's name at each level that it passes.
 */
#include "ui/layout/layout_reader.h"

#include <set>

#include "base/content.h"
#include "base/maths.h"
#include "base/text.h"
#include "ui/layout/layout_node.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

using Mode = LayoutLength::Mode;

constexpr int kDeepestNode = 32;  // Also ends a record that includes itself.
constexpr int kMostRepeats = 500;

// No prefix here begins another, so at most one fits a name. "img" has no underscore, so "img1"
// counts as well as "img_bg".
constexpr std::pair<std::string_view, NodeKind> kKindByPrefix[] = {
    {"ph_", NodeKind::kPlaceholder}, {"img", NodeKind::kImage},      {"lbl_", NodeKind::kText},
    {"label_", NodeKind::kText},     {"text_", NodeKind::kText},     {"rich_", NodeKind::kRich},
    {"btn_", NodeKind::kButton},     {"toggle_", NodeKind::kToggle}, {"check_", NodeKind::kCheck},
    {"radio_", NodeKind::kRadio},    {"slider_", NodeKind::kSlider}, {"edit_", NodeKind::kEdit},
    {"scroll_", NodeKind::kScroll},  {"layout_", NodeKind::kLayout}};

// Tries the kind, then the name's prefix, then the content. A node with a picture is an image only
// if it has no children: with them it is a layout that has a background. ReadFields also turns the
// result into a kind, so the words returned here must be kinds as well as styles.
std::string DefaultStyleName(const Json& json) {
  if (const Json* kind = json.Find("kind")) return kind->AsString();
  const std::string name = json["name"].AsString();
  for (const auto& [prefix, kind] : kKindByPrefix) {
    if (name.starts_with(prefix)) return Keyword<NodeKind>{kind}.ToText();
  }
  if (json.Find("text") || json.Find("literal")) return "text";
  return json.Find("picture") && !json.Find("children") ? "image" : "layout";
}

// A missing length and "auto" read alike here, but ApplyDefaultLengths tells them apart: it
// replaces only the missing one.
Result<LayoutLength> ReadLength(const Json& json) {
  if (json.IsNull() || json == Json("auto")) return LayoutLength{};
  if (json.IsNumber()) {
    const auto points = static_cast<float>(json.AsNumber());
    // -20 gives kFill with 20, while 0 is still a length in points.
    return LayoutLength{points < 0 ? Mode::kFill : Mode::kPoints, std::abs(points)};
  }
  const std::string text = json.AsString();
  if (text == "fill") return LayoutLength{Mode::kFill, 0};
  if (text.ends_with('%')) {
    // Text before the % that is no number falls through to the failure below.
    if (const auto percent = ParseNumber(text.substr(0, text.size() - 1))) {
      return LayoutLength{Mode::kShare, static_cast<float>(*percent / 100)};
    }
  }
  return Fail("%s is no length", json.Dump());
}

// Writes `number` for the first # in the names, texts and pictures of a node and all below it.
Json Numbered(Json json, int64_t number) {
  // Only the first # goes, so nested repeats can number one name: "cell_#_#" becomes "cell_2_#" in
  // the outer repeat's second copy, and "cell_2_3" in the inner one's third.
  for (const std::string_view key :
       {"name", "text", "literal", "picture", "picture_on", "picture_off", "icon"}) {
    std::string text = json[key].AsString();
    const size_t mark = text.find('#');
    // Set only where a mark was found, so keys that the node lacks are not added.
    if (mark != std::string::npos) json.Set(key, text.replace(mark, 1, std::to_string(number)));
  }
  Json::Array children;
  for (const Json& child : json["children"].Elements()) children.push_back(Numbered(child, number));
  if (!children.empty()) json.Set("children", std::move(children));
  return json;
}

// "rect": [x, y, w, h] and "size": [w, h] are short for their keys.
Result<> SpellOut(Json& json, std::string_view key, std::vector<std::string_view> parts) {
  if (!json.Find(key)) return {};
  const Json::Array values = json[key].Elements();
  if (values.size() != parts.size()) return Fail("%s: expected %d values", key, parts.size());
  json.Erase(key);
  // Replaces a "w" or "h" that stands beside the short key. As "size" is spelt out after "rect",
  // its values win over the last two of "rect".
  for (size_t i = 0; i < parts.size(); ++i) json.Set(parts[i], values[i]);
  return {};
}

Result<> SpellOutFrame(Json& json) {
  if (Result<> spelt = SpellOut(json, "rect", {"x", "y", "w", "h"}); !spelt) return spelt;
  return SpellOut(json, "size", {"w", "h"});
}

// Gives the lengths that the node leaves out their meaning.
void ApplyDefaultLengths(LayoutNode& node, const LayoutNode* parent) {
  // A row template is built, though it is named like a placeholder.
  if (parent && parent->Kind() == NodeKind::kPlaceholder && node.Kind() == NodeKind::kPlaceholder) {
    node.kind = {NodeKind::kLayout};
  }
  // Read after the change above, so that a row template gets the defaults of a layout.
  const NodeKind kind = node.Kind();
  const bool is_group = kind == NodeKind::kLayout || kind == NodeKind::kRadio;
  const bool is_area = kind == NodeKind::kPlaceholder || kind == NodeKind::kScroll ||
                       (is_group && node.flow == LayoutFlow::kNone);
  const bool is_line = is_group || kind == NodeKind::kText || kind == NodeKind::kRich;
  // A column of natural width gets its width from its children, so they can't fill it in turn.
  const bool spans_column = is_line && !node.at && parent && parent->flow == LayoutFlow::kColumn &&
                            !parent->width.IsNatural();
  const bool spans_list = is_group && parent && parent->Kind() == NodeKind::kPlaceholder &&
                          parent->flow != LayoutFlow::kRow;
  // Tests the JSON value and not the length read from it, so a written "auto" stays natural.
  if (node.w.IsNull() && (is_area || spans_column || spans_list)) node.width = {Mode::kFill, 0};
  if (node.h.IsNull() && is_area) node.height = {Mode::kFill, 0};
  // Overrides any size given. Here x and y are margins for both sides: an x of 10 gives kFill with
  // 20.
  if (node.at && node.at->value == LayoutEdge::kFill) {
    node.width = {Mode::kFill, 2 * node.x.value_or(0)};
    node.height = {Mode::kFill, 2 * node.y.value_or(0)};
  }
}

Result<> ReadFields(Json json, LayoutNode& node) {
  const std::string style_name =
      json.Find("style") ? json["style"].AsString() : DefaultStyleName(json);
  const WidgetStyle* style = Theme::Instance().FindStyle(style_name);
  if (!style) return Fail("no style or kind \"%s\"", style_name);
  // Replaces the whole style part of the node, so it must come before ReadJson, which lays the
  // node's own values over it.
  static_cast<WidgetStyle&>(node) = *style;
  // A style without a kind leaves it to the node: "btn_ok" with such a style is still a button.
  if (!node.kind) node.kind = Keyword<NodeKind>::FromText(DefaultStyleName(json));

  json.Erase("style");
  json.Erase("children");
  if (Result<> read = ReadJson(json, ValueRef::Of(node)); !read) return read;
  const Result<LayoutLength> width = ReadLength(node.w);
  const Result<LayoutLength> height = ReadLength(node.h);
  // If the width was read, the height is the one that failed.
  if (!width || !height) return (width ? height : width).GetError();
  node.width = *width;
  node.height = *height;
  // Must be settled before ApplyDefaultLengths, which takes a layout without a flow for an area
  // that fills its parent.
  if (node.columns > 0 && node.flow == LayoutFlow::kNone) node.flow = {LayoutFlow::kGrid};
  // MakeWidget builds these two without looking at the picture, so it would be lost silently.
  const bool is_bare = node.Kind() == NodeKind::kScroll || node.Kind() == NodeKind::kRadio;
  if (is_bare && !node.picture.value.empty())
    return Fail("picture: put it on a layout around this");
  // WordsFor splits the text at its first dot and counts on finding one.
  if (!node.text.empty() && node.text.find('.') == std::string::npos) {
    return Fail("text: \"%s\" is not Module.Key", node.text);
  }
  return {};
}

// A placeholder's templates are built apart, so each has names of its own.
Result<> CheckNames(const LayoutNode& node, std::set<std::string_view>& taken) {
  // The set holds views into the nodes' names, so the tree must not be moved or changed during the
  // check. Nodes without a name are not compared.
  if (!node.name.empty() && !taken.insert(node.name).second) {
    return Fail("%s: the name is used twice", node.name);
  }
  for (const LayoutNode& child : node.children) {
    // Fresh for each child, so two templates of one placeholder may both hold a "lbl_name".
    std::set<std::string_view> own;
    Result<> checked = CheckNames(child, node.Kind() == NodeKind::kPlaceholder ? own : taken);
    if (!checked) return checked;
  }
  return {};
}

class LayoutReader {
 public:
  explicit LayoutReader(std::string_view table) : table_(table) {}

  Result<std::vector<LayoutRef>> Read() {
    const Result<const Json*> file = File(table_);
    if (!file) return file.GetError();
    std::vector<LayoutRef> records;
    for (const Json& json : (*file)->Elements()) {
      // Counts from 1, as FindLayout does. Set before the record is read, because each node copies
      // it.
      source_ = Format("%s: record %d", LayoutFile(table_), records.size() + 1);
      Result<LayoutNode> root = ReadRecord(json);
      if (!root) return Fail("%s: %s", source_, root.Message());
      std::set<std::string_view> names;
      if (const Result<> checked = CheckNames(*root, names); !checked) {
        return Fail("%s: %s", source_, checked.Message());
      }
      records.push_back(std::make_shared<const LayoutNode>(std::move(*root)));
    }
    return records;
  }

 private:
  // The pointer stays good while more files are added, because a std::map doesn't move its
  // elements. WithIncludes relies on this, as it may open other tables while it works through one.
  Result<const Json*> File(const std::string& table) {
    if (const Json* known = Find(files_, table)) return known;
    Result<Json> json = Content::Instance().ReadJson(LayoutFile(table));
    if (!json) return json.GetError();
    if (!json->IsArray()) return Fail("%s: expected a list of records", LayoutFile(table));
    return &(files_[table] = std::move(*json));
  }

  // Lays the node's own keys over those of the record that it uses, and so on for the nodes below,
  // because a record's own includes are looked up in its own table.
  Result<Json> WithIncludes(Json json, const std::string& table, int depth) {
    // A level of children and a use each add one, so both share the limit.
    if (depth > kDeepestNode) return Fail("nested too deeply");
    if (!json.IsObject()) return Fail("expected a node");
    // Done before merging, so that single keys can override: a "w" of 200 over a used "size" of
    // [100, 40] gives 200 by 40.
    if (const Result<> spelt = SpellOutFrame(json); !spelt) return spelt.GetError();
    Json merged = Json::Object{};
    if (json.Find("use")) {
      Result<Json> used = UsedRecord(json["use"].AsString(), table, depth);
      if (!used) return used;
      merged = std::move(*used);
    }
    // The used record's children come first and the node's own are added after them; none are
    // replaced.
    Json::Array children = merged["children"].Elements();
    for (const Json& child : json["children"].Elements()) {
      Result<Json> whole = WithIncludes(child, table, depth + 1);
      if (!whole) return Fail("%s: %s", NameOf(child), whole.Message());
      children.push_back(std::move(*whole));
    }
    for (const auto& [key, value] : json.Members()) {
      if (key != "use") merged.Set(key, value);
    }
    // Must follow the loop above, which has copied the node's own children in their unmerged form.
    if (!children.empty()) merged.Set("children", std::move(children));
    return merged;
  }

  Result<Json> UsedRecord(const std::string& use, const std::string& own_table, int depth) {
    const size_t slash = use.find('/');
    const std::string table = slash == std::string::npos ? own_table : use.substr(0, slash);
    // Without a slash, npos + 1 wraps to 0 and the whole text is the name. "common/btn_close"
    // means record "btn_close" of table "common".
    const std::string name = use.substr(slash + 1);
    const Result<const Json*> file = File(table);
    if (!file) return file.GetError();
    for (const Json& record : (*file)->Elements()) {
      // The first record with the name is used.
      if (record["name"].AsString() == name) return WithIncludes(record, table, depth + 1);
    }
    return Fail("use: no record \"%s\"", use);
  }

  static std::string NameOf(const Json& json) {
    return json.Find("name") ? json["name"].AsString() : "(unnamed)";
  }

  Result<LayoutNode> ReadRecord(const Json& json) {
    const Result<Json> whole = WithIncludes(json, table_, 0);
    if (!whole) return Fail("%s: %s", NameOf(json), whole.Message());
    return ReadNode(*whole, nullptr);
  }

  Result<LayoutNode> ReadNode(const Json& json, const LayoutNode* parent) {
    LayoutNode node;
    node.source = source_;
    Result<> read = ReadFields(json, node);
    // Before the children, because their defaults depend on this node's width and flow.
    ApplyDefaultLengths(node, parent);
    for (const Json& child : json["children"].Elements()) {
      if (read) read = AddChildren(child, node);
    }
    if (!read) return Fail("%s: %s", NameOf(json), read.Message());
    return node;
  }

  // One child, or as many as it repeats.
  Result<> AddChildren(Json json, LayoutNode& parent) {
    const bool repeats = json.Find("repeat") != nullptr;
    const int64_t count = json["repeat"].AsInteger(1);
    // Clamped to the range of int, so that adding the index below can't overflow.
    const int64_t first = ClampToInt(json["from"].AsInteger(1));
    // A repeat of 0 is an error, not a way to leave a node out.
    if (count < 1 || count > kMostRepeats) return Fail("%s: repeat: out of range", NameOf(json));
    json.Erase("repeat");
    json.Erase("from");
    for (int i = 0; i < count; ++i) {
      // Marks are filled in only if "repeat" is given, even if it is 1. A repeat of 3 from 5 makes
      // "item_#" into item_5, item_6 and item_7.
      Result<LayoutNode> child = ReadNode(repeats ? Numbered(json, first + i) : json, &parent);
      if (!child) return child.GetError();
      parent.children.push_back(std::move(*child));
    }
    return {};
  }

  std::string table_;
  std::string source_;
  std::map<std::string, Json> files_;
};

}  // namespace

std::string LayoutFile(std::string_view table) {
  return Format("%s/%s.json", kLayoutFolder, table);
}

// The reader and the files it has parsed last for this call only, so a table that others use is
// parsed again for each of them.
Result<std::vector<LayoutRef>> ReadLayoutTable(std::string_view table) {
  return LayoutReader(table).Read();
}

}  // namespace corvanth
