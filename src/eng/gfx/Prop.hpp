#pragma once
// A drawable scene-graph node: location, pivot, scale, rotation, colour, visibility, priority,
// deck and index, blend mode and scissor. A parent link carries transform and colour.
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "eng/core/Ease.hpp"
#include "eng/core/EaseAction.hpp"
#include "eng/gfx/Attr.hpp"
#include "eng/gfx/BlendMode.hpp"
#include "eng/gfx/Color.hpp"
#include "eng/gfx/Deck.hpp"
#include "eng/gfx/Geometry.hpp"
#include "eng/gfx/ScissorRect.hpp"

namespace eng {

class Layer;

class Prop : public std::enable_shared_from_this<Prop> {
 public:
  static std::shared_ptr<Prop> make() { return std::make_shared<Prop>(); }
  Prop() = default;
  virtual ~Prop() = default;
  Prop(const Prop&) = delete;
  Prop& operator=(const Prop&) = delete;

  void setLoc(double x, double y) { loc_.x = x, loc_.y = y; }
  void setLoc(double x, double y, double z) { loc_ = {x, y, z}; }
  const Vec3& loc() const { return loc_; }
  void setPivot(double x, double y) { pivot_ = {x, y}; }
  const Vec2& pivot() const { return pivot_; }
  void setScl(double x, double y) { scl_.x = x, scl_.y = y; }
  void setScl(double x, double y, double z) { scl_ = {x, y, z}; }
  const Vec3& scl() const { return scl_; }
  // Degrees; only z is drawn.
  void setRot(double z) { rot_.z = z; }
  void setRot(double x, double y, double z) { rot_ = {x, y, z}; }
  const Vec3& rot() const { return rot_; }
  void setColor(double r, double g, double b, double a = 1) { color_ = {r, g, b, a}; }
  void setColor(const Color& c) { color_ = c; }
  const Color& color() const { return color_; }
  void setVisible(bool v) { visible_ = v; }
  bool visible() const { return visible_; }
  // A change tells the prop's layer, whose draw order then sorts again.
  void setPriority(std::optional<int> p);
  const std::optional<int>& priority() const { return priority_; }

  void setDeck(std::shared_ptr<Deck> deck) { deck_ = std::move(deck); }
  const std::shared_ptr<Deck>& deck() const { return deck_; }
  // 1-based entry of the deck (fractional values from eases are kept; the entry is the floor).
  void setIndex(int index) { index_ = index; }
  int index() const;
  void setBlendMode(BlendMode mode) { blend_ = mode; }
  const BlendMode& blendMode() const { return blend_; }
  void setScissorRect(std::shared_ptr<ScissorRect> rect) { scissor_ = std::move(rect); }
  const std::shared_ptr<ScissorRect>& scissorRect() const { return scissor_; }

  // Links transform and colour to `parent` (none unlinks). A link that would close a cycle is
  // refused: returns false and keeps the former parent.
  bool setParent(const std::shared_ptr<Prop>& parent);
  std::shared_ptr<Prop> parent() const { return parent_.lock(); }

  // T(loc) · Rz · S(scale) · T(−pivot).
  Affine localTransform() const;
  // parentWorld × local.
  Affine worldTransform() const;
  // parentWorldColour × colour (unclamped).
  Color worldColor() const;
  Vec3 getWorldLoc() const;
  Vec2 modelToWorld(double x, double y) const;
  // None when the world transform is not invertible.
  std::optional<Vec2> worldToModel(double x, double y) const;

  // The deck's rectangle at the current index, or the override; none without either.
  virtual std::optional<Rect> getBounds() const;
  void setBoundsOverride(std::optional<Rect> bounds) { boundsOverride_ = bounds; }
  // Whether the world point lies within the bounds (edges included); a collapsed transform
  // never hits.
  bool inside(double x, double y) const;

  // Draws the prop's content in model coordinates with its drawn colour.
  virtual void drawContent(const Color& color, DrawSink& sink) const;

  double getAttr(Attr attr) const;
  void setAttr(Attr attr, double value);

  // Timed changes, started under the current root. A move adds eased increments of `delta`; a
  // seek goes to its target from wherever the value is at its first update.
  using AttrValues = std::initializer_list<std::pair<Attr, double>>;
  std::shared_ptr<EaseAction> moveAttrs(AttrValues deltas, double seconds,
                                        Ease ease = Ease::Smooth);
  std::shared_ptr<EaseAction> seekAttrs(AttrValues targets, double seconds,
                                        Ease ease = Ease::Smooth);
  std::shared_ptr<EaseAction> moveAttr(Attr a, double delta, double seconds, Ease e = Ease::Smooth);
  std::shared_ptr<EaseAction> seekAttr(Attr a, double target, double seconds,
                                       Ease e = Ease::Smooth);
  std::shared_ptr<EaseAction> moveLoc(double dx, double dy, double seconds, Ease e = Ease::Smooth);
  std::shared_ptr<EaseAction> seekLoc(double x, double y, double seconds, Ease e = Ease::Smooth);
  std::shared_ptr<EaseAction> moveScl(double dx, double dy, double seconds, Ease e = Ease::Smooth);
  std::shared_ptr<EaseAction> seekScl(double x, double y, double seconds, Ease e = Ease::Smooth);
  std::shared_ptr<EaseAction> moveRot(double deg, double seconds, Ease e = Ease::Smooth);
  std::shared_ptr<EaseAction> seekRot(double deg, double seconds, Ease e = Ease::Smooth);
  std::shared_ptr<EaseAction> moveColor(const Color& delta, double seconds, Ease e = Ease::Smooth);
  std::shared_ptr<EaseAction> seekColor(const Color& target, double seconds, Ease e = Ease::Smooth);

  // The layer the prop is in, if any.
  std::shared_ptr<Layer> layer() const { return layer_.lock(); }

 private:
  friend class Layer;
  std::shared_ptr<EaseAction> tween(AttrValues values, bool seek, double seconds, Ease ease);

  Vec3 loc_;
  Vec2 pivot_;
  Vec3 scl_{1, 1, 1};
  Vec3 rot_;
  Color color_;
  bool visible_ = true;
  std::optional<int> priority_;
  std::shared_ptr<Deck> deck_;
  double index_ = 1;
  BlendMode blend_ = BlendMode::normal();
  std::shared_ptr<ScissorRect> scissor_;
  std::optional<Rect> boundsOverride_;
  std::weak_ptr<Prop> parent_;
  std::weak_ptr<Layer> layer_;
  uint64_t layerSeq_ = 0;
};

}  // namespace eng
