#pragma once
// Helpers for the engines' argument lists (calc/run/uniform_arguments.h, platform/clhde_arguments.h):
// each list is a macro LIST(X, SEP) that expands X(type, name) for every argument in its order, with
// SEP() between two of them, so that a declaration, a definition, a call and a struct of the
// arguments are all generated from the one list and cannot disagree. SEP is a function-like macro so
// that a list can hand it on to another unexpanded.

//! A parameter declaration, a bare name, a struct member, and the separators.
#define ORBEK_ARGUMENT_DECLARATION(type, name) type name
#define ORBEK_ARGUMENT_NAME(type, name) name
#define ORBEK_ARGUMENT_MEMBER(type, name) type name;
#define ORBEK_ARGUMENT_COMMA() ,
#define ORBEK_ARGUMENT_NOTHING()
//! An argument left out of an expansion.
#define ORBEK_ARGUMENT_SKIPPED(type, name)
