/*
 * Checks the completion text for each picture code and started flag; among these cases only code 4
 * with started set gives kFace, and every case has the same title.
 */
#include "board/completion.h"

#include <gtest/gtest.h>

namespace pellamy {
namespace {

TEST(Completion, OnlyALoadedPictureDealtByNewGameGivesTheFaceBack) {
  struct Case {
    int pictureCode;
    bool started;
    std::string_view text;
  };
  constexpr std::string_view kFace = "谢谢你，还我面目。";
  constexpr std::string_view kBeauty = "谢谢你，英雄救美。";
  // The case {4, false} shows that the code alone does not give kFace, and codes 0 to 3 with
  // started set show that started alone does not either.
  const Case cases[] = {
      {4, true, kFace},   {4, false, kBeauty}, {0, true, kBeauty},  {1, true, kBeauty},
      {2, true, kBeauty}, {3, true, kBeauty},  {0, false, kBeauty}, {2, false, kBeauty},
  };
  for (const Case& c : cases) {
    const CompletionMessage message = CompletionMessageFor(c.pictureCode, c.started);
    EXPECT_EQ(message.text, c.text) << "code " << c.pictureCode << ", started " << c.started;
    EXPECT_EQ(message.title, "成功");
  }
}

}  // namespace
}  // namespace pellamy
