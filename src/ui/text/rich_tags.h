#pragma once

#include <span>
#include <string>

#include "base/seam.h"
#include "base/singleton.h"
#include "ui/text/rich_run.h"

namespace corvanth {

// A brace tag being turned into runs: "{point;Harbour;3;4;101}" has the fields Harbour, 3, 4, 101.
class RichTag {
 public:
  RichTag(std::span<const std::string> fields, const TextStyle& style, const RichOptions& options,
          RichRuns& runs)
      : fields_(fields), style_(style), options_(options), runs_(runs) {}

  // Fields count from 0. One that is missing, or is no number, reads as empty or 0.
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  std::string Field(int index) const;
  int Int(int index) const;
  int64_t Int64(int index) const;
  const RichOptions& Options() const { return options_; }

  // Each appends a run in the surrounding style, and returns it for further changes.
  RichRun& AddText(std::string_view text);
  RichRun& AddText(std::string_view text, Color color);
  RichRun& AddLink(std::string_view text, Color color, std::function<void()> on_click);
  RichRun& AddPicture(std::string_view path, float height = 0);
  RichRun& AddNode(std::function<std::unique_ptr<Node>()> make_node);
  // One of the standard faces; any other number shows as the code that was typed.
  void AddFace(int number);

 private:
  std::span<const std::string> fields_;
  const TextStyle& style_;
  const RichOptions& options_;
  RichRuns& runs_;
};

// What each brace tag shows. A feature registers its own (item links, channel marks) or replaces a
// plain built-in one (face, point, r). A tag that nobody knows shows nothing.
class RichTags : public Singleton<RichTags> {
 public:
  using Handler = std::function<void(RichTag&)>;

  RichTags();

  Token Register(std::string name, Handler handler, Origin origin = Origin::current()) {
    return handlers_.Register(std::move(name), std::move(handler), origin);
  }
  // Replaces a built-in tag, or another feature's, until the token ends.
  Token Override(std::string name, Handler handler, Origin origin = Origin::current()) {
    return handlers_.Override(std::move(name), std::move(handler), origin);
  }
  const Handler* FindHandler(std::string_view name) const { return handlers_.Find(name); }

 private:
  Registry<std::string, Handler> handlers_{"handlers"};
  Scope built_in_;
};

}  // namespace corvanth
