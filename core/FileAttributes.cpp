/*
 * Copies selected extended attributes between two open descriptors. The names are listed from the
 * source and filtered to the user namespace and the two access-list names. Each kept value is
 * fetched and set on the target. Afterwards, an access list that the target holds but the source
 * lacked is removed.
 */
#include "FileAttributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace core {

namespace {

constexpr std::string_view kAccessList = "system.posix_acl_access";
constexpr std::string_view kDefaultList = "system.posix_acl_default";

bool IsKept(std::string_view name) {
    return name.substr(0, 5) == "user." || name == kAccessList || name == kDefaultList;
}

// Both codes mean the file system has no extended attributes, which counts as having none rather
// than as a failure.
bool Unsupported(int error) {
    return error == ENOTSUP || error == ENOSYS;
}

// The names of the file's extended attributes; false when they cannot be read.
bool AttributeNames(int fd, std::vector<std::string>& names, int& error) {
    std::vector<char> list;
    for (;;) {
        // The first call only asks for the size; the second fills a buffer of that size.
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            if (Unsupported(errno)) return true;
            error = errno;
            return false;
        }
        list.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got >= 0) {
            list.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE) {  // ERANGE: it grew meanwhile; ask again
            error = errno;
            return false;
        }
    }
    // The list holds names, each ended by a NUL, so each step skips a name and its terminator.
    for (std::size_t at = 0; at < list.size();) {
        const std::string name(list.data() + at);
        at += name.size() + 1;
        names.push_back(name);
    }
    return true;
}

}  // namespace

bool CopyExtendedAttributes(int from, int to, int& error) {
    std::vector<std::string> names;
    if (!AttributeNames(from, names, error)) return false;
    bool hasAccessList = false;
    std::vector<char> value;
    for (const std::string& name : names) {
        if (!IsKept(name)) continue;
        hasAccessList = hasAccessList || name == kAccessList;
        ssize_t size = 0;
        for (;;) {
            // This uses the same size-then-fetch pattern as the name list, retried while the value
            // grows between the two calls.
            size = ::fgetxattr(from, name.c_str(), nullptr, 0);
            if (size >= 0) {
                value.resize(static_cast<std::size_t>(size));
                size = ::fgetxattr(from, name.c_str(), value.data(), value.size());
            }
            if (size >= 0 || errno != ERANGE) break;
        }
        if (size < 0) {
            if (errno == ENODATA) continue;  // removed meanwhile
            error = errno;
            return false;
        }
        // Flags 0 creates the attribute on the target or replaces an existing one.
        if (::fsetxattr(to, name.c_str(), value.data(), static_cast<std::size_t>(size), 0) != 0) {
            error = errno;
            return false;
        }
    }
    // A folder's default list hands a new file an access list of its own.
    if (!hasAccessList && ::fremovexattr(to, kAccessList.data()) != 0 && errno != ENODATA &&
        !Unsupported(errno)) {
        // ENODATA means no inherited list was there, and a file system without attributes is not
        // an error either.
        error = errno;
        return false;
    }
    return true;
}

}  // namespace core
