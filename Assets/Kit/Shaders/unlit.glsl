// A mesh in its own colours times _Color, whatever the light.
#include "surface.glsl"

#ifdef VERTEX
void main() {
  Surface surface = readSurface();
  emit(surface.position, surface.color);
}
#endif
