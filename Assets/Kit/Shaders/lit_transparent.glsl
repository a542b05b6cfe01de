// As lit, and seen through by the alpha of its colours.
#pragma blend alpha
#pragma depth test
#include "lit.glsl"
