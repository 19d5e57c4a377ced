// Texts for errors the platform reports, read from the built corvmsg.dll:
// math library exceptions, common dialog extended errors and Windows
// Sockets errors. The application finds each by a rule from the error code,
// so the rules are checked as well as the texts.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "corvmsg_fixture.h"

namespace {

struct NumberedText {
  uint16_t number;
  const char* text;
};

constexpr uint16_t mathErrorBase = 12351;  // kind k (1 to 6) at base + k
constexpr uint16_t mathErrorFrame = 12358;
constexpr uint16_t commonDialogFirst = 0x4701;
constexpr uint16_t commonDialogLast = 0x4729;
constexpr uint16_t unknownCommonDialogError = 18217;
constexpr int socketErrorOffset = 10000;

const NumberedText mathErrors[] = {
    {12352, "input argument domain error"},
    {12353, "input argument singularity"},
    {12354, "output overflow range error"},
    {12355, "output underflow range error"},
    {12356, "total loss of output significance"},
    {12357, "partial loss of output significance"},
    {12358, "Internal error, matherr: %s for %s.  Contact your Corvane dealer."},
};

const NumberedText commonDialogErrors[] = {
    {18177, "Creation of CD failed on call to DialogBox()"},
    {18178, "Invalid structure size passed to CD"},
    {18179, "Failure initializing CD.  Possibly\n\r due to insufficient memory."},
    {18180, "Failure finding custom template for CD"},
    {18181, "Instance handle not passed to CD"},
    {18182, "Failure loading specified string"},
    {18183, "Failure finding specified resource"},
    {18184, "Failure loading specified resource"},
    {18185, "Failure locking specified resource"},
    {18192, "Failure allocating memory for internal CD structure"},
    {18193, "Failure locking memory for internal CD structure"},
    {18194, "No hook function passed to CD but ENABLEHOOK\n\r was passed as a flag"},
    {18195, "Failure setting up resources for CD"},
    {18196, "Failure parsing strings in [devices]\n\rsection of WIN.INI"},
    {18197,
     "PD_RETURNDEFAULT flag was set but either the \n\rhDevMode or hDevNames field was nonzero"},
    {18198, "Failure loading the printers device driver"},
    {18199, "The printer driver failed to initialize a DEVMODE data structure"},
    {18200, "Print CD failed during initialization"},
    {18201, "No printer device drivers were found"},
    {18208, "No default printer was found"},
    {18209, "Data in DEVMODE contradicts data in DEVNAMES"},
    {18210, "Failure creating an IC"},
    {18211, "Printer not found"},
    {18212, "No fonts exist"},
    {18213, "Failure subclassing during initialization of CD"},
    {18214, "Invalid filename passed to FileOpen or FileSave"},
    {18215, "Buffer passed to CD too small to accommodate string"},
    {18216, "Write Files(*.WRI)|*.WRI|Word  Files(*.DOC; *.TXT)|*.doc;*.txt|"},
    {18217, "Unknown error."},
};

const NumberedText socketErrors[] = {
    {20004, "Interrupted system call"},
    {20009, "Bad file number"},
    {20013, "Permission denied"},
    {20014, "Bad address"},
    {20022, "Invalid argument"},
    {20024, "Too many open files"},
    {20035, "Operation would block"},
    {20036, "Operation now in progress"},
    {20037, "Operation already in progress"},
    {20038, "Socket operation on non-socket"},
    {20039, "Destination address required"},
    {20040, "Message too long"},
    {20041, "Protocol wrong type for socket"},
    {20042, "Bad protocol option"},
    {20043, "Protocol not supported"},
    {20044, "Socket type not supported"},
    {20045, "Operation not supported on socket"},
    {20046, "Protocol family not supported"},
    {20047, "Address family not supported by protocol family"},
    {20048, "Address already in use"},
    {20049, "Can't assign requested address"},
    {20050, "Network is down"},
    {20051, "Network is unreachable"},
    {20052, "Net dropped connection or reset"},
    {20053, "Software caused connection abort"},
    {20054, "Connection reset by peer"},
    {20055, "No buffer space available"},
    {20056, "Socket is already connected"},
    {20057, "Socket is not connected"},
    {20058, "Can't send after socket shutdown"},
    {20059, "Too many references, can't splice"},
    {20060, "Connection timed out"},
    {20061, "Connection refused"},
    {20062, "Too many levels of symbolic links"},
    {20063, "File name too long"},
    {20064, "Host is down"},
    {20065, "No Route to Host"},
    {20066, "Directory not empty"},
    {20067, "Too many processes"},
    {20068, "Too many users"},
    {20069, "Disc Quota Exceeded"},
    {20070, "Stale NFS file handle"},
    {20071, "Too many levels of remote in path"},
    {20091, "Network SubSystem is unavailable"},
    {20092, "WINSOCK DLL Version out of range"},
    {20093, "Successful WSASTARTUP not yet performed"},
    {21001, "Host not found"},
    {21002, "Non-Authoritative Host not found"},
    {21003, "Non-Recoverable errors: FORMERR, REFUSED, NOTIMP"},
    {21004, "Valid name, no data record of requested type"},
};

void ExpectTexts(const NumberedText* first, const NumberedText* last) {
  for (const NumberedText* entry = first; entry != last; ++entry)
    EXPECT_EQ(Corvmsg().Utf8(entry->number), entry->text) << "number " << entry->number;
}

TEST(PlatformErrors, MathErrorTexts) { ExpectTexts(std::begin(mathErrors), std::end(mathErrors)); }

TEST(PlatformErrors, CommonDialogTexts) {
  ExpectTexts(std::begin(commonDialogErrors), std::end(commonDialogErrors));
}

TEST(PlatformErrors, SocketErrorTexts) {
  ExpectTexts(std::begin(socketErrors), std::end(socketErrors));
}

// Kind k of math exception (1 domain ... 6 partial loss) is at 12351 + k and
// fills the first placeholder of the frame; the routine fills the second.
TEST(PlatformErrors, MathErrorKindFillsTheFrame) {
  EXPECT_EQ(Corvmsg().Utf8(mathErrorBase + 1), "input argument domain error");
  EXPECT_EQ(Corvmsg().Utf8(mathErrorBase + 6), "partial loss of output significance");
  EXPECT_TRUE(Corvmsg().Text(mathErrorBase).empty());

  const std::string frame = Corvmsg().Utf8(mathErrorFrame);
  const std::string kind = Corvmsg().Utf8(mathErrorBase + 3);
  char message[256];
  std::snprintf(message, sizeof message, frame.c_str(), kind.c_str(), "exp");
  EXPECT_STREQ(
      message,
      "Internal error, matherr: output overflow range error for exp.  Contact your Corvane dealer.");
}

// The dialog errors count in decimal after the prefix 0x47: a number whose
// last two hexadecimal digits are both decimal digits holds a text, the
// ones ending in A to F hold none.
TEST(PlatformErrors, CommonDialogNumbersCountInDecimalDigits) {
  for (uint16_t n = commonDialogFirst; n <= commonDialogLast; ++n) {
    const bool decimalDigits = (n & 0xF) <= 9 && ((n >> 4) & 0xF) <= 9;
    EXPECT_EQ(Corvmsg().Text(n).empty(), !decimalDigits) << "number " << n;
  }
  for (uint16_t n : std::initializer_list<uint16_t>{18186, 18191, 18202, 18207})
    EXPECT_TRUE(Corvmsg().Text(n).empty()) << "number " << n;
  EXPECT_EQ(Corvmsg().Utf8(unknownCommonDialogError), "Unknown error.");
  EXPECT_NE(Corvmsg().Utf8(18216).find('|'), std::string::npos);
}

TEST(PlatformErrors, LineFeedCarriageReturnOnlyInFourDialogTexts) {
  const std::set<uint16_t> withBreak = {18179, 18194, 18196, 18197};
  for (const NumberedText& entry : commonDialogErrors) {
    const std::u16string text = Corvmsg().Text(entry.number);
    const auto lf = text.find(u'\n');
    SCOPED_TRACE(entry.number);
    if (withBreak.count(entry.number)) {
      ASSERT_NE(lf, std::u16string::npos);
      EXPECT_EQ(text.substr(lf, 2), u"\n\r");
      EXPECT_EQ(text.find(u'\n', lf + 1), std::u16string::npos);
    } else {
      EXPECT_EQ(lf, std::u16string::npos);
      EXPECT_EQ(text.find(u'\r'), std::u16string::npos);
    }
  }
}

// Windows Sockets error code e has its text at e + 10000; codes without a
// text leave their number empty.
TEST(PlatformErrors, SocketErrorCodePlusTenThousand) {
  std::set<int> codes;
  for (const NumberedText& entry : socketErrors) codes.insert(entry.number - socketErrorOffset);
  EXPECT_EQ(codes.size(), 50u);
  for (int code = 10000; code <= 10100; ++code)
    EXPECT_EQ(Corvmsg().Text(static_cast<uint16_t>(code + socketErrorOffset)).empty(),
              codes.count(code) == 0)
        << "code " << code;
  for (int code = 11000; code <= 11010; ++code)
    EXPECT_EQ(Corvmsg().Text(static_cast<uint16_t>(code + socketErrorOffset)).empty(),
              codes.count(code) == 0)
        << "code " << code;
  EXPECT_EQ(Corvmsg().Utf8(10004 + socketErrorOffset), "Interrupted system call");
  EXPECT_EQ(Corvmsg().Utf8(11001 + socketErrorOffset), "Host not found");
  for (int empty : {20001, 20072, 20090})
    EXPECT_TRUE(Corvmsg().Text(static_cast<uint16_t>(empty)).empty()) << "number " << empty;
}

}  // namespace
