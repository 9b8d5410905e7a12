#pragma once

#include <string>

namespace gv {

// An offscreen framebuffer (colour + depth renderbuffers) the 3D scene is drawn into at a
// fraction of the window's size, then stretched onto the window with linear filtering. The
// caller owns the GL context; the GL objects are made and resized on first use.
class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds the framebuffer at width x height pixels (re-made when the size changed). False, with
  // the reason in `error`, when the driver refuses it: the caller then draws into the window.
  bool Bind(int width, int height, std::string& error);
  // Stretches the colour onto the default framebuffer of windowWidth x windowHeight pixels and
  // leaves the default framebuffer bound for drawing and reading.
  void BlitToWindow(int windowWidth, int windowHeight) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  bool Make(int width, int height, std::string& error);
  void Release();

  unsigned fbo_ = 0, color_ = 0, depth_ = 0;  // GL names
  int width_ = 0, height_ = 0;                 // pixels
};

}  // namespace gv
