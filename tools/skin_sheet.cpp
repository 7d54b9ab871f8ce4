// corvanth-skin: draws skin pictures and animations side by side into one PNG.

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "base/maths.h"
#include "engine/graphics/compositing.h"
#include "engine/graphics/imaging.h"
#include "engine/skin/skin.h"

namespace corvanth {
namespace {

constexpr int kGap = 10;
constexpr int kLabelSize = 12;
constexpr int kLabelHeight = 16;

struct Options {
  std::string output;
  std::vector<std::string> names;
  float density = 1;
  int width = 1600;
  std::string background = "#2b2622";
  // Unset means every frame of each animation.
  std::optional<int> frame;
  bool times = false;
};

// Labelled pictures, set in rows like words on a page.
class ContactSheet {
 public:
  explicit ContactSheet(int width) : width_(width) {}

  // Places one cell, with the caption above the picture. A caption that cannot be drawn is left
  // out, but its height stays reserved so that the pictures in a row line up.
  void Add(std::string_view label, Bitmap picture) {
    Result<Bitmap> caption = RasterizeCaption(label, kLabelSize);
    const int wide = std::max(picture.width, caption ? caption->width : 0);
    // Must come before bottom_ grows, or the new row would start below the very picture that opens
    // it. At width 200, a second picture 100 wide would reach from 120 to 220 and so wraps.
    if (x_ + wide > width_) EndRow();
    bottom_ = std::max(bottom_, y_ + kLabelHeight + picture.height + kGap);
    if (caption) pieces_.push_back({std::move(*caption), x_, y_});
    pieces_.push_back({std::move(picture), x_, y_ + kLabelHeight});
    x_ += wide + kGap;
  }

  // Calling it again on an empty row changes nothing, so callers need not know whether a row has
  // been begun. A first row 50 high ends at 10 + 16 + 50 + 10 = 86, where the next one starts.
  void EndRow() {
    x_ = kGap;
    y_ = bottom_;
  }

  Bitmap Draw(Color background) const {
    Bitmap sheet(width_ + 2 * kGap, bottom_, background);
    for (const Piece& piece : pieces_) Composite(sheet, piece.bitmap, piece.x, piece.y);
    return sheet;
  }

 private:
  struct Piece {
    Bitmap bitmap;
    int x;
    int y;
  };

  int width_;
  int x_ = kGap;
  int y_ = kGap;
  // The lowest edge reached so far, gap included; it gives both the start of the next row and the
  // height of the sheet.
  int bottom_ = kGap;
  std::vector<Piece> pieces_;
};

// A name that ends in * stands for the example of every rule that begins so.
std::vector<std::string> Expand(const Skin& skin, const std::vector<std::string>& names) {
  std::vector<std::string> expanded;
  for (const std::string& name : names) {
    // Plain names pass through unchecked, and a wrong one shows up when it is drawn.
    if (!name.ends_with('*')) {
      expanded.push_back(name);
      continue;
    }
    for (const auto& examples : {skin.ExamplePictures(), skin.ExampleAnimations()}) {
      for (const std::string& example : examples) {
        // The star is cut off before comparing, so a lone * leaves an empty prefix and takes every
        // example. A prefix that fits nothing adds nothing.
        if (example.starts_with(name.substr(0, name.size() - 1))) expanded.push_back(example);
      }
    }
  }
  return expanded;
}

Result<> AddPicture(ContactSheet& sheet, const Skin& skin, const std::string& path, float density) {
  Result<SkinPicture> picture = skin.Draw(path, density);
  if (!picture) return picture.GetError();
  // The label is the file name without folders and extension, so "a/b/icon.png" becomes "icon".
  sheet.Add(std::filesystem::path(path).stem().string(), std::move(picture->bitmap));
  return {};
}

Result<> AddFrames(ContactSheet& sheet, const Skin& skin, const std::string& name,
                   const Options& options) {
  const Result<SkinAnimation> animation = skin.Describe("animation", name);
  if (!animation) return animation.GetError();
  const int last = animation->frame_count - 1;
  // A frame past the end falls back to the last one: --frame 25 on an animation of 10 frames shows
  // frame 9.
  const int first = std::min(options.frame.value_or(0), last);
  // A whole animation gets rows to itself, while single frames share rows with their neighbours.
  if (!options.frame) sheet.EndRow();
  for (int frame = first; frame <= (options.frame ? first : last); ++frame) {
    Result<Bitmap> bitmap = skin.DrawFrame("animation", name, frame, options.density);
    if (!bitmap) return bitmap.GetError();
    // The name stands over the first frame alone.
    sheet.Add(frame == first ? name : "", std::move(*bitmap));
  }
  if (!options.frame) sheet.EndRow();
  return {};
}

int Run(const Options& options) {
  const Skin skin{ContentRoot()};
  ContactSheet sheet(options.width);
  int status = 0;
  // A failure is printed and remembered in the exit status, but the remaining names are still
  // drawn and the sheet is still saved.
  const auto report = [&](const Result<>& result) {
    if (result) return;
    std::cerr << result.Message() << '\n';
    status = 1;
  };
  for (const std::string& name : Expand(skin, options.names)) {
    const auto start = std::chrono::steady_clock::now();
    // A slash marks a picture path; a name without one is looked up as an animation.
    const bool is_picture = name.find('/') != std::string::npos;
    report(is_picture ? AddPicture(sheet, skin, name, options.density)
                      : AddFrames(sheet, skin, name, options));
    // The time includes drawing captions and placing the pieces, not just the skin's own work.
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (options.times) std::cout << Format("%.1f ms %s\n", took.count(), name);
  }
  // A background that cannot be read as a colour falls back to black.
  report(SavePng(sheet.Draw(Color::FromText(options.background).value_or(kBlack)), options.output));
  return status;
}

}  // namespace
}  // namespace corvanth

int main(int argc, char** argv) {
  corvanth::Options options;
  CLI::App app("Draws skin pictures and animations side by side into one PNG.");
  app.add_option("output", options.output, "The PNG to write")->required();
  app.add_option("names", options.names,
                 "Picture paths and animation names; a last * takes the rest")
      ->required();
  app.add_option("--density", options.density, "Pixels per point")->check(CLI::Range(0.05, 8.0));
  app.add_option("--width", options.width, "Of the sheet")->check(CLI::Range(64, 8000));
  app.add_option("--background", options.background, "#rrggbb");
  app.add_option("--frame", options.frame, "Show only this frame of each animation")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--times", options.times, "Print how long each took to draw");
  CLI11_PARSE(app, argc, argv);
  return corvanth::Run(options);
}
