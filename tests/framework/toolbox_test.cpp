/*
 * Checks the free helpers for files, text, scene objects and angles against literal results. The
 * fixture supplies a data folder and a frame loop, which the deferred destruction needs, because
 * its effect shows only after frames have run.
 */
#include "framework/toolbox/file_helper.h"
#include "framework/toolbox/transform_helper.h"
#include "support/engine_test.h"

namespace {

using namespace std::string_view_literals;
using namespace TL::FileHelper;
using namespace TL::TransformHelper;

using ToolboxTest = EngineTest;

TEST_F(ToolboxTest, AFileIsHashedAndDeletedAndAMissingOneIsNoError) {
  const std::filesystem::path path = m_dataFolder.Path() / "file";
  m_files.Write(path, "abc");
  EXPECT_EQ(MD5Hash(path), "900150983CD24FB0D6963F7D28E17F72");
  // The second pass meets a file that is already gone and the third an empty path.
  for (const std::filesystem::path& doomed : {path, path, std::filesystem::path()}) DeleteFile(doomed);
  EXPECT_EQ(MD5Hash(path), "");
}

TEST_F(ToolboxTest, TextsAreReadByCharacterUpToTheirNul) {
  // The four-byte emoji is dropped and the three-byte character stays.
  EXPECT_EQ(TdrBytesToString("a🐍蛇\0b"sv), "a蛇");
  // One column for the accented letter and two for the wide character.
  EXPECT_EQ(GetStringVisualLength("é蛇\0b"sv), 3);
  const std::pair<int, const char*> ordinals[] = {{0, "0"}, {1, "1st"}, {4, "4th"}, {12, "12th"}, {123, "123rd"}};
  for (const auto& [number, text] : ordinals) EXPECT_EQ(GetOrdinalStr(number), text);
}

TEST_F(ToolboxTest, ChildrenAreDestroyedAtTheEndOfTheFrameOrAtOnce) {
  SceneObject& list = Scenes::NewObject("List");
  for (const char* name : {"A", "B", "C"}) list.AddChild(name);
  DestroyChildren(list);
  DestroyChildren(nullptr);
  EXPECT_EQ(GetPath(list.Child(2)), "List/C");
  RunFrames();
  EXPECT_EQ(list.ChildCount(), 0);

  const Handle<SceneObject> child = list.AddChild("D");
  DestroyChildrenImmediate(list);
  EXPECT_EQ(list.ChildCount(), 0);
  // The child is detached and inactive at once, but its handle resolves until the next frames have
  // run.
  EXPECT_FALSE(child->IsActiveInHierarchy());
  RunFrames();
  EXPECT_FALSE(child);
}

TEST_F(ToolboxTest, AnglesCountClockwiseAndThrowsPeakHalfway) {
  EXPECT_FLOAT_EQ(VectorAngle({1, 0}, {0, 2}), -90);
  EXPECT_EQ(GetProPosition({1, 1}, {5, 1}, 3, 2, 1), Vec2(2, 3));
}

}  // namespace
