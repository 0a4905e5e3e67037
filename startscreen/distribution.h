#pragma once
// The files of the ORBEK distribution, which lie together in one folder: the start screen installs
// them from its own folder and opens the program and the documents there.

#include <array>

namespace orbek::startscreen {

inline constexpr const char* kMainProgram = "Orbek10";
inline constexpr const char* kLibrary = "Trivane.so";
// One spelling of each document, the one the main program opens from its Help page: on a
// case-sensitive file system "Orbek instructions" and "ORBEK Instructions" are two files.
inline constexpr const char* kInstructions = "ORBEK Instructions.html";
inline constexpr const char* kEquations = "ORBEK Equations.html";

//! What an installation copies, in this order: the program, the library, then the documents. The
//! printed, word-processor and help forms of a document are one HTML document here, copied once.
inline constexpr std::array<const char*, 4> kInstallList = {kMainProgram, kLibrary, kInstructions, kEquations};

//! Offered by the folder dialog when it exists: the place of add-on packages.
inline constexpr const char* kPresetInstallFolder = "/opt/ORBEK/";

//! The folder dialog's title.
inline constexpr const char* kInstallDialogTitle =
    "Select the folder where you would like ORBEK to be installed, then click OK.";

}  // namespace orbek::startscreen
