/* Picks and loads the corvmsg.dll of the user's language: a small loader in
   C that an application may copy as it stands, with the corvmsg_languages.h
   that the build writes beside the language folders. The rule is the one
   that header states; docs/translation.md tells it to the application's
   developer. */
#ifndef CORVMSG_LOADER_H
#define CORVMSG_LOADER_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The locale name of a language id: Windows' own (LCIDToLocaleName), else
   the kit's folder of that language id, as for the pseudo-locale 0x0501,
   which Windows does not name. FALSE, with name "", when neither names it. */
BOOL CorvmsgLocaleNameOf(LANGID languageId, wchar_t name[LOCALE_NAME_MAX_LENGTH]);

/* The folder below applicationFolder whose corvmsg.dll a user of localeName
   ("de-CH", "zh-MO", "qps-ploc") reads: the locale's own folder when it
   holds a corvmsg.dll, else the fallback's folder when it does; "" for the
   English corvmsg.dll beside the application, and for a name with other
   characters than letters, digits, "-" and "_". */
void CorvmsgChooseFolder(const wchar_t* applicationFolder, const wchar_t* localeName,
                         wchar_t folder[LOCALE_NAME_MAX_LENGTH]);

/* Loads, as a data file for LoadStringW, the corvmsg.dll that
   CorvmsgChooseFolder picks below applicationFolder (an absolute path) for
   localeName, or for the user's UI language when localeName is NULL.
   NULL, with GetLastError, when that library cannot be loaded. */
HMODULE CorvmsgLoadLibrary(const wchar_t* applicationFolder, const wchar_t* localeName);

#ifdef __cplusplus
}
#endif

#endif
