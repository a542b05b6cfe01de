// Darkens the finished scene by what shadow_mark noted in its alpha.
#include "cover.glsl"
#pragma blend fill_alpha

#ifdef FRAGMENT
void main() { fragColor = vec4(uShadowColor.rgb, 1.0); }
#endif
