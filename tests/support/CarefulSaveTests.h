// What a careful save keeps of the file it replaces: its hard links, owner and
// group, user.* attributes and access lists, and the old contents when the disk
// is full. Written once for every save that goes through core's careful save:
// a test file includes this header once and instantiates CarefulSaveKeeps with
// its savers (INSTANTIATE_TEST_SUITE_P).
#pragma once

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "SafeSave.h"

namespace testing_support {

// A save under test: writes its own contents, more than 8 KiB of them, to `path`.
struct CarefulSaver {
    const char* name;
    std::function<core::SaveResult(const std::string& path)> save;
};

inline void PrintTo(const CarefulSaver& saver, std::ostream* out) {
    *out << saver.name;
}

inline std::string SaverName(const ::testing::TestParamInfo<CarefulSaver>& info) {
    return info.param.name;
}

inline std::string Describe(const core::SaveResult& result) {
    return result.ok ? "ok"
                     : "kind " + std::to_string(static_cast<int>(result.failure.kind)) +
                           ", errno " + std::to_string(result.failure.error) +
                           (result.failure.partlyWritten ? ", partly written" : "");
}

inline struct stat StatOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

inline std::string Attribute(const std::string& path, const char* name) {
    std::vector<char> value(4096);
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    return size < 0 ? std::string("(none)") : std::string(value.data(), static_cast<size_t>(size));
}

// An access list as the kernel takes it: the owner may read and write, user
// 12345 and the owning group may read, everyone else may read and write (so the
// mode is 0666).
inline std::string AccessListBytes() {
    struct Entry {
        std::uint16_t tag, perm;
        std::uint32_t id;
    };
    constexpr std::uint32_t kAny = 0xFFFFFFFF;
    const Entry entries[] = {
        {0x01, 6, kAny}, {0x02, 4, 12345}, {0x04, 4, kAny}, {0x10, 6, kAny}, {0x20, 6, kAny}};
    const std::uint32_t version = 2;
    std::string bytes(reinterpret_cast<const char*>(&version), sizeof version);
    bytes.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return bytes;
}
inline constexpr const char* kAccessList = "system.posix_acl_access";

}  // namespace testing_support

class CarefulSaveKeeps : public ::testing::TestWithParam<testing_support::CarefulSaver> {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/careful_save_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ::chmod(dir_.c_str(), 0777);  // the unprivileged child saves here too
        path_ = dir_ + "/saved";
        const std::string reference = dir_ + "/reference";
        ASSERT_TRUE(GetParam().save(reference).ok);
        expected_ = testing_support::ReadBytes(reference);
        ASSERT_GT(expected_.size(), 8192u);
        ::unlink(reference.c_str());
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }

    // Saves in a child, unprivileged (as nobody) when asked; "ok" or what failed.
    std::string SaveInChild(const std::string& path, bool unprivileged = false) const {
        const testing_support::ChildOutcome outcome = testing_support::RunInChild(
            [&](std::string& report) {
                report = testing_support::Describe(GetParam().save(path));
                return 0;
            },
            60, unprivileged);
        return outcome.exited ? outcome.report
                              : "ended by signal " + std::to_string(outcome.signal);
    }

    int Temporaries(const std::string& folder) const {
        int count = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            count += core::IsSaveTemporaryName(entry.path().filename().string());
        return count;
    }

    std::string dir_;
    std::string path_;
    std::string expected_;  // what the saver writes
};

TEST_P(CarefulSaveKeeps, EveryHardLinkShowsTheNewContents) {
    ASSERT_TRUE(testing_support::WriteBytes(path_, "old"));
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
    const std::string second = dir_ + "/second name";
    ASSERT_EQ(::link(path_.c_str(), second.c_str()), 0);
    const ino_t inode = testing_support::StatOf(path_).st_ino;

    EXPECT_EQ(testing_support::Describe(GetParam().save(path_)), "ok");
    EXPECT_TRUE(testing_support::ReadBytes(path_) == expected_) << "not the new contents";
    EXPECT_TRUE(testing_support::ReadBytes(second) == expected_) << "not the new contents";
    EXPECT_EQ(testing_support::StatOf(path_).st_ino, inode);
    EXPECT_EQ(testing_support::StatOf(path_).st_nlink, 2u);
    EXPECT_EQ(testing_support::StatOf(path_).st_mode & 07777, 0640u);
    EXPECT_EQ(Temporaries(dir_), 0);
}

TEST_P(CarefulSaveKeeps, OwnerAndGroupStay) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give files to another user";
    struct Case {
        const char* name;
        uid_t owner;
        gid_t group;
        bool asNobody;
    };
    const Case cases[] = {
        // Through a new file that root hands to the old owner.
        {"root saves nobody's file", 65534, 65534, false},
        // Nobody cannot give a new file to root: the file is rewritten in place.
        {"nobody saves root's file that anyone may write", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(path_.c_str());
        ASSERT_TRUE(testing_support::WriteBytes(path_, "old"));
        ASSERT_EQ(::chown(path_.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(path_.c_str(), 0666), 0);
        EXPECT_EQ(SaveInChild(path_, c.asNobody), "ok");
        EXPECT_TRUE(testing_support::ReadBytes(path_) == expected_) << "not the new contents";
        const struct stat st = testing_support::StatOf(path_);
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(st.st_mode & 07777, 0666u);
        EXPECT_EQ(Temporaries(dir_), 0);
    }
}

TEST_P(CarefulSaveKeeps, UserAttributesAndAccessListsStay) {
    const std::string probe = dir_ + "/probe";
    ASSERT_TRUE(testing_support::WriteBytes(probe, ""));
    if (::setxattr(probe.c_str(), "user.probe", "1", 1, 0) != 0)
        GTEST_SKIP() << "the file system under " << dir_
                     << " takes no user.* attributes: " << std::strerror(errno);
    const std::string list = testing_support::AccessListBytes();
    if (::setxattr(probe.c_str(), testing_support::kAccessList, list.data(), list.size(), 0) != 0)
        GTEST_SKIP() << "the file system under " << dir_
                     << " takes no access control lists: " << std::strerror(errno);
    const std::string listAsStored =
        testing_support::Attribute(probe, testing_support::kAccessList);

    struct Case {
        const char* name;
        bool asNobody;  // root's file, which nobody may write but not own: in place
    };
    for (const Case c : {Case{"through a new file", false}, Case{"in place", true}}) {
        SCOPED_TRACE(c.name);
        if (c.asNobody && ::geteuid() != 0) {
            std::cout << "[ skipped  ] " << c.name << ": only root can run a save as nobody\n";
            continue;
        }
        ::unlink(path_.c_str());
        ASSERT_TRUE(testing_support::WriteBytes(path_, "old"));
        ASSERT_EQ(::setxattr(path_.c_str(), "user.maze.origin", "workbench", 9, 0), 0);
        ASSERT_EQ(
            ::setxattr(path_.c_str(), testing_support::kAccessList, list.data(), list.size(), 0),
            0);
        EXPECT_EQ(SaveInChild(path_, c.asNobody), "ok");
        EXPECT_TRUE(testing_support::ReadBytes(path_) == expected_) << "not the new contents";
        EXPECT_EQ(testing_support::Attribute(path_, "user.maze.origin"), "workbench");
        EXPECT_EQ(testing_support::Attribute(path_, testing_support::kAccessList), listAsStored);
        EXPECT_EQ(testing_support::StatOf(path_).st_mode & 07777, 0666u);
        EXPECT_EQ(Temporaries(dir_), 0);
    }
}

TEST_P(CarefulSaveKeeps, AFullDiskFailsBeforeTheOldFileChanges) {
    struct Case {
        const char* name;
        bool smallDisk;   // a 64 KiB file system, filled up; else a file size limit
        bool hardLinked;  // rewritten in place
    };
    const Case cases[] = {
        {"file size limit, in place", false, true},
        {"full disk, in place", true, true},
        {"full disk, through a new file", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir_ + "/" + std::to_string(&c - cases);
        ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
        const std::string path = folder + "/saved";
        // Everything happens in a child: the small disk is mounted in a mount
        // namespace of its own, which goes when the child does.
        const testing_support::ChildOutcome outcome =
            testing_support::RunInChild([&](std::string& report) {
                if (c.smallDisk &&
                    (::unshare(CLONE_NEWNS) != 0 ||
                     ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                     ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0))
                    return 77;
                if (!testing_support::WriteBytes(path, "old")) return 1;
                if (c.hardLinked && ::link(path.c_str(), (folder + "/second").c_str()) != 0)
                    return 1;
                if (c.smallDisk) {
                    FILE* filler = std::fopen((folder + "/filler").c_str(), "w");
                    const std::string block(4096, 'f');
                    while (filler &&
                           std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
                           std::fflush(filler) == 0) {
                    }
                    if (filler) std::fclose(filler);
                } else {
                    const rlimit small{16, 16};
                    ::setrlimit(RLIMIT_FSIZE, &small);
                }
                const core::SaveResult result = GetParam().save(path);
                report = testing_support::Describe(result);
                if (result.ok || result.failure.kind != core::SaveFailureKind::DiskFull) return 2;
                if (testing_support::ReadBytes(path) != "old") return 3;
                return Temporaries(folder) == 0 ? 0 : 4;
            });
        ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
        if (outcome.code == 77) {
            std::cout << "[ skipped  ] " << c.name << ": cannot mount a small file system here\n";
            continue;
        }
        EXPECT_EQ(outcome.code, 0) << outcome.report;
    }
}
