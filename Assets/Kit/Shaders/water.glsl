// A level surface in its own colours, with light drifting over it. It is seen through where its colour has alpha.
VARYING vec4 vColor;
VARYING vec4 vWaves;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  vec4 position = uModel * vec4(aPosition, 1.0);
  // Every wave repeats within this many seconds, so the clock can wrap before it loses its precision.
  float time = mod(uTime, 100.0);
  vec2 p = position.xz;
  vWaves = vec4(dot(p, vec2(0.53, 0.21)), dot(p, vec2(-0.19, 0.47)), dot(p, vec2(0.23, -0.31)),
                dot(p, vec2(0.17, 0.29))) + time * vec4(0.12, -0.09, 0.17, 0.14);
  vColor = aColor * _Color;
  gl_Position = uViewProjection * position;
}
#else
// From 0 to 1 and back for each whole step of the phase: much cheaper than a sine.
vec2 wave(vec2 phase) {
  vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
  return ramp * ramp * (3.0 - 2.0 * ramp);
}

void main() {
  vec2 swell = wave(vWaves.zw);
  vec2 ripple = wave(vWaves.xy + swell * 0.35);
  float glint = smoothstep(0.72, 0.95, ripple.x * ripple.y);
  vec3 color = vColor.rgb * (0.94 + 0.06 * (ripple.x + ripple.y));
  fragColor = vec4(mix(color, vec3(1.0), glint * 0.3), vColor.a);
}
#endif
