#pragma once

#include "CATBase/models/CATBase_Model.hxx"

#include <string>
#include <string_view>

// Documents store the paths of the documents that they refer to as they were on the machine that saved them: in
// UTF-8 and in Windows form ("D:\dir\a.CATPart", "\\host\share\...", "\\?\C:\..."), on every platform.

namespace tovan::internal {

//! The file on this machine that an external link designates, or the empty text when no regular file is found.
//! \param target what the link points to
//! \param referencing the document that holds the link; null when it is unknown
Base_UTF16String CATBase_ResolveExternalLinkPath(const CATSchema_SymbolProperty& target,
                                                 const CATBase_Model* referencing);

//! Where a stored path lies with respect to the folder in which the referencing document was saved, in Windows
//! form ("..\parts\a.CATPart"). Empty when the document recorded no path of its own, or when the two have no
//! common root. The two paths are compared as texts, with no letter case; nothing on this machine is looked at.
std::string CATBase_RelativeToDocument(std::string_view linkPath, const CATBase_Model* referencing);

//! The path that a stored path of a data-management link stands for; the stored path when it holds none.
std::string CATBase_RewriteLinkPath(const std::string& storedPath);

} // namespace tovan::internal
