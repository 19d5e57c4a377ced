#include "corvmsg_loader.h"

#include <string.h>
#include <wchar.h>

#include "corvmsg_languages.h"

#define CORVMSG_PATH_CHARS 4096
#define COUNT_OF(array) (sizeof(array) / sizeof((array)[0]))

/* Copies source into target (capacity chars); FALSE, with target "", when
   it does not fit. */
static BOOL CopyText(wchar_t* target, size_t capacity, const wchar_t* source) {
  const size_t length = wcslen(source);
  if (length >= capacity) {
    target[0] = L'\0';
    return FALSE;
  }
  memcpy(target, source, (length + 1) * sizeof(wchar_t));
  return TRUE;
}

/* Whether <applicationFolder>\<folder>\corvmsg.dll is a file; folder "" is
   the English library. A path too long for the buffer is taken as absent. */
static BOOL LibraryPath(const wchar_t* applicationFolder, const wchar_t* folder,
                        wchar_t path[CORVMSG_PATH_CHARS]) {
  const size_t base = wcslen(applicationFolder);
  const size_t name = wcslen(folder);
  static const wchar_t kFile[] = L"corvmsg.dll";
  if (base + 1 + name + 1 + COUNT_OF(kFile) > CORVMSG_PATH_CHARS) return FALSE;
  wchar_t* at = path;
  memcpy(at, applicationFolder, base * sizeof(wchar_t));
  at += base;
  if (base > 0 && at[-1] != L'\\' && at[-1] != L'/') *at++ = L'\\';
  if (name > 0) {
    memcpy(at, folder, name * sizeof(wchar_t));
    at += name;
    *at++ = L'\\';
  }
  memcpy(at, kFile, sizeof(kFile));
  return TRUE;
}

static BOOL LibraryPresent(const wchar_t* applicationFolder, const wchar_t* folder) {
  wchar_t path[CORVMSG_PATH_CHARS];
  if (!LibraryPath(applicationFolder, folder, path)) return FALSE;
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

/* Whether prefix begins name, ignoring case as Windows' locale names do, and
   ends where a subtag of name ends: "zh-Hant" begins "zh-Hant-TW", "zh-H"
   does not. */
static BOOL BeginsLocale(const wchar_t* prefix, const wchar_t* name) {
  const size_t length = wcslen(prefix);
  if (wcslen(name) < length) return FALSE;
  if (CompareStringOrdinal(prefix, (int)length, name, (int)length, TRUE) != CSTR_EQUAL)
    return FALSE;
  return name[length] == L'\0' || name[length] == L'-';
}

/* Whether name is made of a locale name's characters only: a name the
   application takes from its user or command line ("..\\x") must not reach
   another folder. */
static BOOL LocaleCharacters(const wchar_t* name) {
  for (; *name; ++name)
    if (!((*name >= L'a' && *name <= L'z') || (*name >= L'A' && *name <= L'Z') ||
          (*name >= L'0' && *name <= L'9') || *name == L'-' || *name == L'_'))
      return FALSE;
  return TRUE;
}

/* The kit's spelling of a folder that name names in another case ("de-de"),
   else name itself. */
static const wchar_t* FolderSpelling(const wchar_t* name) {
  size_t i;
  for (i = 0; i < COUNT_OF(kCorvmsgLanguageFolders); ++i)
    if (CompareStringOrdinal(kCorvmsgLanguageFolders[i].folder, -1, name, -1, TRUE) == CSTR_EQUAL)
      return kCorvmsgLanguageFolders[i].folder;
  return name;
}

BOOL CorvmsgLocaleNameOf(LANGID languageId, wchar_t name[LOCALE_NAME_MAX_LENGTH]) {
  size_t i;
  if (LCIDToLocaleName(MAKELCID(languageId, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) > 0)
    return TRUE;
  for (i = 0; i < COUNT_OF(kCorvmsgLanguageFolders); ++i)
    if (kCorvmsgLanguageFolders[i].languageId == languageId)
      return CopyText(name, LOCALE_NAME_MAX_LENGTH, kCorvmsgLanguageFolders[i].folder);
  name[0] = L'\0';
  return FALSE;
}

void CorvmsgChooseFolder(const wchar_t* applicationFolder, const wchar_t* localeName,
                         wchar_t folder[LOCALE_NAME_MAX_LENGTH]) {
  const wchar_t* fallback = NULL;
  size_t longest = 0;
  size_t i;
  folder[0] = L'\0';
  if (localeName[0] == L'\0' || !LocaleCharacters(localeName)) return;
  if (LibraryPresent(applicationFolder, localeName)) {
    CopyText(folder, LOCALE_NAME_MAX_LENGTH, FolderSpelling(localeName));
    return;
  }
  /* Only the longest fallback counts: a Traditional Chinese user whose
     folder is missing reads English, not the Simplified one of "zh". */
  for (i = 0; i < COUNT_OF(kCorvmsgFolderFallbacks); ++i) {
    const wchar_t* prefix = kCorvmsgFolderFallbacks[i].localeName;
    if (wcslen(prefix) > longest && BeginsLocale(prefix, localeName)) {
      longest = wcslen(prefix);
      fallback = kCorvmsgFolderFallbacks[i].folder;
    }
  }
  if (fallback && LibraryPresent(applicationFolder, fallback))
    CopyText(folder, LOCALE_NAME_MAX_LENGTH, fallback);
}

HMODULE CorvmsgLoadLibrary(const wchar_t* applicationFolder, const wchar_t* localeName) {
  wchar_t userLocale[LOCALE_NAME_MAX_LENGTH];
  wchar_t folder[LOCALE_NAME_MAX_LENGTH];
  wchar_t path[CORVMSG_PATH_CHARS];
  if (!localeName) {
    CorvmsgLocaleNameOf(GetUserDefaultUILanguage(), userLocale);
    localeName = userLocale;
  }
  CorvmsgChooseFolder(applicationFolder, localeName, folder);
  if (!LibraryPath(applicationFolder, folder, path)) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return NULL;
  }
  /* Mapped as an image of resources, no code run, as docs/application.md advises. */
  return LoadLibraryExW(path, NULL, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
}
