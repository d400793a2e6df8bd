/*
 * Checks how a particle description in XML becomes a filled structure or a refusal with an error
 * text. Good files come from the fuzz corpus and are compared field by field, including values the
 * reader derives, such as emission and frequency. Bad files are mostly built in place by wrapping
 * one faulty line in an otherwise valid description. The last test builds input on both sides of
 * the depth limit and input beyond the size limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "eng/io/Files.hpp"
#include "flx/particles/PexReader.hpp"
#include "flx/particles/XmlElements.hpp"

namespace {

// A seed file of the fuzz corpus, read where the fuzzer reads it.
std::string seed(const std::string& name) {
  const std::string path = std::string(VANTOR_PEX_CORPUS_DIR) + "/" + name;
  auto text = eng::readFile(path);
  // ADD_FAILURE marks the test as failed but lets it run on. This matters in the refusal test,
  // where a missing seed could otherwise pass for a file that was rightly refused.
  if (!text) ADD_FAILURE() << "no seed file " << path;
  return text.value_or("");
}

// A minimal description with one extra element line.
std::string withLine(const std::string& line, const std::string& texture = "t.png") {
  // The extra line follows the required elements, so a case that names maxParticles or
  // particleLifeSpan again puts a second element of that name in the file.
  return "<particleEmitterConfig><texture name=\"" + texture +
         "\"/><maxParticles value=\"100\"/><particleLifeSpan value=\"2\"/>" + line +
         "</particleEmitterConfig>";
}

TEST(FlxPexReader, ReadsTheFieldsTheSystemUses) {
  auto r = fl::readPex(seed("spark.pex"));
  // A fatal assertion, because the next line dereferences the description.
  ASSERT_TRUE(r.description) << r.error;
  const auto& d = *r.description;
  EXPECT_EQ(d.textureName, "images/spark.png");
  EXPECT_EQ(d.maxParticles, 120);
  EXPECT_GT(d.particleDataSize, 0);
  EXPECT_EQ(d.blendMode, eng::BlendMode::alphaAdditive());
  EXPECT_DOUBLE_EQ(d.lifespan, 0.8);
  EXPECT_DOUBLE_EQ(d.lifespanVariance, 0.2);
  // 120 particles over 0.8 s: 150 a second, three per step.
  EXPECT_EQ(d.emission, 3);
  // Frequency is the time between emissions: 3 particles at 150 a second makes 0.02 s.
  EXPECT_DOUBLE_EQ(d.frequency, 3 / 150.0);
  EXPECT_DOUBLE_EQ(d.emitterRect.xMin, -20);
  EXPECT_DOUBLE_EQ(d.emitterRect.yMax, 5);
  EXPECT_DOUBLE_EQ(d.duration, 2);
  EXPECT_DOUBLE_EQ(d.gravity.y, 200);  // y turned down the screen
  EXPECT_DOUBLE_EQ(d.startColor.g, 0.8);
  EXPECT_DOUBLE_EQ(d.finishColor.a, 0);
  EXPECT_DOUBLE_EQ(d.finishSizeVariance, 2);
  EXPECT_DOUBLE_EQ(d.rotationEnd, 180);
}

TEST(FlxPexReader, DefaultsForWhatAMinimalFileLeavesOut) {
  auto r = fl::readPex(seed("endless.pex"));
  ASSERT_TRUE(r.description) << r.error;
  const auto& d = *r.description;
  EXPECT_DOUBLE_EQ(d.duration, -1);
  EXPECT_EQ(d.blendMode, eng::BlendMode::normal());
  EXPECT_EQ(d.emission, 1);  // 20 a second
  // At 20 particles a second and one per emission, the interval is 1 / 20 = 0.05 s.
  EXPECT_DOUBLE_EQ(d.frequency, 0.05);
  EXPECT_DOUBLE_EQ(d.emitterRect.width(), 0);
  EXPECT_EQ(d.startColor, (eng::Color{1, 1, 1, 1}));

  auto entities = fl::readPex(seed("entities.pex"));
  ASSERT_TRUE(entities.description) << entities.error;
  // In well-formed XML an attribute can hold an ampersand only as a reference, so the bare one
  // here shows that the reader decodes it.
  EXPECT_EQ(entities.description->textureName, "a&b.png");
}

TEST(FlxPexReader, RefusesMalformedAndOutOfBoundsFiles) {
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not XML", "maxParticles=5"},
      {"document type", seed("doctype.pex")},
      {"other root", "<emitter/>"},
      {"unclosed", "<particleEmitterConfig><texture name=\"t.png\"/>"},
      {"mismatched", withLine("<a></b>")},
      {"text after root", withLine("") + "<more/>"},
      {"unknown entity", withLine("<a v=\"&bogus;\"/>")},
      {"repeated attribute", withLine("<a v=\"1\" v=\"2\"/>")},
      {"no texture", "<particleEmitterConfig><maxParticles value=\"5\"/></particleEmitterConfig>"},
      {"no lifespan",
       "<particleEmitterConfig><texture name=\"t.png\"/><maxParticles value=\"5\"/>"
       "</particleEmitterConfig>"},
      {"absolute texture", withLine("", "/etc/passwd")},
      {"texture up the tree", withLine("", "../../secret.png")},
      {"texture with a drive", withLine("", "C:\\t.png")},
      {"too many particles", withLine("<maxParticles value=\"1e9\"/>")},
      {"no particles", withLine("<maxParticles value=\"0\"/>")},
      {"number text", withLine("<speed value=\"fast\"/>")},
      {"infinite", withLine("<speed value=\"1e999\"/>")},
      {"colour out of range", withLine("<startColor red=\"2\"/>")},
      {"blend factor", withLine("<blendFuncSource value=\"12345\"/>")},
      {"never alive", withLine("<particleLifeSpan value=\"0\"/>")},
      {"deep", withLine(std::string(40, '<') + "")},
  };
  for (const auto& [name, text] : cases) {
    // A refusal has two parts: no description, and an error text that is not empty. The row's name
    // goes into the failure message, since the loop alone would not tell which text got through.
    auto r = fl::readPex(text);
    EXPECT_FALSE(r.description) << name;
    EXPECT_FALSE(r.error.empty()) << name;
  }
}

// Properly closed elements `levels` deep, counting the root, in an otherwise valid file.
std::string nestedLevels(int levels) {
  std::string open, close;
  // Counting starts at 2 because the root is level 1: for levels = 3 the loop adds two pairs,
  // giving <a><a></a></a> inside the root.
  for (int i = 2; i <= levels; ++i) {
    open += "<a>";
    close += "</a>";
  }
  return withLine(open + close);
}

TEST(FlxPexReader, RefusesNestingAndSizeBeyondTheLimits) {
  // The limit itself is still accepted and one level more is refused, so an off-by-one in the
  // depth count fails one of the two checks.
  auto atTheLimit = fl::readPex(nestedLevels(fl::xml::kMaxDepth));
  EXPECT_TRUE(atTheLimit.description) << atTheLimit.error;
  auto deeper = fl::readPex(nestedLevels(fl::xml::kMaxDepth + 1));
  EXPECT_FALSE(deeper.description);
  // The start of the message is checked too, so that a refusal for some other reason does not
  // count.
  EXPECT_TRUE(deeper.error.starts_with("elements nested too deep")) << deeper.error;
  // 2 << 20 is 2,097,152 spaces. Blank text between elements is valid XML, which leaves the size
  // as the reason for refusal.
  auto large = fl::readPex(withLine(std::string(2 << 20, ' ')));
  EXPECT_FALSE(large.description);
  EXPECT_TRUE(large.error.starts_with("file too large")) << large.error;
}

}  // namespace
