// The store shared with, and outliving, other processes.

#include "engine/store/SqliteSettingsStore.h"

#include "StoreTestSupport.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>

namespace {

using eng::LogCapture;
using eng::LogLevel;
using eng::SqliteSettingsStore;
using zrtest::openStore;
using zrtest::TempDir;

// Writer 1's third key is "w1-2". The prefix keeps the two processes' keys apart, so one writer
// cannot overwrite and hide the other's loss.
std::string key(int writer, std::int32_t i) {
    return "w" + std::to_string(writer) + "-" + std::to_string(i);
}

// Reads from fd until `enough` bytes have come (then calls onEnough once) and on to end of file;
// returns how many bytes came.
std::size_t drain(int fd, std::size_t enough, const std::function<void()>& onEnough) {
    std::size_t total = 0;
    bool called = false;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // End of file comes once no process holds the write end; a read error ends the count too.
        if (n <= 0) return total;
        total += static_cast<std::size_t>(n);
        // The callback runs between reads, so the loop goes on to collect what was already in the
        // pipe. With 12000 bytes wanted and at most 4096 a read, that is after the third read at
        // the earliest.
        if (!called && total >= enough) {
            called = true;
            onEnough();
        }
    }
}

TEST(SqliteSettingsStoreProcess, KeepsEveryReturnedWriteWhenKilledMidBurst) {
    TempDir dir;
    constexpr std::int32_t kBurst = 10'000'000; // far more than it gets through before the kill
    constexpr std::size_t kKillAfter = 3000;    // writes; spans automatic checkpoints
    int report[2];
    ASSERT_EQ(pipe(report), 0);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        auto store = SqliteSettingsStore::open(dir.path());
        // _exit skips the exit handlers and buffered output inherited from the test runner, which
        // belong to the parent.
        if (!store) _exit(2);
        for (std::int32_t i = 0; i < kBurst; ++i) {
            store->setInt(key(0, i), i);
            // Only a write that has returned is reported.
            if (::write(report[1], &i, sizeof i) != sizeof i) _exit(3);
        }
        _exit(0);
    }
    // The parent must drop its own copy of the write end, or drain would never see end of file
    // after the child dies.
    close(report[1]);
    const std::size_t bytes =
        drain(report[0], kKillAfter * sizeof(std::int32_t), [child] { kill(child, SIGKILL); });
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    // Each report is one four-byte int sent in order from 0, so 12400 bytes mean that keys 0 to
    // 3099 had returned.
    const auto returned = static_cast<std::int32_t>(bytes / sizeof(std::int32_t));
    ASSERT_GE(returned, static_cast<std::int32_t>(kKillAfter));
    LogCapture log;
    auto store = openStore(dir.path());
    ASSERT_TRUE(store);
    EXPECT_TRUE(log.lines().empty()) << "a killed writer leaves no damage";
    std::int32_t lost = 0;
    // The kill may land after a write is stored but before it is reported. The loop stops at the
    // last reported key, so such an extra entry is no failure.
    for (std::int32_t i = 0; i < returned; ++i)
        lost += store->getInt(key(0, i), -1) == i ? 0 : 1;
    EXPECT_EQ(lost, 0) << "of " << returned << " returned writes";
}

TEST(SqliteSettingsStoreProcess, TwoProcessesWritingAtOnceLoseNothing) {
    TempDir dir;
    constexpr std::int32_t kWrites = 1000;
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);

    pid_t children[2];
    for (int writer = 0; writer < 2; ++writer) {
        children[writer] = fork();
        ASSERT_GE(children[writer], 0);
        if (children[writer] == 0) {
            close(gate[1]);
            char c;
            (void)!read(gate[0], &c, 1); // returns when the parent closes the gate: both start
            LogCapture log;
            auto store = SqliteSettingsStore::open(dir.path());
            if (!store) _exit(2);
            for (std::int32_t i = 0; i < kWrites; ++i)
                store->setInt(key(writer, i), i);
            // A write the other one's lock held up is kept and made when the store closes, as
            // the game's closes at exit.
            store.reset();
            _exit(log.texts(LogLevel::Error).empty() ? 0 : 3);
        }
    }
    close(gate[0]);
    close(gate[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    auto store = openStore(dir.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->entries().size(), 2u * kWrites);
    for (int writer = 0; writer < 2; ++writer)
        EXPECT_EQ(store->getInt(key(writer, kWrites - 1), -1), kWrites - 1);
}

} // namespace
