// The texts whose wording is fixed stand in the built corvmsg.dll exactly as
// fixed_texts.tsv gives them. The texts we wrote are held to their sources
// by dll_matches_sources.py instead, and to the rules by the other tests here.
#include "fixed_texts.h"

#include "corvmsg_fixture.h"

TEST(FixedTexts, StandExactlyAtTheirNumbers) {
  ASSERT_FALSE(FixedTexts().empty());
  for (const auto& [number, text] : FixedTexts())
    EXPECT_EQ(Corvmsg().Utf8(number), text) << "number " << number;
}
