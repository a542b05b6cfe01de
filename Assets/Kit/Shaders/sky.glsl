// A gradient wherever nothing solid was drawn.
#include "cover.glsl"
#pragma depth test

#ifdef FRAGMENT
uniform vec4 _Top;
uniform vec4 _Bottom;

void main() { fragColor = mix(_Bottom, _Top, vUv.y); }
#endif
