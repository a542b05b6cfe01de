// Stands before every shader. See src/engine/drawing/shader.h.
precision highp float;

uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uViewProjection;
// The way from a point to the viewer is uEye.xyz - point * uEye.w.
uniform vec4 uEye;
// In pixels.
uniform vec2 uTargetSize;
// Seconds since the start.
uniform float uTime;

uniform vec3 uToSun;
uniform vec4 uSunColor;
uniform vec4 uAmbientAbove;
uniform vec4 uAmbientBelow;
uniform vec4 uShadowColor;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
// The bone and the colour slot.
layout(location = 3) in vec2 aTags;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec2 aUv2;
layout(location = 6) in vec2 aUv3;
layout(location = 7) in vec4 aExtra0;
layout(location = 8) in vec4 aExtra1;
layout(location = 9) in vec4 aExtra2;
layout(location = 10) in vec4 aExtra3;
layout(location = 11) in vec4 aExtra4;
layout(location = 12) in vec4 aExtra5;

#ifdef SKINNED
uniform mat4 uBones[MAX_BONES];
#endif
#ifdef PALETTE
uniform vec4 uPalette[MAX_PALETTE + 1];
#endif
#else
#define VARYING in
out vec4 fragColor;
#endif
