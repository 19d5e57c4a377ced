// The seam's count of failed per-user writes and the status it gives a run:
// which refusals count, and that only a completed run ends 6 for them.
#include <string>

#include "setup_fixture.h"

namespace {

using platform::Answer;
using platform::KeyHandle;
using platform::RootHandle;

// Passes every call on to the in-memory registry, but refuses what a test
// names: the create of a key, its open for writing, the store of a value
// (each with access denied), and answers that a key does not last.
class RefusingCalls final : public platform::RegistryCalls {
 public:
  explicit RefusingCalls(platform::MemoryRegistry& registry) : registry_(registry) {}

  std::string refusedCreate;     // subkey path
  std::string refusedWriteOpen;  // subkey path
  std::string refusedStore;      // value name
  std::string volatileKey;       // subkey path

  long OpenKeyEx(RootHandle root, const char* subkey, std::uint32_t options, std::uint32_t access,
                 KeyHandle* key) override {
    const bool writing = (access & platform::kKeySetValue) != 0;
    if (writing && subkey == refusedWriteOpen) return platform::kAccessDenied;
    const long status = registry_.OpenKeyEx(root, subkey, options, access, key);
    if (status == platform::kSuccess && subkey == volatileKey) volatile_.insert(*key);
    return status;
  }
  long CreateKey(RootHandle root, const char* subkey, KeyHandle* key) override {
    if (subkey == refusedCreate) return platform::kAccessDenied;
    return registry_.CreateKey(root, subkey, key);
  }
  long QueryValueEx(KeyHandle key, const char* name, std::uint32_t* type, unsigned char* data,
                    std::uint32_t* size) override {
    return registry_.QueryValueEx(key, name, type, data, size);
  }
  long SetValueEx(KeyHandle key, const char* name, std::uint32_t type, const unsigned char* data,
                  std::uint32_t size) override {
    if (name == refusedStore) return platform::kAccessDenied;
    return registry_.SetValueEx(key, name, type, data, size);
  }
  long CloseKey(KeyHandle key) override {
    volatile_.erase(key);
    return registry_.CloseKey(key);
  }
  bool KeyLasts(KeyHandle key) override { return !volatile_.contains(key); }

 private:
  platform::MemoryRegistry& registry_;
  std::set<KeyHandle> volatile_;
};

using RefusingHarness = LayeredHarness<RefusingCalls>;

const std::string kPath = kUserKey + "\\Path";
const std::string kPreferences = kUserKey + "\\Preferences";

// A run over an installation where one per-user create or write is refused
// or does not last: the boxes go as always, the refused value is missing,
// and only a completed run ends 6.
TEST(FailedUserWrites, OnlyACompletedRunEnds6) {
  const struct {
    const char* label;
    void (*refuse)(RefusingCalls&);
    Answer answer;
    int status;
    std::string key;        // where a value is missing afterwards, if any
    std::string valueName;  // the value that is missing
  } cases[] = {
      {"nothing refused", [](RefusingCalls&) {}, Answer::kYes, 0, "", ""},
      {"create of a section", [](RefusingCalls& c) { c.refusedCreate = kUserKey + "\\Compute"; },
       Answer::kYes, 6, kUserKey + "\\Compute", "Optimizer"},
      {"open for writing", [](RefusingCalls& c) { c.refusedWriteOpen = kPreferences; },
       Answer::kYes, 6, kPreferences, "MouseMode"},
      {"store of the last value", [](RefusingCalls& c) { c.refusedStore = "CorvTutorPath"; },
       Answer::kYes, 6, kPath, "CorvTutorPath"},
      {"volatile key", [](RefusingCalls& c) { c.volatileKey = kPath; }, Answer::kYes, 6, "", ""},
      {"store after No", [](RefusingCalls& c) { c.refusedStore = "CorvTempPath"; }, Answer::kNo, 1,
       kPath, "CorvTempPath"},
      {"volatile key after No", [](RefusingCalls& c) { c.volatileKey = kPath; }, Answer::kNo, 1, "",
       ""},
      {"question not shown", [](RefusingCalls& c) { c.refusedStore = "CorvTempPath"; },
       Answer::kNotShown, 7, kPath, "CorvTempPath"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    RefusingHarness h;
    InstallEverything(h.registry);
    c.refuse(h.layer);
    h.dialogs.answers = {c.answer};

    EXPECT_EQ(h.Run(), c.status);

    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    EXPECT_EQ(h.dialogs.shown[1].text, "Corvane 3.0 registry setup complete.");
    if (!c.key.empty()) {
      const std::string stored = StoredText(h.User(), c.key, c.valueName);
      EXPECT_TRUE(stored == "<none>" || stored == "<no key>") << stored;
    }
    if (c.answer == Answer::kYes) {
      EXPECT_NE(StoredText(h.User(), kUserKey + "\\tndo\\default", "ABPFile"), "<none>");
    }
    EXPECT_EQ(h.registry.OpenKeyCount(), 0u);
  }
}

// Which calls count, one call at a time on the count over the in-memory
// registry, where only HKEY_CURRENT_USER is writable.
TEST(FailedUserWrites, CountsRefusedCreatesOpensAndStoresBelowTheUserOnly) {
  const struct {
    const char* label;
    long (*call)(platform::RegistryCalls&);
    long result;
    std::uint32_t counted;
  } cases[] = {
      {"user create",
       [](platform::RegistryCalls& c) {
         KeyHandle key = 0;
         const long status = c.CreateKey(platform::kCurrentUser, "A\\B", &key);
         c.CloseKey(key);
         return status;
       },
       platform::kSuccess, 0},
      {"user create of a bad path",
       [](platform::RegistryCalls& c) {
         KeyHandle key = 0;
         return c.CreateKey(platform::kCurrentUser, "A\\\\B", &key);
       },
       platform::kBadPathname, 1},
      {"machine create refused",
       [](platform::RegistryCalls& c) {
         KeyHandle key = 0;
         return c.CreateKey(platform::kLocalMachine, "New", &key);
       },
       platform::kAccessDenied, 0},
      {"user open for writing of a missing key",
       [](platform::RegistryCalls& c) {
         KeyHandle key = 0;
         return c.OpenKeyEx(platform::kCurrentUser, "Missing", 0, platform::kKeyWrite, &key);
       },
       platform::kFileNotFound, 1},
      {"user open for reading of a missing key",
       [](platform::RegistryCalls& c) {
         KeyHandle key = 0;
         return c.OpenKeyEx(platform::kCurrentUser, "Missing", 0, platform::kKeyRead, &key);
       },
       platform::kFileNotFound, 0},
      {"machine open for writing refused",
       [](platform::RegistryCalls& c) {
         KeyHandle key = 0;
         return c.OpenKeyEx(platform::kLocalMachine, "Existing", 0, platform::kKeyWrite, &key);
       },
       platform::kAccessDenied, 0},
      {"store refused in a user key open for writing",
       [](platform::RegistryCalls& c) {
         KeyHandle key = 0;
         c.OpenKeyEx(platform::kCurrentUser, "Existing", 0, platform::kKeyWrite, &key);
         const long status = c.SetValueEx(key, "Refused", platform::kRegSz, nullptr, 0);
         c.CloseKey(key);
         return status;
       },
       platform::kAccessDenied, 1},
      {"store refused in a user key open for reading",
       [](platform::RegistryCalls& c) {
         KeyHandle key = 0;
         c.OpenKeyEx(platform::kCurrentUser, "Existing", 0, platform::kKeyRead, &key);
         const long status = c.SetValueEx(key, "Stored", platform::kRegSz, nullptr, 0);
         c.CloseKey(key);
         return status;
       },
       platform::kAccessDenied, 0},
      {"user key open for writing that does not last",
       [](platform::RegistryCalls& c) {
         KeyHandle key = 0;
         const long status =
             c.OpenKeyEx(platform::kCurrentUser, "Fleeting", 0, platform::kKeyWrite, &key);
         c.CloseKey(key);
         return status;
       },
       platform::kSuccess, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::MemoryRegistry registry;
    MakeKey(*registry.Root(platform::kCurrentUser), "Existing");
    MakeKey(*registry.Root(platform::kCurrentUser), "Fleeting");
    MakeKey(*registry.Root(platform::kLocalMachine), "Existing");
    RefusingCalls refusing(registry);
    refusing.refusedStore = "Refused";
    refusing.volatileKey = "Fleeting";
    platform::CountingRegistryCalls counted(refusing);

    EXPECT_EQ(c.call(counted), c.result);
    EXPECT_EQ(counted.FailedUserWrites(), c.counted);
    EXPECT_EQ(registry.OpenKeyCount(), 0u);
  }
}

// Registry calls that hand out one and the same handle, as Windows hands
// out a closed key's handle again, and refuse every store.
class OneHandleCalls final : public platform::RegistryCalls {
 public:
  long OpenKeyEx(RootHandle, const char*, std::uint32_t, std::uint32_t, KeyHandle* key) override {
    *key = 1;
    return platform::kSuccess;
  }
  long CreateKey(RootHandle, const char*, KeyHandle* key) override {
    *key = 1;
    return platform::kSuccess;
  }
  long QueryValueEx(KeyHandle, const char*, std::uint32_t*, unsigned char*,
                    std::uint32_t*) override {
    return platform::kSuccess;
  }
  long SetValueEx(KeyHandle, const char*, std::uint32_t, const unsigned char*,
                  std::uint32_t) override {
    return platform::kAccessDenied;
  }
  long CloseKey(KeyHandle) override { return platform::kSuccess; }
};

// A store refused in a key opened for reading counts not, even when the key
// has the handle of a key that was open for writing before it was closed.
TEST(FailedUserWrites, AClosedKeysHandleForgetsThatItWasOpenForWriting) {
  OneHandleCalls calls;
  platform::CountingRegistryCalls counted(calls);
  KeyHandle key = 0;
  counted.OpenKeyEx(platform::kCurrentUser, "Written", 0, platform::kKeyWrite, &key);
  counted.SetValueEx(key, "Refused", platform::kRegSz, nullptr, 0);
  counted.CloseKey(key);
  ASSERT_EQ(counted.FailedUserWrites(), 1u);

  counted.OpenKeyEx(platform::kCurrentUser, "Read", 0, platform::kKeyRead, &key);
  counted.SetValueEx(key, "Refused", platform::kRegSz, nullptr, 0);
  counted.CloseKey(key);
  EXPECT_EQ(counted.FailedUserWrites(), 1u);
}

}  // namespace
