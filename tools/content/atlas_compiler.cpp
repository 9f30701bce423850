// wigglor-atlas SPRITE.svg FOLDER: adds one sprite to the atlas in FOLDER.
//
// The SVG's root says how large the sprite is in interface units (width, height) and may add
//   data-unit      its units to one world unit (100)
//   data-slice     "left top right bottom": the border that nine-slicing keeps
//   data-density   below 1 for soft or huge art that needs fewer pixels (1)
//
// It becomes SPRITE.0.png at two pixels a unit, SPRITE.1.png at half that and so on, each trimmed and padded, and
// SPRITE.txt, its line of the atlas's index:
//   name width height unit left top right bottom, then for each level: pixels-per-unit x0 y0 x1 y1
// where the corners are those of the trimmed picture, in fractions of the sprite from its lower left.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "atlas_picture.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFinestPixelsPerUnit = 2;
constexpr int kLevels = 5;

std::string RootTag(const fs::path& svg) {
  std::ostringstream bytes;
  bytes << std::ifstream(svg).rdbuf();
  const std::string text = bytes.str();
  const size_t begin = text.find("<svg");
  if (begin == std::string::npos) throw std::runtime_error("not an SVG file");
  return text.substr(begin, text.find('>', begin) - begin);
}

/// The `count` numbers of an attribute, none of them below `least`.
std::vector<double> Numbers(const std::string& tag, const std::string& name, std::string fallback, size_t count,
                            double least) {
  std::string value = std::move(fallback);
  for (size_t at = tag.find(name + "="); at != std::string::npos; at = tag.find(name + "=", at + 1)) {
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;  // "stroke-width" is not "width".
    const size_t quote = at + name.size() + 1;
    value = tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
  }
  std::istringstream stream(value);
  std::vector<double> numbers;
  for (double number = 0; stream >> number && number >= least;) numbers.push_back(number);
  if (numbers.size() != count || !stream.eof()) throw std::runtime_error("the root's " + name + " is missing or wrong");
  return numbers;
}

double Positive(const std::string& tag, const std::string& name, const std::string& fallback = {}) {
  return Numbers(tag, name, fallback, 1, 1e-3).front();
}

AtlasPicture Rasterize(const fs::path& svg, double pixelsPerUnit, const fs::path& scratch) {
  std::string words[] = {"rsvg-convert", "--zoom", std::to_string(pixelsPerUnit),
                         "--output",     scratch,  fs::absolute(svg)};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
    throw std::runtime_error("cannot start rsvg-convert");
  if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("rsvg-convert failed");
  AtlasPicture picture = AtlasPicture::ReadPng(scratch);
  fs::remove(scratch);
  return picture;
}

void Compile(const fs::path& svg, const fs::path& folder) {
  const std::string name = svg.stem();
  const std::string tag = RootTag(svg);
  const double width = Positive(tag, "width");
  const double height = Positive(tag, "height");
  const std::vector<double> slice = Numbers(tag, "data-slice", "0 0 0 0", 4, 0);
  if (slice[0] + slice[2] >= width || slice[1] + slice[3] >= height)
    throw std::runtime_error("data-slice leaves no middle");
  if (name.find(' ') != std::string::npos) throw std::runtime_error("a sprite's name has no spaces");

  std::ostringstream line;
  line << name << ' ' << width << ' ' << height << ' ' << Positive(tag, "data-unit", "100");
  for (const double border : slice) line << ' ' << border;

  fs::create_directories(folder);
  double density = kFinestPixelsPerUnit * Positive(tag, "data-density", "1");
  AtlasPicture picture = Rasterize(svg, density, folder / (name + ".png"));
  for (int level = 0; level < kLevels; ++level, density /= 2, picture = picture.Halved()) {
    const PixelBox box = picture.InkBox();
    picture.Cut(box).WritePng(folder / (name + "." + std::to_string(level) + ".png"));
    const auto across = [&](int x) { return x / (width * density); };
    const auto up = [&](int y) { return 1 - y / (height * density); };
    line << ' ' << density << ' ' << across(box.left) << ' ' << up(box.top + box.height) << ' '
         << across(box.left + box.width) << ' ' << up(box.top);
  }
  if (!(std::ofstream(folder / (name + ".txt")) << line.str() << std::endl))
    throw std::runtime_error("cannot write to " + folder.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: wigglor-atlas SPRITE.svg FOLDER\n";
    return 2;
  }
  try {
    Compile(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
