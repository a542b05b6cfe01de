// Pass 0 blurs along _offsets; pass 1 takes the silhouette out of its blur; pass 2 adds that band to the picture.
#include "cover.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _BlurTex;
uniform vec2 _offsets;
uniform float _OutlineStrength;

vec4 pairAt(float distance) {
  vec2 offset = _offsets * distance / uTargetSize;
  return texture(_MainTex, vUv - offset) + texture(_MainTex, vUv + offset);
}

void main() {
  vec4 here = texture(_MainTex, vUv);
#if PASS == 0
  fragColor = here * 0.4 + pairAt(1.0) * 0.2 + pairAt(2.0) * 0.1;
#elif PASS == 1
  fragColor = max(texture(_BlurTex, vUv) - here, 0.0);
#else
  fragColor = vec4(here.rgb + texture(_BlurTex, vUv).rgb * _OutlineStrength, here.a);
#endif
}
#endif
