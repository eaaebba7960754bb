#pragma once

#include <QLatin1StringView>

namespace zerin::ado {

// The four namespaces of the ADO XML persistence form.
inline constexpr QLatin1StringView kSchemaNs("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
inline constexpr QLatin1StringView kDataTypeNs("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
inline constexpr QLatin1StringView kRowsetNs("urn:schemas-microsoft-com:rowset");
inline constexpr QLatin1StringView kRowNs("#RowsetSchema");

} // namespace zerin::ado
