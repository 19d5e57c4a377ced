/* A header of language folders in the form strtable language --c-header
   writes, for the language rule's suite: its fallbacks list a longer name
   before a shorter one that also begins it, as the kit's own table never
   does, so that only the length of a fallback can decide between them. */
#ifndef CORVMSG_LANGUAGES_H
#define CORVMSG_LANGUAGES_H

#include <wchar.h>

static const struct CorvmsgLanguageFolder {
  unsigned short languageId;
  const wchar_t* folder;
} kCorvmsgLanguageFolders[] = {
    {0x0501, L"qps-ploc"}, /* Pseudo-locale */
};

static const struct CorvmsgFolderFallback {
  const wchar_t* localeName;
  const wchar_t* folder;
} kCorvmsgFolderFallbacks[] = {
    {L"zh-Hant", L"zh-TW"},
    {L"zh", L"zh-CN"},
};

#endif
