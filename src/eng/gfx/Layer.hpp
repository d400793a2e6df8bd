#pragma once
// A layer holds props and draws them through its viewport and camera. It is a prop itself whose
// transform applies in window pixels with its pivot at the viewport's top-left, so it can be moved,
// scaled, tinted and parent-linked to a scene.
#include <memory>
#include <vector>

#include "eng/gfx/Camera.hpp"
#include "eng/gfx/Prop.hpp"
#include "eng/gfx/Viewport.hpp"

namespace eng {

class Layer : public virtual Prop {
 public:
  static std::shared_ptr<Layer> make() { return std::make_shared<Layer>(); }
  ~Layer() override;

  void setViewport(std::shared_ptr<Viewport> vp) { viewport_ = std::move(vp); }
  const std::shared_ptr<Viewport>& viewport() const { return viewport_; }
  void setCamera(std::shared_ptr<Camera> camera) { camera_ = std::move(camera); }
  const std::shared_ptr<Camera>& camera() const { return camera_; }

  // Puts the prop in this layer, out of any other first; inserting again gives a fresh sequence
  // number (the prop goes on top of its priority).
  void insertProp(const std::shared_ptr<Prop>& prop);
  void removeProp(const std::shared_ptr<Prop>& prop);
  void clear();
  size_t propCount() const { return props_.size(); }
  // Draw order: priority ascending (none counts as 0), ties by insertion (later on top).
  std::vector<std::shared_ptr<Prop>> sortedProps() const;
  // Visits the props in draw order, which `visit` must not change (no insertions or removals).
  template <class Visit>
  void forEachInDrawOrder(Visit visit) const {
    for (size_t i : drawOrder())
      visit(props_[i].prop);
  }
  // The topmost visible prop containing the world point, or null.
  std::shared_ptr<Prop> propForPoint(double x, double y) const;
  // Every visible prop containing the world point, topmost first.
  std::vector<std::shared_ptr<Prop>> propListForPoint(double x, double y) const;

  // World → window pixels through camera, viewport and the layer's own world transform.
  Affine worldToWndTransform() const;
  Vec2 worldToWnd(double x, double y) const;
  // None when the chain is not invertible (a layer scaled to 0).
  std::optional<Vec2> wndToWorld(double x, double y) const;
  // The viewport rectangle in window pixels (the box around it when rotated).
  Rect clipRect() const;

  // The viewport's pixel rectangle, (0, 0) to (w, h).
  std::optional<Rect> getBounds() const override;
  void drawContent(const Color&, DrawSink&) const override {}

 private:
  struct Entry {
    std::shared_ptr<Prop> prop;
    uint64_t seq;
  };
  std::shared_ptr<Viewport> viewport_ = Viewport::make(0, 0);
  std::shared_ptr<Camera> camera_;
  // Indices into props_ in draw order, kept from frame to frame: sorted again only once props came
  // or went or one of them changed its priority.
  const std::vector<size_t>& drawOrder() const;
  friend class Prop;  // a prop's new priority unsorts the order

  std::vector<Entry> props_;
  uint64_t nextSeq_ = 1;
  mutable std::vector<size_t> order_;
  mutable bool orderStale_ = true;
  mutable bool orderUnsorted_ = true;
};

}  // namespace eng
