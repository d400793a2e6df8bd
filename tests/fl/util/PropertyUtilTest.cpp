/*
 * Checks how a property name and a loosely typed value become a call of a registered setter or
 * getter. Base and Derived each fill a registry, which PropertyUtil searches for the name built
 * from the property; the value is then converted to the parameter types. The log and the changed
 * fields show which setter ran, in what order and with which arguments. The last test covers
 * Params, the ordered container that feeds setProperties.
 */
#include "fl/util/PropertyUtil.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using fl::List;
using fl::Params;
using fl::PropertyRegistry;
namespace PropertyUtil = fl::PropertyUtil;

struct Layer {
  std::string name;
};

class Base : public fl::PropertyObject {
 public:
  static const PropertyRegistry& registry() {
    static const PropertyRegistry r = [] {
      PropertyRegistry reg;
      reg.addSetter("setLoc", &Base::setLoc);
      reg.addSetter("setName", &Base::setName);
      reg.addSetter("setTexture", &Base::setTexture);
      reg.addGetter("getName", &Base::getName);
      return reg;
    }();
    return r;
  }
  // Virtual, so an object handled as a Base still offers the setters of its real class.
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  void setLoc(double x, double y, std::optional<double> z) {
    log.push_back("loc");
    this->x = x;
    this->y = y;
    // z starts at -1, so a 0 afterwards proves that the setter ran without a third argument.
    this->z = z.value_or(0);
  }
  virtual void setName(const std::string& n) {
    log.push_back("name");
    name = n;
  }
  void setTexture(const std::string& t) { log.push_back("texture:" + t); }
  std::string getName() const { return name; }

  std::vector<std::string> log;
  double x = 0, y = 0, z = -1;
  std::string name;
};

class Derived : public Base {
 public:
  static const PropertyRegistry& registry() {
    static const PropertyRegistry r = [] {
      // The parent is passed by address, so it must outlive this registry; the function-local
      // static in Base::registry() does.
      PropertyRegistry reg(&Base::registry());
      // Lookup goes by the registered string, not by the C++ method name. Base::setName is not
      // overridden, so without this entry "abc" would be stored without the exclamation mark.
      reg.addSetter("setName", &Derived::setShout);  // its own setter wins
      reg.addSetter("setSize", &Derived::setSize);
      // Without Whole the list would be spread, and three elements do not fit one parameter.
      reg.addSetter("setIndices", &Derived::setIndices, fl::ListArg::Whole);
      reg.addSetterFunction<Derived>("setLayer", [](Derived& d, const std::any& v) {
        // The cast needs exactly a shared_ptr<Layer> in the value; another type makes any_cast
        // throw.
        d.layer = std::any_cast<std::shared_ptr<Layer>>(v);
      });
      return reg;
    }();
    return r;
  }
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  void setShout(const std::string& n) { name = n + "!"; }
  int setSize(int w, int h) {
    width = w;
    height = h;
    return w * h;
  }
  void setIndices(const List& l) { indices = l.size(); }

  int width = 0, height = 0;
  size_t indices = 0;
  std::shared_ptr<Layer> layer;
};

TEST(PropertyUtil, SetterNamesCapitaliseTheFirstCharacter) {
  EXPECT_EQ(PropertyUtil::getSetterName("textSize"), "setTextSize");
  EXPECT_EQ(PropertyUtil::getSetterName("x"), "setX");
  EXPECT_EQ(PropertyUtil::getGetterName("name"), "getName");
}

TEST(PropertyUtil, ListsAreSpreadUnlessTheSetterTakesThemWhole) {
  Derived d;
  auto layer = std::make_shared<Layer>();
  // Numbers are converted to the parameter type: the ints 10 and 20 reach double parameters, and
  // 300.0 reaches an int.
  PropertyUtil::setProperties(d, Params{{"loc", List{10, 20}},
                                        {"size", List{300.0, 40}},
                                        {"indices", List{1, 2, 3}},
                                        {"layer", layer}});
  EXPECT_DOUBLE_EQ(d.x, 10);
  EXPECT_DOUBLE_EQ(d.y, 20);
  EXPECT_DOUBLE_EQ(d.z, 0);  // a missing optional argument
  EXPECT_EQ(d.width, 300);
  EXPECT_EQ(d.height, 40);
  EXPECT_EQ(d.indices, 3u);
  EXPECT_EQ(d.layer, layer);  // passed whole
}

TEST(PropertyUtil, TextureFirstThenTableOrderAndUnknownKeysIgnored) {
  Base b;
  PropertyUtil::setProperties(
      b,
      Params{{"name", std::string("n")}, {"nope", 1}, {"loc", List{1, 2}}, {"texture", "t.png"}});
  // The texture is given last but set first; the remaining keys keep their order.
  EXPECT_EQ(b.log, (std::vector<std::string>{"texture:t.png", "name", "loc"}));
  // Base has no setSize, which gives an empty result instead of an exception.
  EXPECT_FALSE(PropertyUtil::setProperty(b, "size", List{1, 2}).has_value());
}

TEST(PropertyUtil, OwnSettersWinAndResultsComeBack) {
  Derived d;
  PropertyUtil::setProperty(d, "name", "abc");
  EXPECT_EQ(d.name, "abc!");
  EXPECT_EQ(std::any_cast<std::string>(PropertyUtil::getProperty(d, "name")), "abc!");
  EXPECT_FALSE(PropertyUtil::getProperty(d, "size").has_value());
  std::any area = PropertyUtil::setProperty(d, "size", List{3, 4});
  EXPECT_EQ(std::any_cast<int>(area), 12);
}

TEST(PropertyUtil, WithoutUnpackingAListIsOneArgument) {
  Derived d;
  // The whole list arrives as the first of two int parameters and is refused, while setIndices
  // below accepts it.
  EXPECT_THROW(PropertyUtil::setProperty(d, "size", List{3, 4}, false), fl::ProgrammingError);
  PropertyUtil::setProperty(d, "indices", List{1, 2}, false);
  EXPECT_EQ(d.indices, 2u);
}

TEST(PropertyUtil, AValueOfTheWrongTypeIsAProgrammingError) {
  Derived d;
  EXPECT_THROW(PropertyUtil::setProperty(d, "size", "big"), fl::ProgrammingError);
  // Only z is optional, so a single element leaves y without a value.
  EXPECT_THROW(PropertyUtil::setProperty(d, "loc", List{1}), fl::ProgrammingError);
}

TEST(Params, KeepsInsertionOrderAndReplacesInPlace) {
  Params p{{"a", 1}, {"b", 2}};
  p.set("a", 3);
  p.set("c", 4);
  std::vector<std::string> keys;
  for (const auto& [k, v] : p)
    keys.push_back(k);
  // Replacing a keeps its first place; only the new key c goes to the end.
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(std::any_cast<int>(*p.find("a")), 3);
  EXPECT_TRUE(p.erase("b"));
  EXPECT_FALSE(p.has("b"));
  EXPECT_EQ(p.find("zzz"), nullptr);
}

}  // namespace
