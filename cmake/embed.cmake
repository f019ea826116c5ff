# Writes OUTPUT, a source file that registers the text of INPUT under NAME.
file(READ ${INPUT} text)
file(WRITE ${OUTPUT} "#include \"engine/base/embedded_files.h\"\n"
    "static const engine::EmbeddedFileEntry entry(\"${NAME}\", R\"embedded(${text})embedded\");\n")
