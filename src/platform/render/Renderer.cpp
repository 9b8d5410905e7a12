#include "platform/render/Renderer.hpp"

#include "platform/render/Gl.hpp"

namespace gv {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(std::string&) { return std::unique_ptr<Renderer>(new Renderer()); }

void Renderer::SetStaticBoxes(const std::vector<SceneBox>&) {}

void Renderer::DrawFrame(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.55f, 0.7f, 0.9f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace gv
