// Blades that lean away from the player at _Pos. A blade's root has the texture coordinate v = 0, its tip v = 1.
#pragma default _Cull 0
#pragma default _BaseColor 1 1 1 1
#pragma default _Pos 0 -100000 0 0
#pragma default _Radius 1.5
#ifdef VERTEX
uniform vec4 _Pos;
uniform float _Radius;

void main() {
    StandardVertex(a_position);
    vec3 away = v_world - _Pos.xyz;
    float push = max(1.0 - length(away * vec3(1.0, 0.3, 1.0)) / _Radius, 0.0) * a_uv.y * _Radius;
    v_world += vec3(normalize(away.xz + 0.0001), -0.4).xzy * push * 0.6;
    gl_Position = u_viewProjection * vec4(v_world, 1.0);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _BaseColor;

void main() {
    vec4 color = texture(_MainTex, v_uv);
    if (color.a < 0.5) discard;
    fragColor = color * v_color * _BaseColor * vec4(SceneLight(), 1.0);
}
#endif
