// The player's language: which one the desktop asks for, and the window's texts in it.
//
// Every text the window shows goes through Tr(Context, English) with string literals, where the
// translation tools find it (and WordsNoop for a text kept in a table, from model/Words.h). The
// translations are loaded at start-up only for a language other than English; in English the
// texts are the literals themselves.
#pragma once

#include "model/Words.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <string>

namespace skerrow {

// English, a string literal, in the player's language.
inline QString Tr(const char* Context, const char* English) { return QCoreApplication::translate(Context, English); }

// A ship class's name as the fleet and the ship menu show it ("Carrier"; the core keeps it in English).
inline QString ShipName(const std::string& Name) { return Tr("Fleet", Name.c_str()); }

// The language the desktop asks for, read as gettext reads it, from LANGUAGE (a list such as
// "fr:de", its first language Skerrow has), else from the first of LC_ALL, LC_MESSAGES and LANG
// that is set ("fr_FR.UTF-8"). Empty for English, for "C" or "POSIX", and for a language Skerrow
// has no translation of.
QString DesktopLanguage();
// The languages the variables ask for, in their order, up to English ("fr:de:en:es" asks for
// "fr" and "de"; "C", "POSIX" and empty ones ask for none).
QStringList WantedLanguages(const QByteArray& Language, const QByteArray& LcAll, const QByteArray& LcMessages,
                            const QByteArray& Lang);
// The first of Wanted that is Known, or an empty string.
QString LanguageOf(const QStringList& Wanted, const QStringList& Known);
// The languages Skerrow has translations of, besides English: "de", "fr".
QStringList KnownLanguages();

// Loads Skerrow's and the toolkit's translations of the desktop's language, and gives the core its
// words in it, before the window is made. Loads nothing for English. Returns the language loaded,
// or an empty string.
QString UseDesktopLanguage();

} // namespace skerrow
