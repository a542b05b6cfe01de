// An amount that pops up, rises and fades within a second of the time in aUv3. Every corner of a glyph stands on
// the text's anchor; aUv2 says how far from it, in metres across the view.
#pragma blend premultiplied
#pragma depth off
#pragma cull off

VARYING vec2 vUv;
VARYING float vAlpha;

#ifdef VERTEX
const float kRise = 1.1;

void main() {
  float age = clamp(uTime - aUv3.x, 0.0, 1.0);
  float grown = min(age / 0.22, 1.0);
  float pop = grown + 0.45 * sin(grown * 3.1416);
  vAlpha = 1.0 - smoothstep(0.7, 1.0, age);
  vUv = aUv;
  vec4 anchor = uView * vec4(aPosition, 1.0);
  anchor.xy += aUv2 * pop * sign(vAlpha) + vec2(0.0, kRise * age * (2.0 - age));
  gl_Position = uProjection * anchor;
}
#else
uniform sampler2D _MainTex;

void main() { fragColor = texture(_MainTex, vUv) * vAlpha; }
#endif
