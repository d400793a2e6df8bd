#include <gtest/gtest.h>

#include <map>
#include <string>

#include "flx/particles/PexReader.hpp"
#include "flx/particles/XmlElements.hpp"

namespace {

// The seed files of the fuzz corpus, as they stand there.
const std::map<std::string, std::string> kSeeds = {
    {"spark.pex", R"(<?xml version="1.0"?>
<!-- A short burst of sparks. -->
<particleEmitterConfig>
  <texture name="images/spark.png"/>
  <sourcePosition x="0.00" y="0.00"/>
  <sourcePositionVariance x="20.00" y="5.00"/>
  <speed value="120.00"/>
  <speedVariance value="30.00"/>
  <particleLifeSpan value="0.8000"/>
  <particleLifespanVariance value="0.2000"/>
  <angle value="90.00"/>
  <angleVariance value="25.00"/>
  <gravity x="0.00" y="-200.00"/>
  <startColor red="1.00" green="0.80" blue="0.20" alpha="1.00"/>
  <startColorVariance red="0.00" green="0.10" blue="0.10" alpha="0.00"/>
  <finishColor red="1.00" green="0.20" blue="0.00" alpha="0.00"/>
  <finishColorVariance red="0.00" green="0.00" blue="0.00" alpha="0.00"/>
  <maxParticles value="120"/>
  <startParticleSize value="24.00"/>
  <startParticleSizeVariance value="6.00"/>
  <finishParticleSize value="4.00"/>
  <FinishParticleSizeVariance value="2.00"/>
  <duration value="2.00"/>
  <emitterType value="0"/>
  <blendFuncSource value="770"/>
  <blendFuncDestination value="1"/>
  <rotationStart value="0.00"/>
  <rotationEnd value="180.00"/>
</particleEmitterConfig>
)"},
    {"endless.pex", R"(<particleEmitterConfig>
  <texture name="smoke.png"/>
  <maxParticles value="40"/>
  <particleLifeSpan value="2"/>
  <duration value="-1"/>
</particleEmitterConfig>
)"},
    {"entities.pex",
     "<particleEmitterConfig><texture name=\"a&amp;b.png\"/><maxParticles value=\"1\"/>"
     "<particleLifeSpan value=\"1\"/><x><y><z/></y></x><![CDATA[<>]]>&#x41;"
     "</particleEmitterConfig>"},
    {"doctype.pex", "<!DOCTYPE x [<!ENTITY a \"aaaa\">]><particleEmitterConfig/>"},
};

std::string seed(const std::string& name) {
  return kSeeds.at(name);
}

// A minimal description with one extra element line.
std::string withLine(const std::string& line, const std::string& texture = "t.png") {
  return "<particleEmitterConfig><texture name=\"" + texture +
         "\"/><maxParticles value=\"100\"/><particleLifeSpan value=\"2\"/>" + line +
         "</particleEmitterConfig>";
}

TEST(FlxPexReader, ReadsTheFieldsTheSystemUses) {
  auto r = fl::readPex(seed("spark.pex"));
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
  EXPECT_DOUBLE_EQ(d.frequency, 0.05);
  EXPECT_DOUBLE_EQ(d.emitterRect.width(), 0);
  EXPECT_EQ(d.startColor, (eng::Color{1, 1, 1, 1}));

  auto entities = fl::readPex(seed("entities.pex"));
  ASSERT_TRUE(entities.description) << entities.error;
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
    auto r = fl::readPex(text);
    EXPECT_FALSE(r.description) << name;
    EXPECT_FALSE(r.error.empty()) << name;
  }
}

// Properly closed elements `levels` deep, counting the root, in an otherwise valid file.
std::string nestedLevels(int levels) {
  std::string open, close;
  for (int i = 2; i <= levels; ++i) {
    open += "<a>";
    close += "</a>";
  }
  return withLine(open + close);
}

TEST(FlxPexReader, RefusesNestingAndSizeBeyondTheLimits) {
  auto atTheLimit = fl::readPex(nestedLevels(fl::xml::kMaxDepth));
  EXPECT_TRUE(atTheLimit.description) << atTheLimit.error;
  auto deeper = fl::readPex(nestedLevels(fl::xml::kMaxDepth + 1));
  EXPECT_FALSE(deeper.description);
  EXPECT_TRUE(deeper.error.starts_with("elements nested too deep")) << deeper.error;
  auto large = fl::readPex(withLine(std::string(2 << 20, ' ')));
  EXPECT_FALSE(large.description);
  EXPECT_TRUE(large.error.starts_with("file too large")) << large.error;
}

}  // namespace
