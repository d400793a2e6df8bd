/*
 * Checks that particles built from a description file, or from a bare image path, start, run and
 * stop as they should over engine steps of a sixtieth of a second. Descriptions are written to
 * disk first and then loaded with fromPex. After that, startParticle and stopParticle switch the
 * emitter, and the timer runs beside it only when the description gives a finite duration.
 */
#include <gtest/gtest.h>

#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/FlxFixture.hpp"
#include "flx/display/Particles.hpp"

namespace {

class ParticlesTest : public vantor::testing::FlxFixture {
 protected:
  // A description of 30 particles living 0.5 s (60 a second: one per step).
  std::string writePex(const std::string& name, double duration,
                       const std::string& texture = "spark.png") {
    // The duration goes in as std::to_string prints it, so 2 becomes 2.000000 and -1 becomes
    // -1.000000. The name is returned so that the call can sit inside fromPex.
    writeText(name, "<particleEmitterConfig><texture name=\"" + texture +
                        "\"/><maxParticles value=\"30\"/><particleLifeSpan value=\"0.5\"/>"
                        "<startParticleSize value=\"8\"/><speed value=\"60\"/>"
                        "<blendFuncSource value=\"1\"/><blendFuncDestination value=\"1\"/>"
                        "<duration value=\"" +
                        std::to_string(duration) + "\"/></particleEmitterConfig>");
    return name;
  }
};

TEST_F(ParticlesTest, ADescriptionWithADurationStopsItsEmitterAfterIt) {
  boot();
  writePng("spark.png", 8, 8, {255, 200, 0, 255});
  auto particles = fl::Particles::fromPex(writePex("fx/burst.pex", 2));
  EXPECT_EQ(particles->system()->maxParticles(), 30);
  EXPECT_EQ(particles->getTexture()->width(), 8);
  EXPECT_EQ(particles->blendMode(), eng::BlendMode::additive());
  EXPECT_FALSE(particles->emitter()->isActive());  // built stopped
  EXPECT_FALSE(particles->system()->isRunning());

  auto layer = fl::make<fl::Layer>();
  display().setRenderList({layer});
  particles->setLayer(layer);
  particles->start();
  particles->startParticle();
  EXPECT_TRUE(particles->timer()->isActive());
  // Sixty steps are one second, twice the 0.5 s life, so births and deaths balance near 30. The
  // lower bound leaves room for the start-up, and maxParticles sets the upper one.
  engine().step(60);
  EXPECT_GT(particles->system()->liveCount(), 20);
  EXPECT_LE(particles->system()->liveCount(), 30);
  auto draws = recordFrame().drawsOf(particles.get());
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws[0]->texture, particles->getTexture());

  // These steps end at 119, just short of the 2 s duration; the single step after them is number
  // 120 and reaches it.
  engine().step(59);
  EXPECT_TRUE(particles->emitter()->isActive());
  engine().step(1);
  EXPECT_FALSE(particles->emitter()->isActive());
  engine().step(40);
  EXPECT_EQ(particles->system()->liveCount(), 0);  // the last ones lived out their half second
}

TEST_F(ParticlesTest, AnEndlessDescriptionLeavesTheTimerAlone) {
  writePng("spark.png", 4, 4);
  auto particles = fl::Particles::fromPex(writePex("endless.pex", -1));
  particles->startParticle();
  EXPECT_TRUE(particles->emitter()->isActive());
  EXPECT_FALSE(particles->timer()->isActive());
  // Ten seconds pass without an end, because a duration of -1 sets no timer; here it takes
  // stopParticle to end the emission.
  engine().step(600);
  EXPECT_TRUE(particles->emitter()->isActive());
  particles->stopParticle();
  EXPECT_FALSE(particles->emitter()->isActive());
  EXPECT_FALSE(particles->timer()->isActive());
}

TEST_F(ParticlesTest, MissingOrRefusedFilesFail) {
  // Turns the outcome of a call into text, so the same comparison serves calls that must throw and
  // the one that must not.
  auto message = [](auto f) {
    try {
      f();
    } catch (const fl::ProgrammingError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([] { fl::Particles::fromPex("none.pex"); }), "File not found error!");
  // A missing image is no programming error: the particles draw nothing.
  writePex("lost.pex", 1, "lost.png");
  EXPECT_EQ(message([] { fl::Particles::fromPex("lost.pex"); }), "no error");
  // The root element is left unclosed, so this is not well-formed XML.
  writeText("bad.pex", "<particleEmitterConfig>");
  EXPECT_NE(message([] { fl::Particles::fromPex("bad.pex"); }).find("particle file refused"),
            std::string::npos);
}

TEST_F(ParticlesTest, APlainPathIsTheTexture) {
  writePng("dot.png", 2, 2);
  auto particles = fl::Particles::create("dot.png");
  EXPECT_EQ(particles->getTexture()->width(), 2);
  EXPECT_FALSE(particles->plugin());
  particles->startParticle();  // nothing to emit without a description
  EXPECT_FALSE(particles->emitter());
}

}  // namespace
