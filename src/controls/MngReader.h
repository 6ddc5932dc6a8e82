#pragma once
// Reading the first frame of MNG and JNG pictures, which wx has no handler for.

#include <cstddef>

#include <wx/image.h>

#include "platform/String.h"
#include "platform/Types.h"

// TRUE when the block starts with the MNG or the JNG signature.
BOOL IsMng(const void* data, size_t size);

// Decodes the first frame of the block into image (with alpha). FALSE, and image left empty, when that fails.
BOOL ReadMng(const void* data, size_t size, wxImage& image);

BOOL ReadMngFile(const CString& path, wxImage& image);
