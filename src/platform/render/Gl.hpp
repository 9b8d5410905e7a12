#pragma once

// OpenGL 3.3 core for the render code. Linux's libGL exports every core function, so the
// prototypes are used directly instead of a loader.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
