#pragma once

#include "alignment/AlignmentCredentials.h"

#include <QString>

#include <cstdio>

// The command-line option with which a dealer sets the alignment login.
inline constexpr char SetAlignmentLoginOption[] = "set-alignment-login";

// Whether the command line asks for the alignment login to be set (then the
// program runs without windows).
bool AlignmentLoginToolRequested(int argc, char *argv[]);

// Asks for the user name and a new password and stores them at `path`, the
// password as a key of `iterations` PBKDF2 rounds.
//
// On a terminal it prompts on `out`, offers the current user name (an empty
// answer keeps it), reads the password twice without echo and refuses two
// different ones or a missing repetition. The echo comes back however the
// command ends, Ctrl+C, a hang-up and a termination request included.
// Otherwise it reads the user name from the first line of `in` (empty: keep
// the current one) and the password from the second. Only the line end is
// removed: blanks belong to the name and the password. An empty password, a
// line longer than 1024 bytes and a line holding a NUL byte are refused, and
// a refusal changes nothing. Every copy of the password the command holds is
// wiped before it returns. `in` must not have been read from yet (it is
// made unbuffered). Returns the process exit code: 0 when stored.
int SetAlignmentLoginFromConsole(const QString &path, std::FILE *in, std::FILE *out,
                                 int iterations = AlignmentLogin::DefaultIterations);
