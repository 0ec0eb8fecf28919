#include "ui/Language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

// The compiled translations, carried in the library (translations.qrc): named here, so that
// the linker keeps them with the rest of it.
static void LinkTranslations()
{
    static const bool Linked = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    (void)Linked;
}

namespace skerrow {

namespace {

const QString Translations = QStringLiteral(":/translations");

// "de" of "de_AT.UTF-8@euro"; empty for the C locale.
QString LanguagePart(const QByteArray& Name)
{
    QByteArray language = Name;
    for (const char end : {'.', '@', '_', '-'})
        language = language.left(language.indexOf(end) < 0 ? language.size() : language.indexOf(end));
    language = language.trimmed().toLower();
    return language == "c" || language == "posix" ? QString() : QString::fromLatin1(language);
}

// The core's sentences, from the same translations as the window's texts.
std::string CoreWords(const char* Context, const char* English)
{
    return QCoreApplication::translate(Context, English).toStdString();
}

} // namespace

QStringList WantedLanguages(const QByteArray& Language, const QByteArray& LcAll, const QByteArray& LcMessages,
                            const QByteArray& Lang)
{
    // As gettext: the list in LANGUAGE first, then the locale's language; English needs nothing.
    QList<QByteArray> names = Language.split(':');
    names << (!LcAll.isEmpty() ? LcAll : !LcMessages.isEmpty() ? LcMessages : Lang);
    QStringList wanted;
    for (const QByteArray& name : names) {
        const QString language = LanguagePart(name);
        if (language == QLatin1String("en"))
            break;
        if (!language.isEmpty() && !wanted.contains(language))
            wanted << language;
    }
    return wanted;
}

QString LanguageOf(const QStringList& Wanted, const QStringList& Known)
{
    for (const QString& language : Wanted)
        if (Known.contains(language))
            return language;
    return {};
}

QStringList KnownLanguages()
{
    LinkTranslations();
    QStringList known;
    for (const QString& file : QDir(Translations).entryList({QStringLiteral("skerrow_*.qm")}, QDir::Files, QDir::Name))
        known << file.mid(8, file.size() - 8 - 3);
    return known;
}

QString DesktopLanguage()
{
    const QStringList wanted =
        WantedLanguages(qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
    // Most desktops ask for English or say nothing: then no translation is looked for.
    return wanted.isEmpty() ? QString() : LanguageOf(wanted, KnownLanguages());
}

QString UseDesktopLanguage()
{
    const QString language = DesktopLanguage();
    if (language.isEmpty())
        return {};
    LinkTranslations();
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(QStringLiteral("skerrow_%1.qm").arg(language), Translations)) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    // The toolkit's own words: the standard buttons, the file dialog, the shortcuts' key names.
    auto* toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(QStringLiteral("qtbase_%1.qm").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
    SetTranslator(&CoreWords);
    return language;
}

} // namespace skerrow
