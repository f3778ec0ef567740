// The glTF library, as every user of it must see it: without its image decoders and without images outside a
// file, which the textures of a model are read separately from. Its code is built once, in the model reader.
#pragma once

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>
