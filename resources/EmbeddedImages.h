// The PNG files of resources/images, compiled into the program.
#pragma once

#include <cstddef>

struct EmbeddedImage {
  const char* file;  // file name without ".png"
  const unsigned char* data;
  std::size_t size;
};

extern const EmbeddedImage kEmbeddedImages[];
extern const std::size_t kEmbeddedImageCount;
