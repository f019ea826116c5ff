#pragma tag RenderType Opaque
#pragma default _BaseColor 1 1 1 1
uniform sampler2D _MainTex;
uniform vec4 _BaseColor;

void main() { fragColor = texture(_MainTex, v_uv) * v_color * _BaseColor; }
