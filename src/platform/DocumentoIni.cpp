/*
 * Splits ini text into a list of sections, each holding its lines in order and an index from key
 * to those lines, and joins the lines again on request. Reads and changes find a section through
 * one name index, and edits alter single lines in place. Both indexes store `std::list` iterators,
 * which stay valid while other elements come and go, so an element and its index entry must be
 * removed together.
 */
#include "platform/DocumentoIni.h"

#include "platform/Codifica.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

/// A line break in a name or a value would start a line, and so a key or a section, of its own.
QString SuUnaRiga(QString testo)
{
    return testo.replace(u'\r', u' ').replace(u'\n', u' ');
}

QString NomeScritto(const QString& nome)
{
    return TagliaSpazi(SuUnaRiga(nome));
}

QString NomeIndice(const QString& nome)
{
    return ConvertiMaiuscolo(NomeScritto(nome));
}

std::optional<QString> SezioneDellaRiga(const QString& riga)
{
    const QStringView testo = VistaSenzaSpazi(riga);
    if (!testo.startsWith(u'['))
        return std::nullopt;
    const qsizetype chiusa = testo.lastIndexOf(u']');
    // The last bracket closes the name: in `[ Rete ]x` it is at 7, so 6 characters are taken and
    // trimmed to `Rete`. With no closing bracket the rest of the line is the name.
    return VistaSenzaSpazi(testo.mid(1, chiusa < 0 ? -1 : chiusa - 1)).toString();
}

std::optional<QString> ChiaveDellaRiga(const QString& riga)
{
    const QStringView testo = VistaSenzaSpazi(riga);
    const qsizetype uguale = testo.indexOf(u'=');
    // Below 1 covers both a line without `=` (-1) and one with nothing before it (0).
    if (uguale < 1 || testo.startsWith(u';') || testo.startsWith(u'['))
        return std::nullopt;
    return VistaSenzaSpazi(testo.first(uguale)).toString();
}

/// Whether one pair of quotes encloses the whole value, which `"a","b"` is not.
bool TraVirgolette(QStringView valore)
{
    // A lone quote fails, since the search from 1 gives -1 and the last position is 0.
    return (valore.startsWith(u'"') || valore.startsWith(u'\'')) &&
           valore.indexOf(valore.front(), 1) == valore.size() - 1;
}

} // namespace

DocumentoIni::DocumentoIni(const QString& testo) : m_sezioni(1)
{
    for (const QString& riga : DividiRighe(testo)) {
        const auto nome = SezioneDellaRiga(riga);
        // Lines before any heading go to the initial section, which is not in `m_indice`, so
        // lookups by name never reach it.
        Sezione& sezione = nome ? AggiungiSezione(*nome) : m_sezioni.back();
        const auto posizione = sezione.Contenuto.insert(sezione.Contenuto.end(), riga);
        if (const auto chiave = ChiaveDellaRiga(riga))
            sezione.Chiavi[NomeIndice(*chiave)].append(posizione);
    }
}

QString DocumentoIni::Testo() const
{
    QString testo;
    for (const Sezione& sezione : m_sezioni)
        for (const QString& riga : sezione.Contenuto)
            testo.append(riga).append(u"\r\n");
    return testo;
}

std::optional<QString> DocumentoIni::Valore(const QString& sezione, const QString& chiave) const
{
    const Sezione* trovata = Trova(sezione);
    if (!trovata)
        return std::nullopt;
    const auto righe = trovata->Chiavi.value(NomeIndice(chiave));
    if (righe.isEmpty())
        return std::nullopt;
    const QStringView riga = *righe.first();
    const QStringView valore = VistaSenzaSpazi(riga.sliced(riga.indexOf(u'=') + 1));
    return (TraVirgolette(valore) ? valore.sliced(1).chopped(1) : valore).toString();
}

bool DocumentoIni::EsisteSezione(const QString& sezione) const
{
    return Trova(sezione) != nullptr;
}

QStringList DocumentoIni::Sezioni() const
{
    QStringList nomi;
    for (const Sezione& sezione : m_sezioni)
        if (Trova(sezione.Nome) == &sezione)
            nomi.append(sezione.Nome);
    return nomi;
}

QStringList DocumentoIni::Chiavi(const QString& sezione) const
{
    const Sezione* trovata = Trova(sezione);
    if (!trovata)
        return {};
    QStringList nomi;
    for (const QString& riga : trovata->Contenuto) {
        const auto chiave = ChiaveDellaRiga(riga);
        const auto righe = trovata->Chiavi.value(NomeIndice(chiave.value_or(QString())));
        // Walking the lines, not the hash, keeps file order and the spelling of the first
        // occurrence.
        if (chiave && !righe.isEmpty() && &*righe.first() == &riga)
            nomi.append(*chiave);
    }
    return nomi;
}

void DocumentoIni::Imposta(const QString& sezione, const QString& chiave, const QString& valore)
{
    Sezione* trovata = Trova(sezione);
    if (!trovata) {
        trovata = &AggiungiSezione(NomeScritto(sezione));
        // The heading also stops the backward walk below, which has no check for the beginning of
        // the list.
        trovata->Contenuto.push_back(u'[' + trovata->Nome + u']');
    }
    auto& righe = trovata->Chiavi[NomeIndice(chiave)];
    if (righe.isEmpty()) {
        // Blank lines and comments at the end of a section lead up to the next one.
        auto posizione = trovata->Contenuto.end();
        while (VistaSenzaSpazi(*std::prev(posizione)).isEmpty() || std::prev(posizione)->startsWith(u';'))
            --posizione;
        righe.append(trovata->Contenuto.insert(posizione, NomeScritto(chiave) + u'='));
    }
    QString& riga = *righe.first();
    // Everything up to the first `=` stays: `Porta = 80` set to `81` becomes `Porta =81`.
    riga = riga.left(riga.indexOf(u'=') + 1) + SuUnaRiga(valore);
}

void DocumentoIni::EliminaChiave(const QString& sezione, const QString& chiave)
{
    // Duplicates go too, or the next one would become the key's value.
    if (Sezione* trovata = Trova(sezione))
        for (const auto riga : trovata->Chiavi.take(NomeIndice(chiave)))
            trovata->Contenuto.erase(riga);
}

void DocumentoIni::EliminaSezione(const QString& sezione)
{
    for (const auto omonima : m_indice.take(NomeIndice(sezione)))
        m_sezioni.erase(omonima);
}

DocumentoIni::Sezione& DocumentoIni::AggiungiSezione(const QString& nome)
{
    // The heading line is left to the caller to append.
    m_indice[NomeIndice(nome)].append(m_sezioni.insert(m_sezioni.end(), {.Nome = nome}));
    return m_sezioni.back();
}

DocumentoIni::Sezione* DocumentoIni::Trova(const QString& sezione) const
{
    const auto omonime = m_indice.constFind(NomeIndice(sezione));
    // An indexed list is never empty: it is created with one entry and taken out whole.
    return omonime == m_indice.cend() ? nullptr : &*omonime->first();
}

} // namespace korvine
