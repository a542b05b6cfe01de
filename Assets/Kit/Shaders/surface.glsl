// What the shaders of meshes share. Light is worked out for each vertex, which leaves a fragment nothing to do
// but take its colour. A shader that includes this writes only the vertex stage's main().
VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;

struct Surface {
  vec3 position;
  vec3 normal;
  vec4 color;
};

// The vertex in the world, moved by its bone and coloured by its slot.
Surface readSurface() {
  vec4 position = vec4(aPosition, 1.0);
  vec3 normal = aNormal;
  vec4 color = aColor * _Color;
#ifdef SKINNED
  mat4 bone = uBones[int(aTags.x)];
  position = bone * position;
  normal = mat3(bone) * normal;
#endif
#ifdef PALETTE
  color *= uPalette[int(aTags.y)];
#endif
  return Surface((uModel * position).xyz, mat3(uModel) * normal, color);
}

vec4 litColor(Surface surface) {
  float size = length(surface.normal);
  if (size == 0.0) return surface.color;
  vec3 normal = surface.normal / size;
  vec3 ambient = mix(uAmbientBelow.rgb, uAmbientAbove.rgb, normal.y * 0.5 + 0.5);
  // The sun wraps a little round the edge, so that a shaded side still shows its form.
  const float wrap = 0.2;
  float sun = max(dot(normal, uToSun) + wrap, 0.0) / (1.0 + wrap);
  // Walls darken towards the ground; floors do not.
  float lowness = (1.0 - smoothstep(0.0, 1.6, surface.position.y)) * (1.0 - max(normal.y, 0.0));
  vec3 light = (ambient + uSunColor.rgb * sun) * (1.0 - vec3(0.13, 0.13, 0.09) * lowness);
  return vec4(surface.color.rgb * light, surface.color.a);
}

void emit(vec3 position, vec4 color) {
  vColor = color;
  gl_Position = uViewProjection * vec4(position, 1.0);
}
#else
void main() { fragColor = vColor; }
#endif
