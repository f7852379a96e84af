#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ContentDirectory.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class ContentDirectoryTest : public ::testing::Test {
protected:
    ContentDirectoryTest() {
        std::string tmpl = (fs::temp_directory_path() / "zerathon-content-XXXXXX").string();
        root = fs::path(mkdtemp(tmpl.data()));
    }
    ~ContentDirectoryTest() override { fs::remove_all(root); }
    // Makes `dir`/content/fonts below the root and returns `dir`.
    fs::path withContent(const fs::path& dir) {
        fs::create_directories(root / dir / "content" / "fonts");
        return root / dir;
    }
    fs::path root;
};

TEST_F(ContentDirectoryTest, FoundBesideTheExecutableOrAFewFoldersAbove) {
    // Installed: the executable beside its content. Built: build/<preset>/app/zerathon below
    // the source tree's content.
    EXPECT_EQ(findContentDirectory(withContent("game") / "zerathon"), root / "game" / "content");
    const fs::path tree = withContent("src");
    EXPECT_EQ(findContentDirectory(tree / "build" / "debug" / "app" / "zerathon"),
              tree / "content");
}

TEST_F(ContentDirectoryTest, TheNearestFolderWithFontsWinsAndOthersAreNotContent) {
    const fs::path tree = withContent("src");
    // A build tree's own "content" folder (objects, no fonts) is passed over.
    fs::create_directories(tree / "build" / "debug" / "content");
    EXPECT_EQ(findContentDirectory(tree / "build" / "debug" / "app" / "zerathon"),
              tree / "content");
    withContent("src/build/debug");
    EXPECT_EQ(findContentDirectory(tree / "build" / "debug" / "app" / "zerathon"),
              tree / "build" / "debug" / "content");
}

TEST_F(ContentDirectoryTest, NothingFarAboveOrFromARelativePath) {
    const fs::path tree = withContent("far");
    EXPECT_TRUE(findContentDirectory(tree / "a" / "b" / "c" / "d" / "zerathon").empty());
    // A relative path would be looked up from the working directory.
    const fs::path was = fs::current_path();
    fs::current_path(tree);
    EXPECT_TRUE(findContentDirectory("zerathon").empty());
    EXPECT_TRUE(findContentDirectory("./zerathon").empty());
    fs::current_path(was);
}

TEST(ContentDirectory, ThisProgramFindsTheSourceTreesContent) {
    EXPECT_EQ(contentDirectory(), fs::path(ZR_SOURCE_DIR) / "content");
}

} // namespace
