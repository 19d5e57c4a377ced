// Prints what GetTempPathA reports, the folder usernest writes into the
// per-user folder values.
#include <windows.h>

#include <cstdio>

int main() {
  char folder[MAX_PATH + 1] = {};
  if (GetTempPathA(sizeof folder, folder) == 0) return 1;
  std::fputs(folder, stdout);
  return 0;
}
