#pragma once
// Makes a file's or folder's mode bind the test even when it runs as root (as CI does): for the
// guard's scope the calling thread gives up the capabilities that let root read and write past
// the modes (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), and gets them back afterwards. Root keeps
// owning the files, so it may still chmod them. A test that runs as an ordinary user is refused
// by the modes anyway, and the guard changes nothing.
//
// Capabilities belong to a thread: the code under test must run on the test's own thread.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quenlow::test {

class FileModesHold {
public:
    FileModesHold()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = { saved_[0], saved_[1] };
        for (const int capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH })
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~FileModesHold()
    {
        if (lowered_)
            syscall(SYS_capset, &header_, saved_);
    }
    FileModesHold(const FileModesHold&) = delete;
    FileModesHold& operator=(const FileModesHold&) = delete;

private:
    __user_cap_header_struct header_ { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct saved_[2] {};
    bool lowered_ = false;
};

}  // namespace quenlow::test
