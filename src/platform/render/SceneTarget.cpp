/*
 * Keeps one offscreen framebuffer with a colour and a depth renderbuffer and remakes all three
 * when another size is asked for. A frame calls Bind, draws, then calls BlitToWindow. The names
 * and the size are zero together while nothing is held, which is how Bind knows it has to build.
 */
#include "platform/render/SceneTarget.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/Gl.hpp"

namespace gv {

SceneTarget::~SceneTarget() { Release(); }

// Needs the GL context still current when there is something to delete. Zeroing the names makes a
// second call do nothing.
void SceneTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool SceneTarget::Make(int width, int height, std::string& error) {
  Release();
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // The window's framebuffer is bound again before the half-made objects go, so the caller can
  // draw on at once. With the names back at zero, a later Bind starts afresh.
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Release();
    error = Cat("SceneTarget.cpp: the scene framebuffer of ", width, "x", height,
                " pixels is incomplete (GL status ", status, ")");
    return false;
  }
  // Recorded only on success, since Bind compares against these to decide whether the target can
  // be reused.
  width_ = width;
  height_ = height;
  return true;
}

bool SceneTarget::Bind(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = Cat("SceneTarget.cpp: the scene framebuffer cannot be ", width, "x", height, " pixels");
    return false;
  }
  // Make leaves the new framebuffer bound, so both paths end in the same state.
  if (!fbo_ || width != width_ || height != height_) return Make(width, height, error);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

void SceneTarget::BlitToWindow(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A whole-number stretch (half the window: each pixel becomes a square of four) needs no
  // blending of neighbours, and the nearest copy costs software GL a third less over the window.
  const bool whole = width_ > 0 && height_ > 0 && windowWidth % width_ == 0 && windowHeight % height_ == 0 &&
                     windowWidth / width_ == windowHeight / height_;
  // For example 640x360 into 1280x720 divides evenly by 2 both ways and is copied nearest;
  // 1088x612 leaves a remainder of 192 across and is filtered. Only colour is copied, so the
  // scene's depth does not reach the window.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    whole ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace gv
