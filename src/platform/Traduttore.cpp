/*
 * Loads phrase books from tagged text files and looks texts up in the two in use, one for messages
 * and one for forms. `UsaFrasari` replaces both under the lock that each lookup takes, and until
 * then texts come back unchanged. The Qt catalogue and the extra font family are set on the
 * application itself, outside that lock.
 */
#include "platform/Traduttore.h"

#include "platform/File.h"
#include "platform/Testo.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <mutex>

namespace korvine {
namespace {

/// Worker threads translate the reasons of their failures while the user may be changing the language.
struct FrasariInUso {
    std::mutex Accesso;
    Frasario Messaggi;
    Frasario Moduli;
} inUso;

QString Chiave(const QString& origine)
{
    return ConvertiMaiuscolo(origine);
}

/// The phrase after the tag, up to the last closing tag, so that it can hold "<" and ">".
std::optional<QString> FraseDellaRiga(const QString& riga, const QString& marca)
{
    const qsizetype inizio = riga.indexOf(marca);
    if (inizio < 0)
        return std::nullopt;
    const QString resto = riga.mid(inizio + marca.size());
    // With no closing tag, `left(-1)` keeps the whole rest. Trimming comes before the "\n" marks
    // are turned into line breaks, so a break at either end of a phrase survives it.
    return resto.left(resto.lastIndexOf("</")).trimmed().replace("\\n", "\n");
}

} // namespace

// Pairs each origin with the next translation; an origin that meets another before its translation
// is dropped. A file that cannot be read gives an empty book, which translates nothing.
Frasario Frasario::DaFile(const QString& percorso)
{
    Frasario frasario;
    const auto righe = LeggiRighe(percorso);
    if (!righe)
        return frasario;

    QString origine;
    QString traduzione;
    for (const QString& riga : *righe) {
        if (const auto frase = FraseDellaRiga(riga, "<origin>")) {
            origine = TagliaSpazi(*frase);
        } else {
            traduzione = FraseDellaRiga(riga, "<translate>").value_or(traduzione);
        }
        if (origine.isEmpty() || traduzione.isEmpty())
            continue;
        // The first entry wins in both tables. If "Apri" and "APRI" are both listed, each finds
        // its own translation in `m_esatte`, while "apri" gets that of whichever came first.
        if (!frasario.m_esatte.contains(origine))
            frasario.m_esatte.insert(origine, traduzione);
        if (const QString chiave = Chiave(origine); !frasario.m_frasi.contains(chiave))
            frasario.m_frasi.insert(chiave, traduzione);
        origine.clear();
        traduzione.clear();
    }
    return frasario;
}

QString Frasario::Traduci(const QString& testo) const
{
    if (m_frasi.isEmpty() || testo == "-")
        return testo;
    QString origine = testo;
    // Only the first "&" goes, so "&Apri" is looked up as "Apri". On a miss the caller's text
    // returns with its "&" and blanks intact.
    if (const qsizetype acceleratore = origine.indexOf('&'); acceleratore >= 0)
        origine.remove(acceleratore, 1);
    origine = TagliaSpazi(origine);
    if (const auto esatta = m_esatte.constFind(origine); esatta != m_esatte.cend())
        return *esatta;
    return m_frasi.value(Chiave(origine), testo);
}

void UsaFrasari(const Frasario& messaggi, const Frasario& moduli)
{
    const std::scoped_lock blocco(inUso.Accesso);
    inUso.Messaggi = messaggi;
    inUso.Moduli = moduli;
}

void UsaCatalogoQt(const QString& locale)
{
    static QPointer<QTranslator> catalogo;
    // Deleting a translator also takes it out of the application. The `QPointer` is null if
    // `qApp`, its parent, has already deleted it.
    delete catalogo;
    catalogo = new QTranslator(qApp);
    if (catalogo->load("qtbase_" + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(catalogo);
}

void UsaFonteCinese(bool attiva)
{
    const QString cinese = "WenQuanYi Micro Hei";
    QFont fonte = QApplication::font();
    QStringList famiglie = fonte.families();
    // A family that stands alone is the font itself, not an addition, and must not be removed.
    const bool aggiunta = famiglie.size() > 1 && famiglie.last() == cinese;
    if (attiva == aggiunta)
        return;
    if (attiva)
        famiglie.append(cinese);
    else
        famiglie.removeLast();
    fonte.setFamilies(famiglie);
    QApplication::setFont(fonte);
}

QString TraduciStringa(const QString& testo)
{
    const std::scoped_lock blocco(inUso.Accesso);
    return inUso.Messaggi.Traduci(testo);
}

QString TraduciDizionario(const QString& testo)
{
    const std::scoped_lock blocco(inUso.Accesso);
    return inUso.Moduli.Traduci(testo);
}

QString TraduciPerModulo(const QString& testo)
{
    // An unchanged text counts as a miss, so the messages are tried next. Each call takes the lock
    // for itself: holding it here as well would deadlock, as `std::mutex` is not recursive.
    const QString modulo = TraduciDizionario(testo);
    return modulo != testo ? modulo : TraduciStringa(testo);
}

} // namespace korvine
