#pragma once
// The framework fixture with the colour shader's two stage files under the resource folder.
#include <fstream>

#include "fl/FlFixture.hpp"

namespace vantor::testing {

inline const char* kVertexStage = "attribute vec4 position;\n";
inline const char* kFragmentStage = "uniform vec4 ucolor;\n";

class FlxFixture : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    vantor::testing::FlFixture::SetUp();
    writeText("fl/shader/shader_simple.vsh", kVertexStage);
    writeText("fl/shader/shader_simple.fsh", kFragmentStage);
  }

  void writeText(const std::string& name, const std::string& text) {
    auto path = tempDir() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

}  // namespace vantor::testing
