// A mesh in the one colour _OutlineCol, for outline.glsl.
#pragma depth off
#include "surface.glsl"

#ifdef VERTEX
uniform vec4 _OutlineCol;

void main() { emit(readSurface().position, _OutlineCol); }
#endif
