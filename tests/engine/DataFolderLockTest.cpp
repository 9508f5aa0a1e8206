/*
 * Claims one data folder several times, first inside this process and then from a forked child,
 * and checks that a refused claim names the process holding the lock and that the lock goes when
 * its holder does.
 */
#include <gtest/gtest.h>

#include "ScratchDirectory.h"
#include "engine/store/DataFolderLock.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

TEST(DataFolderLock, OneHolderAtATimeNamedToTheNextAndFreedWhenItsHolderIsKilled) {
    ScratchDirectory scratch;
    const std::filesystem::path folder = scratch.Path() / "data";
    {
        DataFolderLock::Claim first = DataFolderLock::Take(folder);
        ASSERT_TRUE(first.lock) << first.problem;
        const DataFolderLock::Claim second = DataFolderLock::Take(folder);
        EXPECT_FALSE(second.lock);
        EXPECT_EQ(second.heldBy, ::getpid());
    }
    EXPECT_TRUE(DataFolderLock::Take(folder).lock);  // released with its holder

    // A holder killed outright leaves no stale lock behind.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child reports through the pipe once it has tried the lock, then sleeps holding it.
    // Reading that byte first keeps the parent from claiming the folder before the child has.
    const pid_t child = ::fork();
    if (child == 0) {
        const DataFolderLock::Claim claim = DataFolderLock::Take(folder);
        const char byte = claim.lock ? 'y' : 'n';
        if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    const DataFolderLock::Claim whileHeld = DataFolderLock::Take(folder);
    EXPECT_FALSE(whileHeld.lock);
    EXPECT_EQ(whileHeld.heldBy, child);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(DataFolderLock::Take(folder).lock);
}
