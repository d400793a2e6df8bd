/*
 * Turns table text into frame records: the text is read under size and depth limits, then the
 * frames are converted in order. One malformed frame rejects the whole description, so a frame's
 * position in the result matches its position in the text.
 */
#include "shell/atlas/AtlasData.hpp"

#include <cmath>
#include <initializer_list>

#include "eng/core/Log.hpp"
#include "eng/io/TableText.hpp"

namespace shell {

namespace {

// Descriptions are a few hundred frames of four small tables each.
constexpr eng::TableTextLimits kDescriptionLimits{.maxBytes = 1u << 20, .maxDepth = 8};

// Reads the named number fields of a sub-table into `out` in order; false when any is missing.
bool readNumbers(const eng::TValue& table, std::initializer_list<const char*> names,
                 std::initializer_list<double*> out) {
  // Names and targets are walked in step, so both lists must have the same length. A failure
  // midway leaves the earlier fields written; the caller has to discard the record.
  if (!table.isTable()) return false;
  auto target = out.begin();
  for (const char* name : names) {
    const eng::TValue& v = table[name];
    if (!v.isNumber() || !std::isfinite(v.number())) return false;
    **target++ = v.number();
  }
  return true;
}

std::optional<AtlasFrame> frameFromTable(const eng::TValue& t) {
  if (!t.isTable() || !t["name"].isString()) return std::nullopt;
  AtlasFrame f;
  f.name = t["name"].str();
  auto& c = f.spriteColorRect;
  auto& uv = f.uvRect;
  auto& s = f.spriteSourceSize;
  if (!readNumbers(t["spriteColorRect"], {"x", "y", "width", "height"},
                   {&c.x, &c.y, &c.width, &c.height}) ||
      !readNumbers(t["uvRect"], {"u0", "v0", "u1", "v1"}, {&uv.u0, &uv.v0, &uv.u1, &uv.v1}) ||
      !readNumbers(t["spriteSourceSize"], {"width", "height"}, {&s.width, &s.height}))
    return std::nullopt;
  // Unlike the numbers, the flags are not checked, so a frame without them is still accepted.
  f.spriteTrimmed = t["spriteTrimmed"].boolean(false);
  f.textureRotated = t["textureRotated"].boolean(false);
  return f;
}

}  // namespace

std::optional<AtlasData> atlasDataFromTable(const eng::TValue& table) {
  const eng::TValue& frames = table["frames"];
  if (!frames.isTable()) return std::nullopt;
  AtlasData data;
  data.texture = table["texture"].str();
  size_t count = frames.length();
  data.frames.reserve(count);
  // Table arrays count from 1: frames[1] becomes data.frames[0], which later takes deck index 1.
  for (size_t i = 1; i <= count; ++i) {
    auto frame = frameFromTable(frames[static_cast<double>(i)]);
    if (!frame) {
      eng::log("atlas description: frame ", i, " is malformed");
      return std::nullopt;
    }
    data.frames.push_back(std::move(*frame));
  }
  return data;
}

std::optional<AtlasData> readAtlasData(std::string_view text) {
  auto table = eng::readTableText(text, kDescriptionLimits);
  if (!table) return std::nullopt;
  return atlasDataFromTable(*table);
}

}  // namespace shell
