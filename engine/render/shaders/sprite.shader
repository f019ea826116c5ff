#pragma queue 3000
#pragma tag RenderType Transparent
#pragma default _SrcBlend 5
#pragma default _DstBlend 10
#pragma default _ZWrite 0
#pragma default _Cull 0
#pragma default _Color 1 1 1 1
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() { fragColor = texture(_MainTex, v_uv) * v_color * _Color; }
