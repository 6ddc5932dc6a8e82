#pragma once
// Reading JPEG-2000 pictures (JP2 boxes or a bare codestream), which wx has no handler for.

#include <cstddef>

#include <wx/image.h>

#include "platform/String.h"
#include "platform/Types.h"

// TRUE when the block starts with the JP2 signature box or a codestream start marker.
BOOL IsJpeg2000(const void* data, size_t size);

// Decodes the block into image (grey, RGB, with alpha where the picture has one). Every component is brought to
// 8 bits and to the full picture size. FALSE, and image left empty, for anything that cannot be decoded.
BOOL ReadJpeg2000(const void* data, size_t size, wxImage& image);

BOOL ReadJpeg2000File(const CString& path, wxImage& image);
