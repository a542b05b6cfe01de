// Notes in the picture's alpha how much light each pixel keeps. Where shadows overlap the deepest one counts.
#pragma blend least_alpha
#pragma depth test
#pragma cull off
VARYING float vLight;

#ifdef VERTEX
uniform float _Reach;

void main() {
  vLight = 1.0 - aColor.a * uShadowColor.a;
  // Lifted along the line of sight: it stays where it is in the picture, but comes to lie over low things.
  vec3 toEye = normalize(uEye.xyz - aPosition * uEye.w);
  gl_Position = uViewProjection * vec4(aPosition + toEye * _Reach / max(toEye.y, 0.3), 1.0);
}
#else
void main() { fragColor = vec4(0.0, 0.0, 0.0, vLight); }
#endif
