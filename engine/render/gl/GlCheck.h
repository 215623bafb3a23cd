#pragma once

namespace engine {

// Logs every pending OpenGL error as an error line naming where it was noticed, so a failing
// call is found by pass; compiled out of release builds (NDEBUG), where glGetError would stall.
#ifndef NDEBUG
void GlCheck(const char* where);
#else
inline void GlCheck(const char* /*where*/) {
}
#endif

}  // namespace engine
