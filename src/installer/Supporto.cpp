/*
 * Reads the phrases from the medium, answers look-ups in the chosen language and builds paths into
 * the product's folder. The constructor loads Inst.lan through CaricaFrasi and then sets Italian;
 * a later AssegnaLingua changes what Traduci and NomeEdizione give from then on. Codes are put in
 * upper case both when stored and when looked up, so their case does not matter.
 */
#include "installer/Supporto.h"

#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/Traduttore.h"

namespace korvine::kitbara {
namespace {

/// A backslash and an "n" in the text break the line, as in the phrase files of the program.
std::optional<QString> Elemento(const QString& riga, const QString& nome)
{
    // An element counts only if it opens and closes on the same line.
    if (!riga.contains('<' + nome + '>') || !riga.contains("</" + nome + '>'))
        return std::nullopt;
    // Takes what lies between the first ">" and the next "<": "<code>StrBack</code>" gives
    // "StrBack".
    return riga.section('>', 1).section('<', 0, 0).replace("\\n", "\n");
}

} // namespace

Supporto::Supporto(const QString& cartellaOrigine) : m_origine(BarraFinale(cartellaOrigine))
{
    // Without this file there are no phrases, which Completo then reports.
    if (const auto righe = LeggiRighe(m_origine + "Inst.lan"))
        CaricaFrasi(*righe);
    // The member is Italian already, but the call also sets the phrase book and the Qt catalogue.
    AssegnaLingua(Lingua::Italiano);
}

void Supporto::CaricaFrasi(const QStringList& righe)
{
    // The elements of a record count only in this order: code, origin, translations.
    enum class Atteso { Record, Codice, Origine, Traduzioni } atteso = Atteso::Record;
    // Both outlive the loop's single line, since a record is spread over several.
    QString codice;
    Voce voce;
    for (const QString& riga : righe) {
        if (riga.contains("<record>")) {
            codice.clear();
            voce = {};
            atteso = Atteso::Codice;
        } else if (riga.contains("</record>")) {
            // When a code occurs twice, the first record wins.
            if (!m_frasi.contains(codice))
                m_frasi.insert(codice, voce);
            atteso = Atteso::Record;
        } else if (const auto letto = Elemento(riga, "code"); letto && atteso == Atteso::Codice) {
            codice = ConvertiMaiuscolo(*letto);
            atteso = Atteso::Origine;
        } else if (const auto origine = Elemento(riga, "origin"); origine && atteso == Atteso::Origine) {
            voce.Origine = *origine;
            atteso = Atteso::Traduzioni;
        } else if (const auto inglese = Elemento(riga, "translate_ENG"); inglese && atteso == Atteso::Traduzioni) {
            // The state stays as it is, so translations into other languages may come before or
            // after this one.
            voce.Inglese = *inglese;
        }
    }
}

bool Supporto::Completo() const
{
    return !m_frasi.isEmpty() && EsisteFile(FileProdotto("List.lst"));
}

QString Supporto::FileProdotto(const QString& nome) const
{
    return RisolviPercorso(m_origine + Prodotto::DirInst + '/' + nome);
}

void Supporto::AssegnaLingua(Lingua lingua)
{
    m_lingua = lingua;
    // The reasons why a file was not copied are the program's own texts.
    const bool inglese = lingua == Lingua::Inglese;
    UsaFrasari(inglese ? Frasario::DaFile(FileProdotto("traduzioni_ENG.LAN")) : Frasario(), {});
    UsaCatalogoQt(inglese ? "en" : "it");
}

QString Supporto::Traduci(const QString& codice) const
{
    const Voce voce = m_frasi.value(ConvertiMaiuscolo(codice));
    // A translation made of blanks alone counts as missing and gives the Italian text.
    return m_lingua == Lingua::Inglese && !TagliaSpazi(voce.Inglese).isEmpty() ? voce.Inglese : voce.Origine;
}

QString Supporto::NomeEdizione(int edizione) const
{
    const QStringList nomi{"Full",
                           "Lite",
                           Traduci("StrMaps"),
                           Traduci("StrVineyards"),
                           Traduci("StrIrrigation"),
                           Traduci("StrTraceability"),
                           "GPS"};
    // The edition number is the position in the list: 1 gives "Korvine Lite", and a number outside
    // it leaves the name blank.
    return "Korvine " + nomi.value(edizione);
}

} // namespace korvine::kitbara
