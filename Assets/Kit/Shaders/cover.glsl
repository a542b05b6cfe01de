// The vertex stage of a shader that covers the viewport, as in Gpu::Blit.
#pragma depth off
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv;
  // Just inside the far plane, behind everything.
  gl_Position = vec4(aPosition.xy, 0.99999, 1.0);
}
#endif
