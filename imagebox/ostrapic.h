#pragma once

#include "ostrapic_export.h"

class QWidget;

namespace zerin::ostrapic {

// The library's identity. Hosts create the box by its ProgID or its class id;
// both are fixed for good.
inline constexpr const char* kLibraryName = "ostrapic";
inline constexpr const char* kProgId = "ostrapic.kovsImgBox";
inline constexpr const char* kClassId = "{A1CEA29C-8634-446D-B0CF-2AF24CC7B314}";
inline constexpr const char* kTypeLibraryId = "{825C5362-75D0-4AA9-BF9B-0569D75AEE6C}";
inline constexpr const char* kTypeLibraryVersion = "1.0";
// File and product version 1.0.0.1, as the version texts write it.
inline constexpr const char* kFileVersion = "1.00.0001";

} // namespace zerin::ostrapic

// Plain C entry points, for a host that loads the library at run time
// (QLibrary::resolve) instead of linking it.
extern "C" {

// Creates a box for the ProgID "ostrapic.kovsImgBox" or its class id (letter
// case does not matter, braces around the class id optional), as a child of
// parent; nullptr for any other name. The box is a zerin::ostrapic::kovsImgBox;
// a host that does not link the library reaches its properties and methods by
// name through Qt's meta-object system.
OSTRAPIC_EXPORT QWidget* ostrapic_create(const char* progIdOrClassId, QWidget* parent);

// The file version text, "1.00.0001".
OSTRAPIC_EXPORT const char* ostrapic_version();
}
