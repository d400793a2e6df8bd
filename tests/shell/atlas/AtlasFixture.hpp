#pragma once
// A fresh engine, display, device profile, framework context, atlas registry and catalogue per
// test, with the fixture's temporary folder as the resource folder to write atlas files into.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GfxFixture.hpp"

namespace vantor::testing {

class AtlasFixture : public vantor::testing::GfxFixture {
 protected:
  void SetUp() override;
  // Simulates a device and runs the profile.
  void boot(const std::string& os, int w, int h);
  // Writes a file under the resource folder (folders made as needed).
  void writeResource(const std::string& relative, const std::string& text);
  // A plain opaque PNG of that size under the resource folder.
  void writeImage(const std::string& relative, int w, int h);
};

// A description of the given frame rows, in the shipped files' form.
std::string atlasText(const std::string& frames);
// One frame row: name, colour rect, uv rect, source size, rotated.
std::string frameRow(const std::string& name, double x, double y, double w, double h, double u0,
                     double v0, double u1, double v1, double sw, double sh, bool rotated = false);

}  // namespace vantor::testing
