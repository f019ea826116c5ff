// Put before every shader, in both stages.
precision highp float;
precision highp int;

uniform float u_time;
uniform vec2 u_screenSize;
uniform vec3 u_cameraPosition;
uniform mat4 u_model;
uniform mat4 u_viewProjection;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif
VARYING vec4 v_color;
VARYING vec2 v_uv;
VARYING vec2 v_uv1;
VARYING vec3 v_normal;
VARYING vec3 v_local;
VARYING vec3 v_world;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_uv1;
layout(location = 4) in vec3 a_normal;
uniform vec4 u_tint;
uniform mat3 u_normalMatrix;

void StandardVertex(vec3 position) {
    v_color = a_color * u_tint;
    v_uv = a_uv;
    v_uv1 = a_uv1;
    v_normal = u_normalMatrix * a_normal;
    v_local = position;
    v_world = (u_model * vec4(position, 1.0)).xyz;
    gl_Position = u_viewProjection * vec4(v_world, 1.0);
}
#else
out vec4 fragColor;
uniform vec3 u_ambient[3];  // Ground, equator, sky.
uniform int u_lightCount;
uniform vec3 u_toLight[4];
uniform vec3 u_lightColor[4];
uniform bool u_lightmapped;
uniform sampler2D u_lightmap;
uniform vec4 u_lightmapScaleOffset;

// The light that falls on this fragment.
vec3 SceneLight() {
    if (u_lightmapped) return texture(u_lightmap, v_uv1 * u_lightmapScaleOffset.xy + u_lightmapScaleOffset.zw).rgb;
    vec3 normal = normalize(v_normal);
    vec3 light = mix(u_ambient[1], normal.y > 0.0 ? u_ambient[2] : u_ambient[0], abs(normal.y));
    for (int i = 0; i < u_lightCount; ++i) light += u_lightColor[i] * max(dot(normal, u_toLight[i]), 0.0);
    return light;
}
#endif
