#include "tests/harness/confinement.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/error.h"

namespace harness {
namespace {

long Checked(long result) {
    if (result < 0) throw engine::Error("cannot confine the process: {}", std::strerror(errno));
    return result;
}

/// A network namespace of our own, with its loopback device up. Needs a user namespace unless we are root.
bool MoveToOwnLoopback() {
    if (unshare(CLONE_NEWNET) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq device{};
    std::strcpy(device.ifr_name, "lo");
    bool isUp = probe >= 0 && ioctl(probe, SIOCGIFFLAGS, &device) == 0;
    device.ifr_flags |= IFF_UP;
    isUp = isUp && ioctl(probe, SIOCSIFFLAGS, &device) == 0;
    if (probe >= 0) close(probe);
    return isUp;
}

/// Local sockets are refused too, since a name service could be reached through one. Socket pairs still work.
void RefuseSockets(bool allowInternet) {
    constexpr sock_filter kRefuse = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES);
    constexpr sock_filter kAllow = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    // Without `allowInternet`, both tests are for a family that no socket has.
    sock_filter steps[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(allowInternet ? AF_INET : AF_UNSPEC), 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(allowInternet ? AF_INET6 : AF_UNSPEC), 1, 0),
        kRefuse,
        kAllow,
    };
    const sock_fprog program{std::size(steps), steps};
    Checked(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program));
}

void RefuseChangesOutside(const std::string& folder) {
    constexpr uint64_t kChanges = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                                  LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_DIR |
                                  LANDLOCK_ACCESS_FS_MAKE_REG;
    const landlock_ruleset_attr handled{kChanges};
    const int rules = int(syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0));
    if (rules < 0) return;

    const auto allow = [&](const char* path, uint64_t access) {
        const landlock_path_beneath_attr rule{access, int(Checked(open(path, O_PATH)))};
        Checked(syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0));
        close(rule.parent_fd);
    };
    allow(folder.c_str(), kChanges);
    allow("/dev/null", LANDLOCK_ACCESS_FS_WRITE_FILE);
    Checked(syscall(SYS_landlock_restrict_self, rules, 0));
    close(rules);
}

}  // namespace

bool Confine(const std::string& folder, bool loopback) {
    std::filesystem::current_path(folder);
    for (const char* variable : {"HOME", "TMPDIR", "XDG_CACHE_HOME"}) setenv(variable, folder.c_str(), 1);
    Checked(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0));
    const bool hasLoopback = loopback && MoveToOwnLoopback();
    RefuseSockets(hasLoopback);
    RefuseChangesOutside(folder);
    return hasLoopback;
}

bool CanConfine() {
    // A kernel with filters first reads the program, which is not there: EFAULT. One without them answers EINVAL.
    return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, nullptr) != 0 && errno != EINVAL;
}

}  // namespace harness
