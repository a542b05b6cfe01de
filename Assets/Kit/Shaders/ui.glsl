// The interface. Each pass does only what its kind of triangle needs; all colours are premultiplied.
#pragma blend premultiplied
#pragma depth off
#pragma cull off

#define FLAT 0
#define BOX 1
#define LETTER 2
#define PICTURE 3

VARYING vec4 vColor;
#if PASS != FLAT
VARYING vec2 vUv;
#endif
#if PASS == BOX
// In pixels, as vUv is, from the centre: half the size, then the upper and the lower radius.
flat VARYING vec4 vShape;
// The outline's width, the lip's height, the sharpness of the edge, and 1 for a hole.
flat VARYING vec4 vEdge;
flat VARYING vec4 vOutlineColor;
flat VARYING vec4 vLipColor;
#elif PASS != FLAT
// A letter: the field's value on the edge, and its range in pixels. A picture: 1 for grey.
flat VARYING vec2 vLook;
#endif

#ifdef VERTEX
void main() {
  gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
  vColor = aExtra0;
#if PASS != FLAT
  vUv = aUv;
#endif
#if PASS == BOX
  vShape = aExtra1;
  vEdge = aExtra2;
  vOutlineColor = aExtra3;
  vLipColor = aExtra4;
#elif PASS != FLAT
  vLook = aUv2;
#endif
}
#endif

#ifdef FRAGMENT
#if PASS == BOX
float DistanceToBox(vec2 point) {
  float radius = point.y > 0.0 ? vShape.z : vShape.w;
  vec2 beyond = abs(point) - vShape.xy + radius;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float Inside(float distance) { return clamp(0.5 - distance * vEdge.z, 0.0, 1.0); }
#elif PASS != FLAT
uniform sampler2D _MainTex;
#endif

void main() {
#if PASS == FLAT
  fragColor = vColor;
#elif PASS == BOX
  float distance = DistanceToBox(vUv);
  // The lip is what the same box, raised a little, leaves uncovered below.
  float raised = DistanceToBox(vUv - vec2(0.0, vEdge.y)) + max(vEdge.x, 0.0);
  vec4 face = vEdge.y > 0.0 && vUv.y < 0.0 ? mix(vLipColor, vColor, Inside(raised)) : vColor;
  float coverage = smoothstep(0.0, 1.0, Inside(distance));
  // A hole has no outline: it takes its own colour wherever the shape leaves room.
  vec4 inked = vEdge.w > 0.5 ? face : mix(vOutlineColor, face, Inside(distance + vEdge.x));
  fragColor = inked * abs(vEdge.w - coverage);
#elif PASS == LETTER
  fragColor = vColor * clamp((texture(_MainTex, vUv).r - vLook.x) * vLook.y + 0.5, 0.0, 1.0);
#else
  vec4 texel = texture(_MainTex, vUv);
  fragColor = vColor * vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), vLook.x), texel.a);
#endif
}
#endif
