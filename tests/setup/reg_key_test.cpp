// The index of a key's subkeys and values: found by name without regard to
// case, kept in the order in which names were first given, through
// deletions and a save and a reload.
#include "platform/portable/reg_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/portable/reg_file.h"

namespace {

std::u16string Numbered(const char16_t* prefix, int i) {
  std::u16string name = prefix;
  for (const char c : std::to_string(i)) name.push_back(static_cast<char16_t>(c));
  return name;
}

std::vector<std::u16string> SubkeyNames(const platform::RegKey& key) {
  std::vector<std::u16string> names;
  for (const platform::RegKey& subkey : key.Subkeys()) names.push_back(subkey.Name());
  return names;
}

std::vector<std::u16string> ValueNames(const platform::RegKey& key) {
  std::vector<std::u16string> names;
  for (const platform::RegValue& value : key.Values()) names.push_back(value.name);
  return names;
}

TEST(RegKey, NamesThatFoldAlikeAreOneNameAndKeepTheirFirstSpelling) {
  struct Case {
    std::u16string first;
    std::u16string again;
  };
  const Case alike[] = {
      {u"Preferences", u"PREFERENCES"}, {u"caf\u00E9", u"CAF\u00C9"}, {u"\u00FF", u"\u0178"},
      {u"\u0153uvre", u"\u0152UVRE"},   {u"a-b 1", u"A-B 1"},
  };
  for (const Case& c : alike) {
    platform::RegKey key;
    platform::RegKey& subkey = key.Subkey(c.first);
    EXPECT_EQ(&key.Subkey(c.again), &subkey);
    key.SetValue(c.first, 1, {1});
    key.SetValue(c.again, 3, {2});
    ASSERT_EQ(key.Values().size(), 1u);
    EXPECT_EQ(key.Values().front().name, c.first);
    EXPECT_EQ(key.FindValue(c.again)->data, std::vector<std::uint8_t>{2});
  }
  // Names that Windows does not fold together stay apart.
  const Case apart[] = {{u"I", u"\u0131"}, {u"SS", u"\u00DF"}, {u"A", u"A "}, {u"\u00E0", u"a"}};
  for (const Case& c : apart) {
    platform::RegKey key;
    key.Subkey(c.first);
    key.Subkey(c.again);
    EXPECT_EQ(key.Subkeys().size(), 2u);
    EXPECT_EQ(key.FindSubkey(c.again)->Name(), c.again);
  }
}

TEST(RegKey, WideKeyFindsEveryNameAndKeepsItsOrder) {
  constexpr int kCount = 20000;
  platform::RegKey key;
  std::vector<platform::RegKey*> added;
  for (int i = 0; i < kCount; ++i) {
    added.push_back(&key.Subkey(Numbered(u"Key", i)));
    key.SetValue(Numbered(u"Value", i), 4, {static_cast<std::uint8_t>(i)});
  }
  ASSERT_EQ(key.Subkeys().size(), static_cast<std::size_t>(kCount));
  int i = 0;
  for (const platform::RegKey& subkey : key.Subkeys()) {
    ASSERT_EQ(subkey.Name(), Numbered(u"Key", i));
    // Open keys hold these addresses: adding siblings must not move a key.
    ASSERT_EQ(&subkey, added[static_cast<std::size_t>(i)]);
    ++i;
  }
  for (i = 0; i < kCount; i += 7) {
    ASSERT_EQ(key.FindSubkey(Numbered(u"KEY", i)), added[static_cast<std::size_t>(i)]);
    ASSERT_EQ(key.FindValue(Numbered(u"value", i))->data[0], static_cast<std::uint8_t>(i));
  }
  EXPECT_EQ(key.FindSubkey(u"Key"), nullptr);
  EXPECT_EQ(key.FindValue(Numbered(u"Value", kCount)), nullptr);
}

// Short lists are searched item by item, longer ones through their index:
// both ways, with `fill` items before the three of the test.
TEST(RegKey, DeletionThenReAddTakesTheNewSpellingAtTheEnd) {
  for (const int fill : {0, 20}) {
    SCOPED_TRACE(fill);
    platform::RegKey key;
    std::vector<std::u16string> fillers;
    for (int i = 0; i < fill; ++i) {
      fillers.push_back(Numbered(u"f", i));
      key.Subkey(fillers.back());
      key.SetValue(fillers.back(), 1, {});
    }
    for (const char16_t* name : {u"One", u"Two", u"Three"}) {
      key.Subkey(name).SetValue(u"v", 1, {});
      key.SetValue(name, 1, {});
    }
    EXPECT_TRUE(key.RemoveSubkey(u"TWO"));
    EXPECT_FALSE(key.RemoveSubkey(u"two"));
    EXPECT_TRUE(key.RemoveValue(u"one"));
    EXPECT_EQ(key.FindSubkey(u"Two"), nullptr);
    EXPECT_EQ(key.FindValue(u"One"), nullptr);
    // The others are still found after the index lost an entry.
    EXPECT_NE(key.FindSubkey(u"three"), nullptr);
    EXPECT_NE(key.FindValue(u"THREE"), nullptr);

    EXPECT_TRUE(key.Subkey(u"tWO").Values().empty());  // a new, empty key
    key.SetValue(u"oNE", 4, {1, 0, 0, 0});
    std::vector<std::u16string> subkeys = fillers;
    subkeys.insert(subkeys.end(), {u"One", u"Three", u"tWO"});
    std::vector<std::u16string> values = fillers;
    values.insert(values.end(), {u"Two", u"Three", u"oNE"});
    EXPECT_EQ(SubkeyNames(key), subkeys);
    EXPECT_EQ(ValueNames(key), values);

    key.Clear();
    EXPECT_TRUE(key.Subkeys().empty() && key.Values().empty());
    EXPECT_EQ(key.FindSubkey(u"One"), nullptr);
    key.Subkey(u"One");
    EXPECT_EQ(SubkeyNames(key), std::vector<std::u16string>{u"One"});
  }
}

TEST(RegKey, OrderAndSpellingSurviveASaveAndAReload) {
  platform::RegKey root;
  platform::RegKey& wide = root.Subkey(u"Software").Subkey(u"Wide");
  // Names in an order that is neither sorted nor hashed, some respelled.
  for (int i = 0; i < 3000; ++i) {
    const int n = (i * 7919) % 3000;
    wide.Subkey(Numbered(n % 2 ? u"k" : u"K", n)).SetValue(u"", 1, platform::StringData(u"x"));
    wide.SetValue(Numbered(u"v", n), 4, {static_cast<std::uint8_t>(n), 0, 0, 0});
  }
  wide.RemoveSubkey(u"K0");
  wide.Subkey(u"k0");
  wide.Subkey(u"K1");  // already there as "k1"

  const std::string saved = platform::WriteRegFile(root, "HKEY_CURRENT_USER");
  platform::RegKey reloaded;
  platform::ReadRegFile(saved, "user.reg", "HKEY_CURRENT_USER", reloaded);
  const platform::RegKey* copy = reloaded.FindSubkey(u"SOFTWARE")->FindSubkey(u"wide");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(SubkeyNames(*copy), SubkeyNames(wide));
  EXPECT_EQ(ValueNames(*copy), ValueNames(wide));
  EXPECT_EQ(copy->Subkeys().back().Name(), u"k0");
  EXPECT_EQ(platform::WriteRegFile(reloaded, "HKEY_CURRENT_USER"), saved);
}

}  // namespace
