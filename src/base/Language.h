#pragma once

#include "base/ProgramSettings.h"

#include <QString>
#include <QStringView>

#include <optional>

// The language of everything the program shows. Chinese is the program's
// own; English is a translation chosen by the user, never by the system's
// locale. What goes into files and to the radio is the same in both.
enum class Language { Chinese, English };

// "zh" and "en", the codes of the setting and of the --language option.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(QStringView code);

// The language setting in the program's settings file (ProgramSettings.h):
// a line "Language=en" or "Language=zh".

// The language kept in the settings file at `path`: Chinese when the file is
// missing, unreadable, not a regular file, or names no known language.
Language StoredLanguage(const QString &path = ProgramSettingsFilePath());

// Keeps `language` in the settings file at `path` (StoreProgramSetting):
// the file's other lines stay as they are, and a file past the bound is left
// as it is. False, with the reason in `error`, when it is not kept.
bool StoreLanguage(Language language, const QString &path = ProgramSettingsFilePath(), QString *error = nullptr);

// Shows the program's own texts from now on in `language`: installs the
// program's English translation, or none for Chinese, the language the texts
// are written in. Needs the application object; replaces what an earlier call
// installed. Windows already built keep the texts they were built with.
// False when the language's texts could not be loaded (the program then
// shows its Chinese texts).
bool UseLanguage(Language language);

// Qt's own texts in the windows (the standard buttons, the file and print
// dialogs) in `language`: in Chinese Qt's Chinese translation (确定/取消),
// whatever the system's locale; in English Qt's own English. Only the window
// program wants them: the console programs keep Qt's messages as they are.
void UseQtTexts(Language language);

// One of the program's texts in `language` where no application object
// exists yet (UseLanguage needs one): `source`, the Chinese text, as it is
// for Chinese; its translation in `context` for English, or the source when
// the translation is missing. Mark the source with QT_TRANSLATE_NOOP.
QString TextIn(Language language, const char *context, const char *source);

// The language a program's command line asks for with "--language en" or
// "--language=en", read before any application object exists; the language
// kept when it asks for none or for an unknown one.
Language LanguageOfCommandLine(int argc, char **argv);

// The language of the last UseLanguage; Chinese before any.
Language CurrentLanguage();

// The folder of the help pages in the current language: the Chinese pages
// sit in `helpFolder` itself, the English ones in its subfolder "en" under
// the same file names.
QString HelpPagesFolder(const QString &helpFolder);
