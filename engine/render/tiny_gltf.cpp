// The glTF reader's implementation, compiled once. Models carry no pictures (a figure's colours are
// its materials and vertex colours), so the reader is built without image decoding or writing, and
// with the project's nlohmann json (the switches are set for every user of the header in CMake).
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
