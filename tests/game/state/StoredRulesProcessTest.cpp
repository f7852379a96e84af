// Several games on one data directory: every writer rule is one update of the store, so no
// game's write slips between another's read and write.

#include "game/state/StoredRules.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>


#include "engine/store/SqliteSettingsStore.h"
#include "engine/store/StoreTestSupport.h"
#include "game/state/Keys.h"

namespace {

namespace stored = game::stored;

using zrtest::TempDir;

TEST(StoredRulesAcrossGames, FourGamesAddingCashAndSpendingMissilesLoseNothing) {
    constexpr int kGames = 4;
    constexpr int kRewards = 2000; // per game
    constexpr int kSpends = 500;   // per game
    TempDir dir;
    {
        auto store = eng::SqliteSettingsStore::open(dir.path());
        ASSERT_TRUE(store);
        store->setInt(game::keys::Missiles, kGames * kSpends);
    }
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    pid_t games[kGames];
    for (pid_t& pid : games) {
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(gate[1]);
            char c;
            (void)!read(gate[0], &c, 1); // every game starts when the gate opens
            auto store = eng::SqliteSettingsStore::open(dir.path());
            if (!store) _exit(2);
            int spent = 0;
            for (int i = 0; i < kRewards; ++i) {
                stored::addCash(*store, 1);
                if (i % (kRewards / kSpends) == 0)
                    spent += stored::spendOne(*store, game::keys::Missiles) ? 1 : 0;
            }
            store.reset(); // saves whatever had to wait for the others
            _exit(spent == kSpends ? 0 : 3);
        }
    }
    close(gate[0]);
    close(gate[1]);
    for (pid_t pid : games) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    auto store = eng::SqliteSettingsStore::open(dir.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt(game::keys::Cash), kGames * kRewards);
    EXPECT_EQ(store->getInt(game::keys::Missiles), 0);
}

} // namespace
