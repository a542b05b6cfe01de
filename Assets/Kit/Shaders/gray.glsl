// The pressed look of a model: lit, dimmed, and with most of its colour gone.
#include "surface.glsl"

#ifdef VERTEX
void main() {
  Surface surface = readSurface();
  vec4 color = litColor(surface);
  float brightness = dot(color.rgb, vec3(0.3, 0.55, 0.15));
  emit(surface.position, vec4(mix(color.rgb, vec3(brightness), 0.65) * 0.8, color.a));
}
#endif
