// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that fails under the program's writer as a real one does, for as
// long as a FailingDisk lives: the writes take `room` bytes and then fail
// (a full disk: ENOSPC after a short write), or the sync or the close fails
// (EIO). With Nothing the disk only takes at most `room` bytes a write, and
// fails every other write with `error` (EINTR) before it takes any. Any user
// can run the tests that use it; a real full file system needs root to
// mount.
#pragma once

#include "core/text_file.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace tallyra {

class FailingDisk {
public:
    enum class Fails { Write, Sync, Close, Nothing };

    FailingDisk(Fails what, int error, qsizetype room = 0) : saved_(disk_calls()) {
        state() = {what, error, room, 0};
        disk_calls() = {&write, &fsync, &close};
    }
    ~FailingDisk() { disk_calls() = saved_; }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

private:
    struct State {
        Fails what;
        int error;
        qsizetype room; // the bytes the writes still take, or take each
        int calls;
    };
    static State& state() {
        static State s{};
        return s;
    }

    static ssize_t write(int fd, const void* data, size_t size) {
        State& s = state();
        if (s.what == Fails::Nothing) {
            if (s.error && ++s.calls % 2) {
                errno = s.error;
                return -1;
            }
            return ::write(fd, data, std::min(size, size_t(s.room)));
        }
        if (s.what == Fails::Write && s.room <= 0) {
            errno = s.error;
            return -1;
        }
        if (s.what == Fails::Write && qsizetype(size) > s.room)
            size = size_t(s.room); // the short write that comes first
        const ssize_t n = ::write(fd, data, size);
        if (n > 0 && s.what == Fails::Write)
            s.room -= n;
        return n;
    }
    static int fsync(int fd) {
        if (state().what != Fails::Sync)
            return ::fsync(fd);
        errno = state().error;
        return -1;
    }
    static int close(int fd) {
        const int r = ::close(fd);
        if (state().what != Fails::Close)
            return r;
        errno = state().error;
        return -1;
    }

    DiskCalls saved_;
};

} // namespace tallyra
