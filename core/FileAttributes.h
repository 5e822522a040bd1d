// Extended attributes a careful save carries from the old file to the new one:
// those of the user namespace and the access control lists.
#pragma once

namespace core {

// Copies the user.* attributes and the system.posix_acl_access and
// system.posix_acl_default lists from the file open as `from` to the one open
// as `to`, and takes from `to` an access list it inherited that `from` lacks.
// A file system without extended attributes has none to copy. False, with
// `error` set, when one of them could not be read or set.
bool CopyExtendedAttributes(int from, int to, int& error);

}  // namespace core
