// The default: a mesh in its own colours times _Color, in the sun.
#include "surface.glsl"

#ifdef VERTEX
void main() {
  Surface surface = readSurface();
  emit(surface.position, litColor(surface));
}
#endif
