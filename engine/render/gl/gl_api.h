#pragma once
// The OpenGL functions the renderer calls. Natively epoxy finds them in the driver (GL 3.3 core or
// GL ES 3.0, whichever context the window got); the web build calls WebGL2 through emscripten's
// GL ES 3.0 headers.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
