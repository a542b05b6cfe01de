// As unlit, from both sides, and seen through by the alpha of its colours: particles, beams, markers.
#pragma blend alpha
#pragma depth test
#pragma cull off
#include "unlit.glsl"
