/*
 * Checks that the shader manager builds a shader from its stage files on first request, keeps it
 * for later ones, and reports names or files it cannot find. The fixture supplies small stage
 * files in a temporary folder, and the last test reads the generated assets instead. With
 * programmable graphics turned off, no shader is made and meshes go without.
 */
#include <gtest/gtest.h>

#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/ResourceManager.hpp"
#include "flx/FlxFixture.hpp"
#include "flx/display/Mesh.hpp"
#include "flx/manager/ShaderManager.hpp"

namespace {

class ShaderManagerTest : public vantor::testing::FlxFixture {};

TEST_F(ShaderManagerTest, BuildsTheColourShaderOnceFromItsStageFiles) {
  auto& manager = fl::shaderManager();
  auto shader = manager.getShader(fl::BASIC_COLOR_SHADER);
  ASSERT_TRUE(shader);
  EXPECT_EQ(shader->vertexSource, vantor::testing::kVertexStage);
  EXPECT_EQ(shader->fragmentSource, vantor::testing::kFragmentStage);
  ASSERT_EQ(shader->uniforms.size(), 2u);
  EXPECT_EQ(shader->uniforms[0].name, "transform");
  // The binding tells which engine value feeds the uniform: the transform matrix here, the pen
  // colour for the second one.
  EXPECT_EQ(shader->uniforms[0].binding, fl::UniformBinding::WorldViewProjection);
  EXPECT_EQ(shader->uniforms[1].name, "ucolor");
  EXPECT_EQ(shader->uniforms[1].binding, fl::UniformBinding::PenColor);
  ASSERT_EQ(shader->attributes.size(), 2u);
  EXPECT_EQ(shader->attributes[0].name, "position");
  EXPECT_EQ(shader->attributes[1].position, 2);
  // The second request must return the same object, not an equal copy.
  EXPECT_EQ(manager.getShader(fl::BASIC_COLOR_SHADER), shader);
  EXPECT_EQ(manager.shaders().size(), 1u);
}

TEST_F(ShaderManagerTest, UnknownNamesAndMissingFilesFail) {
  EXPECT_THROW(fl::shaderManager().getShader("toon"), fl::ProgrammingError);
  // Removes the fragment stage before the first request; once built, the shader would come from
  // the manager and the file would not be read.
  std::filesystem::remove(tempDir() / "fl/shader/shader_simple.fsh");
  try {
    fl::shaderManager().getShader(fl::BASIC_COLOR_SHADER);
    FAIL();
  } catch (const fl::ProgrammingError& e) {
    EXPECT_STREQ(e.what(), "File not found error!");
  }
  // Neither failure leaves a half-built entry behind.
  EXPECT_TRUE(fl::shaderManager().shaders().empty());
}

TEST_F(ShaderManagerTest, WithoutProgrammableGraphicsNothingIsBuiltAndMeshesDrawWithout) {
  fl::shaderManager().setProgrammable(false);
  EXPECT_FALSE(fl::shaderManager().getShader(fl::BASIC_COLOR_SHADER));
  EXPECT_TRUE(fl::shaderManager().shaders().empty());
  // The rectangle keeps its four corner vertices, so only the shader is absent.
  auto rect = fl::Mesh::newRect(0, 0, 4, 4);
  EXPECT_FALSE(rect->meshDeck()->shader());
  EXPECT_EQ(rect->meshDeck()->vertices().size(), 4u);
}

// The build writes the stage files into the asset folder the games load from.
TEST_F(ShaderManagerTest, TheGeneratedAssetsHoldTheStageFiles) {
  const char* assets = std::getenv("VANTOR_ASSET_DIR");
  if (!assets) GTEST_SKIP() << "VANTOR_ASSET_DIR is not set";
  engine().env().resourceDir = assets;
  auto shader = fl::shaderManager().getShader(fl::BASIC_COLOR_SHADER);
  ASSERT_TRUE(shader);
  // Looks for names and not whole sources: these are the attribute and uniform names the shader is
  // expected to use.
  for (const char* input : {"position", "color"})
    EXPECT_NE(shader->vertexSource.find(input), std::string::npos) << input;
  EXPECT_NE(shader->vertexSource.find("transform"), std::string::npos);
  EXPECT_NE(shader->fragmentSource.find("ucolor"), std::string::npos);
}

}  // namespace
