#pragma once
// Lookup keys of the main program's exports: the decorated name of the Windows build beside the g++ (Itanium)
// mangled name of the declaration in platform/exports.h, which is what dlsym finds; the same for the
// calculation library's export.
//
// The one place of these keys: the build reads the mangled names from here (platform/CMakeLists.txt:
// the program's dynamic symbol list and the tests of both export tables), so keep each on a line of
// its own as written.

#include <array>
#include <string_view>

namespace orbek::platform {

struct ExportName {
  std::string_view decorated;  // decorated name of the Windows build
  std::string_view mangled;   // ELF symbol of the same declaration
};

inline constexpr std::array<ExportName, 9> kExportNames{{
    {"@countup$qv", "_Z7countupv"},
    {"@countmin$qv", "_Z8countminv"},
    {"@countmax$qv", "_Z8countmaxv"},
    {"@programflow$qpxc", "_Z11programflowPKc"},
    {"@programflow$qpcd", "_Z11programflowPcd"},
    {"@debugmessage$qpc", "_Z12debugmessagePc"},
    {"@debugmessage$qpcd", "_Z12debugmessagePcd"},
    {"@RsetBTN$qv", "_Z7RsetBTNv"},
    {"@Ant_User$qddddddd", "_Z8Ant_Userddddddd"},
}};

//! The calculation library's single export, bound by the program at every library run.
inline constexpr ExportName kClhdeName{
    "?clhde@@YAINNNNNNNNNNNNNNNNNNPBDHHN0INNNNNHPANHHHNNHHNNHNPAH2NNNNNNNNNNNNH02HH@Z",
    "_Z5clhdeddddddddddddddddddPKciidS0_jdddddiPdiiiddiiddidPiS2_ddddddddddddiS0_S2_ii"};

}  // namespace orbek::platform
